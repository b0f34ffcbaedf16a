/*
 * Advances a race by one display frame: first the physics, then the rules that read its result.
 * The rules branch on multiplayer, watched replay and ordinary race, and each branch either places
 * the bike from a recording or records the player's ghost before it tests whether the race is
 * over.
 */
#include "raceflow/RaceSession.hpp"

#include <cmath>

#include "platform/foundation/Clock.hpp"
#include "progress/Corrida.hpp"
#include "progress/MotoFantasma.hpp"
#include "race/draw/RaceScene.hpp"
#include "raceflow/GameLogic.hpp"
#include "raceflow/GhostRecording.hpp"
#include "raceflow/RaceDrawingHooks.hpp"
#include "raceflow/RaceState.hpp"

namespace velkor {

namespace {

bool longBike(const RaceState& race, std::int32_t bikeType) {
  return isLongBikeType(bikeType, race.bikeInfoFactory.get());
}

}  // namespace

void RaceSession::frame(double frameDuration) {
  step(frameDuration);
  applyFrameRules();
}

void RaceSession::step(double frameDuration) { GameLogic::runPhysics(frameDuration); }

void RaceSession::endRace() {
  if (RaceDrawingHooks& hooks = raceDrawingHooks(); hooks.fimDaFase) {
    hooks.fimDaFase();
  } else {
    GameLogic::fimDaFase();
  }
}

bool RaceSession::anyOpponentStillRunning(const RaceState& rs) {
  for (const auto& opponent : rs.corridasAdversarios) {
    // Opponents without recorded data do not count, so a list holding only such entries answers
    // false.
    if (!opponent || !opponent->temDadosCorrida()) continue;
    const float T = opponent->dadosCorrida()->tempo();
    // The sign of the time is ignored: -32.5 runs until 32.5 s, and 0 counts as still running. A
    // finished race answers true here, which keeps applyFrameRules from ending a watched race
    // again.
    if (T == 0.0f || rs.raceTime <= std::fabs(T) || rs.gameState == kGameStateFinished) return true;
  }
  return false;
}

bool RaceSession::crashEndDue(const RaceState& rs, double now) {
  if (rs.gameState != kGameStateFailed) return false;
  // A bike still drawn whole (the whole-level view of a race that has not crashed) plays no
  // explosion.
  if (rs.zoomToWholeLevel && !rs.crashed && (!rs.isWatching || std::fabs(rs.bestTime) >= 1.0f)) return false;
  const double e = now - rs.inicioDaExplosao;
  // Truncated, so halfway through the explosion 4.5 gives 4; the value passes 8 once the full
  // duration is reached.
  const int k = static_cast<int>(e / RaceScene::kExplosionSeconds * 9.0);
  return e >= RaceScene::kExplosionSeconds || k > 8;
}

void RaceSession::applyFrameRules() {
  RaceState& rs = raceState();
  // Tenths of a second of race time, truncated: 12.37 s gives 123.
  const std::int32_t i = static_cast<std::int32_t>(rs.raceTime * 10.0f);
  if (rs.isMultiplayer) {
    const int st = rs.gameState;
    if (st == kGameStatePlaying || st == kGameStateReady || st == kGameStateFailed || st == kGameStateFinished) {
      if (i >= kTimeLimitFrame && !rs.timeOut) {
        GameLogic::setGameState(kGameStateFailed);
        // Without this flag crashEndDue could hold the end back in the whole-level view. timeOut
        // makes the limit act once.
        rs.crashed = true;
        rs.timeOut = true;
      }
      if (rs.isWatching) {
        if (rs.corridaMinha) {
          placeBikeOnRecordedRace(rs.moto, *rs.corridaMinha, rs.raceTime, longBike(rs, rs.myGhostBikeType));
        }
        if (!anyOpponentStillRunning(rs)) endRace();
      } else {
        recordCurrentRace(rs, i);
      }
    }
    // Tested after the recording above, so the frame is stored before the race ends.
    if (crashEndDue(raceState(), platform::Clock::shared().now())) endRace();
  } else if (rs.isWatching) {
    if (!rs.corridasAdversarios.empty() && rs.corridasAdversarios.front() &&
        rs.corridasAdversarios.front()->temDadosCorrida()) {
      // The first opponent's recording drives the main bike here, whereas the multiplayer branch
      // uses the player's own.
      const DadosCorrida& race = *rs.corridasAdversarios.front()->dadosCorrida();
      placeBikeOnRecordedRace(rs.moto, race, rs.raceTime, longBike(rs, race.bikeType()));
    }
    if (!anyOpponentStillRunning(rs)) endRace();
  } else {
    recordCurrentRace(rs, i);
    if (crashEndDue(rs, platform::Clock::shared().now())) endRace();
  }
}

}  // namespace velkor
