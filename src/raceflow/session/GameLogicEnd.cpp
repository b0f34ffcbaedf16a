// Every race end: the common part, the built-in and special-pack single-player end with its
// popups, and the end of a watched replay.
#include <cmath>

#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/Records.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/session/BestRaceMediator.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "raceflow/session/OneTimeStartFinishLevelEventManager.hpp"
#include "raceflow/session/RaceAnalytics.hpp"
#include "raceflow/session/RaceEndInterstitial.hpp"
#include "raceflow/session/RaceEndReport.hpp"
#include "raceflow/session/RaceEndTexts.hpp"
#include "raceflow/session/RaceFlowServices.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "raceflow/session/RaceShop.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {

namespace {

// Nine tenths of 2π, in radians, so a flip counts a little before the turn is complete.
constexpr double kAlmostFullTurn = 5.654866776461628;

}  // namespace

// Must run before the recording is read by the texts, the saved ghosts or the rankings, since they
// take its time from here. A race time of 20 gives 203 frames and the same 20 as the time. Without
// a recording there is nothing to stamp.
void RaceSession::finishRecording(RaceState& s) {
  if (!s.corridaMinhaAtual) return;
  s.corridaMinhaAtual->setNbFrames(frameVectorSize(s.raceTime));
  s.corridaMinhaAtual->setTempo(s.raceTime);
  s.corridaMinhaAtual->setBikeType(bikeTypeFromStoreState());
}

// A user-made level's result panel has its own button row (gift this track).
void RaceSession::showUserLevelButtons() {
  if (RaceScreen* t = host_.raceScreen()) t->setCustomLevelButtonsShown(true);
}

// The race screen's panel set-up of both single-player outcomes.
void RaceSession::prepareSinglePlayerPanel() {
  RaceScreen* raceScreen = host_.raceScreen();
  if (!raceScreen) return;
  raceScreen->addStampOfSpecialOfferIfNecessary();
  raceScreen->setCustomLevelButtonsShown(false);
  raceScreen->setMultiplayerButtonShown(services_.modes.shouldUseMultiplayer());
  // Either the paid edition or the no-ads purchase is enough to turn the banners off.
  const bool banners = !host_.isPaidEdition() &&
                       !host_.shop().comprouNoAds();
  raceScreen->updateBannerToCorrectScreen(false, banners);
}

