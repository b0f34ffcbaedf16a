/*
 * Builds the set of collaborators that race starts and ends use, bound to the application's own
 * managers. Most entries are lambdas that look their manager up when called, so filling the set
 * creates none of them. The shared set is made from this default on first use.
 */
#include "raceflow/RaceFlowServices.hpp"

#include <random>

#include "config/RemoteConfig.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/ui/Application.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "raceflow/GameViewController.hpp"
#include "progress/Records.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/base/MenuServices.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "shop/GiftCardStorage.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "worldcup/SoftWallet.hpp"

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
  s.multiplayerConfiguration = []() -> MultiplayerConfiguration& {
    return MultiplayerConfiguration::sharedMultiplayerConfiguration();
  };
  // The game object at hand wins; the separately kept id is the fallback while there is none.
  s.currentGameId = [] {
    const GameLevelManager& jogos = GameLevelManager::sharedGameLevelManager();
    return jogos.getCurrentGame() ? jogos.getCurrentGame()->gameId : jogos.currentGameId();
  };
  s.shop = []() -> ShopViewController& { return AppDelegate::sharedInstance().controladorLoja(); };
  s.worldCupManager = []() -> WorldCupAvailabilityManager* { return nullptr; };
  // Each call makes a new wallet, which the caller owns.
  s.coinWallet = [] { return std::make_unique<SoftWallet>(); };
  s.defaults = []() -> platform::UserDefaults& { return AppDelegate::sharedInstance().defaults(); };
  // Null when there is no key window, when its root is another kind of screen, or when the title
  // has no play menu yet, so callers have to check.
  s.playMenu = []() -> PickWorldViewController* {
    const auto& window = platform::ui::Application::shared().keyWindowPointer();
    auto* title = window ? dynamic_cast<MainMenuViewController*>(window->rootViewController()) : nullptr;
    return title ? title->controladorPlayMenu.get() : nullptr;
  };
  s.saveRecords = [] { AppDelegate::sharedInstance().progressStore().saveRecords(); };
  s.runLater = [](double seconds, std::function<void()> block) {
    platform::DispatchQueue::main().after(seconds, std::move(block));
  };
  s.percentil = [] {
    // Static, so it is seeded once, on the first draw, and later draws continue the same sequence.
    // The remainder keeps the result in 0 … 99: a draw of 1234 gives 34.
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
  // The race screen's notices and rating prompt.
  s.showPopup = [](const std::string& popup) {
    // May be null. The unlock notices then answer false, while the rating prompt still answers
    // true.
    GameViewController* screen = AppDelegate::sharedInstance().controladorJogo();
    if (popup == "popUpUnlockMultiplayer") return screen && screen->popUpUnlockMultiplayer();
    if (popup == "popUpUnlockTournaments") return screen && screen->popUpUnlockTournaments();
    if (popup == "popUpUnlockUserCreatedLevels") return screen && screen->popUpUnlockUserCreatedLevels();
    if (popup == "popUpRating") {
      if (screen) screen->popUpRating();
      return true;
    }
    // The bonus-round wheel and its rules are not built: it never comes up.
    if (popup == "bonus round") return false;
    // A name that matches none of the tests above counts as shown.
    return true;
  };
  // The earned card is kept by the store; its announcement popup is not built yet.
  s.produceGiftCard = [](int level, int world) {
    GiftCardStorage* cards = MenuServices::shared().giftCards();
    // Without a card store this answers false before the shop is asked for its owned bikes.
    return cards && cards->produceGiftCardAtLevel(level, world, AppDelegate::sharedInstance().controladorLoja().ownedBikes());
  };
  return s;
}

RaceFlowServices& raceFlowServices() {
  // Never deleted, so references handed out stay valid until the process ends. A member replaced
  // through one of them changes for every user of the set.
  static auto* servicos = new RaceFlowServices(RaceFlowServices::padrao());
  return *servicos;
}

}  // namespace velkor
