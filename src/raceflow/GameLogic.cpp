/*
 * Changes the shared race state and tells the parts that depend on it: audio, the two rankings,
 * the thread manager and the race screen. Pausing and resuming go through the ready state, so a
 * resumed race does not run at once. Opponents are kept as two lists matched by index, recordings
 * and bikes, which are rebuilt together whenever the opponents are set or sorted.
 */
#include "raceflow/GameLogic.hpp"

#include <algorithm>
#include <cmath>

#include "fest/model/RaceProtocol.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "progress/BikeInfoFactory.hpp"
#include "raceflow/GameFlowProtocol.hpp"
#include "raceflow/GameLogicSession.hpp"
#include "raceflow/RaceScreen.hpp"
#include "raceflow/GhostRecording.hpp"
#include "raceflow/SimpleAudioController.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {

namespace {

// A crash or a missing time sorts as if it had taken this much longer.
constexpr float kPenalidadeSemTempo = 122;

// Types below 35 are decided by the fixed list, and so is any type while no factory is set; type
// 40 without a factory is therefore not a hog.
bool isHogBikeType(int bikeType) {
  if (bikeType < 35 || !raceState().bikeInfoFactory) return bikeType == 12 || bikeType == 14 || bikeType == 16;
  return raceState().bikeInfoFactory->isHogBikeType(bikeType);
}

// Takes the notification as a member function pointer so that one helper serves both start and
// interruption. Either ranking may be absent.
void avisaRankings(void (SinglePlayerRanking::*aviso)()) {
  RaceState& s = raceState();
  if (s.allBikesRanking) (s.allBikesRanking.get()->*aviso)();
  if (s.sameBikeRanking) (s.sameBikeRanking.get()->*aviso)();
}

}  // namespace

std::string GameLogic::getCustomLevelId() {
  const auto& data = raceState().customLevelData;
  return data ? data->levelId() : std::string();
}

std::string GameLogic::getCurrentLevelDescription() {
  const RaceState& s = raceState();
  // Tested first, so a daily race is described as such even if it is also flagged as a custom
  // level.
  if (s.gameFlowProtocol) return "Daily World - Lv. " + std::to_string(s.gameFlowProtocol->getLevelNumber());
  if (s.isCustomLevel) return "Custom Level";
  return BikeCatalogue::getWorldName(s.world) + " - Lv. " + std::to_string(s.level);
}

void GameLogic::setMotosAdversarios(std::vector<std::optional<Moto>> motos) {
  raceState().motosAdversarios = std::move(motos);
}

void GameLogic::setCorridaMinha(std::shared_ptr<DadosCorrida> corrida) { raceState().corridaMinha = std::move(corrida); }

void GameLogic::setCorridaMinhaAtual(std::shared_ptr<DadosCorrida> corrida) {
  // The qualification is needed: inside the class the plain name finds this one-argument member,
  // not the free function that takes the state.
  velkor::setCorridaMinhaAtual(raceState(), std::move(corrida));
}

void GameLogic::setCorridaMinhaBest(std::shared_ptr<DadosCorrida> corrida) {
  raceState().corridaMinhaBest = std::move(corrida);
}

void GameLogic::setCorridasAdversarios(std::vector<std::shared_ptr<Corrida>> corridas) {
  RaceState& s = raceState();
  s.corridasAdversarios = std::move(corridas);
  std::vector<std::optional<Moto>> motos;
  motos.reserve(s.corridasAdversarios.size());
  // The bikes are placed from the first plank, so the track must be built before opponents are
  // set.
  const Tabua& primeira = s.tabuas[0];
  for (const auto& corrida : s.corridasAdversarios) {
    if (corrida && corrida->temDadosCorrida()) {
      motos.emplace_back(iniciaMoto(isHogBikeType(corrida->dadosCorrida()->bikeType()), primeira.x1 + 0.5f, primeira.y1));
    } else {
      // The empty entry keeps each bike at the same index as its recording.
      motos.emplace_back(std::nullopt);
    }
  }
  s.motosAdversarios = std::move(motos);
}