// Saves the run first (best time, eggs, ghost, rankings), then marks the race finished, and only
// then counts stars and achievements. The save file is written after all of these so that it holds
// them.
void RaceSession::endSinglePlayerCompleted(RaceState& s) {
  prepareSinglePlayerPanel();
  RaceEndReport& rel = endReport_;
  const RaceFlowServices& services = services_;
  Records* records = services.progress.records();
  rel.end = "single-player";
  GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
  // Reported only when `fezTempo` answers true.
  if (records && records->fezTempo(s.raceTime, s.level, s.world)) rel.recordsWritten.push_back("progress best time");
  if (!s.collectedEggs.empty()) {
    EasterEggsManager& eggs = services.rewards.easterEggs();
    for (const auto& egg : s.collectedEggs) eggs.collectedEgg(egg);
    rel.recordsWritten.push_back("collected eggs");
  }
  // Truncates to the frame the race ended in, at ten per unit of time: 12.37 gives 123, within the
  // 126 frames that `frameVectorSize` allows for that time.
  recordCurrentRace(s, static_cast<int>(s.raceTime * 10));
  const int stars = estrelasGanhas();
  rel.stars = stars;
  if (s.corridaMinhaAtual) rel.panel = singlePlayerEndTexts(s, stars, *s.corridaMinhaAtual);
  if (s.bestRaceMediator && s.corridaMinhaAtual) {
    s.bestRaceMediator->saveGhostsWithRace(*s.corridaMinhaAtual);
    rel.recordsWritten.push_back("best races");
  }
  // Dropped even if there was no recording to save, so the mediator serves one race end only.
  s.bestRaceMediator.reset();
  if (s.corridaMinhaAtual) {
    const float t = s.corridaMinhaAtual->tempo();
    if (s.allBikesRanking) s.allBikesRanking->finishSinglePlayerRace(*s.corridaMinhaAtual, t);
    if (s.sameBikeRanking) s.sameBikeRanking->finishSinglePlayerRace(*s.corridaMinhaAtual, t);
    if (s.allBikesRanking || s.sameBikeRanking) rel.recordsWritten.push_back("rankings");
  }
  if (RaceScreen* raceScreen = host_.raceScreen()) raceScreen->setupSinglePlayerRanking();
  setGameState(kGameStateFinished);
  if (stars < 1) {
    // A finish without stars still counts as finished, but it gets no win sound, no level-finished
    // event and no popups.
    rel.levelCleard = "You didn't get any stars";
  } else {
    rel.levelCleard = std::to_string(s.level);
    OneTimeStartFinishLevelEventManager::instance().finishLevel(s.level, s.world);
    if (s.analytics) s.analytics->wonSinglePlayerLevelWithStars(stars, s.raceTime);
    rel.analytics.push_back("wonSinglePlayerLevel");
    SimpleAudioController::getInstance().effectWin();
  }
  static const char* const kReached[] = {"Conseguiu 1 estrela", "Conseguiu 2 estrelas", "Conseguiu 3 estrelas"};
  static const char* const kNewStar[] = {"ganhou 1a estrela", "ganhou 2a estrela", "ganhou 3a estrela"};
  // Climbs one star at a time instead of jumping to the result. With 1 star on record and 3 won
  // now, all three "reached" events are sent, but only stars 2 and 3 are new, and the record ends
  // at 3. A worse run never lowers it. The bound of 3 matches the size of both tables.
  for (int k = 1; k <= stars && k <= 3; ++k) {
    raceAnalytics_.eventoFlurryE(kReached[k - 1]);
    if (records && records->nEstrelasFase(s.level, s.world) < k) {
      raceAnalytics_.eventoFlurryE(kNewStar[k - 1]);
      records->setNEstrelas(k, s.level, s.world);
      rel.recordsWritten.push_back("stars " + std::to_string(k));
    }
  }
  if (stars == 3) {
    // Works on the net rotation, positive for back flips and negative for front flips, so turns in
    // opposite directions cancel out. A race adds at most one flip, however many turns it held.
    if (s.accumulatedRotation > kAlmostFullTurn) {
      ++s.backFlips;
    } else if (s.accumulatedRotation < -kAlmostFullTurn) {
      ++s.frontFlips;
    }
    // These are running totals, so they are set and not added, and writing an unchanged total
    // again does no harm.
    setNumberForAchievementList(s.backFlips, "kAchivBackFlip");
    setNumberForAchievementList(s.frontFlips, "kAchivFrontFlip");
    if (s.wheelieWholeRace) setNumberForAchievementList(1, "kAchivWheely");
  }
  if (records) records->verifyAchievementsOfStars();
  // Comes after the last change to stars and achievements; anything changed later would wait for
  // the next save.
  services.progress.saveRecords();
  rel.recordsWritten.push_back("save file");
  if (stars >= 1) showFimDaFasePopups(stars);
  commomFimDaFaseSinglePlayer();
}

void RaceSession::endSinglePlayerFailed(RaceState& s) {
  prepareSinglePlayerPanel();
  RaceEndReport& rel = endReport_;
  rel.end = "single-player failed";
  // Counts failures in a row without the brake: after two such failures a third makes 3, and one
  // with the brake goes back to 0.
  s.attemptsOnLevel = s.brakeUsed ? 0 : s.attemptsOnLevel + 1;
  host_.shop().gameOverFase(s.level, s.world);
  rel.recordsWritten.push_back("shop failed level");
  rel.levelCleard = "Try again...";
  raceAnalytics_.eventoFlurryE("Game over");
  // Has to be tested before the state becomes finished below, and the chassis read before the
  // level restarts. An end that reached this branch in another state sends no death event.
  if (s.gameState == kGameStateFailed) {
    const BikeBody& chassis = s.moto.chassis();
    if (s.analytics) s.analytics->diedOnSinglePlayerAt(static_cast<double>(chassis.x), static_cast<double>(chassis.y));
    rel.analytics.push_back("diedOnSinglePlayer");
  }
  setGameState(kGameStateFinished);
  // The race screen's retry: the level restarts at once.
  recarregaFase();
  // Runs after the restart, so the multiplayer button is set on the screen as the restart left it.
  commomFimDaFaseSinglePlayer();
}

