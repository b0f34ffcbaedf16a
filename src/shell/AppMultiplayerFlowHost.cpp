/*
 * Carries out the multiplayer flow's requests on the application's own objects. The make methods
 * build the mode's screens and fill their collaborator callbacks with routes back to the delegate,
 * the remote settings and the leaderboard. The flow then asks for the race screen, and turns and
 * replays go through GameLogic's static loads. No state is kept here beyond the delegate
 * reference, so the shop, the race screen and the managers are looked up at the moment of each
 * call, and most of those lookups allow for a missing object.
 */
#include "shell/AppMultiplayerFlowHost.hpp"

#include "common/Utils.hpp"
#include "config/GameAnalytics.hpp"
#include "multiplayer/screens/EnterTextPopUpViewController.hpp"
#include "multiplayer/screens/LoadingViewController.hpp"
#include "multiplayer/screens/MultiplayerInitialViewController.hpp"
#include "multiplayer/screens/MultiplayerScreens.hpp"
#include "multiplayer/screens/GlobalWinsLeaderboard.hpp"
#include "multiplayer/screens/RankingViewController.hpp"
#include "platform/gamecenter/GameCenter.hpp"
#include "multiplayer/screens/LinkToCreateGameViewController.hpp"
#include "multiplayer/screens/RandomFacebookOptionPopUpViewController.hpp"
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"
#include "social/OrbFacebookRandomInterfaceController.hpp"
#include "social/OrbFacebookUsersListViewController.hpp"
#include "config/RemoteConfig.hpp"
#include "shell/MainMenuViewController.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "platform/ui/Window.hpp"
#include "shell/AppDelegate.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {
// Reads a list of bike types from the remote settings. A missing or differently typed value gives
// an empty list, and entries that are not numbers are dropped while the rest keep their order: an
// array of 12, "x", 15 gives 12, 15.
std::vector<int> remoteBikeList(const char* key) {
  std::vector<int> bikes;
  const platform::PlistValue v = RemoteConfig::sharedInstance().value(key);
  if (!v.is(platform::PlistValue::Type::Array)) return bikes;
  for (const auto& item : v.arrayValue()) {
    if (item.isNumber()) bikes.push_back(static_cast<int>(item.intValue()));
  }
  return bikes;
}
}  // namespace

// The callbacks capture the delegate's pointer and not this host, so the menu does not depend on
// the host's lifetime, but the delegate must outlive the menu. They run when the menu calls them,
// so each answer reflects the application at that moment.
std::shared_ptr<MultiplayerMenu> AppMultiplayerFlowHost::makeMenu() {
  registerMultiplayerScreens();
  AppDelegate* app = &app_;
  MultiplayerInitialViewController::Collaborators c;
  // Hands out a bare pointer without ownership; the shop has to be kept alive by its owner while
  // the menu uses it.
  c.shop = [app] { return app->shopScreen().get(); };
  c.festBikeTypes = [app]() -> std::vector<int> {
    const auto shop = app->shopScreen();
    // Two things can be absent: the shop itself and the callback inside its collaborators. Because
    // the other branch is nullptr, the conditional yields a value of its own, and the const
    // reference keeps that value alive until the lambda returns.
    const auto& types = shop ? shop->purchaseCollaborators().festBikeTypes : nullptr;
    return types ? types() : std::vector<int>{};
  };
  c.worldCupAvailable = [app] {
    WorldCupAvailabilityManager* manager = app->worldCupManager();
    // No manager counts as no world cup, so the menu needs no null case of its own.
    return manager && manager->isAvailable();
  };
  c.goToTournaments = [app] {
    // Without a title screen the request is dropped silently; the world tour callback below
    // behaves the same way.
    if (auto title = app->controladorMainMenu()) title->goToTournaments();
  };
  c.goToWorldTour = [app] {
    if (auto title = app->controladorMainMenu()) title->goToWorldTour();
  };
  // Read again on each call, so a list that arrives from the remote settings after the menu was
  // built is still picked up.
  c.specialBikes = [] { return remoteBikeList("specialBikes"); };
  c.messageWhenBikeExpires = [] {
    const platform::PlistValue v = RemoteConfig::sharedInstance().value("messageWhenBikeExpires");
    // An empty remote string is treated like a missing one, otherwise the player would get a blank
    // message.
    return v.is(platform::PlistValue::Type::String) && !v.stringValue().empty() ? v.stringValue()
                                                                                : std::string("Bike is no longer available.");
  };
  c.sendEvent = [](const std::string& event) { GameAnalytics::sendEvent(event); };
  c.showGlobalLeaderboard = [](platform::ui::ViewController& over) {
    GlobalWinsLeaderboard::showOnViewController(over, platform::GameCenter::shared());
  };
  return std::make_shared<MultiplayerInitialViewController>(std::move(c));
}

