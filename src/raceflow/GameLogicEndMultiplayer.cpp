// The end of a multiplayer attempt, turn or watched turn, and of a tournament race.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "fest/model/RaceProtocol.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "race/BikeHandling.hpp"
#include "race/GameLogic.hpp"
#include "raceflow/BikeInfo.hpp"
#include "raceflow/GhostRecording.hpp"
#include "raceflow/MultiplayerAchievementsPendingResults.hpp"
#include "raceflow/RaceEndReport.hpp"
#include "raceflow/RaceFlowServices.hpp"
#include "raceflow/Records.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {

namespace {

std::string duasCasas(float t) {
  char texto[32];
  std::snprintf(texto, sizeof texto, "%.2fs", static_cast<double>(t));
  return texto;
}

}  // namespace

void GameLogic::fimDaFaseMultiplayer() {
  RaceState& s = raceState();
  RaceEndReport& rel = raceEndReport();
  RaceFlowServices& servicos = raceFlowServices();
  std::shared_ptr<DadosCorrida> corridaAdversario;
  if (!s.corridasAdversarios.empty() && s.corridasAdversarios.front()) {
    if (s.hasOpponentGhosts || s.isWatching) corridaAdversario = s.corridasAdversarios.front()->dadosCorrida();
  }
  clearComments();
  const bool falhou = s.gameState == kGameStateFailed;
  if (!s.isWatching) {
    const float b = s.bestTime;
    float c = s.raceTime;
    const bool melhor = s.attempt == 1 || (b > 0 && c < b && !falhou) || (b <= 0 && !falhou) ||
                        (b <= 0 && falhou && c >= -b);
    if (melhor) {
      if (c < 0.001f) {
        c = 0.001f;
        s.raceTime = c;
      }
      s.bestTime = falhou ? -c : c;
      if (s.corridaMinhaAtual) {
        s.corridaMinhaAtual->setTempo(s.bestTime);
        setCorridaMinhaBest(std::make_shared<DadosCorrida>(*s.corridaMinhaAtual));
        const Tabua& primeira = s.tabuas[0];
        const Moto nova = iniciaMoto(isHogStyleBike(), primeira.x1 + 0.5f, primeira.y1);
        s.corridaMinhaBest->frames()[0] = motoFantasmaFromMoto(nova);
      }
    }
  }
  const float b = s.bestTime;
  rel.bestTime = b;
  const int a = s.attempt;
  if (b > 0 && !s.isWatching) {
    s.attempt = s.maxAttempts;
    if (Records* records = servicos.records()) {
      records->fezTempo(s.raceTime, s.level, s.world);
      rel.recordsWritten.push_back("progress best time");
    }
  }
  if (s.attempt < s.maxAttempts && !s.isWatching) {
    ++s.attempt;
    rel.end = "multiplayer attempt";
    recarregaFase();
    return;
  }
  s.maxAttempts = 3;
  if (b > 0 && !s.collectedEggs.empty()) {
    EasterEggsManager& ovos = servicos.easterEggs();
    for (std::size_t k = 0; k < s.collectedEggs.size(); ++k) ovos.increaseBonusEggs();
    rel.recordsWritten.push_back("bonus eggs");
  }
  if (s.raceDelegate) {
    rel.end = "tournament";
    if (s.corridaMinhaBest) {
      s.corridaMinhaBest->setNbFrames(frameVectorSize(s.raceTime));
      s.corridaMinhaBest->setBikeType(bikeInfo_type(s.playerBikeInfo.get()));
    }
    setGameState(kGameStateFinished);
    s.turnResultGiven = true;
    std::shared_ptr<RaceProtocol> mediador = std::move(s.raceDelegate);
    s.raceDelegate.reset();
    mediador->raceFinishedWithTime(s.corridaMinhaBest, b);
    rel.recordsWritten.push_back("tournament result");
    return;
  }
  const float tempoAdversario = corridaAdversario ? corridaAdversario->tempo() : 0;
  rel.end = s.isWatching ? "multiplayer watched" : "multiplayer";
  std::string meuTempo = duasCasas(b);
  std::string textoAdversario = duasCasas(tempoAdversario);
  int r;
  if (b <= 0) {
    meuTempo = "Fail";
    if (!corridaAdversario) {
      r = -1;
    } else if (tempoAdversario < 0) {
      textoAdversario = "Fail";
      r = 0;
    } else {
      r = 2;
    }
  } else if (!corridaAdversario) {
    r = -1;
  } else if (tempoAdversario < 0) {
    textoAdversario = "Fail";
    r = 1;
  } else {
    r = b <= tempoAdversario ? 1 : 2;
  }
  s.lastTurnResult = r;
  rel.resultCode = r;
  switch (r) {
    case 2:
      rel.multiplayerClearedText = "You lose!";
      if (!s.isWatching) ++s.myLosses;
      break;
    case -1:
      rel.multiplayerClearedText = "Race sent";
      textoAdversario = "- - -";
      break;
    case 0: rel.multiplayerClearedText = "It is a tie!"; break;
    default:
      rel.multiplayerClearedText = "You win!";
      if (!s.isWatching) ++s.myWins;
      break;
  }
  rel.analytics.push_back(r == -1 ? "cancelMultiplayerRace" : "finishMultiplayerRace");
  setGameState(kGameStateFinished);
  s.turnResultGiven = true;
  MultiplayerFlowManager& fluxo = servicos.multiplayerFlow();
  if (!s.isWatching) {
    if (s.backFlips >= 3 && r == 1) addOneToAchievementByKey("kAchiv15BackFlip4thJuly");
    const MotoFantasma* frames = s.corridaMinhaBest ? s.corridaMinhaBest->frames().data() : nullptr;
    fluxo.finishedRaceWithBestTime(b, frames, frameVectorSize(b), s.myGhostBikeType, s.comentariosAEnviar,
                                   s.replaceLastResult);
    rel.recordsWritten.push_back("turn handed to the multiplayer flow");
  } else {
    fluxo.finishedShowingRace(getAchievementsFromMultiplayerReplayWithResult(r));
  }
  if (s.timeOut) meuTempo = "Out of time!";
  rel.levelCleard = meuTempo + " / " + textoAdversario;
  if (r >= 0 && !s.isWatching) {
    if (r == 1 && a == 3) {
      addOneToAchievementByKey("kAchivWinXTimesInLastLifeMultiplayer");
    } else {
      resetAchievementByKey("kAchivWinXTimesInLastLifeMultiplayer");
    }
  }
}

