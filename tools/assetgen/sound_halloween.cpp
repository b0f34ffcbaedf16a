// The Halloween world's effects: a crow's caws, a witch's cackle, a man's scream (voices made
// from a buzzing source shaped by vowel formants), a tolling church bell and rolling thunder.
#include <cmath>
#include <functional>

#include "Generator.hpp"
#include "sound_synth.hpp"

namespace velkor::assetgen::sound {
namespace {

// Centre frequencies in hertz of the three band-pass filters in voice().
struct Formants {
  double f1, f2, f3;
};

/// A buzzing source at pitch(t), shaped by three formants, loudness(t) giving the syllables.
Track voice(double seconds, const std::function<double(double)>& pitch,
            const std::function<double(double)>& loudness, Formants formants, float breath,
            std::uint32_t seed) {
  Track out(seconds);
  Noise noise(seed);
  Biquad b1(Biquad::kBandPass, formants.f1, 6), b2(Biquad::kBandPass, formants.f2, 8),
      b3(Biquad::kBandPass, formants.f3, 10);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    // The phase is summed sample by sample, not worked out from t, so the wave stays unbroken
    // while the pitch moves.
    phase += pitch(t) / kRate;
    // Keeps the phase from 0 up to 1, so the sawtooth below falls from +1 towards -1 in each
    // cycle.
    phase -= std::floor(phase);
    const float source = float(1 - 2 * phase) + breath * noise.next();
    const float v = b1.step(source) + 0.7f * b2.step(source) + 0.35f * b3.step(source);
    // Loudness comes after the filters, so a zero gives true silence even while they still ring.
    out.s[i] = v * float(loudness(t));
  }
  return out;
}

double syllable(double t, double start, double length) {
  if (t < start || t > start + length) return 0;
  return std::sin(kPi * (t - start) / length);
}

// Caws begin at 0.1, 0.55 and 1.0 seconds and last 0.30, 0.34 and 0.38, so the last ends at 1.38,
// inside the track.
Track crow() {
  Track out(1.6);
  for (int k = 0; k < 3; ++k) {
    const double length = 0.3 + 0.04 * k;
    // The pitch drops from 520 to 340 Hz over each caw whatever its length, and the 38 Hz wobble
    // roughens it. The power of 0.6 widens the loudness hump: 0.5 becomes about 0.66.
    Track caw = voice(
        length, [&](double t) { return 520 - 180 * t / length + 30 * std::sin(2 * kPi * 38 * t); },
        [&](double t) { return std::pow(syllable(t, 0, length), 0.6); }, {900, 1500, 2600}, 0.9f,
        70 + k);
    out.mix(caw, 0.1 + 0.45 * k, 1.0f);
  }
  out.saturate(2.5f);
  out.normalise(0.85f);
  return out;
}

Track cackle() {
  const double seconds = 2.2;
  auto loud = [](double t) {
    double v = 0;
    // Nine syllables of 0.14 seconds every 0.19 leave 0.05 of silence between them. They don't
    // overlap, so the sum stays at or below 1; the last is weighted 0.52 and ends at 1.81 seconds.
    for (int k = 0; k < 9; ++k) v += syllable(t, 0.15 + k * 0.19, 0.14) * (1 - k * 0.06);
    return v;
  };
  // The pitch function captures nothing, so its 2.2 repeats the value of seconds; change both
  // together.
  Track out = voice(
      seconds, [](double t) { return 620 - 160 * t / 2.2 + 40 * std::sin(2 * kPi * 6 * t); }, loud,
      {850, 1250, 2900}, 0.5f, 80);
  out.saturate(1.6f);
  out.normalise(0.85f);
  return out;
}

Track scream() {
  const double seconds = 1.5;
  // The pitch starts near 510 Hz and settles towards 330, with a vibrato of 14 Hz either way,
  // seven times a second.
  Track out = voice(
      seconds,
      [](double t) { return 330 + 180 * std::exp(-t * 3) + 14 * std::sin(2 * kPi * 7 * t); },
      [](double t) { return decayEnvelope(t, 0.08, 0.9); }, {750, 1150, 2800}, 0.7f, 90);
  out.fade(0.02, 0.3);
  out.saturate(2.0f);
  out.normalise(0.85f);
  return out;
}

Track churchBell() {
  Track out(3.2);
  out.mix(bell(3.2, 220, 1.4), 0, 1.0f);
  // An octave below the first bell, at half its level.
  out.mix(bell(3.2, 110, 1.8), 0, 0.5f);
  out.mix(noiseBurst(0.05, 2000, 1.0, 0.01, 95), 0, 0.3f);  // clapper strike
  out.fade(0, 0.4);
  out.normalise(0.85f);
  return out;
}

Track thunder() {
  const double seconds = 3.5;
  Track out(seconds);
  Noise noise(100);
  Noise swell(101);
  Biquad low(Biquad::kLowPass, 180, 0.9);
  Biquad mid(Biquad::kLowPass, 900, 0.7);
  double wobble = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    // Holds each loudness value for 600 samples, which makes the rumble roll instead of hiss. The
    // test also passes at i = 0, so the value is set before its first use.
    if (i % 600 == 0) wobble = 0.6 + 0.4 * swell.next();
    const float n = noise.next();
    // Both layers filter the same noise sample; only the low rumble follows the wobble.
    out.s[i] = (low.step(n) * 4.0f * float(wobble) * decayEnvelope(t, 0.25, 1.2)) +
               mid.step(n) * decayEnvelope(t, 0.01, 0.25);
  }
  out.mix(noiseBurst(0.15, 3000, 0.5, 0.03, 102), 0, 1.2f);  // the crack
  out.fade(0, 0.8);
  out.saturate(1.5f);
  out.normalise(0.9f);
  return out;
}

}  // namespace
}  // namespace velkor::assetgen::sound

// The noise seeds above are fixed and differ from one another; keep a new sound's seed apart from
// them too.
VELKOR_ASSET_GENERATOR(sound_halloween) {
  using namespace velkor::assetgen::sound;
  writeWav(outDir / "corvo_1.wav", crow());
  writeWav(outDir / "evil_laugh_bruxa_3.wav", cackle());
  writeWav(outDir / "grito_homem_1.wav", scream());
  writeWav(outDir / "sino_1.wav", churchBell());
  writeWav(outDir / "thunder_3.wav", thunder());
}