std::shared_ptr<platform::ui::ViewController> AppMultiplayerFlowHost::makeRanking(const std::string& userId) {
  registerMultiplayerScreens();
  RankingViewController::Collaborators c;
  c.showGlobalLeaderboard = [](platform::ui::ViewController& over) {
    GlobalWinsLeaderboard::showOnViewController(over, platform::GameCenter::shared());
  };
  // The tablet has a layout of its own, chosen by name when the screen is made; the loading screen
  // and the text popup choose theirs the same way.
  return std::make_shared<RankingViewController>(Utils::isIpad() ? "RankingViewControlleriPad" : "RankingViewController",
                                                 userId, std::move(c));
}

std::shared_ptr<MultiplayerOptionPopup> AppMultiplayerFlowHost::makeOptionPopup(platform::ui::ViewController& container,
                                                                               std::function<void()> random) {
  registerMultiplayerScreens();
  auto popup = std::make_shared<RandomFacebookOptionPopUpViewController>();
  // Called for its effect, not its result: asking for the view loads it, so it exists before the
  // random controller is built on the popup.
  popup->view();
  // The popup owns its panel; the flow keeps both the popup and the container for the mode's life.
  popup->setRandomController(std::make_shared<OrbFacebookRandomInterfaceController>(
      OrbFacebookRandomAppUserRequestManager::getInstance(), *popup, container, std::move(random), nullptr,
      OrbFacebookRandomInterfaceController::Collaborators{}));
  return popup;
}

// Gives the friend picker the same random-opponent controller as the option popup, with the list
// in the popup's place.
void AppMultiplayerFlowHost::setupFriendPickerRandom(platform::ui::ViewController& picker,
                                                     platform::ui::ViewController& container,
                                                     std::function<void()> random) {
  auto* list = dynamic_cast<OrbFacebookUsersListViewController*>(&picker);
  // A picker of another class, which has no random controller to set, is left unchanged and the
  // random callback is discarded.
  if (!list) return;
  list->setRandomController(std::make_shared<OrbFacebookRandomInterfaceController>(
      OrbFacebookRandomAppUserRequestManager::getInstance(), *list, container, std::move(random), nullptr,
      OrbFacebookRandomInterfaceController::Collaborators{}));
}

std::shared_ptr<MultiplayerLinkScreen> AppMultiplayerFlowHost::makeLinkScreen() {
  registerMultiplayerScreens();
  AppDelegate* app = &app_;
  LinkToCreateGameViewController::Collaborators c;
  // The two links take different routes: a game link goes into the application's own URL handling,
  // as if the application had been opened with it, while any other goes to the menus' link opener.
  c.openGameLink = [app](const std::string& url) { app->applicationOpenURL(url); };
  c.openURL = [app](const std::string& url) { app->menus().links->openURL(url); };
  auto screen = std::make_shared<LinkToCreateGameViewController>(std::move(c));
  // This screen and the text popup get this call before they are handed out; for the other screens
  // made here the caller's pointer decides how long they live.
  screen->retainUntilClosed();
  return screen;
}

std::shared_ptr<MultiplayerLoadingScreen> AppMultiplayerFlowHost::makeLoadingScreen() {
  return std::make_shared<LoadingViewController>(Utils::isIpad() ? "LoadingViewControlleriPad" : "LoadingViewController");
}

