#include "raceflow/session/SimpleAudioController.hpp"

#include <utility>

#include "platform/foundation/Paths.hpp"
#include "common/ApplicationInstance.hpp"

namespace velkor {

namespace {

// Indices into loopFiles(), loops_ and loopBuffers_, which must all keep this order. They are not
// EngineState values: state 2 (high) plays loop 3, and state 3 (rising) plays loop 2.
constexpr int kLow = 0, kMedium = 1, kRising = 2, kHigh = 3, kFalling = 4;
// Matches no loop index, so a state mapped to it sets every gain to zero.
constexpr int kNoLoop = -1;

/// The loop heard in each engine state, and its share of the effects volume.
struct Audible {
  int loop;
  float share;
};
// Indexed by EngineState, so the rows follow the enum's order. With an effects volume of 0.5,
// state 0 gives the low loop a gain of 0.8 * 0.5 = 0.4 and the other four 0.
constexpr Audible kAudibleByState[6] = {{kLow, 0.8f}, {kMedium, 1}, {kHigh, 1},
                                        {kRising, 1}, {kFalling, 1}, {kNoLoop, 0}};

constexpr const char* kPreloaded[] = {"win.caf", "queda.caf", "explosion.caf", "RACE_BOTAO_2.wav"};
constexpr const char* kMenuMusic = "musicaMenu.mp3";
constexpr int kReservedSources = 6;

}  // namespace

const std::array<const char*, SimpleAudioController::kLoops>& SimpleAudioController::loopFiles() {
  static const std::array<const char*, kLoops> files = {
      "rot_baixa.wav", "rot_media.wav", "rot_media_alta.wav", "rot_alta.wav", "rot_alta_media.wav"};
  return files;
}

// Takes an engine that is ready at once: waitingForEngine_ stays false and handover_ stays null,
// which is why the destructor tests it.
SimpleAudioController::SimpleAudioController(std::shared_ptr<platform::AudioEngine> engine)
    : engine_(std::move(engine)) {
  engine_->reserveSources(kReservedSources);
  for (int i = 0; i < kLoops; ++i) {
    loops_[i] = engine_->makeSource();
    loopBuffers_[i] = engine_->buffer(loopFiles()[i], true);
  }
}

// The link a deferred engine comes back through; cut when the controller goes first. Reached
// only on the queue the engine is handed over on.
struct SimpleAudioController::Handover {
  SimpleAudioController* controller = nullptr;
};

// The sources made here hold the loop gains until adopt copies them. loopBuffers_ stays empty
// until then, as decoding is left to the worker.
SimpleAudioController::SimpleAudioController()
    : engine_(std::make_shared<platform::AudioEngine>(nullptr, nullptr)),
      handover_(std::make_shared<Handover>()),
      waitingForEngine_(true) {
  handover_->controller = this;
  engine_->reserveSources(kReservedSources);
  for (int i = 0; i < kLoops; ++i) loops_[i] = engine_->makeSource();
}

SimpleAudioController::~SimpleAudioController() {
  if (handover_) handover_->controller = nullptr;
}

SimpleAudioController& SimpleAudioController::getInstance() { return ApplicationInstance<SimpleAudioController>::get(); }

std::unique_ptr<SimpleAudioController> SimpleAudioController::makeDefault() {
  return makeDeferred(&platform::AudioDevice::openDefault,
                      [](const std::string& name) { return platform::Paths::resource(name); },
                      platform::DispatchQueue::main());
}

std::unique_ptr<SimpleAudioController> SimpleAudioController::makeDeferred(DeviceOpener open,
                                                                           platform::AudioEngine::Locator locate,
                                                                           platform::DispatchQueue& deliverOn) {
  // The constructor is private, so std::make_unique could not call it.
  std::unique_ptr<SimpleAudioController> audio(new SimpleAudioController());
  // The engine is the worker's alone until the block on `deliverOn` hands it over.
  platform::DispatchQueue::global().async([handover = audio->handover_, open = std::move(open),
                                           locate = std::move(locate), queue = &deliverOn,
                                           alive = deliverOn.lifetime()] {
    auto engine = std::make_shared<platform::AudioEngine>(open(), locate);
    engine->reserveSources(kReservedSources);
    LoopBuffers buffers;
    for (int i = 0; i < kLoops; ++i) buffers[i] = engine->buffer(loopFiles()[i], true);
    engine->buffer(kMenuMusic, false);  // kept by the engine for the menu
    // The queue is held as a plain pointer, so its lifetime token is checked before the pointer is
    // used. If the queue is gone, the new engine is dropped.
    if (alive.expired()) return;
    queue->async([handover, engine, buffers] {
      // A null controller means it was destroyed before this block ran; engine and buffers are
      // then released with the block.
      if (handover->controller) handover->controller->adopt(engine, buffers);
    });
  });
  return audio;
}

void SimpleAudioController::adopt(std::shared_ptr<platform::AudioEngine> engine, const LoopBuffers& buffers) {
  const bool enginePaused = engine_->isPaused();
  engine_ = std::move(engine);
  loopBuffers_ = buffers;
  waitingForEngine_ = false;
  for (int i = 0; i < kLoops; ++i) {
    auto live = engine_->makeSource();
    // The gain must come from the old source before it is replaced below. updateEngineWithState
    // returns early on an unchanged state, so it would not restore a lost gain.
    live->setGain(loops_[i]->gain());
    if (loopsPlayed_) {
      live->play(loopBuffers_[i], true);
      if (isPausedRotacao_) live->setPaused(true);
    }
    loops_[i] = std::move(live);
  }
  // The marks the game set on the stand-in engine belong to the real one.
  if (effectsPreloaded_) {
    for (const char* file : kPreloaded) engine_->preloadEffect(file, true);
  }
  engine_->setBackgroundMusicVolume(soundMusicVolume_);
  // The exchange empties musicAsked_ as it hands the name over, so the request is used once.
  if (!musicAsked_.empty()) engine_->playBackgroundMusic(std::exchange(musicAsked_, {}), true);
  if (enginePaused) engine_->setPaused(true);
}

void SimpleAudioController::init() { loadAllEffects(); }

void SimpleAudioController::loadAllEffects() {
  // Later calls do nothing, so init and every level start can both call this.
  if (effectsPreloaded_) return;
  effectsPreloaded_ = true;
  for (const char* file : kPreloaded) engine_->preloadEffect(file, true);
}

void SimpleAudioController::onLevelStart() {
  loadAllEffects();
  stopEverything();
  // The loops start muted, and this call also lifts the pause that stopEverything has just set.
  playWithState(kEngineSilent);
}

void SimpleAudioController::onLevelPaused() { stopEngineLoops(); }

void SimpleAudioController::onLevelUnpaused() { playRotacao(); }

void SimpleAudioController::updateEngineSoundByState(int state) { updateEngineWithState(state); }

void SimpleAudioController::onMenuStart() {
  stopEverything();
  playBGMusic("musicaMenu.mp3");
}

void SimpleAudioController::stopEverything() {
  stopEngineLoops();
  engine_->stopBackgroundMusic();
  // Without this, music asked for and then stopped while waiting would still start in adopt.
  musicAsked_.clear();
}

void SimpleAudioController::onResignActive() { engine_->setPaused(true); }

void SimpleAudioController::onBecomeActive() {
  if (engine_->isPaused()) engine_->setPaused(false);
}

void SimpleAudioController::effectWin() { playSoundEffect("win.caf"); }
void SimpleAudioController::effectQueda() { playSoundEffect("queda.caf"); }
void SimpleAudioController::effectExplosion() { playSoundEffect("explosion.caf"); }
void SimpleAudioController::effectCorvo() { playSoundEffect("corvo_1.wav"); }
void SimpleAudioController::effectEvilBruxaLaugh() { playSoundEffect("evil_laugh_bruxa_3.wav"); }
void SimpleAudioController::effectGritoHomem() { playSoundEffect("grito_homem_1.wav"); }
void SimpleAudioController::effectSino() { playSoundEffect("sino_1.wav"); }
void SimpleAudioController::effectThunder() { playSoundEffect("thunder_3.wav"); }
void SimpleAudioController::effectPressSpin() { playSoundEffect("roleta_start_botao.wav"); }
std::shared_ptr<platform::SoundSource> SimpleAudioController::effectSpinning() {
  return playLoopableEffect("spin_loop.wav");
}
void SimpleAudioController::effectSpinEnd() { playSoundEffect("roleta_final.wav"); }
void SimpleAudioController::effectBikeEarned() { playSoundEffect("bike_unlocked.wav"); }
void SimpleAudioController::effectPartCollect() { playSoundEffect("collect.wav"); }
void SimpleAudioController::effectPartSell() { playSoundEffect("sell.wav"); }
void SimpleAudioController::effectButtonPressed() { playSoundEffect("BOTAO_2.wav"); }
void SimpleAudioController::effectBuy() { playSoundEffect("COMPRA.wav"); }
void SimpleAudioController::effectRace() { playSoundEffect("RACE_BOTAO_2.wav"); }

// Does not touch the loops' gains: they take the new volume at the next change of engine state.
void SimpleAudioController::setSoundFXVolumeController(float volume) { soundFXVolume_ = volume; }

void SimpleAudioController::setSoundMusicVolumeController(float volume) {
  soundMusicVolume_ = volume;
  engine_->setBackgroundMusicVolume(volume);
}

void SimpleAudioController::playWithState(int state) {
  for (int i = 0; i < kLoops; ++i) loops_[i]->play(loopBuffers_[i], true);
  loopsPlayed_ = true;
  isPlayingRotacao_ = true;
  updateEngineWithState(state);
}

void SimpleAudioController::updateEngineWithState(int state) {
  // Starts the loops when they are neither marked as started nor heard playing, so an update may
  // come without a prior playWithState.
  if (!isPlayingRotacao_ && !loops_[kLow]->isPlaying()) {
    for (int i = 0; i < kLoops; ++i) loops_[i]->play(loopBuffers_[i], true);
    loopsPlayed_ = true;
    isPlayingRotacao_ = true;
  }
  // Comes before the early return, so even a repeated state resumes paused loops.
  if (isPausedRotacao_) playRotacao();
  if (state == previousState_) return;
  // A state outside 0 to 5 leaves the gains as they are but is still remembered below.
  if (state >= 0 && state <= 5) {
    const Audible audible = kAudibleByState[state];
    for (int i = 0; i < kLoops; ++i) {
      loops_[i]->setGain(i == audible.loop ? audible.share * soundFXVolume_ : 0.0f);
    }
  }
  previousState_ = state;
}

void SimpleAudioController::playRotacao() {
  for (auto& loop : loops_) loop->setPaused(false);
  isPausedRotacao_ = false;
}

// Pauses the loops without clearing isPlayingRotacao_; stopEngineLoops clears that as well.
void SimpleAudioController::stopRotacao() {
  for (auto& loop : loops_) loop->setPaused(true);
  isPausedRotacao_ = true;
}

void SimpleAudioController::stopEngineLoops() {
  stopRotacao();
  isPlayingRotacao_ = false;
}

void SimpleAudioController::playBGMusic(const std::string& file) {
  if (waitingForEngine_) {
    // Holds one name, so a later request replaces an earlier one.
    musicAsked_ = file;
    return;
  }
  engine_->playBackgroundMusic(file, true);
  engine_->setBackgroundMusicVolume(soundMusicVolume_);
}

void SimpleAudioController::playSoundEffect(const std::string& file) {
  if (waitingForEngine_) return;
  engine_->playEffect(file, soundFXVolume_, 1, 0, false);
}

std::shared_ptr<platform::SoundSource> SimpleAudioController::playLoopableEffect(
    const std::string& file) {
  // Callers must accept null here, effectSpinning's included, as no voice exists until the engine
  // arrives.
  if (waitingForEngine_) return nullptr;
  return engine_->playEffect(file, soundFXVolume_, 1, 0, true);
}

}  // namespace velkor
