// Every race end: the common part, the built-in and special-pack single-player end with its
// popups, and the end of a watched replay.
#include <cmath>

#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/Records.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/BestRaceMediator.hpp"
#include "raceflow/GameFlowProtocol.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/RaceScreen.hpp"
#include "raceflow/GhostRecording.hpp"
#include "raceflow/OneTimeStartFinishLevelEventManager.hpp"
#include "raceflow/RaceAnalytics.hpp"
#include "raceflow/RaceEndInterstitial.hpp"
#include "raceflow/RaceEndReport.hpp"
#include "raceflow/RaceEndTexts.hpp"
#include "raceflow/RaceFlowServices.hpp"
#include "raceflow/SimpleAudioController.hpp"
#include "rankings/SPRankingReplayResultsView.hpp"
#include "rankings/SPRankingReplayResultsView.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "shop/ShopViewController.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {

namespace {

// Equals 0.9 × 2π. fimSinglePlayerConcluido compares the rotation left over at the finish with it,
// in both directions, so 5.7 counts as one more flip and 5.6 does not.
constexpr double kVoltaQuaseCompleta = 5.654866776461628;

}  // namespace

// Stamps length, time and bike type on the current recording. fimDaFase calls this while the state
// is still Playing, before it picks an end, because those ends hand the recording to the rankings
// and the best races. Without a recording nothing happens.
void RaceSession::finalizaGravacao(RaceState& s) {
  if (!s.corridaMinhaAtual) return;
  s.corridaMinhaAtual->setNbFrames(frameVectorSize(s.raceTime));
  s.corridaMinhaAtual->setTempo(s.raceTime);
  s.corridaMinhaAtual->setBikeType(bikeTypeFromStoreState());
}

// A user-made level's result panel has its own button row (gift this track).
void RaceSession::mostraBotoesDeNivelDoUsuario() {
  if (RaceScreen* t = host_.raceScreen()) t->setCustomLevelButtonsShown(true);
}

// The race screen's panel set-up of both single-player outcomes.
void RaceSession::preparaPainelSinglePlayer() {
  RaceScreen* tela = host_.raceScreen();
  if (!tela) return;
  tela->addStampOfSpecialOfferIfNecessary();
  tela->setCustomLevelButtonsShown(false);
  tela->setMultiplayerButtonShown(services_.shouldUseMultiplayer());
  // Banners need both conditions: an edition that is not paid and a shop without the no-ads
  // purchase.
  const bool banners = !host_.isPaidEdition() &&
                       !host_.shop().comprouNoAds();
  tela->updateBannerToCorrectScreen(false, banners);
}

