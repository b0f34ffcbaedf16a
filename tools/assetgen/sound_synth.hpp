// Small synthesis kit for the generated game sounds: a mono float track, deterministic noise,
// oscillators, filters and envelopes, and a 16-bit WAVE writer.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace velkor::assetgen::sound {

inline constexpr int kRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

/// A mono track of samples in −1…1 at kRate.
struct Track {
  std::vector<float> s;
  explicit Track(double seconds = 0) : s(std::size_t(seconds * kRate), 0.0f) {}
  std::size_t size() const { return s.size(); }
  double seconds() const { return double(s.size()) / kRate; }
  /// Adds `other` scaled by `gain`, starting at `at` seconds (extends the track when needed).
  void mix(const Track& other, double at = 0, float gain = 1);
  /// Scales so that the loudest sample reaches `peak`.
  void normalise(float peak = 0.89f);
  /// Soft saturation, for grit.
  void saturate(float drive);
  /// Fades in and out over the given seconds.
  void fade(double in, double out);
  /// Makes the end run smoothly into the start over `overlap` seconds (the track shrinks by it).
  void makeLoop(double overlap);
};

/// Repeatable white noise.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float next();  // uniform in −1…1
 private:
  std::uint32_t state_;
};

/// A resonant two-pole filter (band-pass, low-pass or high-pass), coefficients per call.
class Biquad {
 public:
  enum Kind { kLowPass, kHighPass, kBandPass };
  Biquad(Kind kind, double frequency, double q) : kind_(kind) { set(frequency, q); }
  void set(double frequency, double q);
  float step(float x);

 private:
  Kind kind_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Exponential decay from 1 with the given time constant, after an attack ramp.
float decayEnvelope(double t, double attack, double tau);

/// A tone with harmonics 1/h^tilt, pitch gliding from `f0` to `f1`, decaying with `tau`.
Track tone(double seconds, double f0, double f1, int harmonics, double tilt, double tau,
           double attack = 0.005);
/// An inharmonic struck-metal sound (bell, ding) at `frequency`.
Track bell(double seconds, double frequency, double tau);
/// Filtered noise burst: band-pass around `frequency` with a decay time `tau`.
Track noiseBurst(double seconds, double frequency, double q, double tau, std::uint32_t seed);

/// Writes the track as 16-bit mono PCM WAVE, whatever the name's extension.
void writeWav(const std::filesystem::path& file, const Track& track);

}  // namespace velkor::assetgen::sound
