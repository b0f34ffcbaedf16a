#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "platform/foundation/Paths.hpp"
#include "platform/foundation/QueueActivity.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "support/Gate.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

constexpr int kRate = 44100;

/// A tone in a 16-bit WAV file; a stereo one carries it on its right channel only, so whether it
/// was folded to mono shows on the left.
void writeSine(const std::filesystem::path& file, double hz, double seconds, int channels = 1) {
  const int n = int(seconds * kRate);
  const auto bytes = std::uint32_t(n * 2 * channels);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  u32(36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(16); u16(1); u16(std::uint16_t(channels)); u32(kRate); u32(kRate * 2 * channels); u16(std::uint16_t(2 * channels)); u16(16);
  out.write("data", 4);
  u32(bytes);
  for (int i = 0; i < n; ++i) {
    if (channels == 2) u16(0);
    u16(std::uint16_t(std::int16_t(std::lround(16000 * std::sin(2 * M_PI * hz * i / kRate)))));
  }
}

/// Each sound is a pure tone of its own pitch, so the mix tells which ones are heard and how loud.
const std::map<std::string, double> kPitches = {
    {"rot_baixa.wav", 200},      {"rot_media.wav", 300}, {"rot_media_alta.wav", 450},
    {"rot_alta.wav", 600},       {"rot_alta_media.wav", 750}, {"musicaMenu.mp3", 1000},
    {"win.caf", 1300},           {"spin_loop.wav", 1500},
};

class AudioControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const auto& [name, hz] : kPitches) writeSine(dir_ / name, hz, name == "win.caf" ? 5.0 : 1.0);
    auto device = platform::AudioDevice::openLoopback(kRate);
    ASSERT_NE(device, nullptr);
    device_ = device.get();
    engine_ = std::make_shared<platform::AudioEngine>(std::move(device), locator());
    audio_ = std::make_unique<SimpleAudioController>(engine_);
  }

  platform::AudioEngine::Locator locator() {
    return [this](const std::string& name) -> std::optional<std::filesystem::path> {
      if (std::filesystem::exists(dir_ / name)) return dir_ / name;
      return std::nullopt;
    };
  }

  /// Replaces the controller with one whose engine a worker makes once `ready` opens.
  void deferUntil(test::Gate& ready) {
    audio_.reset();
    engine_.reset();
    device_ = nullptr;
    audio_ = SimpleAudioController::makeDeferred(
        [this, &ready] {
          ready.waitFor();
          auto device = platform::AudioDevice::openLoopback(kRate);
          device_ = device.get();
          return device;
        },
        locator(), loop_.queue());
  }
  bool engineArrives() { return loop_.runUntil([&] { return audio_->isEngineReady(); }, 10); }

  /// Amplitude of each tone in the next 0.1 s of the left channel (Goertzel).
  std::map<std::string, double> listen() {
    const int frames = 4410;
    device_->render(1024);  // let gain changes settle
    const auto mix = device_->render(frames);
    std::map<std::string, double> heard;
    for (const auto& [name, hz] : kPitches) {
      const double w = 2 * M_PI * hz / kRate;
      double s1 = 0, s2 = 0;
      for (int i = 0; i < frames; ++i) {
        const double s = mix[2 * i] + 2 * std::cos(w) * s1 - s2;
        s2 = s1;
        s1 = s;
      }
      heard[name] = 2 * std::sqrt(s1 * s1 + s2 * s2 - 2 * std::cos(w) * s1 * s2) / frames;
    }
    return heard;
  }

  test::TempDir dir_;
  platform::RunLoop loop_;
  platform::AudioDevice* device_ = nullptr;
  std::shared_ptr<platform::AudioEngine> engine_;
  std::unique_ptr<SimpleAudioController> audio_;
};

void expectOnly(const std::map<std::string, double>& heard, const std::string& loud) {
  for (const auto& [name, level] : heard) {
    if (name == loud) {
      EXPECT_GT(level, 1000) << name;
    } else {
      EXPECT_LT(level, 60) << name << " should be silent while " << loud << " plays";
    }
  }
}

