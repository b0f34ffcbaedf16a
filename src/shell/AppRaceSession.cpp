#include "shell/AppRaceSession.hpp"

#include <memory>
#include <random>

#include "config/RemoteConfig.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/ui/Application.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/Records.hpp"
#include "raceflow/GameViewController.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/PickWorldViewController.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "common/Utils.hpp"
#include "shop/GiftCardShelf.hpp"
#include "shop/GiftCardStorage.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "worldcup/SoftWallet.hpp"

namespace velkor {

RaceFlowServices appRaceFlowServices(AppDelegate& app) {
  RaceFlowServices s;
  s.records = [&app] { return app.recordsJogo(); };
  s.bestRaces = []() -> BestRaceInformationManager& {
    return BestRaceInformationManager::sharedBestRaceInformationManager();
  };
  s.myTracks = []() -> MyTracksManager& { return MyTracksManager::sharedInstance(); };
  s.multiplayerFlow = []() -> MultiplayerFlowManager& { return MultiplayerFlowManager::sharedFlowManager(); };
  s.easterEggs = []() -> EasterEggsManager& { return EasterEggsManager::getInstance(); };
  s.multiplayerConfiguration = []() -> MultiplayerConfiguration& {
    return MultiplayerConfiguration::sharedMultiplayerConfiguration();
  };
  s.currentGameId = [] {
    const GameLevelManager& gameLevels = GameLevelManager::sharedGameLevelManager();
    return gameLevels.getCurrentGame() ? gameLevels.getCurrentGame()->gameId : gameLevels.currentGameId();
  };
  s.shop = [&app]() -> ShopViewController& { return app.controladorLoja(); };
  s.worldCupManager = [&app]() -> WorldCupAvailabilityManager* { return app.worldCupManager(); };
  s.coinWallet = [] { return std::make_unique<SoftWallet>(); };
  s.defaults = [&app]() -> platform::UserDefaults& { return app.defaults(); };
  s.setWorldUnlockAnimation = [](int world) {
    const auto& window = platform::ui::Application::shared().keyWindowPointer();
    auto* title = window ? dynamic_cast<MainMenuViewController*>(window->rootViewController()) : nullptr;
    if (PickWorldViewController* menu = title ? title->controladorPlayMenu.get() : nullptr)
      menu->doAnimationForWorld = world;
  };
  s.saveRecords = [&app] { app.progressStore().saveRecords(); };
  s.runLater = [](double seconds, std::function<void()> block) {
    platform::DispatchQueue::main().after(seconds, std::move(block));
  };
  // Each draw has a generator of its own, owned by this set of collaborators.
  s.percentile = [generator = std::make_shared<std::mt19937>(std::random_device{}())] {
    return static_cast<int>((*generator)() % 100);
  };
  s.randomNumber = [generator = std::make_shared<std::mt19937>(std::random_device{}())] {
    return static_cast<unsigned>((*generator)());
  };
  s.abTestGroup = [](const std::string&) { return 0; };
  s.percentageToShowEggOnMultiplayer = [] { return RemoteConfig::sharedInstance().percentageToShowEggOnMultiplayer(); };
  s.shouldUseMultiplayer = [] { return false; };
  // The race screen's notices and rating prompt.
  s.showPopup = [&app](const std::string& popup) {
    GameViewController* screen = app.controladorJogo();
    if (popup == "popUpUnlockMultiplayer") return screen && screen->popUpUnlockMultiplayer();
    if (popup == "popUpUnlockTournaments") return screen && screen->popUpUnlockTournaments();
    if (popup == "popUpUnlockUserCreatedLevels") return screen && screen->popUpUnlockUserCreatedLevels();
    if (popup == "popUpRating") {
      if (screen) screen->popUpRating();
      return true;
    }
    // The bonus-round wheel and its rules are not built: it never comes up.
    if (popup == "bonus round") return false;
    return true;
  };
  // The earned card is kept by the store and announced over the race screen.
  s.produceGiftCard = [&app](int level, int world) {
    GiftCardStorage* cards = giftCardsOf(*app.menus().shop);
    auto card = cards ? cards->produceGiftCardAtLevel(level, world, app.controladorLoja().ownedBikes()) : nullptr;
    if (!card) return false;
    if (GameViewController* screen = app.controladorJogo()) screen->presentEarnedGiftCard(card);
    return true;
  };
  return s;
}

namespace {

/// The classic bike the shop has in use (the lowest type flagged), 0 for the standard bike.
int classicBikeInUse(const ShopViewController& shop) {
  for (int type = 1; type <= 73; ++type)
    if (shop.isInUse(type)) return type;
  return 0;
}

}  // namespace

RaceDrawingHooks appRaceDrawingHooks(AppDelegate& app) {
  RaceDrawingHooks h;
  h.bikeTypeFromStoreState = [&app] { return classicBikeInUse(app.controladorLoja()); };
  h.useUltraBike = [&app] { return app.controladorLoja().useUltraBike(); };
  h.useHalloweenBike = [&app] { return app.controladorLoja().isInUse(17); };
  h.isFestOpen = [&app] { return app.isFestOpen(); };
  h.isPaidEdition = [&app] { return app.isPaidEdition(); };
  h.useChaoSolido = [&app] { return app.useChaoSolido(); };
  h.isTablet = [] { return Utils::isIpad(); };
  return h;
}

RaceScreen* AppRaceHost::raceScreen() { return app_.controladorJogo(); }
ShopViewController& AppRaceHost::shop() { return app_.controladorLoja(); }
bool AppRaceHost::isFestOpen() { return app_.isFestOpen(); }
bool AppRaceHost::isPaidEdition() { return app_.isPaidEdition(); }
bool AppRaceHost::playSoundEffects() { return app_.playSoundEffects(); }
bool AppRaceHost::shouldShowMessageOnMultiplayer() { return app_.shouldShowMessageOnMultiplayer(); }
bool AppRaceHost::extraPrecision() { return app_.extraPrecision(); }
bool AppRaceHost::showBestTimeGhost() { return app_.getShowBestTimeGhost(); }

}  // namespace velkor