void GameLogic::sortCorridasAdversariosByTempo() {
  std::vector<std::shared_ptr<Corrida>> ordenadas = raceState().corridasAdversarios;
  auto chave = [](const Corrida& c) {
    const float t = c.dadosCorrida()->tempo();
    // A crash is stored as a negative time: after 30 s it gives -30 + 122 = 92 and after 50 s it
    // gives 72, so the longer ride sorts first. A time of 0 gives 122.
    return t > 0 ? t : t + kPenalidadeSemTempo;
  };
  auto temDados = [](const std::shared_ptr<Corrida>& c) { return c && c->temDadosCorrida(); };
  std::stable_sort(ordenadas.begin(), ordenadas.end(), [&](const auto& a, const auto& b) {
    // Answering false also when both lack data makes them equal, as the sort requires, and keeps
    // their order. The two checks also ensure that the key is computed only for opponents with a
    // recording.
    if (!temDados(a)) return false;
    if (!temDados(b)) return true;
    return chave(*a) < chave(*b);
  });
  // Going through the setter rebuilds the bikes in the new order; storing the sorted list directly
  // would pair bikes with the wrong recordings.
  setCorridasAdversarios(std::move(ordenadas));
}

void GameLogic::setCustomLevelData(std::shared_ptr<LevelData> data) {
  clearCustomLevelData();
  raceState().customLevelData = std::move(data);
}

void GameLogic::clearCustomLevelData() { raceState().customLevelData.reset(); }

void GameLogic::clearComentariosAEnviar() { raceState().comentariosAEnviar.clear(); }

void GameLogic::setGameState(int state) {
  RaceState& s = raceState();
  if (s.gameState != state) s.gameState = state;
}

void GameLogic::changedStateFrom(int oldState) {
  RaceScreen* tela = raceHost().raceScreen();
  if (!tela) return;
  const int novo = raceState().gameState;
  if (novo == kGameStatePlaying) {
    // The offer disappears once riding starts and returns only when a single-player race outside
    // tournaments goes back to ready from playing or failed.
    tela->removeOfferBikeOnGameplay();
  } else if (novo == kGameStateReady && (oldState == kGameStatePlaying || oldState == kGameStateFailed) &&
             !isTournaments() && !raceState().isMultiplayer) {
    tela->offerBikeOnGameplay();
  }
}

void GameLogic::termina() {
  RaceState& s = raceState();
  // Makes a second call harmless: audio is told of the pause only on the first.
  if (s.gameState == kGameStateEnded) return;
  SimpleAudioController::getInstance().onLevelPaused();
  s.gameState = kGameStateEnded;
}

bool GameLogic::pause() {
  // Sent before the state check, so the rankings hear of the interruption even when the race is
  // already paused.
  avisaRankings(&SinglePlayerRanking::raceInterrupted);
  RaceState& s = raceState();
  if (s.gameState == kGameStatePaused) return false;
  SimpleAudioController::getInstance().onLevelPaused();
  s.gameState = kGameStatePaused;
  GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
  return true;
}

void GameLogic::unpause() {
  avisaRankings(&SinglePlayerRanking::raceStarted);
  RaceState& s = raceState();
  if (s.gameState == kGameStatePaused) {
    s.gameState = kGameStateReady;
    const RaceScreen* tela = raceHost().raceScreen();
    // With the end panel showing, the player is not going back into the race, so the thread
    // manager is not told so. A missing screen counts as no panel.
    if (!tela || !tela->endPanelShown()) GameThreadManager::sharedGameThreadManager().isGoingToGame();
  }
  SimpleAudioController::getInstance().onLevelUnpaused();
}

int GameLogic::frameVectorSize(float t) {
  // Ten frames per second plus three spare: -20.5 s gives 205 + 3 = 208.
  const double frames = std::fabs(static_cast<double>(t)) * 10 + 3;
  // The negated comparison also catches NaN, and it keeps values too large for an int away from
  // the cast.
  if (!(frames < kMaxGhostFrames)) return kMaxGhostFrames;
  return static_cast<int>(frames);
}

bool GameLogic::isTournaments() { return raceHost().isFestOpen(); }

bool GameLogic::getIsOnTournamentsPractice() {
  const RaceState& s = raceState();
  return s.isMultiplayer && s.raceDelegate && s.raceDelegate->isPracticeMode();
}

}  // namespace velkor
