// A race session's step: the engine's step over the race record, and what the game answers to
// its events (sounds, the crash help, the race end, the screen's hints and comments, eggs and
// fireworks); and the race façade's frame operations, which forward to the engine.
#include "platform/foundation/Clock.hpp"
#include "race/BikeContacts.hpp"
#include "race/RaceStep.hpp"
#include "race/draw/FireworksEmmiter.hpp"
#include "raceflow/EggCollection.hpp"
#include "raceflow/CurrentBikeHandling.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/RaceScreen.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/SimpleAudioController.hpp"
#include "shell/support/Utils.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {

void escondeDicaDeFreio(RaceHost& host) {
  if (RaceScreen* tela = host.raceScreen()) tela->hideBrakeHint();
}

CameraDevice aparelho() { return {Utils::isIpad(), Utils::isFourInchDisplay()}; }

void tocaPousos(RaceHost& host, int pousos) {
  for (int i = 0; i < pousos; ++i) {
    if (host.playSoundEffects()) SimpleAudioController::getInstance().effectQueda();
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
  RaceState& s = race_;
  if (s.gameState != s.lastSeenGameState) {
    const int anterior = s.lastSeenGameState;
    s.lastSeenGameState = s.gameState;
    s.step.checkEveryPlank(s);
    changedStateFrom(anterior);
  }
  if (shouldDoAnimationOfHintBreaks()) {
    doAnimationHintUseBreaks();
  } else {
    escondeDicaDeFreio(host_);
  }

  const BikeHandlingValues bike = handlingOfCurrentBike(s, host_.shop());
  RaceEvents ev = s.step.advance(s, s, bike, clock_.now());
  if (ev.raceClockRan) updateCommentsViewByTime(s.raceTime);
  tocaPousos(host_, ev.landings);
  if (ev.crashed) anunciaBatida(s);
  if (ev.engineSoundUpdated) SimpleAudioController::getInstance().updateEngineSoundByState(ev.engineSoundState);
  if (ev.finished) endRace();
  // A race end may have started another race on another bike: the rest of the frame reads it again.
  s.step.finishFrame(s, ev.finished ? handlingOfCurrentBike(race_, host_.shop()) : bike, aparelho(), ev);
  checkEggsCollision(s);
  if (s.fireworks) s.fireworks->updatePhysics(frameDuration);
}

void RaceSession::runPhysics(double frameDuration) { step(frameDuration); }

void RaceSession::reconstroiIndicesDasTabuas() { race_.step.rebuildGrids(race_); }

void RaceSession::setUsaGradesDeTabuas(bool usa) { race_.step.setUseGrids(usa); }

int RaceSession::numeroDeSubPassos(float dt) { return RaceStep::subStepCount(dt); }

void RaceSession::interageMolaAmortecedorTempo(float dt) {
  RaceState& s = race_;
  if (s.gameState != kGameStatePlaying) return;
  s.step.applySprings(s, bikeGeometry(isHogStyleBike(race_, host_.shop())), dt);
}

void RaceSession::handleColissionsOnList(float dt, bool acel, bool freando, bool* isRodaTNoChao, bool* isRodaFNoChao) {
  RaceState& s = race_;
  s.step.checkPlanks(s);
  int pousos = 0;
  s.step.collide(s, handlingOfCurrentBike(race_, host_.shop()), dt, acel, freando, isRodaTNoChao, isRodaFNoChao, &pousos);
  tocaPousos(host_, pousos);
}

void RaceSession::integraPosicaoTempo(float dt) { RaceStep::integrate(race_, dt); }

void RaceSession::gameOver(float speed) {
  RaceState& s = race_;
  if (RaceStep::crash(s, speed, clock_.now())) anunciaBatida(s);
}

void RaceSession::calculaLimitesDasTabuas() { race_.step.computeBounds(race_); }

void RaceSession::atualizaCamera(float dt) { velkor::updateCamera(race_, dt, aparelho()); }

bool RaceSession::handleColisionTabuaRoda(Tabua plank, BikeBody& body, float dt, bool drive, bool brakeOn, bool reverseDrive) {
  int pousos = 0;
  const bool toca =
      wheelPlankContact(plank, body, dt, drive, brakeOn, reverseDrive, numerosDaMoto(race_, host_.shop()), race_.groundContact, &pousos);
  tocaPousos(host_, pousos);
  return toca;
}

}  // namespace velkor
