// The game's one entry to sound: the bike's engine loops during a race, the race and menu
// effects, the menu music, and the two volumes (effects, music). Callers reach the instance
// through getInstance(); tests make their own over a loopback or silent engine.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioEngine.hpp"
#include "platform/foundation/DispatchQueue.hpp"

namespace velkor {

class SimpleAudioController {
 public:
  /// Engine sound states: the one loop heard in each (5 is silence while a race is set up).
  enum EngineState : int {
    kEngineIdle = 0,
    kEngineMedium = 1,
    kEngineHigh = 2,
    kEngineRisingToHigh = 3,
    kEngineFallingToMedium = 4,
    kEngineSilent = 5,
  };
  static constexpr int kLoops = 5;
  /// Loop files in creation order: low, medium, rising, high, falling.
  static const std::array<const char*, kLoops>& loopFiles();

  explicit SimpleAudioController(std::shared_ptr<platform::AudioEngine> engine);
  ~SimpleAudioController();
  SimpleAudioController(const SimpleAudioController&) = delete;
  SimpleAudioController& operator=(const SimpleAudioController&) = delete;

  /// The application's instance (a stand-in in a program without the application).
  static SimpleAudioController& getInstance();
  /// An instance over the default output (silent when the machine has none), made as `makeDeferred`
  /// makes it, so the launch never waits for the sound device.
  static std::unique_ptr<SimpleAudioController> makeDefault();

  using DeviceOpener = std::function<std::unique_ptr<platform::AudioDevice>()>;
  /// An instance whose engine is made on the global queue: the device opened there, the engine
  /// loops and the menu music decoded there, the engine then taken over on `deliverOn`. Until
  /// then the controller keeps its rules silently: an effect asked meanwhile is dropped (a late
  /// click or crash sound would be wrong), while the menu music and the engine loops start once
  /// the device is there, in the state the game left them in by then.
  static std::unique_ptr<SimpleAudioController> makeDeferred(DeviceOpener open, platform::AudioEngine::Locator locate,
                                                             platform::DispatchQueue& deliverOn);
  /// False while a deferred engine is still being made.
  bool isEngineReady() const { return !waitingForEngine_; }

  // Class-level operations of the game, called on the instance.
  void init();
  void loadAllEffects();
  void onLevelStart();
  void onLevelPaused();
  void onLevelUnpaused();
  void updateEngineSoundByState(int state);
  void onMenuStart();
  /// Pauses the engine loops and stops the background music.
  void stopEverything();
  void onResignActive();
  void onBecomeActive();

  void effectWin();
  void effectQueda();
  void effectExplosion();
  void effectCorvo();
  void effectEvilBruxaLaugh();
  void effectGritoHomem();
  void effectSino();
  void effectThunder();
  void effectPressSpin();
  /// The looping slot-machine sound; the caller stops the answered voice.
  std::shared_ptr<platform::SoundSource> effectSpinning();
  void effectSpinEnd();
  void effectBikeEarned();
  void effectPartCollect();
  void effectPartSell();
  void effectButtonPressed();
  void effectBuy();
  void effectRace();

  // Instance operations.
  void setSoundFXVolumeController(float volume);
  void setSoundMusicVolumeController(float volume);
  float soundFXVolume() const { return soundFXVolume_; }
  float soundMusicVolume() const { return soundMusicVolume_; }
  void playWithState(int state);
  void updateEngineWithState(int state);
  void playRotacao();
  void stopRotacao();
  /// The instance's own stop: engine loops paused and marked not started; music untouched.
  void stopEngineLoops();
  void playBGMusic(const std::string& file);
  void playSoundEffect(const std::string& file);
  std::shared_ptr<platform::SoundSource> playLoopableEffect(const std::string& file);

  bool isPlayingRotacao() const { return isPlayingRotacao_; }
  bool isPausedRotacao() const { return isPausedRotacao_; }
  int previousState() const { return previousState_; }
  const platform::SoundSource& loop(int index) const { return *loops_[index]; }
  platform::AudioEngine& engine() { return *engine_; }

 private:
  struct Handover;
  using LoopBuffers = std::array<std::shared_ptr<platform::SoundBuffer>, kLoops>;
  SimpleAudioController();  // deferred: over a silent engine until `adopt`
  void adopt(std::shared_ptr<platform::AudioEngine> engine, const LoopBuffers& buffers);

  std::shared_ptr<platform::AudioEngine> engine_;
  std::shared_ptr<Handover> handover_;
  bool waitingForEngine_ = false;
  bool loopsPlayed_ = false;  // while waiting: the engine loops were started
  std::string musicAsked_;    // while waiting: the background track to start
  std::array<std::shared_ptr<platform::SoundSource>, kLoops> loops_;
  LoopBuffers loopBuffers_;
  float soundFXVolume_ = 1;
  float soundMusicVolume_ = 1;
  bool isPlayingRotacao_ = false;
  bool isPausedRotacao_ = false;
  bool effectsPreloaded_ = false;
  int previousState_ = -1;
};

}  // namespace velkor