std::shared_ptr<MultiplayerAchievementsPendingResults> GameLogic::getAchievementsFromMultiplayerReplayWithResult(int r) {
  const RaceState& s = raceState();
  auto p = std::make_shared<MultiplayerAchievementsPendingResults>();
  if (!s.corridaMinha) return p;
  const Tabua& primeira = s.tabuas[0];
  Moto moto = iniciaMoto(false, primeira.x1 + 0.5f, primeira.y1);
  const bool longa = isLongBikeType(s.myGhostBikeType, s.bikeInfoFactory.get());
  constexpr double kDoisPi = 2 * std::numbers::pi;
  float tau = 0;
  int giros = 0;
  double acumulado = 0;
  // The recording's frames are read through the playback rule, which stops at the frames present.
  while (tau < s.bestTime) {
    tau += 1.0f / 60.0f;
    if (!placeBikeOnRecordedRace(moto, *s.corridaMinha, tau, longa)) break;
    const CorpoMoto& f = moto.rodaDianteira();
    const CorpoMoto& t = moto.rodaTraseira();
    const double a = std::atan2(static_cast<double>(f.y - t.y), static_cast<double>(f.x - t.x));
    double delta = a - acumulado;
    delta -= kDoisPi * std::round(delta / kDoisPi);
    acumulado += delta;
    if (acumulado > kDoisPi) {
      ++giros;
      acumulado -= kDoisPi;
    }
  }
  if (giros >= 3 && r == 1) p->setCompletedAchievement("kAchiv15BackFlip4thJuly");
  return p;
}

}  // namespace velkor
