// The end of a multiplayer attempt, turn or watched turn, and of a tournament race.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "config/VelkorAnalytics.hpp"
#include "fest/model/RaceProtocol.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "progress/BikeInfo.hpp"
#include "progress/MultiplayerAchievementsPendingResults.hpp"
#include "progress/Records.hpp"
#include "raceflow/CurrentBikeHandling.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/RaceScreen.hpp"
#include "raceflow/GhostRecording.hpp"
#include "raceflow/RaceEndInterstitial.hpp"
#include "raceflow/RaceEndReport.hpp"
#include "raceflow/RaceFlowServices.hpp"
#include "shop/ShopViewController.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "worldcup/SoftWallet.hpp"
#include "worldcup/WCSoftAlreadyGivenManager.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"

namespace velkor {

namespace {

std::string duasCasas(RaceSession& session, float t) {
  char texto[32];
  std::snprintf(texto, sizeof texto, session.expandTimePrecision("%.2fs").c_str(), static_cast<double>(t));
  return texto;
}

// The opponent's recorded race, when this race has one to compare with.
std::shared_ptr<DadosCorrida> corridaDoAdversario(const RaceState& s) {
  // Only the first opponent is compared. A null result means there is nobody to compare with yet,
  // which the multiplayer end turns into "Race sent".
  if (s.corridasAdversarios.empty() || !s.corridasAdversarios.front()) return nullptr;
  if (!s.hasOpponentGhosts && !s.isWatching) return nullptr;
  return s.corridasAdversarios.front()->dadosCorrida();
}

}  // namespace

// Runs after each attempt, not just at the end of the turn. It first keeps the best attempt, then
// either reloads for another try or settles the turn as a tournament result or a duel. The sign of
// bestTime carries the outcome throughout: a positive value is a finishing time, a negative one is
// how long a failed attempt lasted.
void RaceSession::fimDaFaseMultiplayer() {
  RaceState& s = race_;
  RaceEndReport& rel = endReport_;
  RaceFlowServices& servicos = services_;
  const std::shared_ptr<DadosCorrida> corridaAdversario = corridaDoAdversario(s);
  clearComments();
  updateFimDaFaseMultiplayer();
  const bool falhou = s.gameState == kGameStateFailed;
  if (!s.isWatching) {
    const float b = s.bestTime;
    float c = s.raceTime;
    // The first attempt always counts. Later ones replace it when they finish faster, finish after
    // only failures, or fail no sooner than the best failure. With -8 stored, a crash at 10
    // seconds gives -10 and a finish at 25 gives 25.
    const bool melhor = s.attempt == 1 || (b > 0 && c < b && !falhou) || (b <= 0 && !falhou) ||
                        (b <= 0 && falhou && c >= -b);
    if (melhor) {
      // A time of zero could not carry a sign, and a finish stored as 0 would be read as a failure
      // further down.
      if (c < 0.001f) {
        c = 0.001f;
        s.raceTime = c;
      }
      s.bestTime = falhou ? -c : c;
      if (s.corridaMinhaAtual) {
        s.corridaMinhaAtual->setTempo(s.bestTime);
        // The best race is an object of its own, because its first frame is rewritten just below
        // and the current recording gets a new time on later attempts.
        setCorridaMinhaBest(std::make_shared<DadosCorrida>(*s.corridaMinhaAtual));
        // The first frame is replaced by a bike freshly placed at the start, half a unit past x1
        // of the first entry in tabuas. Both tabuas and the recorded frames must have at least one
        // element.
        const Tabua& primeira = s.tabuas[0];
        const Moto nova = iniciaMoto(isHogStyleBike(s, host_.shop()), primeira.x1 + 0.5f, primeira.y1);
        s.corridaMinhaBest->frames()[0] = motoFantasmaFromMoto(nova);
      }
    }
  }
  const float b = s.bestTime;
  rel.bestTime = b;
  // Taken before the next step overwrites s.attempt: a finish on attempt 2 of 3 leaves a at 2 and
  // s.attempt at 3. The analytics and the last-life achievement need the real number.
  const int a = s.attempt;
  if (b > 0 && !s.isWatching) {
    // A finish uses up the remaining attempts, so the check below does not start another one.
    s.attempt = s.maxAttempts;
    if (Records* records = servicos.records()) {
      records->fezTempo(s.raceTime, s.level, s.world);
      rel.recordsWritten.push_back("progress best time");
    }
  }
  // Only a failure with attempts left gets here. The reload ends this call, so nothing is sent,
  // counted or paid yet.
  if (s.attempt < s.maxAttempts && !s.isWatching) {
    ++s.attempt;
    rel.end = "multiplayer attempt";
    recarregaFase();
    return;
  }
  s.maxAttempts = 3;
  // Eggs count only when the turn has a finishing time, one increase for each egg collected.
  if (b > 0 && !s.collectedEggs.empty()) {
    EasterEggsManager& ovos = servicos.easterEggs();
    for (std::size_t k = 0; k < s.collectedEggs.size(); ++k) ovos.increaseBonusEggs();
    rel.recordsWritten.push_back("bonus eggs");
  }
  if (!isTournaments()) RaceEndInterstitial::request(rel);
  if (s.raceDelegate) {
    rel.end = "tournament";
    if (s.corridaMinhaBest) {
      s.corridaMinhaBest->setNbFrames(frameVectorSize(s.raceTime));
      s.corridaMinhaBest->setBikeType(bikeInfo_type(s.playerBikeInfo.get()));
    }
    setGameState(kGameStateFinished);
    // The state and this flag are set before the delegate is called, so a multiplayerRetry made
    // during that call finds the turn already settled.
    s.turnResultGiven = true;
    // Moving the delegate out means the session no longer holds it when it is called, while the
    // local pointer keeps it alive until the call returns. The return then skips the duel's panel,
    // coins and win counts.
    std::shared_ptr<RaceProtocol> mediador = std::move(s.raceDelegate);
    s.raceDelegate.reset();
    mediador->raceFinishedWithTime(s.corridaMinhaBest, b);
    rel.recordsWritten.push_back("tournament result");
    return;
  }
  const float tempoAdversario = corridaAdversario ? corridaAdversario->tempo() : 0;
  rel.end = s.isWatching ? "multiplayer watched" : "multiplayer";
  std::string meuTempo = duasCasas(*this, b);
  std::string textoAdversario = duasCasas(*this, tempoAdversario);
  // Result codes: -1 no opponent's race yet, 0 both failed, 1 win, 2 loss. How long a failed
  // attempt lasted does not matter against the opponent, and equal finishing times, such as 21.4
  // against 21.4, count as a win.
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
  // Kept so that attemptRetryMultiplayerGame can take back the win or loss counted below.
  s.lastTurnResult = r;
  rel.resultCode = r;
  // The panel's share button (only for a win over a friend who has the game) and comment button.
  RaceScreen* tela = host_.raceScreen();
  if (tela) {
    tela->updateShareButton(r == 1);
    tela->setCommentButtonShown(!s.isWatching && host_.shouldShowMessageOnMultiplayer());
  }
  // A win is worth 3 coins, a tie 1 and a loss 0; a race just sent does not touch the coins. The
  // win and loss counters move only for a turn played now, since watching shows a turn that was
  // already played.
  switch (r) {
    case 2:
      setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(0);
      rel.multiplayerClearedText = "You lose!";
      if (!s.isWatching) ++s.myLosses;
      break;
    case -1:
      rel.multiplayerClearedText = "Race sent";
      textoAdversario = "- - -";
      break;
    case 0:
      setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(1);
      rel.multiplayerClearedText = "It is a tie!";
      break;
    default:
      setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(3);
      rel.multiplayerClearedText = "You win!";
      if (!s.isWatching) ++s.myWins;
      break;
  }
  if (r == -1) {
    // Without an opponent's race there is no result to report, so this branch reports the turn as
    // cancelled.
    if (s.analytics) s.analytics->cancelMultiplayerRace();
    rel.analytics.push_back("cancelMultiplayerRace");
  } else if (!host_.isFestOpen()) {
    // The analytics result: 1 win, 2 loss, 3 tie.
    const int resultado = r == 0 ? 3 : r;
    if (s.analytics) s.analytics->finishMultiplayerRaceWithVictories(s.myWins, s.myLosses, a, b, resultado);
    rel.analytics.push_back("finishMultiplayerRace");
  }
  setGameState(kGameStateFinished);
  s.turnResultGiven = true;
  if (tela) tela->setMultiplayerEndPanelShown(true);
  MultiplayerFlowManager& fluxo = servicos.multiplayerFlow();
  if (!s.isWatching) {
    if (s.backFlips >= 3 && r == 1) addOneToAchievementByKey("kAchiv15BackFlip4thJuly");
    // The frames are borrowed from the best recording, which must stay alive during the call;
    // without a recording the pointer is null. A negative b tells the flow that the turn failed.
    const MotoFantasma* frames = s.corridaMinhaBest ? s.corridaMinhaBest->frames().data() : nullptr;
    fluxo.finishedRaceWithBestTime(b, frames, frameVectorSize(b), s.myGhostBikeType, s.comentariosAEnviar,
                                   s.replaceLastResult);
    rel.recordsWritten.push_back("turn handed to the multiplayer flow");
  } else {
    fluxo.finishedShowingRace(getAchievementsFromMultiplayerReplayWithResult(r));
  }
  // Replaces only the text of the player's own time; the result and the value handed to the flow
  // stay as they were.
  if (s.timeOut) meuTempo = "Out of time!";
  rel.levelCleard = meuTempo + " / " + textoAdversario;
  // The last-life achievement; a turn sent before the opponent raced keeps its attempt number
  // for the watched result.
  MultiplayerConfiguration& configuracao = servicos.multiplayerConfiguration();
  const std::string jogo = servicos.currentGameId();
  // A turn won on attempt 3 but sent first gives r = -1 and stores 3 under the game id. When its
  // result is watched later, 3 is read back and the win still counts as one in the last life. A
  // negative number leaves the achievement alone.
  const int n = s.isWatching ? configuracao.getTurnWhenDiedByGameId(jogo) : a;
  if (n >= 0 && r >= 0) {
    if (r == 1 && n == s.maxAttempts) {
      addOneToAchievementByKey("kAchivWinXTimesInLastLifeMultiplayer");
    } else {
      // The achievement counts a streak: a loss, a tie or a win on an earlier attempt sets it back
      // to 0.
      resetAchievementByKey("kAchivWinXTimesInLastLifeMultiplayer");
    }
  }
  if (r == -1 && n >= 0) configuracao.setTurnWhenDiedByGameId(jogo, n);
}

// Does nothing unless the world cup is available. The reward is put in the report even when it is
// not paid, and coinsPaid tells whether the wallet was really credited.
void RaceSession::setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(int coins) {
  RaceFlowServices& servicos = services_;
  const WorldCupAvailabilityManager* copa = servicos.worldCupManager();
  if (!copa || !copa->isAvailable()) return;
  RaceEndReport& rel = endReport_;
  const RaceState& s = race_;
  if (coins > 0) {
    const std::shared_ptr<DadosCorrida> adversario = corridaDoAdversario(s);
    const float outroTempo = adversario ? adversario->tempo() : 0;
    const std::string jogo = servicos.currentGameId();
    WCSoftAlreadyGivenManager dados(servicos.defaults());
    // Asked and marked with the same five values, so showing the same result again asks about an
    // entry already marked as paid. The times are part of it, so a retry with another time is a
    // different entry.
    if (dados.shouldGiveCoinsToGameId(jogo, s.world, s.level, s.bestTime, outroTempo)) {
      servicos.coinWallet()->increaseValue(static_cast<std::uint64_t>(coins));
      dados.gaveCoinsToGameId(jogo, s.world, s.level, s.bestTime, outroTempo);
      rel.coinsPaid = true;
      rel.recordsWritten.push_back("world cup coins");
    }
  }
  rel.coinReward = coins;
}

void RaceSession::updateFimDaFaseMultiplayer() {
  // -1 stands for a watched turn, for which attemptRetryMultiplayerGame refuses a retry anyway.
  endReport_.retriesInStock = race_.isWatching ? -1 : services_.shop().estoqueDeRetry();
}

// Spends one retry from the shop's stock to play the turn again. It refuses watched turns, other
// modes and an empty stock before changing anything. The new result goes to the multiplayer flow
// marked as a replacement of the last one.
void RaceSession::attemptRetryMultiplayerGame() {
  RaceState& s = race_;
  RaceFlowServices& servicos = services_;
  ShopViewController& loja = servicos.shop();
  if (!s.isMultiplayer || s.isWatching || loja.estoqueDeRetry() < 1) return;
  s.attempt = 1;
  s.replaceLastResult = true;
  // Takes back what the last end counted, or the turn would count twice: 4 losses go back to 3. A
  // tie or a race just sent changed neither counter.
  if (s.lastTurnResult == 2) --s.myLosses;
  if (s.lastTurnResult == 1) --s.myWins;
  loja.setEstoqueDeRetry(loja.estoqueDeRetry() - 1);
  servicos.saveRecords();
  recarregaFase();
  // The extra chance gives 4 attempts instead of 3 and is applied after the reload. The end of the
  // turn puts the limit back to 3.
  s.maxAttempts = bikeInfo_isExtraChance(s.playerBikeInfo.get()) ? 4 : 3;
  if (s.analytics) s.analytics->retryMultiplayerRace();
}

void RaceSession::multiplayerNext() {
  RaceState& s = race_;
  // The race is closed only if that has not happened yet, while the flow hears in both cases that
  // the results were viewed.
  if (s.gameState != kGameStateEnded) {
    s.meuNome.clear();
    termina();
  }
  services_.multiplayerFlow().finishedViewingResults();
}

void RaceSession::replayWatchMultiplayer() {
  const RaceState& s = race_;
  if (s.isWatching && s.isMultiplayer) recarregaFase();
}

// Recounts the back flips of a watched turn by moving a bike through the player's own recording
// and following its angle. Without a recording the result comes back with no achievement set.
std::shared_ptr<MultiplayerAchievementsPendingResults> RaceSession::getAchievementsFromMultiplayerReplayWithResult(int r) {
  const RaceState& s = race_;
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
    const BikeBody& f = moto.rodaDianteira();
    const BikeBody& t = moto.rodaTraseira();
    const double a = std::atan2(static_cast<double>(f.y - t.y), static_cast<double>(f.x - t.x));
    double delta = a - acumulado;
    // atan2 jumps between π and -π, so the step is reduced to the shortest turn. Going from 3.10
    // to -3.10 gives -6.20, which becomes about 0.08, and the angle goes on to 3.18 instead of
    // falling back.
    delta -= kDoisPi * std::round(delta / kDoisPi);
    acumulado += delta;
    // Only full turns in the positive direction count, and the rest is carried on: 6.30 gives one
    // turn and leaves about 0.02. Turning the other way lowers the sum and has to be made up
    // first.
    if (acumulado > kDoisPi) {
      ++giros;
      acumulado -= kDoisPi;
    }
  }
  if (giros >= 3 && r == 1) p->setCompletedAchievement("kAchiv15BackFlip4thJuly");
  return p;
}

}  // namespace velkor
