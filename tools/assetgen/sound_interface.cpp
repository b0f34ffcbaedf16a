// Interface and machine sounds: buttons, the race button, a purchase, the slot machine (spin
// button, spinning ticks, the slowing stop), an earned bike, collecting and selling parts.
#include <cmath>

#include "Generator.hpp"
#include "sound_synth.hpp"

namespace velkor::assetgen::sound {
namespace {

// A noise burst over a short tone at half the frequency: 2400 gives a tone falling from 1200 to
// 1080 Hz. The level is left as it comes, because each caller sets a gain and normalises its
// finished sound.
Track click(double frequency, std::uint32_t seed) {
  Track out(0.05);
  out.mix(noiseBurst(0.03, frequency, 1.5, 0.004, seed), 0, 1.0f);
  out.mix(tone(0.05, frequency * 0.5, frequency * 0.45, 2, 1.0, 0.008, 0.0005), 0, 0.6f);
  return out;
}

Track button() {
  Track out(0.16);
  out.mix(click(2400, 41), 0, 0.6f);
  out.mix(tone(0.12, 880, 1320, 4, 1.3, 0.04, 0.002), 0.004, 0.7f);
  out.normalise(0.8f);
  return out;
}

Track raceButton() {
  Track out(0.7);
  out.mix(click(2000, 42), 0, 0.5f);
  out.mix(tone(0.45, 330, 990, 6, 1.1, 0.2, 0.005), 0.01, 0.6f);
  // Both sweeps triple their pitch over the same time, so this one stays an octave above the
  // other.
  out.mix(tone(0.45, 660, 1980, 3, 1.4, 0.18, 0.005), 0.01, 0.25f);
  out.mix(noiseBurst(0.5, 1400, 0.8, 0.15, 43), 0.05, 0.25f);  // whoosh
  out.fade(0, 0.1);
  out.normalise(0.85f);
  return out;
}

// The gap plus the second bell's 0.6 seconds has to fit in 0.7, so 0.1 is the largest gap that
// does. Rising notes serve for the purchase, falling ones for the sale.
Track coin(double first, double second, double gap) {
  Track out(0.7);
  out.mix(bell(0.6, first, 0.12), 0, 0.7f);
  out.mix(bell(0.6, second, 0.2), gap, 0.8f);
  out.fade(0, 0.1);
  out.normalise(0.8f);
  return out;
}

Track spinPress() {
  Track out(0.5);
  out.mix(click(1800, 44), 0, 0.7f);
  Noise noise(45);
  Biquad sweep(Biquad::kBandPass, 400, 2.5);
  Track whoosh(0.45);
  for (std::size_t i = 0; i < whoosh.size(); ++i) {
    const double t = double(i) / kRate;
    sweep.set(400 + 3000 * t / 0.45, 2.5);
    // The half sine starts and ends the whoosh at zero, so it enters and leaves without a click.
    whoosh.s[i] = sweep.step(noise.next()) * float(std::sin(kPi * t / 0.45));
  }
  out.mix(whoosh, 0.03, 1.2f);
  out.normalise(0.8f);
  return out;
}

/// Ticks of the wheel's pegs at a steady rate: one second that repeats seamlessly.
Track spinLoop() {
  const int ticks = 12;
  Track out(1.0);
  for (int i = 0; i < ticks; ++i) {
    // The pitch repeats every three ticks and the accent every four. Both divide 12, so the
    // patterns carry on unbroken when the loop starts again; another tick count should keep that.
    out.mix(click(3000 + 300 * (i % 3), 50 + i), double(i) / ticks, i % 4 == 0 ? 0.9f : 0.6f);
  }
  // Fixes the length at one second of samples, so the repeat falls where a thirteenth tick would.
  // The last tick ends at about 0.97 seconds and isn't cut.
  out.s.resize(std::size_t(kRate));
  out.normalise(0.75f);
  return out;
}

Track spinEnd() {
  Track out(2.0);
  double at = 0;
  double gap = 0.08;
  for (int i = 0; i < 10; ++i) {
    out.mix(click(3000, 60 + i), at, 0.7f);
    at += gap;
    // Each wait is 22 percent longer than the one before: 0.08 seconds after the first tick, about
    // 0.39 before the last, which falls near 1.81.
    gap *= 1.22;
  }
  out.mix(bell(1.0, 1046.5, 0.3), at, 0.8f);
  out.normalise(0.8f);
  return out;
}

Track arpeggio(double root, const std::vector<double>& steps, double beat, double tail) {
  // The last note starts one beat before the steps run out and lasts beat + tail, so it ends
  // exactly with the track: seven steps of 0.09 and a tail of 0.9 give 1.53 seconds.
  Track out(beat * steps.size() + tail);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Steps are semitones above the root; 12 doubles it, so 392 becomes 784 Hz.
    const double f = root * std::pow(2.0, steps[i] / 12);
    out.mix(tone(beat + tail, f, f, 6, 1.2, i + 1 == steps.size() ? tail * 0.6 : beat, 0.004),
            beat * i, 0.6f);
    out.mix(bell(beat + tail, f * 2, 0.15), beat * i, 0.15f);
  }
  out.fade(0, 0.1);
  out.normalise(0.85f);
  return out;
}

}  // namespace
}  // namespace velkor::assetgen::sound

VELKOR_ASSET_GENERATOR(sound_interface) {
  using namespace velkor::assetgen::sound;
  writeWav(outDir / "BOTAO_2.wav", button());
  writeWav(outDir / "RACE_BOTAO_2.wav", raceButton());
  writeWav(outDir / "COMPRA.wav", coin(987.77, 1318.51, 0.08));
  writeWav(outDir / "sell.wav", coin(1318.51, 880.0, 0.1));
  writeWav(outDir / "roleta_start_botao.wav", spinPress());
  writeWav(outDir / "spin_loop.wav", spinLoop());
  writeWav(outDir / "roleta_final.wav", spinEnd());
  writeWav(outDir / "bike_unlocked.wav", arpeggio(392.0, {0, 4, 7, 12, 16, 19, 24}, 0.09, 0.9));
  writeWav(outDir / "collect.wav", arpeggio(1046.5, {0, 7, 12}, 0.05, 0.2));
}