// The lookup may give several achievements for one key, and each of them is raised; an empty
// answer changes nothing.
void RaceSession::addOneToAchievementByKey(const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->addNumber();
}

void RaceSession::resetAchievementByKey(const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->setNumber(0);
}

void RaceSession::setNumberForAchievementList(int number, const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->setNumber(number);
}

// The common entry for crashes and finishes. It does what all ends share, then hands over to
// exactly one specific end, chosen by the race's flags and, for plain single player, by the state.
void RaceSession::fimDaFase() {
  RaceState& s = race_;
  // Cleared first because the ends append to its lists; entries of the race before would otherwise
  // remain.
  endReport_ = RaceEndReport{};
  SimpleAudioController::getInstance().onLevelPaused();
  if (s.gameState == kGameStateFailed) {
    addOneToAchievementByKey("kAchivDieXTimes");
    if (s.isCustomLevel) addOneToAchievementByKey("kAchivDieInUserCreatedLevel");
    // The limit itself counts: 9.5 qualifies, 9.4 does not.
    if (s.crashSpeed >= 9.5f) addOneToAchievementByKey("kAchivDieInAHighSpeedCrash");
    if (RaceScreen* raceScreen = host_.raceScreen(); raceScreen && !s.isMultiplayer && !s.isCustomLevel) raceScreen->failedLevel();
  } else {
    if (RaceScreen* raceScreen = host_.raceScreen()) {
      raceScreen->createBanners();
      if (!s.isMultiplayer && !s.isCustomLevel) raceScreen->finishedLevel();
    }
    // Only a race that ran to the finish gets its recording stamped; a crash leaves it as it was.
    if (s.gameState == kGameStatePlaying) finishRecording(s);
  }
  // The order decides when several flags are set: a flow protocol beats multiplayer, and watching
  // beats custom, so the replay of a custom level ends as a replay.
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
    showUserLevelButtons();
    // Nothing above has changed the state, so it still tells a finish from a crash here.
    fimDaFaseCustomLevel();
  } else if (s.gameState == kGameStatePlaying) {
    endSinglePlayerCompleted(s);
  } else {
    endSinglePlayerFailed(s);
  }
}

void RaceSession::fimDaFaseWatchSinglePlayer() {
  RaceState& s = race_;
  endReport_.end = "replay watched";
  setGameState(kGameStateFinished);
  if (RaceScreen* t = host_.raceScreen()) t->showEndPanel(RaceScreen::EndPanelContent::ReplayResult);
  if (s.analytics) s.analytics->endOfReplayDisplayed();
  endReport_.analytics.push_back("endOfReplayDisplayed");
}

// Puts the race result back on the end panel, where a watched replay had shown its own content.
void RaceSession::returnFimDaFaseSinglePlayer() {
  if (RaceScreen* screen = host_.raceScreen()) screen->showEndPanel(RaceScreen::EndPanelContent::RaceResult);
}

void RaceSession::skipWatch() {
  if (race_.isWatching) fimDaFase();
}

void RaceSession::replayWatchSinglePlayer() {
  if (race_.isWatching) recarregaFase();
}

void RaceSession::checkIfHasToPrepareForUnlockedNextWorldAnimation() {
  const RaceState& s = race_;
  const RaceFlowServices& services = services_;
  const Records* records = services.progress.records();
  // Needs the last condition so that the animation comes up only until the next world is first
  // played: level 8 of world 3, with world 4 never played, gives 4 below, and anything else gives
  // -1.
  const bool animate = s.level == 8 && s.world <= 9 && records && records->vezesJogadasMundo(s.world + 1) == 0;
  // Also passes false, which takes back an earlier request.
  if (s.controladorMundo) s.controladorMundo->setJustUnlockedNextWorld(animate);
  services.popups.setWorldUnlockAnimation(animate ? s.world + 1 : -1);
}


