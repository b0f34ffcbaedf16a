/*
 * Holds the current-session pointer behind the static façade and the session's smaller race
 * operations: installing opponents, sorting their races, and moving the game state between ready,
 * playing, paused and ended. Setters write into the one shared `RaceState`, and opponents' bikes
 * are rebuilt whenever their races are replaced, so the two lists stay index for index. Pause and
 * unpause also tell the rankings, the audio and the thread manager.
 */
#include "raceflow/session/GameLogic.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "fest/RaceProtocol.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {

namespace {

// A crash or a missing time sorts as if it had taken this much longer.
constexpr float kNoTimePenalty = 122;

// Types below 35, and every type while no factory is set, are decided by the fixed list; so 40
// without a factory answers false.
bool isHogBikeType(const RaceState& s, int bikeType) {
  if (bikeType < 35 || !s.bikeInfoFactory) return bikeType == 12 || bikeType == 14 || bikeType == 16;
  return s.bikeInfoFactory->isHogBikeType(bikeType);
}

// Takes the notice as a member pointer so that pausing and unpausing share the null checks; either
// ranking may be absent.
void notifyRankings(RaceState& s, void (SinglePlayerRanking::*notice)()) {
  if (s.allBikesRanking) (s.allBikesRanking.get()->*notice)();
  if (s.sameBikeRanking) (s.sameBikeRanking.get()->*notice)();
}

// The session the façade forwards to; set by the application (or a tool or test) on the main
// thread, so a plain pointer.
RaceSession* currentSession = nullptr;

}  // namespace

RaceSession& GameLogic::session() {
  if (currentSession) return *currentSession;
  std::fputs("velkor: the race façade was used with no race session set\n", stderr);
  std::abort();
}

bool GameLogic::hasSession() { return currentSession != nullptr; }

RaceSession* GameLogic::setCurrentSession(RaceSession* session) { return std::exchange(currentSession, session); }

std::string RaceSession::getCustomLevelId() {
  const auto& data = race_.customLevelData;
  return data ? data->levelId() : std::string();
}

// The flow protocol is tested first, so a race that has one is named as a daily track even if it
// is also marked custom.
std::string RaceSession::getCurrentLevelDescription() {
  const RaceState& s = race_;
  if (s.gameFlowProtocol) return "Daily World - Lv. " + std::to_string(s.gameFlowProtocol->getLevelNumber());
  if (s.isCustomLevel) return "Custom Level";
  return BikeCatalogue::getWorldName(s.world) + " - Lv. " + std::to_string(s.level);
}

void RaceSession::setMotosAdversarios(std::vector<std::optional<Moto>> bikes) {
  race_.motosAdversarios = std::move(bikes);
}

void RaceSession::setCorridaMinha(std::shared_ptr<DadosCorrida> corrida) { race_.corridaMinha = std::move(corrida); }

void RaceSession::setCorridaMinhaAtual(std::shared_ptr<DadosCorrida> corrida) {
  velkor::setCorridaMinhaAtual(race_, std::move(corrida));
}

void RaceSession::setCorridaMinhaBest(std::shared_ptr<DadosCorrida> corrida) {
  race_.corridaMinhaBest = std::move(corrida);
}

// Needs a loaded track: the first plank is read even when `races` is empty, and each bike starts
// 0.5 to the right of its left end.
void RaceSession::setCorridasAdversarios(std::vector<std::shared_ptr<Corrida>> races) {
  RaceState& s = race_;
  s.corridasAdversarios = std::move(races);
  std::vector<std::optional<Moto>> bikes;
  bikes.reserve(s.corridasAdversarios.size());
  const Tabua& first = s.tabuas[0];
  for (const auto& corrida : s.corridasAdversarios) {
    if (corrida && corrida->temDadosCorrida()) {
      bikes.emplace_back(iniciaMoto(isHogBikeType(s, corrida->dadosCorrida()->bikeType()), first.x1 + 0.5f, first.y1));
    } else {
      // An empty slot keeps bike k paired with race k.
      bikes.emplace_back(std::nullopt);
    }
  }
  s.motosAdversarios = std::move(bikes);
}

