// The ends of races on level data: user-made levels and daily tracks.
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceScreen.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "raceflow/session/RaceAnalytics.hpp"
#include "raceflow/session/RaceEndInterstitial.hpp"
#include "raceflow/session/RaceEndReport.hpp"
#include "raceflow/session/RaceEndTexts.hpp"
#include "raceflow/session/RaceFlowServices.hpp"
#include "raceflow/session/SimpleAudioController.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor {

namespace {

// Saves the race just finished as the level's best race when it beats the stored best time.
bool saveBestRace(RaceSession& session, float previousBest) {
  RaceState& s = session.race();
  // A negative previousBest lets any finish time through; otherwise the new time must be strictly
  // lower, so 42.5 against a stored 42.5 saves nothing. The level data and the recording are both
  // dereferenced below, which is why a missing one also ends here with false.
  if (!(previousBest < 0 || previousBest > s.raceTime) || !s.customLevelData || !s.corridaMinhaAtual) return false;
  // The cast drops the fraction, so the time goes on in whole tenths: 42.57 becomes 425.
  recordCurrentRace(s, static_cast<int>(s.raceTime * 10));
  session.services().progress.bestRaces().saveRace(s.corridaMinhaAtual->frames().data(),
                                          RaceSession::frameVectorSize(s.raceTime), s.raceTime,
                                          session.bikeTypeFromStoreState(), CustomLevelKey{s.customLevelData->levelId()});
  session.endReport().recordsWritten.push_back("best race");
  return true;
}

}  // namespace

// Any state other than playing counts as a failed run and restarts the same level at once. A
// finish goes through rankings, best race, stars and stored stats in that order, because each
// later step uses what the earlier ones decided.
void RaceSession::fimDaFaseCustomLevel() {
  RaceState& s = race_;
  RaceEndReport& rel = endReport_;
  MyTracksManager& shop = services_.modes.myTracks();
  const std::string id = s.customLevelData ? s.customLevelData->levelId() : std::string();
  // Read before anything is saved, so every comparison below is against the result from before
  // this race. Without level data the id is the empty string.
  const MyTracksManager::Stats stored = shop.getPlayerStatsWithLevelId(id);
  rel.end = "user level";
  if (s.gameState != kGameStatePlaying) {
    rel.levelCleard = "Try again...";
    termina();
    if (s.analytics) {
      s.analytics->startRaceWithType(1);
      s.analytics->startUserCreatedLevelWithSource(0, BikeCatalogue::getBikeName(bikeTypeFromStoreState()));
    }
    rel.analytics.push_back("startRace");
    rel.analytics.push_back("startUserCreatedLevelWithSource");
    // The level is loaded again from the same level data after termina() has closed the failed
    // run.
    carregaFaseCustom(s.customLevelData);
    commomFimDaFaseSinglePlayer();
    return;
  }
  GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
  RaceEndInterstitial::request(rel);
  if (s.corridaMinhaAtual) {
    if (s.allBikesRanking) s.allBikesRanking->finishSinglePlayerRace(*s.corridaMinhaAtual, s.raceTime);
    if (s.sameBikeRanking) s.sameBikeRanking->finishSinglePlayerRace(*s.corridaMinhaAtual, s.raceTime);
    if (s.allBikesRanking || s.sameBikeRanking) rel.recordsWritten.push_back("rankings");
  }
  if (RaceScreen* screen = host_.raceScreen()) screen->setupSinglePlayerRanking();
  const bool newBest = saveBestRace(*this, stored.bestTime);
  // saveBestRace also returns false when there is no recording, and then the stored time is kept
  // even if this race was faster.
  const float bestToKeep = newBest ? s.raceTime : stored.bestTime;
  const int stars = estrelasGanhas();
  rel.stars = stars;
  // The panel gets the old best time, not bestToKeep, together with the flag that says whether it
  // was beaten.
  rel.panel = customLevelEndTexts(s, stars, newBest, stored.bestTime);
  // Reported with the best time loaded at the start, not this race's.
  if (s.analytics) s.analytics->wonSinglePlayerLevelWithStars(stars, s.bestTime);
  rel.analytics.push_back("wonSinglePlayerLevel");
  setGameState(kGameStateFinished);
  // Stored stars never go down: with 3 stored, a faster race worth 2 stars saves the new time and
  // still 3 stars.
  int starsToKeep = stored.stars;
  if (stars < 1) {
    rel.levelCleard = "You didn't get any stars";
  } else {
    if (stored.stars < stars) starsToKeep = stars;
    SimpleAudioController::getInstance().effectWin();
    raceAnalytics_.eventoFlurryE("Conseguiu 1 estrela");
    // Sent only when the level had no star before this race, while the event above goes out on
    // every finish with at least one.
    if (stored.stars < 1) raceAnalytics_.eventoFlurryE("ganhou 1a estrela");
  }
  // Either improvement is enough to write, and the two values are saved together, so the one that
  // did not improve is written back unchanged.
  if (newBest || stars > stored.stars) {
    shop.savePlayerStatsWithLevelId(id, starsToKeep, bestToKeep);
    rel.recordsWritten.push_back("user level stats");
    if (!AchievementsManager::sharedAchievementsManager().getPendingAchievement("kAchivGetXStarsUserCreatedTracks").empty()) {
      // The total is asked for after the save above, so that this race's stars have already been
      // handed over.
      setNumberForAchievementList(shop.getPlayersTotalStars(), "kAchivGetXStarsUserCreatedTracks");
    }
  }
  commomFimDaFaseSinglePlayer();
}

// Unlike a user level, the stars and the retry come from the flow object that started the track,
// so gameFlowProtocol must be set before this runs. The level stats are read here but not written.
void RaceSession::fimDaFaseDailyTracks() {
  RaceState& s = race_;
  RaceEndReport& rel = endReport_;
  rel.end = "daily track";
  const std::string id = s.customLevelData ? s.customLevelData->levelId() : std::string();
  const MyTracksManager::Stats stored = services_.modes.myTracks().getPlayerStatsWithLevelId(id);
  // A copy of the pointer keeps the flow alive for the whole method, even if retry() leads to the
  // session's own pointer being replaced.
  std::shared_ptr<GameFlowProtocol> flow = s.gameFlowProtocol;
  if (RaceScreen* screen = host_.raceScreen()) screen->setCustomLevelButtonsShown(false);
  rel.levelCleard = std::to_string(flow->getLevelNumber());
  if (s.gameState != kGameStatePlaying) {
    setGameState(kGameStateFinished);
    // The race screen's retry goes to the screen that started the track.
    flow->retry();
    commomFimDaFaseSinglePlayer();
    return;
  }
  // The result is ignored because neither the stars nor the panel here depend on whether the best
  // race was replaced.
  saveBestRace(*this, stored.bestTime);
  const int stars = flow->getStarsByFinishedWithTime(s.raceTime);
  rel.stars = stars;
  rel.panel = dailyTrackEndTexts(s, stars, *flow);
  setGameState(kGameStateFinished);
  SimpleAudioController::getInstance().effectWin();
  commomFimDaFaseSinglePlayer();
}

}  // namespace velkor