TEST_F(AudioControllerTest, EachEngineStateSoundsItsOwnLoopAtItsGain) {
  audio_->onLevelStart();
  for (const auto& [name, level] : listen()) EXPECT_LT(level, 60) << "state 5 is silent: " << name;
  const std::pair<int, const char*> states[] = {
      {1, "rot_media.wav"}, {2, "rot_alta.wav"}, {3, "rot_media_alta.wav"},
      {4, "rot_alta_media.wav"}, {0, "rot_baixa.wav"}};
  std::map<int, double> level;
  for (const auto& [state, loop] : states) {
    audio_->updateEngineSoundByState(state);
    const auto heard = listen();
    expectOnly(heard, loop);
    level[state] = heard.at(loop);
  }
  EXPECT_NEAR(level[0] / level[1], 0.8, 0.03) << "idle plays at 0.8 of the effects volume";
  EXPECT_NEAR(level[2] / level[1], 1.0, 0.03);
}

TEST_F(AudioControllerTest, StateRulesForRepeatsUnknownStatesAndVolume) {
  EXPECT_EQ(audio_->previousState(), -1);
  audio_->onLevelStart();
  audio_->updateEngineSoundByState(1);
  const double full = listen().at("rot_media.wav");

  // A volume change is heard only at the next state change.
  audio_->setSoundFXVolumeController(0.5f);
  audio_->updateEngineSoundByState(1);
  EXPECT_NEAR(listen().at("rot_media.wav") / full, 1.0, 0.03);
  audio_->updateEngineSoundByState(2);
  audio_->updateEngineSoundByState(1);
  EXPECT_NEAR(listen().at("rot_media.wav") / full, 0.5, 0.03);

  // The same state again changes no gain but brings paused loops back.
  audio_->onLevelPaused();
  for (const auto& [name, level] : listen()) EXPECT_LT(level, 60) << name;
  audio_->updateEngineSoundByState(1);
  EXPECT_NEAR(listen().at("rot_media.wav") / full, 0.5, 0.03);

  // An unknown state touches no gain but is remembered, so the next known state applies.
  audio_->updateEngineSoundByState(7);
  EXPECT_EQ(audio_->previousState(), 7);
  expectOnly(listen(), "rot_media.wav");
  audio_->updateEngineSoundByState(1);
  EXPECT_EQ(audio_->previousState(), 1);
  audio_->updateEngineSoundByState(0);
  expectOnly(listen(), "rot_baixa.wav");
}

TEST_F(AudioControllerTest, EffectsAndMusicFollowTheirOwnVolumes) {
  // Effects volume 0 silences effects and the engine, and leaves the music alone.
  audio_->setSoundFXVolumeController(0);
  audio_->onLevelStart();
  audio_->updateEngineSoundByState(1);
  audio_->effectWin();
  auto heard = listen();
  EXPECT_LT(heard.at("rot_media.wav"), 60);
  EXPECT_LT(heard.at("win.caf"), 60);
  audio_->onMenuStart();
  EXPECT_GT(listen().at("musicaMenu.mp3"), 1000);

  // Music volume 0 silences the music only, at once.
  audio_->setSoundFXVolumeController(1);
  audio_->setSoundMusicVolumeController(0);
  audio_->effectWin();
  heard = listen();
  EXPECT_LT(heard.at("musicaMenu.mp3"), 60);
  EXPECT_GT(heard.at("win.caf"), 1000);

  audio_->onLevelStart();
  EXPECT_FALSE(engine_->isBackgroundMusicPlaying()) << "a level start stops the music";
  EXPECT_NE(audio_->effectSpinning(), nullptr);
}

TEST_F(AudioControllerTest, ResigningPausesEverythingAndActivationResumes) {
  audio_->onMenuStart();
  audio_->effectWin();
  audio_->onResignActive();
  for (const auto& [name, level] : listen()) EXPECT_LT(level, 60) << name;
  audio_->onBecomeActive();
  const auto heard = listen();
  EXPECT_GT(heard.at("musicaMenu.mp3"), 1000);
  EXPECT_GT(heard.at("win.caf"), 1000);
}

/// The firing rate of an engine sound: the strongest period between 15 and 120 Hz.
double firingRate(const std::vector<std::int16_t>& stereo, int frames) {
  int bestLag = 0;
  double best = -1e300;
  for (int lag = kRate / 120; lag <= kRate / 15; ++lag) {
    double sum = 0;
    for (int i = 0; i + lag < frames; i += 2) sum += double(stereo[2 * i]) * stereo[2 * (i + lag)];
    if (sum > best) {
      best = sum;
      bestLag = lag;
    }
  }
  return double(kRate) / bestLag;
}