void RaceSession::sortCorridasAdversariosByTempo() {
  std::vector<std::shared_ptr<Corrida>> sorted = race_.corridasAdversarios;
  auto sortKey = [](const Corrida& c) {
    const float t = c.dadosCorrida()->tempo();
    // 45 stays 45, 0 becomes 122 and -30 becomes 92.
    return t > 0 ? t : t + kNoTimePenalty;
  };
  auto hasData = [](const std::shared_ptr<Corrida>& c) { return c && c->temDadosCorrida(); };
  std::stable_sort(sorted.begin(), sorted.end(), [&](const auto& a, const auto& b) {
    // Races without data go last; two of them compare equal, and the stable sort keeps their
    // order.
    if (!hasData(a)) return false;
    if (!hasData(b)) return true;
    return sortKey(*a) < sortKey(*b);
  });
  // Going through the setter rebuilds the bikes in the sorted order.
  setCorridasAdversarios(std::move(sorted));
}

void RaceSession::setCustomLevelData(std::shared_ptr<LevelData> data) {
  clearCustomLevelData();
  race_.customLevelData = std::move(data);
}

void RaceSession::clearCustomLevelData() { race_.customLevelData.reset(); }

void RaceSession::clearComentariosAEnviar() { race_.comentariosAEnviar.clear(); }

void RaceSession::setGameState(int state) {
  RaceState& s = race_;
  if (s.gameState != state) s.gameState = state;
}

// Call after the state was written: the new state is read from the race.
void RaceSession::changedStateFrom(int oldState) {
  RaceScreen* screen = host_.raceScreen();
  if (!screen) return;
  const int newState = race_.gameState;
  if (newState == kGameStatePlaying) {
    screen->removeOfferBikeOnGameplay();
  } else if (newState == kGameStateReady && (oldState == kGameStatePlaying || oldState == kGameStateFailed) &&
             !isTournaments() && !race_.isMultiplayer) {
    screen->offerBikeOnGameplay();
  }
}

void RaceSession::termina() {
  RaceState& s = race_;
  if (s.gameState == kGameStateEnded) return;
  SimpleAudioController::getInstance().onLevelPaused();
  s.gameState = kGameStateEnded;
}

bool RaceSession::pause() {
  notifyRankings(race_, &SinglePlayerRanking::raceInterrupted);
  RaceState& s = race_;
  // The rankings have been told by now even if the race was already paused; the rest happens once
  // per pause.
  if (s.gameState == kGameStatePaused) return false;
  SimpleAudioController::getInstance().onLevelPaused();
  s.gameState = kGameStatePaused;
  GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
  return true;
}

void RaceSession::unpause() {
  notifyRankings(race_, &SinglePlayerRanking::raceStarted);
  RaceState& s = race_;
  if (s.gameState == kGameStatePaused) {
    // Resuming leads to ready, not straight back to playing.
    s.gameState = kGameStateReady;
    const RaceScreen* screen = host_.raceScreen();
    if (!screen || !screen->endPanelShown()) GameThreadManager::sharedGameThreadManager().isGoingToGame();
  }
  SimpleAudioController::getInstance().onLevelUnpaused();
}

int RaceSession::frameVectorSize(float t) {
  // Ten frames per unit of time and three spare: 12.5 gives 128, and 0 gives 3.
  const double frames = std::fabs(static_cast<double>(t)) * 10 + 3;
  // The negated test also catches NaN, whose conversion to int would be undefined.
  if (!(frames < kMaxGhostFrames)) return kMaxGhostFrames;
  return static_cast<int>(frames);
}

bool RaceSession::isTournaments() { return host_.isFestOpen(); }

bool RaceSession::getIsOnTournamentsPractice() {
  const RaceState& s = race_;
  return s.isMultiplayer && s.raceDelegate && s.raceDelegate->isPracticeMode();
}

}  // namespace velkor
