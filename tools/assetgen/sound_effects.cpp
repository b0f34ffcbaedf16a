// The race's effects: a wheel landing hard (a thump with a suspension clank), the crash
// explosion (a crack, a blast of noise whose brightness falls away, a low rumble), and the
// fanfare of a finished level.
#include <cmath>

#include "Generator.hpp"
#include "sound_synth.hpp"

namespace velkor::assetgen::sound {
namespace {

Track landing() {
  Track out(0.45);
  out.mix(tone(0.35, 110, 38, 3, 1.5, 0.07, 0.002), 0, 1.0f);            // tyre and ground
  out.mix(noiseBurst(0.2, 900, 1.2, 0.025, 21), 0, 0.8f);                // gravel
  out.mix(bell(0.3, 640, 0.05), 0.012, 0.25f);                           // suspension clank
  out.mix(tone(0.2, 240, 200, 4, 1.0, 0.03, 0.001), 0.03, 0.25f);        // springs
  out.saturate(1.5f);
  out.normalise(0.85f);
  return out;
}

Track explosion() {
  const double seconds = 1.8;
  Track out(seconds);
  Noise noise(31);
  Biquad body(Biquad::kLowPass, 4000, 0.8);
  Biquad rumble(Biquad::kLowPass, 120, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    body.set(150 + 5000 * std::exp(-t / 0.18), 0.8);
    const float n = noise.next();
    out.s[i] = body.step(n) * decayEnvelope(t, 0.004, 0.45) +
               rumble.step(n) * 3.0f * decayEnvelope(t, 0.02, 0.7);
  }
  out.mix(noiseBurst(0.08, 2500, 0.6, 0.012, 32), 0, 1.5f);               // the crack
  out.mix(tone(1.2, 62, 30, 3, 2.0, 0.35, 0.01), 0, 0.7f);                // the boom
  out.mix(noiseBurst(0.5, 1800, 2.0, 0.09, 33), 0.28, 0.35f);             // debris
  out.mix(noiseBurst(0.4, 1200, 2.0, 0.07, 34), 0.52, 0.25f);
  out.saturate(2.0f);
  out.fade(0, 0.3);
  out.normalise(0.9f);
  return out;
}

/// A short brass-like fanfare: a rising major arpeggio landing on a held chord.
Track fanfare(double root, double length) {
  static const double kSteps[] = {0, 4, 7, 12};
  Track out(length);
  const double beat = 0.12;
  for (int i = 0; i < 4; ++i) {
    const double f = root * std::pow(2.0, kSteps[i] / 12);
    const double hold = i == 3 ? length - 3 * beat : beat * 1.4;
    out.mix(tone(hold, f, f * 1.001, 8, 1.1, i == 3 ? 0.5 : 0.1, 0.01), beat * i, 0.6f);
  }
  for (double step : {0.0, 4.0, 7.0}) {
    const double f = root * 2 * std::pow(2.0, step / 12);
    out.mix(tone(length - 3 * beat, f, f, 5, 1.4, 0.55, 0.03), beat * 3, 0.25f);
  }
  out.mix(bell(length - 3 * beat, root * 4, 0.4), beat * 3, 0.2f);
  out.fade(0, 0.15);
  out.normalise(0.85f);
  return out;
}

}  // namespace
}  // namespace velkor::assetgen::sound

VELKOR_ASSET_GENERATOR(sound_race) {
  using namespace velkor::assetgen::sound;
  writeWav(outDir / "queda.caf", landing());
  writeWav(outDir / "explosion.caf", explosion());
  writeWav(outDir / "win.caf", fanfare(523.25, 1.6));
}