// Settles a finished race on a built-in level: time, eggs, best races and rankings first, then
// stars and achievements, then one save of the records. The popups come last and run later, so
// they see the star counts already updated. Records, mediator, rankings and recording may each be
// absent, and then only their own step is skipped.
void RaceSession::fimSinglePlayerConcluido(RaceState& s) {
  preparaPainelSinglePlayer();
  RaceEndReport& rel = endReport_;
  RaceFlowServices& servicos = services_;
  Records* records = servicos.records();
  rel.end = "single-player";
  GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
  if (records && records->fezTempo(s.raceTime, s.level, s.world)) rel.recordsWritten.push_back("progress best time");
  if (!s.collectedEggs.empty()) {
    EasterEggsManager& ovos = servicos.easterEggs();
    for (const auto& egg : s.collectedEggs) ovos.collectedEgg(egg);
    rel.recordsWritten.push_back("collected eggs");
  }
  // The time is passed in whole tenths of a second, cut off rather than rounded: 12.37 gives 123.
  recordCurrentRace(s, static_cast<int>(s.raceTime * 10));
  const int estrelas = estrelasGanhas();
  rel.stars = estrelas;
  if (s.corridaMinhaAtual) rel.panel = textosDoFimSinglePlayer(s, estrelas, *s.corridaMinhaAtual);
  if (s.bestRaceMediator && s.corridaMinhaAtual) {
    s.bestRaceMediator->saveGhostsWithRace(*s.corridaMinhaAtual);
    rel.recordsWritten.push_back("best races");
  }
  // Released only after it has saved the ghosts above, and also released when there was no
  // recording to save.
  s.bestRaceMediator.reset();
  if (s.corridaMinhaAtual) {
    // This is the time finalizaGravacao stamped on the recording, so both rankings get the same
    // value.
    const float t = s.corridaMinhaAtual->tempo();
    if (s.allBikesRanking) s.allBikesRanking->finishSinglePlayerRace(*s.corridaMinhaAtual, t);
    if (s.sameBikeRanking) s.sameBikeRanking->finishSinglePlayerRace(*s.corridaMinhaAtual, t);
    if (s.allBikesRanking || s.sameBikeRanking) rel.recordsWritten.push_back("rankings");
  }
  if (RaceScreen* tela = host_.raceScreen()) tela->setupSinglePlayerRanking();
  setGameState(kGameStateFinished);
  if (estrelas < 1) {
    rel.levelCleard = "You didn't get any stars";
  } else {
    rel.levelCleard = std::to_string(s.level);
    OneTimeStartFinishLevelEventManager::instance().finishLevel(s.level, s.world);
    if (s.analytics) s.analytics->wonSinglePlayerLevelWithStars(estrelas, s.raceTime);
    rel.analytics.push_back("wonSinglePlayerLevel");
    SimpleAudioController::getInstance().effectWin();
  }
  static const char* const kAlcancou[] = {"Conseguiu 1 estrela", "Conseguiu 2 estrelas", "Conseguiu 3 estrelas"};
  static const char* const kNova[] = {"ganhou 1a estrela", "ganhou 2a estrela", "ganhou 3a estrela"};
  // Climbs one star at a time so that each newly won star gets its own event. With 1 star stored
  // and 3 earned, k = 1 only logs that it was reached, while k = 2 and k = 3 also log a new star
  // and raise the stored count. The limit of 3 keeps the index inside the two text tables.
  for (int k = 1; k <= estrelas && k <= 3; ++k) {
    raceAnalytics_.eventoFlurryE(kAlcancou[k - 1]);
    if (records && records->nEstrelasFase(s.level, s.world) < k) {
      raceAnalytics_.eventoFlurryE(kNova[k - 1]);
      records->setNEstrelas(k, s.level, s.world);
      rel.recordsWritten.push_back("stars " + std::to_string(k));
    }
  }
  if (estrelas == 3) {
    // Adds the flip that was nearly complete at the finish line: positive rotation is a back flip,
    // negative a front flip. This and the flip achievements below apply only to a three-star
    // finish.
    if (s.accumulatedRotation > kVoltaQuaseCompleta) {
      ++s.backFlips;
    } else if (s.accumulatedRotation < -kVoltaQuaseCompleta) {
      ++s.frontFlips;
    }
    setNumberForAchievementList(s.backFlips, "kAchivBackFlip");
    setNumberForAchievementList(s.frontFlips, "kAchivFrontFlip");
    if (s.wheelieWholeRace) setNumberForAchievementList(1, "kAchivWheely");
  }
  // Has to follow the star loop so that it checks the new star counts, and comes before the save.
  if (records) records->verifyAchievementsOfStars();
  servicos.saveRecords();
  rel.recordsWritten.push_back("save file");
  if (estrelas >= 1) showFimDaFasePopups(estrelas);
  commomFimDaFaseSinglePlayer();
}

// Handles each built-in race that ends in a state other than Playing. It reports the failure and
// reloads the level at once, with no records save and no popups.
void RaceSession::fimSinglePlayerFalhou(RaceState& s) {
  preparaPainelSinglePlayer();
  RaceEndReport& rel = endReport_;
  rel.end = "single-player failed";
  // Counts failures in a row without the brake: 2 becomes 3, but an attempt that used the brake
  // puts it back to 0.
  s.attemptsOnLevel = s.brakeUsed ? 0 : s.attemptsOnLevel + 1;
  services_.shop().gameOverFase(s.level, s.world);
  rel.recordsWritten.push_back("shop failed level");
  rel.levelCleard = "Try again...";
  raceAnalytics_.eventoFlurryE("Game over");
  // The state and the chassis position must be read before the lines below set Finished and reload
  // the level. An end that was not a crash sends no death position.
  if (s.gameState == kGameStateFailed) {
    const BikeBody& chassi = s.moto.chassi();
    if (s.analytics) s.analytics->diedOnSinglePlayerAt(static_cast<double>(chassi.x), static_cast<double>(chassi.y));
    rel.analytics.push_back("diedOnSinglePlayer");
  }
  setGameState(kGameStateFinished);
  // The race screen's retry: the level restarts at once.
  recarregaFase();
  commomFimDaFaseSinglePlayer();
}