// The device opens on a worker: what the game asked for before it was there is heard once it is,
// except an effect, which would come late.
TEST_F(AudioControllerTest, BeforeTheDeviceIsReadyMusicWaitsAndEffectsAreDropped) {
  test::Gate ready;
  deferUntil(ready);
  audio_->onMenuStart();
  audio_->effectWin();
  EXPECT_EQ(audio_->effectSpinning(), nullptr);
  EXPECT_FALSE(audio_->isEngineReady());
  ready.open();
  ASSERT_TRUE(engineArrives());
  expectOnly(listen(), "musicaMenu.mp3");
  audio_->effectWin();
  EXPECT_GT(listen().at("win.caf"), 1000) << "effects play once the device is there";
}

TEST_F(AudioControllerTest, EngineLoopsAndAPauseAskedBeforeTheDeviceCarryOver) {
  test::Gate ready;
  deferUntil(ready);
  audio_->onLevelStart();
  audio_->updateEngineSoundByState(SimpleAudioController::kEngineHigh);
  audio_->onResignActive();
  ready.open();
  ASSERT_TRUE(engineArrives());
  for (const auto& [name, level] : listen()) EXPECT_LT(level, 60) << "paused: " << name;
  audio_->onBecomeActive();
  expectOnly(listen(), "rot_alta.wav");
  audio_->onLevelPaused();
  for (const auto& [name, level] : listen()) EXPECT_LT(level, 60) << "level paused: " << name;
}

// The effects the game preloads are played folded to mono, also when the game preloaded them
// before the deferred engine was there.
TEST_F(AudioControllerTest, EffectsPreloadedBeforeTheDeviceArePlayedInMono) {
  writeSine(dir_ / "win.caf", kPitches.at("win.caf"), 5.0, 2);
  test::Gate ready;
  deferUntil(ready);
  audio_->init();
  ready.open();
  ASSERT_TRUE(engineArrives());
  audio_->effectWin();
  EXPECT_GT(listen().at("win.caf"), 1000) << "the right channel's tone, folded, is heard on the left";
}

// A controller gone before its engine arrives leaves nothing behind to run.
TEST_F(AudioControllerTest, AControllerDestroyedBeforeItsEngineArrivesIsNotReached) {
  test::Gate ready;
  deferUntil(ready);
  audio_->onMenuStart();
  audio_.reset();
  ready.open();
  EXPECT_TRUE(platform::QueueActivity::waitUntilIdle(10));
  EXPECT_FALSE(loop_.runUntil([] { return false; }, 0.05));
}

TEST(SimpleAudioController, TheGameEngineLoopsPlayAtTheirRevs) {
  auto engine = std::make_shared<platform::AudioEngine>(
      platform::AudioDevice::openLoopback(kRate), [](const std::string& name) { return platform::Paths::resource(name); });
  SimpleAudioController audio(engine);
  audio.onLevelStart();
  const std::pair<int, double> revs[] = {{0, 26}, {1, 50}, {2, 84}};  // idle, medium, high
  for (const auto& [state, hz] : revs) {
    audio.updateEngineSoundByState(state);
    engine->device()->render(2048);
    const int frames = kRate / 2;
    const auto mix = engine->device()->render(frames);
    double energy = 0;
    for (int i = 0; i < frames; ++i) energy += double(mix[2 * i]) * mix[2 * i];
    EXPECT_GT(std::sqrt(energy / frames), 1000) << "state " << state << " is heard";
    EXPECT_NEAR(firingRate(mix, frames), hz, hz * 0.1) << "state " << state;
  }
}

TEST(SimpleAudioController, KeepsItsRulesWithoutAnOutputDevice) {
  auto engine = std::make_shared<platform::AudioEngine>(
      nullptr, [](const std::string&) { return std::nullopt; });
  SimpleAudioController audio(engine);
  audio.init();
  audio.onLevelStart();
  audio.updateEngineSoundByState(0);
  EXPECT_EQ(audio.previousState(), 0);
  audio.onLevelPaused();
  EXPECT_TRUE(audio.isPausedRotacao());
  audio.onLevelUnpaused();
  EXPECT_FALSE(audio.isPausedRotacao());
  audio.effectExplosion();
  audio.onMenuStart();
  EXPECT_EQ(audio.effectSpinning(), nullptr);  // no such file here: nothing to stop
}

}  // namespace
}  // namespace velkor
