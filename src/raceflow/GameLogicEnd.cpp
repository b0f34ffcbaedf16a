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
#include "raceflow/GameLogic.hpp"
#include "raceflow/GameLogicSession.hpp"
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

constexpr double kVoltaQuaseCompleta = 5.654866776461628;

void finalizaGravacao(RaceState& s) {
  if (!s.corridaMinhaAtual) return;
  s.corridaMinhaAtual->setNbFrames(GameLogic::frameVectorSize(s.raceTime));
  s.corridaMinhaAtual->setTempo(s.raceTime);
  s.corridaMinhaAtual->setBikeType(GameLogic::bikeTypeFromStoreState());
}

RaceScreen* telaDaCorrida() { return raceHost().raceScreen(); }

// A user-made level's result panel has its own button row (gift this track).
void mostraBotoesDeNivelDoUsuario() {
  if (RaceScreen* t = telaDaCorrida()) t->setCustomLevelButtonsShown(true);
}

// The race screen's panel set-up of both single-player outcomes.
void preparaPainelSinglePlayer() {
  RaceScreen* tela = telaDaCorrida();
  if (!tela) return;
  tela->addStampOfSpecialOfferIfNecessary();
  tela->setCustomLevelButtonsShown(false);
  tela->setMultiplayerButtonShown(raceFlowServices().shouldUseMultiplayer());
  const bool banners = !raceHost().isPaidEdition() &&
                       !raceHost().shop().comprouNoAds();
  tela->updateBannerToCorrectScreen(false, banners);
}

void fimSinglePlayerConcluido(RaceState& s) {
  preparaPainelSinglePlayer();
  RaceEndReport& rel = raceEndReport();
  RaceFlowServices& servicos = raceFlowServices();
  Records* records = servicos.records();
  rel.end = "single-player";
  GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
  if (records && records->fezTempo(s.raceTime, s.level, s.world)) rel.recordsWritten.push_back("progress best time");
  if (!s.collectedEggs.empty()) {
    EasterEggsManager& ovos = servicos.easterEggs();
    for (const auto& egg : s.collectedEggs) ovos.collectedEgg(egg);
    rel.recordsWritten.push_back("collected eggs");
  }
  recordCurrentRace(s, static_cast<int>(s.raceTime * 10));
  const int estrelas = estrelasGanhas();
  rel.stars = estrelas;
  if (s.corridaMinhaAtual) rel.panel = textosDoFimSinglePlayer(s, estrelas, *s.corridaMinhaAtual);
  if (s.bestRaceMediator && s.corridaMinhaAtual) {
    s.bestRaceMediator->saveGhostsWithRace(*s.corridaMinhaAtual);
    rel.recordsWritten.push_back("best races");
  }
  s.bestRaceMediator.reset();
  if (s.corridaMinhaAtual) {
    const float t = s.corridaMinhaAtual->tempo();
    if (s.allBikesRanking) s.allBikesRanking->finishSinglePlayerRace(*s.corridaMinhaAtual, t);
    if (s.sameBikeRanking) s.sameBikeRanking->finishSinglePlayerRace(*s.corridaMinhaAtual, t);
    if (s.allBikesRanking || s.sameBikeRanking) rel.recordsWritten.push_back("rankings");
  }
  if (RaceScreen* tela = telaDaCorrida()) tela->setupSinglePlayerRanking();
  GameLogic::setGameState(kGameStateFinished);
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
  for (int k = 1; k <= estrelas && k <= 3; ++k) {
    RaceAnalytics::shared().eventoFlurryE(kAlcancou[k - 1]);
    if (records && records->nEstrelasFase(s.level, s.world) < k) {
      RaceAnalytics::shared().eventoFlurryE(kNova[k - 1]);
      records->setNEstrelas(k, s.level, s.world);
      rel.recordsWritten.push_back("stars " + std::to_string(k));
    }
  }
  if (estrelas == 3) {
    if (s.accumulatedRotation > kVoltaQuaseCompleta) {
      ++s.backFlips;
    } else if (s.accumulatedRotation < -kVoltaQuaseCompleta) {
      ++s.frontFlips;
    }
    GameLogic::setNumberForAchievementList(s.backFlips, "kAchivBackFlip");
    GameLogic::setNumberForAchievementList(s.frontFlips, "kAchivFrontFlip");
    if (s.wheelieWholeRace) GameLogic::setNumberForAchievementList(1, "kAchivWheely");
  }
  if (records) records->verifyAchievementsOfStars();
  servicos.saveRecords();
  rel.recordsWritten.push_back("save file");
  if (estrelas >= 1) GameLogic::showFimDaFasePopups(estrelas);
  GameLogic::commomFimDaFaseSinglePlayer();
}