// One key can match several pending achievements, and each gets the increment. When none is
// pending the loop does nothing.
void RaceSession::addOneToAchievementByKey(const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->addNumber();
}

void RaceSession::resetAchievementByKey(const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->setNumber(0);
}

// Hands over the number as it is instead of adding to it, which suits totals and counts made
// within one race.
void RaceSession::setNumberForAchievementList(int number, const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->setNumber(number);
}

// Single entry point for the end of a race. It does the part common to all modes, then hands over
// to exactly one handler. The handlers set the new game state themselves, so until then the state
// still tells a finish (Playing) from a failure.
void RaceSession::fimDaFase() {
  RaceState& s = race_;
  // A fresh report keeps popups, records and analytics entries of the previous race out of this
  // one.
  endReport_ = RaceEndReport{};
  SimpleAudioController::getInstance().onLevelPaused();
  if (s.gameState == kGameStateFailed) {
    addOneToAchievementByKey("kAchivDieXTimes");
    if (s.isCustomLevel) addOneToAchievementByKey("kAchivDieInUserCreatedLevel");
    if (s.crashSpeed >= 9.5f) addOneToAchievementByKey("kAchivDieInAHighSpeedCrash");
    if (RaceScreen* tela = host_.raceScreen(); tela && !s.isMultiplayer && !s.isCustomLevel) tela->failedLevel();
  } else {
    if (RaceScreen* tela = host_.raceScreen()) {
      tela->createBanners();
      if (!s.isMultiplayer && !s.isCustomLevel) tela->finishedLevel();
    }
    // Not failed does not yet mean finished, so the recording is stamped only when the race was
    // still being played.
    if (s.gameState == kGameStatePlaying) finalizaGravacao(s);
  }
  // The order decides when several flags are set. A watched multiplayer turn has both
  // isMultiplayer and isWatching and must reach the multiplayer end, which has its own watching
  // path.
  if (s.gameFlowProtocol) {
    GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
    RaceEndInterstitial::request(endReport_);
    fimDaFaseDailyTracks();
  } else if (s.isMultiplayer) {
    GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
    fimDaFaseMultiplayer();
  } else if (s.isWatching) {
    GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
    fimDaFaseWatchSinglePlayer();
  } else if (s.isCustomLevel) {
    mostraBotoesDeNivelDoUsuario();
    fimDaFaseCustomLevel();
  } else if (s.gameState == kGameStatePlaying) {
    fimSinglePlayerConcluido(s);
  } else {
    fimSinglePlayerFalhou(s);
  }
}

// Watching changes no times, stars or rankings here; only the state, the panel and the analytics
// are touched.
void RaceSession::fimDaFaseWatchSinglePlayer() {
  RaceState& s = race_;
  endReport_.end = "replay watched";
  setGameState(kGameStateFinished);
  if (RaceScreen* t = host_.raceScreen()) t->showEndPanel(RaceScreen::EndPanelContent::ReplayResult);
  if (s.analytics) s.analytics->endOfReplayDisplayed();
  endReport_.analytics.push_back("endOfReplayDisplayed");
}

// Only swaps the panel's content back to the race result; the end logic does not run again.
void RaceSession::returnFimDaFaseSinglePlayer() {
  if (RaceScreen* screen = host_.raceScreen()) screen->showEndPanel(RaceScreen::EndPanelContent::RaceResult);
}

// Skipping takes the same path as an end of race, so fimDaFase picks the single-player or
// multiplayer end from the flags.
void RaceSession::skipWatch() {
  if (race_.isWatching) fimDaFase();
}

void RaceSession::replayWatchSinglePlayer() {
  if (race_.isWatching) recarregaFase();
}

