// A race session's step: the engine's step over the race record, and what the game answers to
// its events (sounds, the crash help, the race end, the screen's hints and comments, eggs and
// fireworks); and the race façade's frame operations, which forward to the engine.
#include "platform/foundation/Clock.hpp"
#include "race/BikeContacts.hpp"
#include "race/RaceStep.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "raceflow/EggCollection.hpp"
#include "raceflow/BikeHandling.hpp"
#include "raceflow/GameLogic.hpp"
#include "raceflow/GameLogicSession.hpp"
#include "raceflow/RaceScreen.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/SimpleAudioController.hpp"
#include "shell/support/Utils.hpp"

namespace velkor {

namespace {

void escondeDicaDeFreio() {
  if (RaceScreen* tela = raceHost().raceScreen()) tela->hideBrakeHint();
}

CameraDevice aparelho() { return {Utils::isIpad(), Utils::isFourInchDisplay()}; }

void tocaPousos(int pousos) {
  for (int i = 0; i < pousos; ++i) {
    if (raceHost().playSoundEffects()) SimpleAudioController::getInstance().effectQueda();
  }
}

// A crash early in the first levels is a player still learning the controls.
void pedeAjudaSeAprendendo(const RaceState& s) {
  if (s.world == 1 && !s.isMultiplayer && s.controladorMundo &&
      (s.level == 1 || (s.level == 2 && s.moto.chassi().x < 4.0f))) {
    s.controladorMundo->mostraHelp();
  }
}

void anunciaBatida(const RaceState& s) {
  SimpleAudioController::getInstance().effectExplosion();
  pedeAjudaSeAprendendo(s);
}

}  // namespace

void RaceSession::step(double frameDuration) {
  RaceState& s = raceState();
  if (s.gameState != s.lastSeenGameState) {
    const int anterior = s.lastSeenGameState;
    s.lastSeenGameState = s.gameState;
    s.step.checkEveryPlank(s);
    GameLogic::changedStateFrom(anterior);
  }
  if (GameLogic::shouldDoAnimationOfHintBreaks()) {
    GameLogic::doAnimationHintUseBreaks();
  } else {
    escondeDicaDeFreio();
  }

  const BikeHandlingValues bike = handlingOfCurrentBike();
  RaceEvents ev = s.step.advance(s, s, bike, platform::Clock::shared().now());
  if (ev.raceClockRan) GameLogic::updateCommentsViewByTime(s.raceTime);
  tocaPousos(ev.landings);
  if (ev.crashed) anunciaBatida(s);
  if (ev.engineSoundUpdated) SimpleAudioController::getInstance().updateEngineSoundByState(ev.engineSoundState);
  if (ev.finished) endRace();
  // A race end may have started another race on another bike: the rest of the frame reads it again.
  s.step.finishFrame(s, ev.finished ? handlingOfCurrentBike() : bike, aparelho(), ev);
  checkEggsCollision(s);
  if (s.fireworks) s.fireworks->updatePhysics(frameDuration);
}

void GameLogic::runPhysics(double frameDuration) { RaceSession().step(frameDuration); }

void GameLogic::reconstroiIndicesDasTabuas() { raceState().step.rebuildGrids(raceState()); }

void GameLogic::setUsaGradesDeTabuas(bool usa) { raceState().step.setUseGrids(usa); }

int GameLogic::numeroDeSubPassos(float dt) { return RaceStep::subStepCount(dt); }

void GameLogic::interageMolaAmortecedorTempo(float dt) {
  RaceState& s = raceState();
  if (s.gameState != kGameStatePlaying) return;
  s.step.applySprings(s, bikeGeometry(isHogStyleBike()), dt);
}

void GameLogic::handleColissionsOnList(float dt, bool acel, bool freando, bool* isRodaTNoChao, bool* isRodaFNoChao) {
  RaceState& s = raceState();
  s.step.checkPlanks(s);
  int pousos = 0;
  s.step.collide(s, handlingOfCurrentBike(), dt, acel, freando, isRodaTNoChao, isRodaFNoChao, &pousos);
  tocaPousos(pousos);
}

void GameLogic::integraPosicaoTempo(float dt) { RaceStep::integrate(raceState(), dt); }

void GameLogic::gameOver(float speed) {
  RaceState& s = raceState();
  if (RaceStep::crash(s, speed, platform::Clock::shared().now())) anunciaBatida(s);
}

void GameLogic::calculaLimitesDasTabuas() { raceState().step.computeBounds(raceState()); }

void GameLogic::atualizaCamera(float dt) { velkor::updateCamera(raceState(), dt, aparelho()); }

bool handleColisionTabuaRoda(Tabua plank, BikeBody& body, float dt, bool drive, bool brakeOn, bool reverseDrive) {
  int pousos = 0;
  const bool toca =
      wheelPlankContact(plank, body, dt, drive, brakeOn, reverseDrive, numerosDaMoto(), raceState().groundContact, &pousos);
  tocaPousos(pousos);
  return toca;
}

}  // namespace velkor