void RaceSession::commomFimDaFaseSinglePlayer() {
  // The panel's multiplayer button (its lock is drawn on the button itself).
  if (RaceScreen* t = host_.raceScreen()) t->setMultiplayerButtonShown(services_.modes.shouldUseMultiplayer());
}

// The session may be gone when the delay is over, so the task holds a weak pointer and quietly
// does nothing if it cannot be locked. Only the star count is copied; services, report and race
// are fetched from the session when the task runs, so level and world are the ones current at that
// moment.
void RaceSession::showFimDaFasePopups(int s) {
  services_.mainQueue.runLater(0.4, [s, session = std::weak_ptr<RaceSession*>(self_)] {
    const auto alive = session.lock();
    if (!alive) return;
    RaceSession& self = **alive;
    const RaceFlowServices& services = self.services();
    RaceEndReport& rel = self.endReport();
    const RaceState& corrida = self.race();
    Records* records = services.progress.records();
    // False as well when there are no records, which is why the branch below tests `records`
    // again.
    const bool asksRating = records && records->shouldAskRating();
    bool shown = false;
    // At most one of these popups comes up. One that the popup service declines leaves `shown`
    // false, so the next candidate gets its turn; the order of the calls is the priority.
    auto tryPopup = [&](const std::string& popup) {
      if (shown || !services.popups.showPopup(popup)) return;
      rel.popups.push_back(popup);
      shown = true;
    };
    // While a rating is due, no other popup is tried. With the rating due but only 2 stars won, or
    // fewer than 7 plays, neither branch runs and nothing is shown.
    if (s == 3 && asksRating && records->vezesJogadas() >= 7) {
      services.popups.showPopup("popUpRating");
      rel.popups.push_back("popUpRating");
      shown = true;
    } else if (!asksRating && records) {
      if (records->isMultiplayerUnlocked() && records->nEstrelas() >= 9 && services.modes.shouldUseMultiplayer()) {
        tryPopup("popUpUnlockMultiplayer");
      }
      if (records->isUnlockedMundo(Records::kUserLevelsWorld) &&
          records->nEstrelas() >= records->needNEstrelasToUnlockMundo(Records::kUserLevelsWorld)) {
        tryPopup("popUpUnlockUserCreatedLevels");
      }
      if (records->isFestUnlocked()) tryPopup("popUpUnlockTournaments");
      if (!shown && services.popups.showBonusRound(corrida.level, corrida.world)) {
        rel.popups.push_back("bonus round");
        shown = true;
      }
      if (!shown) {
        // The interstitial is asked for only if no gift card was produced. Neither sets `shown`,
        // so the shop may still make its offers below.
        if (services.rewards.produceGiftCard(corrida.level, corrida.world)) {
          rel.popups.push_back("gift card");
        } else {
          RaceEndInterstitial::request(rel);
        }
      }
    }
    // Nothing of the race's own came up and the rating is not due: the shop's level offers may.
    const bool canOffer = !shown && !asksRating;
    RaceShop& shop = self.host().shop();
    // Called on every pass, since the shop must learn of the cleared level even when it may not
    // offer anything.
    shop.clearedFase(corrida.level, corrida.world, canOffer);
    rel.recordsWritten.push_back("shop cleared level");
    if (canOffer) {
      rel.popups.push_back("cleared level offers");
      if (shop.showClearedLevelOffers()) rel.popups.push_back("shop offer");
    }
  });
}

void RaceSession::multiplayerRetry() {
  // The flag keeps a turn from being ended twice; the speed of 0 stands for an end without a
  // crash.
  if (!race_.turnResultGiven) gameOver(0);
}

}  // namespace velkor
