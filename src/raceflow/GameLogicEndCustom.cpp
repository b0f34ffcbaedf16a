// The ends of races on level data: user-made levels and daily tracks.
#include "config/VelkorAnalytics.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "race/levels/StarTimes.hpp"
#include "raceflow/GameFlowProtocol.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/RaceScreen.hpp"
#include "raceflow/GhostRecording.hpp"
#include "raceflow/RaceAnalytics.hpp"
#include "raceflow/RaceEndInterstitial.hpp"
#include "raceflow/RaceEndReport.hpp"
#include "raceflow/RaceEndTexts.hpp"
#include "raceflow/RaceFlowServices.hpp"
#include "raceflow/SimpleAudioController.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor {

namespace {

// Saves the race just finished as the level's best race when it beats the stored best time.
bool salvaMelhorCorrida(RaceSession& session, float melhorAnterior) {
  RaceState& s = session.race();
  // A negative stored time means there is none yet, so any time beats it. Against a stored 20.5, a
  // race of 19.8 is saved and another 20.5 is not. The level data is needed as well, since its id
  // is the key of the saved race.
  if (!(melhorAnterior < 0 || melhorAnterior > s.raceTime) || !s.customLevelData || !s.corridaMinhaAtual) return false;
  recordCurrentRace(s, static_cast<int>(s.raceTime * 10));
  // The number of frames is derived from the race time, by the same rule finalizaGravacao uses for
  // the recording.
  session.services().bestRaces().saveRace(s.corridaMinhaAtual->frames().data(),
                                          RaceSession::frameVectorSize(s.raceTime), s.raceTime,
                                          session.bikeTypeFromStoreState(), CustomLevelKey{s.customLevelData->levelId()});
  session.endReport().recordsWritten.push_back("best race");
  return true;
}

}  // namespace

// A failed attempt restarts the level and leaves early; a finished one updates rankings, best race
// and stats. The stored stats are read first and kept in guardado, so every later comparison is
// against the values from before this race.
void RaceSession::fimDaFaseCustomLevel() {
  RaceState& s = race_;
  RaceEndReport& rel = endReport_;
  MyTracksManager& loja = services_.myTracks();
  const std::string id = s.customLevelData ? s.customLevelData->levelId() : std::string();
  const MyTracksManager::Stats guardado = loja.getPlayerStatsWithLevelId(id);
  rel.end = "user level";
  // The restart counts as a new race: the old one is closed with termina, the analytics get a new
  // start, and the level is loaded again from the same level data. Returning here keeps a failure
  // away from rankings and stats.
  if (s.gameState != kGameStatePlaying) {
    rel.levelCleard = "Try again...";
    termina();
    if (s.analytics) {
      s.analytics->startRaceWithType(1);
      s.analytics->startUserCreatedLevelWithSource(0, BikeCatalogue::getBikeName(bikeTypeFromStoreState()));
    }
    rel.analytics.push_back("startRace");
    rel.analytics.push_back("startUserCreatedLevelWithSource");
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
  if (RaceScreen* tela = host_.raceScreen()) tela->setupSinglePlayerRanking();
  const bool novoMelhor = salvaMelhorCorrida(*this, guardado.bestTime);
  // Keeps the better of the two times: with 30 stored, a race of 28 stores 28 and a race of 32
  // leaves 30.
  const float melhorAGuardar = novoMelhor ? s.raceTime : guardado.bestTime;
  const int estrelas = estrelasGanhas();
  rel.stars = estrelas;
  rel.panel = textosDoFimCustom(s, estrelas, novoMelhor, guardado.bestTime);
  // Reported with the best time loaded at the start, not this race's.
  if (s.analytics) s.analytics->wonSinglePlayerLevelWithStars(estrelas, s.bestTime);
  rel.analytics.push_back("wonSinglePlayerLevel");
  setGameState(kGameStateFinished);
  // Stored stars can only rise: 2 stored and 1 earned stays 2.
  int estrelasAGuardar = guardado.stars;
  if (estrelas < 1) {
    rel.levelCleard = "You didn't get any stars";
  } else {
    if (guardado.stars < estrelas) estrelasAGuardar = estrelas;
    SimpleAudioController::getInstance().effectWin();
    // One event covers any number of stars here, and the second is sent only when the level had no
    // star before.
    raceAnalytics_.eventoFlurryE("Conseguiu 1 estrela");
    if (guardado.stars < 1) raceAnalytics_.eventoFlurryE("ganhou 1a estrela");
  }
  // Either improvement is enough to save, and both values are written together. The one that did
  // not improve carries its stored value, so a faster race with fewer stars does not lower the
  // stars.
  if (novoMelhor || estrelas > guardado.stars) {
    loja.savePlayerStatsWithLevelId(id, estrelasAGuardar, melhorAGuardar);
    rel.recordsWritten.push_back("user level stats");
    // The total is worked out only if an achievement is waiting for it, and after the save above
    // so that it includes the stars just won.
    if (!AchievementsManager::sharedAchievementsManager().getPendingAchievement("kAchivGetXStarsUserCreatedTracks").empty()) {
      setNumberForAchievementList(loja.getPlayersTotalStars(), "kAchivGetXStarsUserCreatedTracks");
    }
  }
  commomFimDaFaseSinglePlayer();
}

// The flow object supplies the level number, the stars and the retry. It must be set on entry,
// which holds because fimDaFase comes here only when it is.
void RaceSession::fimDaFaseDailyTracks() {
  RaceState& s = race_;
  RaceEndReport& rel = endReport_;
  rel.end = "daily track";
  const std::string id = s.customLevelData ? s.customLevelData->levelId() : std::string();
  const MyTracksManager::Stats guardado = services_.myTracks().getPlayerStatsWithLevelId(id);
  // This local reference keeps the flow object alive through the calls below, even if the race
  // state lets go of it during retry.
  std::shared_ptr<GameFlowProtocol> fluxo = s.gameFlowProtocol;
  if (RaceScreen* tela = host_.raceScreen()) tela->setCustomLevelButtonsShown(false);
  rel.levelCleard = std::to_string(fluxo->getLevelNumber());
  if (s.gameState != kGameStatePlaying) {
    // The state is Finished before control passes to the flow's retry, so code run from there does
    // not find the race still failed.
    setGameState(kGameStateFinished);
    // The race screen's retry goes to the screen that started the track.
    fluxo->retry();
    commomFimDaFaseSinglePlayer();
    return;
  }
  // Only the best race is kept for a daily track. The result is ignored because no stars or time
  // are written to the track stats here.
  salvaMelhorCorrida(*this, guardado.bestTime);
  const int estrelas = fluxo->getStarsByFinishedWithTime(s.raceTime);
  rel.stars = estrelas;
  rel.panel = textosDoFimDaily(s, estrelas, *fluxo);
  setGameState(kGameStateFinished);
  SimpleAudioController::getInstance().effectWin();
  commomFimDaFaseSinglePlayer();
}

}  // namespace velkor
