// A race session's step: the engine's step over the race record, and what the game answers to
// its events (sounds, the crash help, the race end, the screen's hints and comments, eggs and
// fireworks); and the race façade's frame operations, which forward to the engine.
#include "platform/foundation/Clock.hpp"
#include "race/BikeContacts.hpp"
#include "race/RaceStep.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "raceflow/session/EggCollection.hpp"
#include "raceflow/session/CurrentBikeHandling.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "common/ScreenSize.hpp"
#include "raceflow/session/RaceShop.hpp"

namespace velkor {

namespace {

void hideBrakeHint(RaceHost& host) {
  if (RaceScreen* screen = host.raceScreen()) screen->hideBrakeHint();
}

CameraDevice cameraDevice() { return {ScreenSize::isIpad(), ScreenSize::isFourInchDisplay()}; }

void playLandings(RaceHost& host, int landings) {
  for (int i = 0; i < landings; ++i) {
    if (host.playSoundEffects()) SimpleAudioController::getInstance().effectQueda();
  }
}

// A crash early in the first levels is a player still learning the controls.
void askForHelpWhileLearning(const RaceState& s) {
  if (s.world == 1 && !s.isMultiplayer && s.controladorMundo &&
      (s.level == 1 || (s.level == 2 && s.moto.chassis().x < 4.0f))) {
    s.controladorMundo->mostraHelp();
  }
}

void announceCrash(const RaceState& s) {
  SimpleAudioController::getInstance().effectExplosion();
  askForHelpWhileLearning(s);
}

}  // namespace

void RaceSession::step(double frameDuration) {
  RaceState& s = race_;
  if (s.gameState != s.lastSeenGameState) {
    const int previous = s.lastSeenGameState;
    s.lastSeenGameState = s.gameState;
    s.step.checkEveryPlank(s);
    changedStateFrom(previous);
  }
  if (shouldDoAnimationOfHintBreaks()) {
    doAnimationHintUseBreaks();
  } else {
    hideBrakeHint(host_);
  }

  // The bikes in use are read once for the frame: the sub-steps take the values, not the shop.
  const BikeHandlingValues bike = handlingOfCurrentBike(s, host_.shop().bikesInUse());
  RaceEvents ev = s.step.advance(s, s, bike, clock_.now());
  if (ev.raceClockRan) updateCommentsViewByTime(s.raceTime);
  playLandings(host_, ev.landings);
  if (ev.crashed) announceCrash(s);
  if (ev.engineSoundUpdated) SimpleAudioController::getInstance().updateEngineSoundByState(ev.engineSoundState);
  if (ev.finished) endRace();
  // A race end may have started another race on another bike: the rest of the frame reads it again.
  s.step.finishFrame(s, ev.finished ? handlingOfCurrentBike(race_, host_.shop().bikesInUse()) : bike, cameraDevice(), ev);
  checkEggsCollision(s);
  if (s.fireworks) s.fireworks->updatePhysics(frameDuration);
}

void RaceSession::runPhysics(double frameDuration) { step(frameDuration); }

void RaceSession::rebuildPlankGrids() { race_.step.rebuildGrids(race_); }

void RaceSession::setUsePlankGrids(bool enabled) { race_.step.setUseGrids(enabled); }

int RaceSession::physicsSubSteps(float dt) { return RaceStep::subStepCount(dt); }

void RaceSession::interageMolaAmortecedorTempo(float dt) {
  RaceState& s = race_;
  if (s.gameState != kGameStatePlaying) return;
  s.step.applySprings(s, bikeGeometry(isHogStyleBike(race_, host_.shop().bikesInUse())), dt);
}

void RaceSession::handleColissionsOnList(float dt, bool acel, bool freando, bool* isRodaTNoChao, bool* isRodaFNoChao) {
  RaceState& s = race_;
  s.step.checkPlanks(s);
  int landings = 0;
  s.step.collide(s, handlingOfCurrentBike(race_, host_.shop().bikesInUse()), dt, acel, freando, isRodaTNoChao, isRodaFNoChao, &landings);
  playLandings(host_, landings);
}

void RaceSession::integraPosicaoTempo(float dt) { RaceStep::integrate(race_, dt); }

void RaceSession::gameOver(float speed) {
  RaceState& s = race_;
  if (RaceStep::crash(s, speed, clock_.now())) announceCrash(s);
}

void RaceSession::computePlankBounds() { race_.step.computeBounds(race_); }

void RaceSession::stepCamera(float dt) { velkor::updateCamera(race_, dt, cameraDevice()); }

bool RaceSession::handleColisionTabuaRoda(Tabua plank, BikeBody& body, float dt, bool drive, bool brakeOn, bool reverseDrive) {
  int landings = 0;
  const bool touches =
      wheelPlankContact(plank, body, dt, drive, brakeOn, reverseDrive, currentBikeNumbers(race_, host_.shop().bikesInUse()), race_.groundContact, &landings);
  playLandings(host_, landings);
  return touches;
}

}  // namespace velkor