void fimSinglePlayerFalhou(RaceState& s) {
  preparaPainelSinglePlayer();
  RaceEndReport& rel = raceEndReport();
  rel.end = "single-player failed";
  s.attemptsOnLevel = s.brakeUsed ? 0 : s.attemptsOnLevel + 1;
  raceFlowServices().shop().gameOverFase(s.level, s.world);
  rel.recordsWritten.push_back("shop failed level");
  rel.levelCleard = "Try again...";
  RaceAnalytics::shared().eventoFlurryE("Game over");
  if (s.gameState == kGameStateFailed) {
    const BikeBody& chassi = s.moto.chassi();
    if (s.analytics) s.analytics->diedOnSinglePlayerAt(static_cast<double>(chassi.x), static_cast<double>(chassi.y));
    rel.analytics.push_back("diedOnSinglePlayer");
  }
  GameLogic::setGameState(kGameStateFinished);
  // The race screen's retry: the level restarts at once.
  GameLogic::recarregaFase();
  GameLogic::commomFimDaFaseSinglePlayer();
}

}  // namespace

void GameLogic::addOneToAchievementByKey(const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->addNumber();
}

void GameLogic::resetAchievementByKey(const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->setNumber(0);
}

void GameLogic::setNumberForAchievementList(int number, const std::string& key) {
  for (auto& a : AchievementsManager::sharedAchievementsManager().getPendingAchievement(key)) a->setNumber(number);
}

void GameLogic::fimDaFase() {
  RaceState& s = raceState();
  raceEndReport() = RaceEndReport{};
  SimpleAudioController::getInstance().onLevelPaused();
  if (s.gameState == kGameStateFailed) {
    addOneToAchievementByKey("kAchivDieXTimes");
    if (s.isCustomLevel) addOneToAchievementByKey("kAchivDieInUserCreatedLevel");
    if (s.crashSpeed >= 9.5f) addOneToAchievementByKey("kAchivDieInAHighSpeedCrash");
    if (RaceScreen* tela = telaDaCorrida(); tela && !s.isMultiplayer && !s.isCustomLevel) tela->failedLevel();
  } else {
    if (RaceScreen* tela = telaDaCorrida()) {
      tela->createBanners();
      if (!s.isMultiplayer && !s.isCustomLevel) tela->finishedLevel();
    }
    if (s.gameState == kGameStatePlaying) finalizaGravacao(s);
  }
  if (s.gameFlowProtocol) {
    GameThreadManager::sharedGameThreadManager().isGoingBackToMenu();
    RaceEndInterstitial::request(raceEndReport());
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

void GameLogic::fimDaFaseWatchSinglePlayer() {
  RaceState& s = raceState();
  raceEndReport().end = "replay watched";
  setGameState(kGameStateFinished);
  if (RaceScreen* t = telaDaCorrida()) t->showEndPanel(RaceScreen::EndPanelContent::ReplayResult);
  if (s.analytics) s.analytics->endOfReplayDisplayed();
  raceEndReport().analytics.push_back("endOfReplayDisplayed");
}

void GameLogic::returnFimDaFaseSinglePlayer() {
  if (RaceScreen* screen = raceHost().raceScreen()) screen->showEndPanel(RaceScreen::EndPanelContent::RaceResult);
}

void GameLogic::skipWatch() {
  if (raceState().isWatching) fimDaFase();
}

void GameLogic::replayWatchSinglePlayer() {
  if (raceState().isWatching) recarregaFase();
}

void GameLogic::checkIfHasToPrepareForUnlockedNextWorldAnimation() {
  const RaceState& s = raceState();
  RaceFlowServices& servicos = raceFlowServices();
  const Records* records = servicos.records();
  const bool anima = s.level == 8 && s.world <= 9 && records && records->vezesJogadasMundo(s.world + 1) == 0;
  if (s.controladorMundo) s.controladorMundo->setJustUnlockedNextWorld(anima);
  servicos.setWorldUnlockAnimation(anima ? s.world + 1 : -1);
}


void GameLogic::commomFimDaFaseSinglePlayer() {
  // The panel's multiplayer button (its lock is drawn on the button itself).
  if (RaceScreen* t = telaDaCorrida()) t->setMultiplayerButtonShown(raceFlowServices().shouldUseMultiplayer());
}

void GameLogic::showFimDaFasePopups(int s) {
  raceFlowServices().runLater(0.4, [s] {
    RaceFlowServices& servicos = raceFlowServices();
    RaceEndReport& rel = raceEndReport();
    const RaceState& corrida = raceState();
    Records* records = servicos.records();
    const bool pedeAvaliacao = records && records->shouldAskRating();
    bool mostrou = false;
    auto tenta = [&](const std::string& popup) {
      if (mostrou || !servicos.showPopup(popup)) return;
      rel.popups.push_back(popup);
      mostrou = true;
    };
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
    loja.clearedFase(corrida.level, corrida.world, podeOferecer);
    rel.recordsWritten.push_back("shop cleared level");
    if (podeOferecer) {
      rel.popups.push_back("cleared level offers");
      if (loja.showClearedLevelOffers()) rel.popups.push_back("shop offer");
    }
  });
}

void GameLogic::multiplayerRetry() {
  if (!raceState().turnResultGiven) gameOver(0);
}

}  // namespace velkor
