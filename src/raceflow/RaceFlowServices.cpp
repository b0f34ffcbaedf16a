#include "raceflow/RaceFlowServices.hpp"

#include <random>

#include "config/RemoteConfig.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "raceflow/BestRaceInformationManager.hpp"
#include "raceflow/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor {

RaceFlowServices RaceFlowServices::padrao() {
  RaceFlowServices s;
  s.records = [] { return AppDelegate::sharedInstance().recordsJogo(); };
  s.bestRaces = []() -> BestRaceInformationManager& {
    return BestRaceInformationManager::sharedBestRaceInformationManager();
  };
  s.myTracks = []() -> MyTracksManager& { return MyTracksManager::sharedInstance(); };
  s.multiplayerFlow = []() -> MultiplayerFlowManager& { return MultiplayerFlowManager::sharedFlowManager(); };
  s.easterEggs = []() -> EasterEggsManager& { return EasterEggsManager::getInstance(); };
  s.saveRecords = [] { AppDelegate::sharedInstance().saveRecords(); };
  s.runLater = [](double, std::function<void()> block) { block(); };
  s.percentil = [] {
    static std::mt19937 gerador{std::random_device{}()};
    return static_cast<int>(gerador() % 100);
  };
  s.aleatorio = [] {
    static std::mt19937 gerador{std::random_device{}()};
    return static_cast<unsigned>(gerador());
  };
  s.abTestGroup = [](const std::string&) { return 0; };
  s.percentageToShowEggOnMultiplayer = [] { return RemoteConfig::sharedInstance().percentageToShowEggOnMultiplayer(); };
  s.shouldUseMultiplayer = [] { return false; };
  s.showPopup = [](const std::string&) { return true; };
  s.produceGiftCard = [](int, int) { return false; };
  return s;
}

RaceFlowServices& raceFlowServices() {
  static auto* servicos = new RaceFlowServices(RaceFlowServices::padrao());
  return *servicos;
}

}  // namespace velkor