std::shared_ptr<platform::ui::ViewController> AppMultiplayerFlowHost::makeTextPopup(const std::string& title,
                                                                                    EnterTextPopUpDelegate* delegate) {
  auto popup = std::make_shared<EnterTextPopUpViewController>(
      Utils::isIpad() ? "EnterTextPopUpViewControllerIpad" : "EnterTextPopUpViewController", title, delegate);
  popup->retainUntilClosed();
  return popup;
}

std::shared_ptr<platform::ui::ViewController> AppMultiplayerFlowHost::raceScreen() {
  // The program makes its race screen on first use, and a turn may be the run's first race.
  if (!app_.controladorJogo()) app_.menus().race->raceScreen();
  // Asked again after the possible creation above, since the delegate's answer may have changed
  // from null. shared_from_this needs a screen that a shared_ptr already owns; on one that is not,
  // it throws.
  GameViewController* screen = app_.controladorJogo();
  return screen ? screen->shared_from_this() : nullptr;
}

bool AppMultiplayerFlowHost::isRaceScreen(const platform::ui::ViewController* controller) const {
  // Tests the type, not the identity: another GameViewController than the delegate's current one
  // also counts, and null gives false.
  return dynamic_cast<const GameViewController*>(controller) != nullptr;
}

bool AppMultiplayerFlowHost::isRaceScreenDisplayed() const {
  // On a window, in front or under a presented screen.
  GameViewController* screen = app_.controladorJogo();
  // isViewLoaded has to come before view(), because asking for the view would load it, and a mere
  // question must not build the race screen's view.
  return screen && screen->isViewLoaded() && screen->view().window() != nullptr;
}

// The continuation is never lost for want of a race: with no race screen it runs at once, before
// this method returns, and an empty one is skipped.
void AppMultiplayerFlowHost::pauseRace(std::function<void()> then) {
  if (GameViewController* screen = app_.controladorJogo()) {
    screen->pauseWithCompletion(std::move(then));
  } else if (then) {
    then();
  }
}

void AppMultiplayerFlowHost::loadTurn(const MultiplayerTurnLoad& t) {
  // The arguments are matched by position only, and several neighbours come in my/opponent pairs,
  // so a swapped pair of the same type would compile and show the wrong player's data. Keep this
  // order in step with GameLogic's signature.
  GameLogic::carregaMultiplayerFase(t.level, t.world, t.ghost, t.opponentRace, t.opponentTime, t.myName, t.opponentName,
                                    t.opponentBike, t.myPicture, t.opponentPicture, t.myWins, t.opponentWins,
                                    t.myComments, t.opponentComments);
}

void AppMultiplayerFlowHost::loadReplay(const MultiplayerReplayLoad& r) {
  // A replay has both players' recorded races, times and bikes, where a turn has a ghost and the
  // opponent's side alone. The order therefore differs from the turn's and cannot be copied from
  // it.
  GameLogic::carregaWatchMultiplayerFase(r.level, r.world, r.myRace, r.opponentRace, r.myTime, r.opponentTime, r.myName,
                                         r.opponentName, r.myBike, r.opponentBike, r.myPicture, r.opponentPicture,
                                         r.myWins, r.opponentWins, r.myComments, r.opponentComments);
}

std::shared_ptr<platform::ui::ViewController> AppMultiplayerFlowHost::shop() { return app_.shopScreen(); }

bool AppMultiplayerFlowHost::isShopDisplayed() const {
  const auto shop = app_.shopScreen();
  // With no shop the answer is false; otherwise it depends on whether the shop is presented
  // modally.
  return shop && shop->isModal();
}

void AppMultiplayerFlowHost::sendEvent(const std::string& name) { GameAnalytics::sendEvent(name); }

bool AppMultiplayerFlowHost::isTablet() const { return Utils::isIpad(); }

bool AppMultiplayerFlowHost::isFourInchDisplay() const { return Utils::isFourInchDisplay(); }

}  // namespace velkor
