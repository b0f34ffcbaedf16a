// The end of a multiplayer attempt, turn or watched turn, and of a tournament race.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "config/VelkorAnalytics.hpp"
#include "fest/RaceProtocol.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "progress/BikeInfo.hpp"
#include "progress/MultiplayerAchievementsPendingResults.hpp"
#include "progress/Records.hpp"
#include "raceflow/session/CurrentBikeHandling.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "raceflow/session/RaceEndInterstitial.hpp"
#include "raceflow/session/RaceEndReport.hpp"
#include "raceflow/session/RaceFlowServices.hpp"
#include "raceflow/session/RaceShop.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "worldcup/SoftWallet.hpp"
#include "worldcup/WCSoftAlreadyGivenManager.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"

namespace velkor {

namespace {

// The buffer bounds the text: snprintf cuts anything longer than 31 characters and still
// terminates it. If the format comes back unchanged, 12.346 is shown as 12.35s.
std::string twoDecimals(RaceSession& session, float t) {
  char text[32];
  std::snprintf(text, sizeof text, session.expandTimePrecision("%.2fs").c_str(), static_cast<double>(t));
  return text;
}

// The opponent's recorded race, when this race has one to compare with.
std::shared_ptr<DadosCorrida> corridaDoAdversario(const RaceState& s) {
  // Only the first opponent in the list is compared with, so the order of corridasAdversarios
  // decides whose time counts.
  if (s.corridasAdversarios.empty() || !s.corridasAdversarios.front()) return nullptr;
  if (!s.hasOpponentGhosts && !s.isWatching) return nullptr;
  return s.corridasAdversarios.front()->dadosCorrida();
}

}  // namespace

// An attempt ends in one of three ways: another attempt is loaded, the result goes to the
// tournament delegate, or the result is shown and handed to the multiplayer flow. The first two
// return early, so win counters, coins and the end panel belong to the third alone.
void RaceSession::fimDaFaseMultiplayer() {
  RaceState& s = race_;
  RaceEndReport& rel = endReport_;
  const RaceFlowServices& services = services_;
  const std::shared_ptr<DadosCorrida> corridaAdversario = corridaDoAdversario(s);
  clearComments();
  updateFimDaFaseMultiplayer();
  const bool failed = s.gameState == kGameStateFailed;
  if (!s.isWatching) {
    const float b = s.bestTime;
    float c = s.raceTime;
    // bestTime carries its outcome in the sign: positive is a finish, negative is a failure after
    // that many seconds. The first attempt is always taken, a finish beats any failure, a faster
    // finish beats a slower one, and among failures the longer run wins. Failing at 12 s gives
    // -12, failing next at 15 s gives -15, and finishing at 30 s then gives 30.
    const bool best = s.attempt == 1 || (b > 0 && c < b && !failed) || (b <= 0 && !failed) ||
                        (b <= 0 && failed && c >= -b);
    if (best) {
      // The floor keeps the sign meaningful. A failure at time 0 would be stored as zero, and a
      // recorded time counts as a failure only when it is below zero.
      if (c < 0.001f) {
        c = 0.001f;
        s.raceTime = c;
      }
      s.bestTime = failed ? -c : c;
      if (s.corridaMinhaAtual) {
        // The signed time is set before the copy is made, so the kept recording carries the
        // failure mark too.
        s.corridaMinhaAtual->setTempo(s.bestTime);
        // The best is a separate object, so the frame replaced below belongs to it and not to the
        // current recording.
        setCorridaMinhaBest(std::make_shared<DadosCorrida>(*s.corridaMinhaAtual));
        const Tabua& first = s.tabuas[0];
        const Moto newBike = iniciaMoto(isHogStyleBike(s, host_.shop().bikesInUse()), first.x1 + 0.5f, first.y1);
        // Frame 0 is overwritten with a newly built bike standing half a unit past the start of
        // the first plank, so the kept recording opens in the starting pose. The recording must
        // hold at least one frame.
        s.corridaMinhaBest->frames()[0] = motoFantasmaFromMoto(newBike);
      }
    }
  }
  // Read again because the block above may have changed it; the b inside that block was the best
  // before this attempt.
  const float b = s.bestTime;
  rel.bestTime = b;
  // Kept before the attempt number is raised below, since the analytics and the last-life
  // achievement need the attempt really used.
  const int a = s.attempt;
  if (b > 0 && !s.isWatching) {
    // A finish ends the turn: raising the attempt to the maximum makes the test for another
    // attempt fail. Finishing on attempt 1 of 3 sets it to 3.
    s.attempt = s.maxAttempts;
    if (Records* records = services.progress.records()) {
      records->fezTempo(s.raceTime, s.level, s.world);
      rel.recordsWritten.push_back("progress best time");
    }
  }
  // A failure with attempts left reloads the level and returns, so nothing is sent to the flow or
  // the delegate until the turn is over.
  if (s.attempt < s.maxAttempts && !s.isWatching) {
    ++s.attempt;
    rel.end = "multiplayer attempt";
    recarregaFase();
    return;
  }
  s.maxAttempts = 3;
  if (b > 0 && !s.collectedEggs.empty()) {
    EasterEggsManager& eggs = services.rewards.easterEggs();
    for (std::size_t k = 0; k < s.collectedEggs.size(); ++k) eggs.increaseBonusEggs();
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
    s.turnResultGiven = true;
    // The delegate is moved out before it is called, so the session no longer holds it during the
    // call and a delegate set by that call is not cleared afterwards. The local pointer keeps the
    // object alive until the method returns.
    std::shared_ptr<RaceProtocol> mediator = std::move(s.raceDelegate);
    s.raceDelegate.reset();
    mediator->raceFinishedWithTime(s.corridaMinhaBest, b);
    rel.recordsWritten.push_back("tournament result");
    return;
  }
  const float tempoAdversario = corridaAdversario ? corridaAdversario->tempo() : 0;
  rel.end = s.isWatching ? "multiplayer watched" : "multiplayer";
  std::string meuTempo = twoDecimals(*this, b);
  std::string opponentText = twoDecimals(*this, tempoAdversario);
  // The result is -1 with no opponent race to compare, 0 when both failed, 1 for a win and 2 for a
  // loss. lastTurnResult keeps it so that a retry can undo the win or loss.
  int r;
  if (b <= 0) {
    meuTempo = "Fail";
    if (!corridaAdversario) {
      r = -1;
    } else if (tempoAdversario < 0) {
      opponentText = "Fail";
      r = 0;
    } else {
      r = 2;
    }
  } else if (!corridaAdversario) {
    r = -1;
  } else if (tempoAdversario < 0) {
    opponentText = "Fail";
    r = 1;
  } else {
    // Equal times count as a win for this player: 30.5 against 30.5 gives 1, and a tie comes only
    // from two failures.
    r = b <= tempoAdversario ? 1 : 2;
  }
  s.lastTurnResult = r;
  rel.resultCode = r;
  // The panel's share button (only for a win over a friend who has the game) and comment button.
  RaceScreen* screen = host_.raceScreen();
  if (screen) {
    screen->updateShareButton(r == 1);
    screen->setCommentButtonShown(!s.isWatching && host_.shouldShowMessageOnMultiplayer());
  }
  switch (r) {
    case 2:
      setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(0);
      rel.multiplayerClearedText = "You lose!";
      // A watched race leaves the counters alone, as they were passed in when the replay was
      // loaded.
      if (!s.isWatching) ++s.myLosses;
      break;
    case -1:
      rel.multiplayerClearedText = "Race sent";
      opponentText = "- - -";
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
    if (s.analytics) s.analytics->cancelMultiplayerRace();
    rel.analytics.push_back("cancelMultiplayerRace");
  } else if (!host_.isFestOpen()) {
    // The analytics result: 1 win, 2 loss, 3 tie.
    const int result = r == 0 ? 3 : r;
    if (s.analytics) s.analytics->finishMultiplayerRaceWithVictories(s.myWins, s.myLosses, a, b, result);
    rel.analytics.push_back("finishMultiplayerRace");
  }
  setGameState(kGameStateFinished);
  s.turnResultGiven = true;
  if (screen) screen->setMultiplayerEndPanelShown(true);
  MultiplayerFlowManager& flow = services.modes.multiplayerFlow();
  if (!s.isWatching) {
    if (s.backFlips >= 3 && r == 1) addOneToAchievementByKey("kAchiv15BackFlip4thJuly");
    const MotoFantasma* frames = s.corridaMinhaBest ? s.corridaMinhaBest->frames().data() : nullptr;
    flow.finishedRaceWithBestTime(b, frames, frameVectorSize(b), s.myGhostBikeType, s.comentariosAEnviar,
                                   s.replaceLastResult);
    rel.recordsWritten.push_back("turn handed to the multiplayer flow");
  } else {
    flow.finishedShowingRace(getAchievementsFromMultiplayerReplayWithResult(r));
  }
  // Only the text changes here; the result was already decided from the times.
  if (s.timeOut) meuTempo = "Out of time!";
  rel.levelCleard = meuTempo + " / " + opponentText;
  rel.myTimeText = meuTempo;
  rel.opponentTimeText = opponentText;
  // The last-life achievement; a turn sent before the opponent raced keeps its attempt number
  // for the watched result.
  MultiplayerConfiguration& configuration = services.modes.multiplayerConfiguration();
  const std::string gameId = services.modes.currentGameId();
  // A turn sent before the opponent raced stores its attempt number under the game id, and the
  // watched result reads it back. Sending on attempt 2 stores 2, so a win seen later compares 2
  // with 3 and resets the achievement. A negative number skips this step.
  const int n = s.isWatching ? configuration.getTurnWhenDiedByGameId(gameId) : a;
  if (n >= 0 && r >= 0) {
    if (r == 1 && n == s.maxAttempts) {
      addOneToAchievementByKey("kAchivWinXTimesInLastLifeMultiplayer");
    } else {
      resetAchievementByKey("kAchivWinXTimesInLastLifeMultiplayer");
    }
  }
  if (r == -1 && n >= 0) configuration.setTurnWhenDiedByGameId(gameId, n);
}

// The reward is shown on every call while the world cup is available, but paid only if this
// combination of game, track and both times has not been paid yet. Watching the same result again
// therefore sets coinReward without adding coins, and coinsPaid tells the two cases apart.
void RaceSession::setupSoftCurrencyOnMultiplayerPopupSoftCurrencyGot(int coins) {
  const RaceFlowServices& services = services_;
  WorldCupAvailabilityManager* worldCup = services.rewards.worldCupManager();
  if (!worldCup || !worldCup->isAvailable()) return;
  RaceEndReport& rel = endReport_;
  const RaceState& s = race_;
  if (coins > 0) {
    const std::shared_ptr<DadosCorrida> opponentRace = corridaDoAdversario(s);
    const float otherTime = opponentRace ? opponentRace->tempo() : 0;
    const std::string gameId = services.modes.currentGameId();
    WCSoftAlreadyGivenManager alreadyGiven(services.progress.defaults());
    if (alreadyGiven.shouldGiveCoinsToGameId(gameId, s.world, s.level, s.bestTime, otherTime)) {
      if (auto wallet = services.rewards.coinWallet()) wallet->increaseValue(static_cast<std::uint64_t>(coins));
      alreadyGiven.gaveCoinsToGameId(gameId, s.world, s.level, s.bestTime, otherTime);
      rel.coinsPaid = true;
      rel.recordsWritten.push_back("world cup coins");
    }
  }
  rel.coinReward = coins;
}

void RaceSession::updateFimDaFaseMultiplayer() {
  endReport_.retriesInStock = race_.isWatching ? -1 : host_.shop().estoqueDeRetry();
}

// Spends one retry from stock to play the whole turn again from attempt 1. It does nothing for a
// watched race, outside multiplayer or with an empty stock.
void RaceSession::attemptRetryMultiplayerGame() {
  RaceState& s = race_;
  const RaceFlowServices& services = services_;
  RaceShop& shop = host_.shop();
  if (!s.isMultiplayer || s.isWatching || shop.estoqueDeRetry() < 1) return;
  s.attempt = 1;
  s.replaceLastResult = true;
  // The result counted at the end of the turn is taken back, or the replayed turn would count
  // twice: 5 wins drop to 4, and winning again makes 5.
  if (s.lastTurnResult == 2) --s.myLosses;
  if (s.lastTurnResult == 1) --s.myWins;
  shop.setEstoqueDeRetry(shop.estoqueDeRetry() - 1);
  services.progress.saveRecords();
  recarregaFase();
  // The end of the turn left maxAttempts at 3, so the extra chance has to be added again here.
  s.maxAttempts = bikeInfo_isExtraChance(s.playerBikeInfo.get()) ? 4 : 3;
  if (s.analytics) s.analytics->retryMultiplayerRace();
}

void RaceSession::multiplayerNext() {
  RaceState& s = race_;
  // termina() runs only if the race has not ended yet, while the flow is told in both cases.
  if (s.gameState != kGameStateEnded) {
    s.meuNome.clear();
    termina();
  }
  services_.modes.multiplayerFlow().finishedViewingResults();
}

void RaceSession::replayWatchMultiplayer() {
  const RaceState& s = race_;
  if (s.isWatching && s.isMultiplayer) recarregaFase();
}

// Counts full turns by replaying the recording at 60 steps per second and following the angle from
// rear to front wheel. A failed race has a negative bestTime, so the loop never runs and no turn
// is counted.
std::shared_ptr<MultiplayerAchievementsPendingResults> RaceSession::getAchievementsFromMultiplayerReplayWithResult(int r) {
  const RaceState& s = race_;
  auto p = std::make_shared<MultiplayerAchievementsPendingResults>();
  if (!s.corridaMinha) return p;
  const Tabua& first = s.tabuas[0];
  Moto moto = iniciaMoto(false, first.x1 + 0.5f, first.y1);
  const bool longBike = isLongBikeType(s.myGhostBikeType, s.bikeInfoFactory.get());
  constexpr double kTwoPi = 2 * std::numbers::pi;
  float tau = 0;
  int turns = 0;
  double accumulated = 0;
  // The recording's frames are read through the playback rule, which stops at the frames present.
  while (tau < s.bestTime) {
    tau += 1.0f / 60.0f;
    if (!placeBikeOnRecordedRace(moto, *s.corridaMinha, tau, longBike)) break;
    const BikeBody& f = moto.frontWheel();
    const BikeBody& t = moto.rearWheel();
    const double a = std::atan2(static_cast<double>(f.y - t.y), static_cast<double>(f.x - t.x));
    double delta = a - accumulated;
    // atan2 jumps by a full circle at the half-turn mark, so the change is brought back to at most
    // half a turn either way. Going from 3.1 to -3.1 gives -6.2, which becomes about 0.083, a
    // small step onward instead of almost a full turn back.
    delta -= kTwoPi * std::round(delta / kTwoPi);
    accumulated += delta;
    // Removing one circle keeps the remainder for the next turn. Rotation the other way lowers the
    // sum, so rocking back and forth does not add up to a turn.
    if (accumulated > kTwoPi) {
      ++turns;
      accumulated -= kTwoPi;
    }
  }
  if (turns >= 3 && r == 1) p->setCompletedAchievement("kAchiv15BackFlip4thJuly");
  return p;
}

}  // namespace velkor
