/*
 * Answers the race session's questions from the application delegate, its shop and the shared
 * managers. Nearly every answer is fetched at the time of the call, so the session sees current
 * settings and a race screen that may appear or go away between calls. What is kept is small: two
 * random generators in the services and the shop adapter in the host. Calls that need the race
 * screen check for it first, and what they return without one differs from method to method.
 */
#include "shell/AppRaceSession.hpp"

#include "shell/AppSideModes.hpp"
#include "userlevels/screens/BonusRoundScreens.hpp"

#include <memory>
#include <random>

#include "config/RemoteConfig.hpp"
#include "fest/BikeInfoSerializer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/ui/Application.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "progress/BikeInfo.hpp"
#include "progress/Records.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/PickWorldViewController.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "common/Utils.hpp"
#include "shop/ShopViewController.hpp"
#include "shop/GiftCardShelf.hpp"
#include "shop/GiftCardStorage.hpp"
#include "userlevels/EasterEggsManager.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "worldcup/SoftWallet.hpp"

namespace velkor {

// The generators are seeded separately, so drawing from one never shifts the sequence of the
// other.
AppRaceServices::AppRaceServices(AppDelegate& app)
    : app_(app), percentileDraw_(std::random_device{}()), numberDraw_(std::random_device{}()) {}

Records* AppRaceServices::records() { return app_.recordsJogo(); }
BestRaceInformationManager& AppRaceServices::bestRaces() {
  return BestRaceInformationManager::sharedBestRaceInformationManager();
}
platform::UserDefaults& AppRaceServices::defaults() { return app_.defaults(); }
void AppRaceServices::saveRecords() { app_.progressStore().saveRecords(); }

MyTracksManager& AppRaceServices::myTracks() { return MyTracksManager::sharedInstance(); }
MultiplayerFlowManager& AppRaceServices::multiplayerFlow() { return MultiplayerFlowManager::sharedFlowManager(); }
MultiplayerConfiguration& AppRaceServices::multiplayerConfiguration() {
  return MultiplayerConfiguration::sharedMultiplayerConfiguration();
}

// Goes through the virtual accessor, so a subclass that replaces the configuration changes this
// answer too.
bool AppRaceServices::shouldUseMultiplayer() { return multiplayerConfiguration().shouldUseMultiplayer(); }

// Returns a record only when a tournament bike is equipped and the stored record is for that very
// type. A classic bike gives null before the store is read, and so does a record left from another
// tournament bike than the equipped one.
std::shared_ptr<BikeInfo> AppRaceServices::chosenFestBikeInfo() {
  const int equipped = app_.controladorLoja().equippedBike();
  if (equipped < BikeInfoSerializer::kFirstTournamentBikeType) return nullptr;
  auto info = BikeInfoSerializer::bikeInfoFromStore();
  return info && bikeInfo_type(info.get()) == equipped ? info : nullptr;
}

FestBikePowers AppRaceServices::festBikePowers() { return BikeInfoSerializer::restoreCatalog()->bikePowers(); }
std::string AppRaceServices::currentGameId() {
  const GameLevelManager& gameLevels = GameLevelManager::sharedGameLevelManager();
  // The loaded game's own id comes first; the id the manager keeps separately serves while no game
  // object is there.
  return gameLevels.getCurrentGame() ? gameLevels.getCurrentGame()->getGameId() : gameLevels.currentGameId();
}

WorldCupAvailabilityManager* AppRaceServices::worldCupManager() { return app_.worldCupManager(); }
// Each call makes a new wallet object, owned by the caller.
std::unique_ptr<SoftWallet> AppRaceServices::coinWallet() { return std::make_unique<SoftWallet>(); }
bool AppRaceServices::produceGiftCard(int level, int world) {
  GiftCardStorage* cards = giftCardsOf(*app_.menus().shop);
  // A missing gift card storage and a storage that produces nothing both end as a null card, and
  // so as false.
  auto card = cards ? cards->produceGiftCardAtLevel(level, world, app_.controladorLoja().ownedBikes()) : nullptr;
  if (!card) return false;
  // The card is already produced at this point, so the result stays true even when there is no
  // race screen to announce it on.
  if (GameViewController* screen = app_.controladorJogo()) screen->presentEarnedGiftCard(card);
  return true;
}
EasterEggsManager& AppRaceServices::easterEggs() { return EasterEggsManager::getInstance(); }
int AppRaceServices::percentageToShowEggOnMultiplayer() {
  return RemoteConfig::sharedInstance().percentageToShowEggOnMultiplayer();
}

// For the three unlock notices the result is the screen's own answer, and false without a screen.
// The rating prompt and unknown names give true whether or not anything was shown.
bool AppRaceServices::showPopup(const std::string& popup) {
  GameViewController* screen = app_.controladorJogo();
  if (popup == "popUpUnlockMultiplayer") return screen && screen->popUpUnlockMultiplayer();
  if (popup == "popUpUnlockTournaments") return screen && screen->popUpUnlockTournaments();
  if (popup == "popUpUnlockUserCreatedLevels") return screen && screen->popUpUnlockUserCreatedLevels();
  if (popup == "popUpRating") {
    if (screen) screen->popUpRating();
    return true;
  }
  return true;
}

bool AppRaceServices::showBonusRound(int level, int world) {
  GameViewController* screen = app_.controladorJogo();
  // The null check must stay on the left, since the screen is dereferenced in the call's
  // arguments.
  return screen && showBonusRoundOnTopOfController(*screen, level, world, AppSideModes::bonusRound(app_));
}

// Reaches the world menu through the key window: its root must be the title screen and that must
// already have its play menu. If a link is absent, the world number is dropped and nothing is
// remembered for later.
void AppRaceServices::setWorldUnlockAnimation(int world) {
  const auto& window = platform::ui::Application::shared().keyWindowPointer();
  auto* title = window ? dynamic_cast<MainMenuViewController*>(window->rootViewController()) : nullptr;
  if (PickWorldViewController* menu = title ? title->controladorPlayMenu.get() : nullptr)
    menu->doAnimationForWorld = world;
}

// The remainder is taken before the cast, which keeps the value within 0 to 99: a draw of 1234567
// gives 67.
int AppRaceServices::percentile() { return static_cast<int>(percentileDraw_() % 100); }
// Passes on the generator's full 32-bit range, so callers must reduce it themselves.
unsigned AppRaceServices::randomNumber() { return static_cast<unsigned>(numberDraw_()); }

void AppRaceServices::runLater(double seconds, std::function<void()> block) {
  // The block runs on the main queue after the delay, so whatever it captures must still be valid
  // then.
  platform::DispatchQueue::main().after(seconds, std::move(block));
}

namespace {

/// The classic bike the shop has in use (the lowest type flagged), 0 for the standard bike.
int classicBikeInUse(const ShopViewController& shop) {
  // The ascending order decides when several types are flagged: with 17 and 40 both in use the
  // answer is 17. Types above 73 are not asked about, so such a bike alone gives 0.
  for (int type = 1; type <= 73; ++type)
    if (shop.isInUse(type)) return type;
  return 0;
}

}  // namespace

int AppRaceDrawingChoices::bikeTypeFromStoreState() const { return classicBikeInUse(app_.controladorLoja()); }
bool AppRaceDrawingChoices::useUltraBike() const { return app_.controladorLoja().useUltraBike(); }
// Asks for type 17 directly, so it can be true while bikeTypeFromStoreState answers a lower type:
// with 5 and 17 in use, that one gives 5.
bool AppRaceDrawingChoices::useHalloweenBike() const { return app_.controladorLoja().isInUse(17); }
bool AppRaceDrawingChoices::isPaidEdition() const { return app_.isPaidEdition(); }
bool AppRaceDrawingChoices::useChaoSolido() const { return app_.useChaoSolido(); }
bool AppRaceDrawingChoices::isTablet() const { return Utils::isIpad(); }

// The shop adapter is bound to the delegate's shop here, once, so the delegate must be able to
// supply its shop before a host is built.
AppRaceHost::AppRaceHost(AppDelegate& app) : app_(app), shop_(app.controladorLoja()) {}

// Can be null while the application has no race screen.
RaceScreen* AppRaceHost::raceScreen() { return app_.controladorJogo(); }
bool AppRaceHost::isFestOpen() { return app_.isFestOpen(); }
bool AppRaceHost::isPaidEdition() { return app_.isPaidEdition(); }
bool AppRaceHost::playSoundEffects() { return app_.playSoundEffects(); }
bool AppRaceHost::shouldShowMessageOnMultiplayer() { return app_.shouldShowMessageOnMultiplayer(); }
bool AppRaceHost::extraPrecision() { return app_.extraPrecision(); }
bool AppRaceHost::showBestTimeGhost() { return app_.getShowBestTimeGhost(); }

}  // namespace velkor
