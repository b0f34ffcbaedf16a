// The menu music: sixteen bars of upbeat rock at 128 beats a minute in A minor (Am F C G):
// kick, snare and hats, a picked bass, power-chord stabs and a lead line, written to loop.
#include <cmath>

#include "Generator.hpp"
#include "sound_synth.hpp"

namespace velkor::assetgen::sound {
namespace {

constexpr double kBeat = 60.0 / 128;
constexpr int kBars = 8;

double note(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

Track kick() {
  Track out(0.3);
  out.mix(tone(0.3, 140, 45, 2, 2.0, 0.09, 0.001), 0, 1.0f);
  out.mix(noiseBurst(0.02, 3000, 0.7, 0.004, 110), 0, 0.3f);
  return out;
}

Track snare(std::uint32_t seed) {
  Track out(0.25);
  out.mix(noiseBurst(0.25, 1800, 0.6, 0.06, seed), 0, 1.0f);
  out.mix(tone(0.12, 220, 180, 2, 1.0, 0.03, 0.001), 0, 0.5f);
  return out;
}

Track hat(std::uint32_t seed, double tau) { return noiseBurst(0.1, 8000, 1.2, tau, seed); }

Track pluck(double f, double length, int harmonics, double tau) {
  return tone(length, f, f, harmonics, 1.0, tau, 0.004);
}

Track powerChord(double root, double length) {
  Track out(length);
  for (double ratio : {1.0, 1.5, 2.0}) out.mix(tone(length, root * ratio, root * ratio, 9, 0.9, 0.25, 0.005), 0, 0.4f);
  out.saturate(3.0f);
  return out;
}

}  // namespace
}  // namespace velkor::assetgen::sound

VELKOR_ASSET_GENERATOR(sound_music) {
  using namespace velkor::assetgen::sound;
  const double bar = 4 * kBeat;
  const double length = kBars * 2 * bar;
  Track drums(length), bass(length), chords(length), lead(length);
  // Roots of the progression, two bars each: A, F, C, G (semitones from A4).
  const int roots[4] = {0, -4, 3, -2};
  const int melody[16] = {12, 10, 7, 5, 7, 8, 7, 3, 7, 5, 3, 2, 3, 5, 7, 0};
  std::uint32_t seed = 200;
  for (int b = 0; b < kBars * 2; ++b) {
    const double at = b * bar;
    const int root = roots[(b / 2) % 4];
    for (int q = 0; q < 4; ++q) {
      const double beat = at + q * kBeat;
      if (q == 0 || q == 2) drums.mix(kick(), beat, 1.0f);
      if (q == 1 || q == 3) drums.mix(snare(seed++), beat, 0.7f);
      drums.mix(hat(seed++, 0.02), beat, 0.25f);
      drums.mix(hat(seed++, 0.012), beat + kBeat / 2, 0.18f);
      // Eighth-note bass on the root, jumping the octave on the last eighth.
      bass.mix(pluck(note(root - 24), kBeat / 2, 6, 0.12), beat, 0.8f);
      bass.mix(pluck(note(root - (q == 3 ? 12 : 24)), kBeat / 2, 6, 0.12), beat + kBeat / 2, 0.7f);
    }
    chords.mix(powerChord(note(root - 12), bar * 0.9), at, 0.5f);
    if (b >= kBars) {  // the lead comes in for the second half
      lead.mix(pluck(note(melody[b % 16] + root % 2), kBeat * 1.5, 5, 0.35), at, 0.5f);
      lead.mix(pluck(note(melody[(b + 3) % 16]), kBeat * 2.5, 5, 0.5), at + kBeat * 1.5, 0.45f);
    }
  }
  Track mixdown(length);
  mixdown.mix(drums, 0, 0.9f);
  mixdown.mix(bass, 0, 0.7f);
  mixdown.mix(chords, 0, 0.35f);
  mixdown.mix(lead, 0, 0.4f);
  mixdown.s.resize(std::size_t(length * kRate));  // cut the last tails so the loop is exact
  mixdown.saturate(1.2f);
  mixdown.normalise(0.85f);
  writeWav(outDir / "musicaMenu.mp3", mixdown);
}
