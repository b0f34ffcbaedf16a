/*
 * Builds short sounds in memory and writes them as WAVE files. The generators tone, bell and
 * noiseBurst size a Track from its length in seconds, then compute each sample from its time t and
 * shape it with decayEnvelope; noiseBurst also draws from Noise and filters it through a Biquad.
 * The Track methods layer and shape finished tracks in place. Samples may leave −1…1 on the way,
 * as writeWav clamps them at the end. Noise and Biquad carry state from one sample to the next, so
 * samples must be computed in order.
 */
#include "sound_synth.hpp"

#include "Generator.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace velkor::assetgen::sound {

// A negative `at` counts as 0, and the start is cut down to a whole sample: 0.5 s gives sample
// 11025.
void Track::mix(const Track& other, double at, float gain) {
  const std::size_t start = std::size_t(std::max(0.0, at) * kRate);
  if (s.size() < start + other.s.size()) s.resize(start + other.s.size(), 0.0f);
  for (std::size_t i = 0; i < other.s.size(); ++i) s[start + i] += other.s[i] * gain;
}

void Track::normalise(float peak) {
  float loudest = 0;
  for (float v : s) loudest = std::max(loudest, std::fabs(v));
  // A silent or empty track has no peak to scale by and stays as it is.
  if (loudest <= 0) return;
  for (float& v : s) v *= peak / loudest;
}

void Track::saturate(float drive) {
  // Dividing by tanh(drive) keeps ±1 at ±1; `drive` must not be 0.
  for (float& v : s) v = std::tanh(v * drive) / std::tanh(drive);
}

void Track::fade(double in, double out) {
  const std::size_t n = s.size();
  const std::size_t fi = std::min(n, std::size_t(in * kRate));
  const std::size_t fo = std::min(n, std::size_t(out * kRate));
  for (std::size_t i = 0; i < fi; ++i) s[i] *= float(i) / fi;
  for (std::size_t i = 0; i < fo; ++i) s[n - 1 - i] *= float(i) / fo;
}

void Track::makeLoop(double overlap) {
  const std::size_t o = std::size_t(overlap * kRate);
  if (o == 0 || o * 2 >= s.size()) return;
  const std::size_t body = s.size() - o;
  // The tail fades out over the head fading in, so the last sample leads into the first.
  for (std::size_t i = 0; i < o; ++i) {
    // At i = 0 the weight is 0, so s[0] becomes s[body], the sample that used to follow the new
    // last one.
    const float w = float(i) / o;
    s[i] = s[i] * w + s[body + i] * (1 - w);
  }
  s.resize(body);
}

float Noise::next() {
  // These xorshift steps never turn a non-zero state into zero, but would stay at zero for good,
  // so the constructor swaps seed 0 for 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return float(state_ / 2147483647.5 - 1.0);
}

void Biquad::set(double frequency, double q) {
  // Keeps the frequency within 10…9922.5 Hz, below half the sample rate. The delay values are left
  // alone, so a running filter can be retuned.
  const double w = 2 * kPi * std::clamp(frequency, 10.0, kRate * 0.45) / kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double c = std::cos(w);
  const double a0 = 1 + alpha;
  switch (kind_) {
    case kLowPass:
      b0_ = (1 - c) / 2 / a0; b1_ = (1 - c) / a0; b2_ = b0_;
      break;
    case kHighPass:
      b0_ = (1 + c) / 2 / a0; b1_ = -(1 + c) / a0; b2_ = b0_;
      break;
    case kBandPass:
      b0_ = alpha / a0; b1_ = 0; b2_ = -alpha / a0;
      break;
  }
  a1_ = -2 * c / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::step(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
  return float(y);
}

float decayEnvelope(double t, double attack, double tau) {
  if (t < 0) return 0;
  if (t < attack) return float(t / attack);
  return float(std::exp(-(t - attack) / tau));
}

Track tone(double seconds, double f0, double f1, int harmonics, double tilt, double tau,
           double attack) {
  Track out(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = f0 * std::pow(f1 / f0, t / seconds);
    // Summing the phase, in cycles, keeps the wave unbroken while f glides; 440 to 880 passes 622
    // Hz halfway.
    phase += f / kRate;
    double v = 0;
    for (int h = 1; h <= harmonics && h * f < kRate * 0.45; ++h) {
      v += std::sin(2 * kPi * h * phase) / std::pow(h, tilt);
    }
    out.s[i] = float(v) * decayEnvelope(t, attack, tau);
  }
  return out;
}

Track bell(double seconds, double frequency, double tau) {
  static const double kPartials[][2] = {{1.0, 1.0}, {2.76, 0.55}, {5.40, 0.3}, {8.93, 0.18},
                                        {0.5, 0.35}, {13.34, 0.08}};
  Track out(seconds);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    for (const auto& p : kPartials) {
      const double f = frequency * p[0];
      if (f > kRate * 0.45) continue;
      // Higher partials die sooner: the one at 5.40 fades with tau / 2.32.
      v += p[1] * std::sin(2 * kPi * f * t) * std::exp(-t / (tau / std::sqrt(p[0])));
    }
    // The huge time constant leaves only the 2 ms attack in effect, as each partial has its own
    // decay.
    out.s[i] = float(v) * decayEnvelope(t, 0.002, 1e9);
  }
  return out;
}

Track noiseBurst(double seconds, double frequency, double q, double tau, std::uint32_t seed) {
  Track out(seconds);
  Noise noise(seed);
  Biquad band(Biquad::kBandPass, frequency, q);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    out.s[i] = band.step(noise.next()) * decayEnvelope(t, 0.002, tau);
  }
  return out;
}

void writeWav(const std::filesystem::path& file, const Track& track) {
  claimOutput(file);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
  };
  auto u16 = [&](std::uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
  };
  const std::uint32_t dataBytes = std::uint32_t(track.size() * 2);
  out.write("RIFF", 4);
  // Counts the bytes after this field: 4 + 24 + 8 of header, then the samples. One second gives
  // 44100 + 36 = 44136.
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (float v : track.s) {
    const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    u16(std::uint16_t(std::int16_t(q)));
  }
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace velkor::assetgen::sound