// The animation is due only after level 8 of worlds up to 9, when the next world has no plays yet.
// For level 8 of world 3 with world 4 unplayed, the services get 4; otherwise they get -1, which
// also clears an earlier request. Without records it is not due.
void RaceSession::checkIfHasToPrepareForUnlockedNextWorldAnimation() {
  const RaceState& s = race_;
  RaceFlowServices& servicos = services_;
  const Records* records = servicos.records();
  const bool anima = s.level == 8 && s.world <= 9 && records && records->vezesJogadasMundo(s.world + 1) == 0;
  if (s.controladorMundo) s.controladorMundo->setJustUnlockedNextWorld(anima);
  servicos.setWorldUnlockAnimation(anima ? s.world + 1 : -1);
}


void RaceSession::commomFimDaFaseSinglePlayer() {
  // The panel's multiplayer button (its lock is drawn on the button itself).
  if (RaceScreen* t = host_.raceScreen()) t->setMultiplayerButtonShown(services_.shouldUseMultiplayer());
}

// Takes the stars just won and runs its body 0.4 seconds later. The callback holds only a weak
// reference, so a session destroyed in the meantime turns it into a no-op.
void RaceSession::showFimDaFasePopups(int s) {
  services_.runLater(0.4, [s, session = std::weak_ptr<RaceSession*>(self_)] {
    const auto alive = session.lock();
    if (!alive) return;
    RaceSession& self = **alive;
    RaceFlowServices& servicos = self.services();
    RaceEndReport& rel = self.endReport();
    const RaceState& corrida = self.race();
    Records* records = servicos.records();
    const bool pedeAvaliacao = records && records->shouldAskRating();
    bool mostrou = false;
    // Lets at most one popup through. Once one is shown, later calls return before asking the
    // services, so the order of the calls below is their priority; a refused popup leaves the turn
    // to the next.
    auto tenta = [&](const std::string& popup) {
      if (mostrou || !servicos.showPopup(popup)) return;
      rel.popups.push_back(popup);
      mostrou = true;
    };
    // A due rating blocks the other popups even when it is not shown itself: with two stars and
    // the rating due, neither branch runs and no shop offer is allowed.
    if (s == 3 && pedeAvaliacao && records->vezesJogadas() >= 7) {
      servicos.showPopup("popUpRating");
      rel.popups.push_back("popUpRating");
      mostrou = true;
    } else if (!pedeAvaliacao && records) {
      if (records->isMultiplayerUnlocked() && records->nEstrelas() >= 9 && servicos.shouldUseMultiplayer()) {
        tenta("popUpUnlockMultiplayer");
      }
      if (records->isUnlockedMundo(Records::kUserLevelsWorld) &&
          records->nEstrelas() >= records->needNEstrelasToUnlockMundo(Records::kUserLevelsWorld)) {
        tenta("popUpUnlockUserCreatedLevels");
      }
      if (records->isFestUnlocked()) tenta("popUpUnlockTournaments");
      tenta("bonus round");
      if (!mostrou) {
        if (servicos.produceGiftCard(corrida.level, corrida.world)) {
          rel.popups.push_back("gift card");
        } else {
          RaceEndInterstitial::request(rel);
        }
      }
    }
    // Nothing of the race's own came up and the rating is not due: the shop's level offers may.
    const bool podeOferecer = !mostrou && !pedeAvaliacao;
    ShopViewController& loja = servicos.shop();
    // The shop is told of the cleared level in each case; only the offers depend on the flag. A
    // gift card or an interstitial does not set mostrou, so offers may still follow them.
    loja.clearedFase(corrida.level, corrida.world, podeOferecer);
    rel.recordsWritten.push_back("shop cleared level");
    if (podeOferecer) {
      rel.popups.push_back("cleared level offers");
      if (loja.showClearedLevelOffers()) rel.popups.push_back("shop offer");
    }
  });
}

// Gives up the current turn only while it has no result. Once fimDaFaseMultiplayer has set
// turnResultGiven, this does nothing and a new try goes through attemptRetryMultiplayerGame.
void RaceSession::multiplayerRetry() {
  if (!race_.turnResultGiven) gameOver(0);
}

}  // namespace velkor
