// The bike's engine loops: a single-cylinder four-stroke heard through its exhaust. Each firing
// is a pressure kick (an impulse plus a breath of noise) that rings the exhaust's two resonances;
// a harmonic series gives the body, intake hiss the air, and soft clipping the bark. The revs
// of each loop follow its engine state; the rising and falling loops sweep between medium and
// high revs.
#include <algorithm>
#include <cmath>

#include "Generator.hpp"
#include "sound_synth.hpp"

namespace velkor::assetgen::sound {
namespace {

struct EngineSpec {
  const char* file;
  double seconds;
  double fromHz;  // firing rate at the start
  double toHz;    // and at the end
  double roughness;
  std::uint32_t seed;
};

Track engineLoop(const EngineSpec& spec) {
  const double overlap = spec.fromHz == spec.toHz ? 0.12 : 0.04;
  Track out(spec.seconds + overlap);
  Noise noise(spec.seed);
  Noise jitter(spec.seed * 7 + 3);
  Biquad pipeLow(Biquad::kBandPass, 140, 3.0);
  Biquad pipeHigh(Biquad::kBandPass, 460, 4.0);
  Biquad intake(Biquad::kHighPass, 2500, 0.7);
  Biquad tone(Biquad::kLowPass, 3200, 0.7);
  double phase = 0;
  double cyclePhase = 0;
  float kick = 1;
  double sinceFiring = 1;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / kRate;
    const double progress = std::min(1.0, t / spec.seconds);
    // Revs ease in and out of a sweep the way a throttle does.
    const double eased = progress * progress * (3 - 2 * progress);
    const double hz = spec.fromHz + (spec.toHz - spec.fromHz) * eased;
    const double step = hz / kRate;
    phase += step;
    cyclePhase += step;
    float excitation = 0;
    if (cyclePhase >= 1) {
      cyclePhase -= 1;
      // Each firing differs a little in strength, as a real engine's do.
      kick = 1.0f + float(spec.roughness) * jitter.next();
      sinceFiring = 0;
      excitation = 6.0f * kick;
    }
    sinceFiring += 1.0 / kRate;
    const float breath = noise.next() * float(std::exp(-sinceFiring * hz * 9)) * 1.4f * kick;
    excitation += breath;
    float v = pipeLow.step(excitation) * 1.1f + pipeHigh.step(excitation) * 0.55f;
    double body = 0;
    for (int h = 1; h <= 10; ++h) body += std::sin(2 * kPi * h * phase + h * 0.7) / std::pow(h, 1.3);
    v += float(body) * 0.16f * kick;
    v += intake.step(noise.next()) * 0.04f;
    out.s[i] = tone.step(std::tanh(v * 1.8f));
  }
  out.makeLoop(overlap);
  out.normalise(0.8f);
  return out;
}

}  // namespace
}  // namespace velkor::assetgen::sound

VELKOR_ASSET_GENERATOR(sound_engine) {
  using namespace velkor::assetgen::sound;
  const EngineSpec specs[] = {
      {"rot_baixa.wav", 2.0, 26, 26, 0.18, 11},        // idle, low revs
      {"rot_media.wav", 2.0, 50, 50, 0.10, 12},        // medium revs
      {"rot_media_alta.wav", 1.0, 50, 84, 0.08, 13},   // revving up
      {"rot_alta.wav", 2.0, 84, 84, 0.06, 14},         // high revs
      {"rot_alta_media.wav", 1.0, 84, 50, 0.10, 15},   // revving down
  };
  for (const EngineSpec& spec : specs) writeWav(outDir / spec.file, engineLoop(spec));
}
