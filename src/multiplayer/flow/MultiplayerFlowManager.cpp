/*
 * Runs the multiplayer mode: it owns a navigation container with the menu at its root and moves
 * between menu, friend picker, race and replay according to the current game.
 * tryToStartMultiplayer comes first, since it builds the container, menu and loading screen that
 * the other methods test for before they draw. Game data, sign-in and random matches belong to
 * other managers, reached through accessors that an Environment can override, and screens come
 * from a host that may be absent. Results come back later through callbacks; blocks that capture
 * the flow also hold a weak reference to alive_ and do nothing once the destructor has cleared it.
 * A race in front changes the rules: loading overlays are put off, and popups are dropped unless a
 * pause is forced.
 */
#include "multiplayer/flow/MultiplayerFlowManager.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "common/ApplicationInstance.hpp"
#include "common/DVXAlertView.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/User.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/GuestToFacebookHelper.hpp"
#include "multiplayer/flow/RandomGameManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Window.hpp"
#include "social/GiftManager.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookUsersListViewController.hpp"

namespace velkor {

namespace {

// The friend picker holds its parent by a shared pointer, the flow lives as long as the
// application: the picker gets a forwarder that goes quiet once the flow is gone.
class PickerParent final : public OrbFacebookUsersListViewControllerParent {
 public:
  // Neither argument is kept alive by this object: the flow is a plain reference and the flag a
  // weak pointer, so each forwarded call has to pass live() first.
  PickerParent(MultiplayerFlowManager& flow, std::weak_ptr<bool> alive) : flow_(flow), alive_(std::move(alive)) {}
  void handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading() override {
    if (live()) flow_.handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading();
  }
  void handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading() override {
    if (live()) flow_.handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading();
  }
  void handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(
      const std::optional<OrbFacebookUser>& user, int result) override {
    if (live()) flow_.handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(user, result);
  }

 private:
  // False in two cases: the flag has been freed, or the flow's destructor has set it to false
  // while something still holds it. The lock keeps the flag alive for the read, not the flow
  // itself, so the flow must not be destroyed on another thread between this check and the
  // forwarded call.
  bool live() const {
    const auto alive = alive_.lock();
    return alive && *alive;
  }
  MultiplayerFlowManager& flow_;
  std::weak_ptr<bool> alive_;
};

// Shared by the two ways a link can fail: no url at all, and a url without a usable host, id or
// name.
constexpr const char* kInvalidGameTitle = "Invalid new game";
constexpr const char* kInvalidGameMessage = "Sorry but it was not possible to start the new game";

}  // namespace

MultiplayerFlowManager& MultiplayerFlowManager::sharedFlowManager() {
  return ApplicationInstance<MultiplayerFlowManager>::get();
}

MultiplayerFlowManager::MultiplayerFlowManager() : MultiplayerFlowManager(Environment{}) {}

// The block tests alive_ before it touches any member, and opens the shop only while the mode is
// on and no race is in front. The token kept in shopObserver_ is what the destructor needs to
// unregister it.
MultiplayerFlowManager::MultiplayerFlowManager(Environment environment) : env_(std::move(environment)) {
  shopObserver_ = platform::NotificationCenter::defaultCenter().addObserver(
      this, kShopUseItNotification, nullptr, [this, alive = std::weak_ptr<bool>(alive_)](const platform::Notification&) {
        const auto a = alive.lock();
        if (!a || !*a) return;
        if (!raceInFront() && isInMultiplayerMode_) showShop();
      });
}

// Clearing the flag silences blocks that are still queued and a picker that still holds its
// forwarder. Any new callback that captures this needs the same weak check.
MultiplayerFlowManager::~MultiplayerFlowManager() {
  *alive_ = false;
  platform::NotificationCenter::defaultCenter().removeObserver(shopObserver_);
}

// This accessor and the five after it choose on each call between the Environment's entry and the
// shared manager. Going through them, rather than naming the shared manager directly, is what
// keeps an override effective everywhere.
GameLevelManager& MultiplayerFlowManager::games() const {
  return env_.games ? *env_.games : GameLevelManager::sharedGameLevelManager();
}
OrbFacebookManager& MultiplayerFlowManager::facebook() const {
  return env_.facebook ? *env_.facebook : OrbFacebookManager::getInstance();
}
MultiplayerConfiguration& MultiplayerFlowManager::configuration() const {
  return env_.configuration ? *env_.configuration : MultiplayerConfiguration::sharedMultiplayerConfiguration();
}
GuestManager& MultiplayerFlowManager::guests() const {
  return env_.guests ? *env_.guests : GuestManager::sharedGuestManager();
}
RandomGameManager& MultiplayerFlowManager::random() const {
  return env_.random ? *env_.random : RandomGameManager::sharedRandomGameManager();
}
GuestToFacebookHelper& MultiplayerFlowManager::guestMove() const {
  return env_.guestMove ? *env_.guestMove : GuestToFacebookHelper::sharedGuestToFacebookHelper();
}

// The block is wrapped in the alive check here, so callers may capture this without a check of
// their own. The delay is in seconds, and a runLater hook, when set, takes the place of the main
// queue.
void MultiplayerFlowManager::runLater(double seconds, std::function<void()> block) {
  auto guarded = [alive = std::weak_ptr<bool>(alive_), block = std::move(block)] {
    if (auto a = alive.lock(); a && *a) block();
  };
  if (linkHooks_.runLater) {
    linkHooks_.runLater(seconds, std::move(guarded));
  } else {
    platform::DispatchQueue::main().after(seconds, std::move(guarded));
  }
}

// Looks at the whole key window, not just the flow's own stack, and gives null when there is no
// key window. Popups use it because they may have to appear while another part of the application
// is on screen.
platform::ui::ViewController* MultiplayerFlowManager::topViewController() const {
  if (linkHooks_.topViewController) return linkHooks_.topViewController();
  if (const auto& window = platform::ui::Application::shared().keyWindowPointer()) return window->topViewController();
  return nullptr;
}

// Reads the top of the flow's own stack. The container is built but not presented by
// tryToStartMultiplayer, so a non-null result doesn't prove that the controller is visible.
platform::ui::ViewController* MultiplayerFlowManager::frontController() const {
  return container_ ? container_->topViewController() : nullptr;
}

// Covers only a race on top of this container, and is false without a host. A race shown elsewhere
// is found through the host's isRaceScreenDisplayed, which the popup code asks separately.
bool MultiplayerFlowManager::raceInFront() const { return host_ && frontController() && host_->isRaceScreen(frontController()); }

bool MultiplayerFlowManager::pickerInFront() const {
  return dynamic_cast<OrbFacebookUsersListViewController*>(frontController()) != nullptr;
}

// Prefers the flow's own front controller and falls back to the window's top one. With neither, or
// with a null view, nothing is added and the caller isn't told.
void MultiplayerFlowManager::addOverFront(const std::shared_ptr<platform::ui::View>& view) {
  if (!view) return;
  if (auto* front = frontController()) {
    front->view().addSubview(view);
  } else if (auto* top = topViewController()) {
    top->view().addSubview(view);
  }
}

// The log grows until clearCalls, and callsLock_ guards every access to it.
void MultiplayerFlowManager::record(std::string call) {
  std::lock_guard lock(callsLock_);
  calls_.push_back(std::move(call));
}

// Returns a copy, so the caller can walk the list after the lock has been released.
std::vector<std::string> MultiplayerFlowManager::calls() const {
  std::lock_guard lock(callsLock_);
  return calls_;
}

void MultiplayerFlowManager::clearCalls() {
  std::lock_guard lock(callsLock_);
  calls_.clear();
}

// --- The mode ------------------------------------------------------------------------------------

int MultiplayerFlowManager::tryToStartMultiplayer(int loginType) {
  record("start multiplayer " + std::to_string(loginType));
  // The version test runs before any state is touched: a return of 2 leaves the container, the
  // login type and the mode flag as they were. 0 means the mode has started.
  if (configuration().minMultiplayerVersion() > kGameProtocol) return 2;
  // Built once and kept when the mode is left, so a later start reuses the same menu and stack.
  // Without a host the root is a bare controller and menu_ stays null, which is why every use of
  // menu_ is tested.
  if (!container_) {
    menu_ = host_ ? host_->makeMenu() : nullptr;
    auto root = menu_ ? menu_->controller() : std::make_shared<platform::ui::ViewController>();
    container_ = std::make_shared<platform::ui::NavigationController>(root);
    loadingScreen_ = host_ ? host_->makeLoadingScreen() : nullptr;
  }
  if (loginType == kLoginGuest) {
    if (host_) host_->sendEvent("Login Guest");
  } else if (loginType == kLoginFacebook) {
    facebook().requestCurrentUserFriendsThatHaveTheAppWithPictures(false, *this);
    if (host_) host_->sendEvent("Login FB");
  }
  if (menu_) menu_->setLoginType(loginType);
  games().setLoginType(loginType);
  // Scheduled after setLoginType, so games() already knows the kind of login when the user is
  // requested.
  runLater(kRequestUserDelay, [this] { requestUser(); });
  isInMultiplayerMode_ = true;
  return 0;
}

void MultiplayerFlowManager::requestUser() { games().requestCurrentUser(); }

// Only the mode flag and the presentation change. The container, its stack, the current game and
// the login all stay, so leaving is not a logout. The container is dismissed only if something is
// presenting it.
void MultiplayerFlowManager::leaveMultiplayer() {
  record("leave multiplayer");
  isInMultiplayerMode_ = false;
  if (!games().gameList().empty() && host_) host_->sendEvent("Tem jogo no multiplayer");
  if (container_ && container_->presentingViewController()) container_->dismissViewController(true);
}

// Until this has run, friendsDictionary_ has no value: shouldCallGameController then asks for the
// friends again, handleSavedUrl can't recognise a friend, and finishedRaceWithBestTime passes on
// an empty list.
void MultiplayerFlowManager::handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) {
  friendsDictionary_ = friends;
  games().setFlowFriends(friends);
  games().updateFacebookFriendsAchievement();
}

void MultiplayerFlowManager::showShop() {
  if (!host_ || !container_ || host_->isShopDisplayed()) return;
  if (auto shop = host_->shop()) container_->presentViewController(shop, true);
}

// With no current user the ranking is still opened, with an empty id.
void MultiplayerFlowManager::showRanking() {
  if (!host_ || !container_) return;
  const auto user = games().currentUser();
  if (auto ranking = host_->makeRanking(user ? user->getUserId() : std::string())) {
    container_->pushViewController(ranking, true);
  }
}

void MultiplayerFlowManager::callMainController() {
  record("call main controller");
  // Done before the early return, so the current game is dropped even when the menu is already in
  // front or the container doesn't exist yet.
  games().setCurrentGame(nullptr);
  if (!container_ || !menu_ || frontController() == menu_->controller().get()) return;
  container_->popToRootViewController(true);
  menu_->updateTable();
  // Shows the overlay that showLoading put off during a race. The text is copied and the field
  // reset first, because showLoading writes that same field when it finds a race in front.
  if (pendingCallOfLoading_) {
    const std::string text = *pendingCallOfLoading_;
    pendingCallOfLoading_.reset();
    showLoading(text);
  }
}

// Ends the guest, game and Facebook sessions and empties the gift cache, but leaves the mode flag
// alone. The menu is redrawn last, when the sessions have been told to end, and only if it is in
// front.
void MultiplayerFlowManager::logout() {
  record("logout");
  guests().logOut();
  games().logout();
  facebook().performLogout();
  if (env_.removeCachedGifts) {
    env_.removeCachedGifts();
  } else {
    ApplicationInstance<GiftManager::Instance>::get().manager->removeAllCachedRequests();
  }
  shouldUpdateMainScreen(false);
}

// Unlike logout, this leaves the Facebook session and the cached gifts untouched.
void MultiplayerFlowManager::logoutAsGuest() {
  record("logout as guest");
  guests().logOut();
  games().logout();
  shouldUpdateMainScreen(false);
}

// --- Overlay -------------------------------------------------------------------------------------

void MultiplayerFlowManager::showLoading(const std::string& text) {
  record("loading " + text);
  // Counted even when nothing can be drawn, so each call needs its own dismissLoading. Two calls
  // bring the count from 0 to 2; the first dismissal only lowers it to 1, and the second removes
  // the overlay.
  ++loadingCounter_;
  loadingText_ = text;
  // Nothing is drawn over a race. The latest text replaces any earlier one and waits for
  // callMainController to show it once the menu is back.
  if (raceInFront()) {
    pendingCallOfLoading_ = text;
    return;
  }
  if (!loadingScreen_) return;
  auto view = loadingScreen_->overlayView();
  loadingScreen_->setText(text);
  auto* front = frontController();
  if (!front || !view) return;
  front->view().addSubview(view);
  loadingShown_ = true;
  // The overlay's centre is moved right of the screen's centre by an amount that depends on the
  // display: with a centre at x = 240 it lands at 360 on a tablet, 320 on a four-inch display and
  // 300 otherwise. host_ is used without a test because loadingScreen_ is only ever made by a
  // host.
  const double shift = host_->isTablet() ? 120 : host_->isFourInchDisplay() ? 80 : 60;
  const auto centre = front->view().center();
  view->setCenter({centre.x + shift, centre.y});
}

void MultiplayerFlowManager::dismissLoading() {
  record("dismiss");
  // before holds the count ahead of the decrement. At 2 or more another caller still needs the
  // overlay, so it stays; at 1 this was the last one.
  const int before = loadingCounter_--;
  if (before >= 2) return;
  // Also drops an overlay that was put off during a race, which would otherwise appear at the menu
  // after its work had finished.
  pendingCallOfLoading_.reset();
  if (loadingScreen_) {
    if (auto view = loadingScreen_->overlayView()) view->removeFromSuperview();
  }
  loadingShown_ = false;
  // A dismissal with no matching showLoading takes the count from 0 to -1. Resetting it keeps that
  // stray call from cancelling the next showLoading.
  if (loadingCounter_ < 0) loadingCounter_ = 0;
}

int MultiplayerFlowManager::loadingCount() const { return loadingCounter_; }

// The screen's own text wins over the last one requested. The two can differ while a race is in
// front, because showLoading then returns before it reaches setText.
std::string MultiplayerFlowManager::loadingText() const {
  return loadingScreen_ ? loadingScreen_->text() : loadingText_;
}

bool MultiplayerFlowManager::isLoadingShown() const { return loadingShown_; }

// --- Menu progress -------------------------------------------------------------------------------

void MultiplayerFlowManager::showUpdatingGamesByGamesUpdated(int done, int total) {
  if (menu_) menu_->showUpdatingGamesByGamesUpdated(done, total);
}

void MultiplayerFlowManager::dismissUpdatingGames() {
  if (menu_) menu_->hideUpdatingGames();
}

void MultiplayerFlowManager::shouldShowLoadingOnMainScreen(int done, int total) {
  record("progress " + std::to_string(done) + "/" + std::to_string(total));
  // Progress is drawn only while the menu is in front; at other times the call leaves just its log
  // entry.
  if (!container_ || !menu_ || frontController() != menu_->controller().get()) return;
  showUpdatingGamesByGamesUpdated(done, total);
}

void MultiplayerFlowManager::shouldUpdateMainScreen(bool syncing) {
  record(std::string("update main screen") + (syncing ? " syncing" : ""));
  // Besides the menu being in front, the mode has to be on. The syncing argument only affects the
  // log entry: whether the progress display goes away is decided by asking games() below.
  if (!container_ || !menu_ || frontController() != menu_->controller().get() || !isInMultiplayerMode_) return;
  menu_->update();
  menu_->updateTable();
  if (!games().isSyncing()) dismissUpdatingGames();
}

// --- Popups --------------------------------------------------------------------------------------

void MultiplayerFlowManager::showPopUpWithTitle(const std::string& title, const std::string& message,
                                                bool useOkForCancellingPopup) {
  // The defaults mean that a race in this flow's stack wins over the popup, while a race displayed
  // elsewhere is paused for it.
  showPopUpWithTitle(title, message, useOkForCancellingPopup, false, true);
}

void MultiplayerFlowManager::showPopUpWithTitle(const std::string& title, const std::string& message,
                                                bool useOkForCancellingPopup, bool forceGamePause) {
  showPopUpWithTitle(title, message, useOkForCancellingPopup, forceGamePause, true);
}

void MultiplayerFlowManager::showPopUpWithTitle(const std::string& title, const std::string& message,
                                                bool useOkForCancellingPopup, bool forceGamePause, bool shouldPause) {
  record("popup " + title);
  // Title and message are captured by value because the host may run this block after the method
  // has returned, and the alive check covers a flow destroyed in the meantime.
  auto show = [this, title, message, useOkForCancellingPopup, alive = std::weak_ptr<bool>(alive_)] {
    if (auto a = alive.lock(); a && *a) justShowPopUpWithTitle(title, message, useOkForCancellingPopup);
  };
  // With a race in this flow's stack only forceGamePause counts: the popup either pauses the race
  // or is dropped for good, and shouldPause isn't looked at.
  if (raceInFront()) {
    if (!forceGamePause) {
      record("popup dropped " + title);
      return;
    }
    host_->pauseRace(show);
    return;
  }
  // Reached when the host displays a race that isn't on top of this container. With shouldPause
  // false the popup appears at once and that race isn't paused.
  if (shouldPause && host_ && host_->isRaceScreenDisplayed()) {
    host_->pauseRace(show);
    return;
  }
  show();
}

void MultiplayerFlowManager::justShowPopUpWithTitle(const std::string& title, const std::string& message,
                                                    bool useOkForCancellingPopup) {
  auto* top = topViewController();
  // Without a controller to present on, the popup is skipped, and with it the leaveMultiplayer
  // that its button might have run.
  if (!top) return;
  std::function<void()> leave;
  // With true the OK button just closes the popup, as for popUpGenericError. With false it also
  // leaves multiplayer, as for popUpInternetConnection.
  if (!useOkForCancellingPopup) {
    leave = [this, alive = std::weak_ptr<bool>(alive_)] {
      if (auto a = alive.lock(); a && *a) leaveMultiplayer();
    };
  }
  DVXAlertView::presentWarningWithTitle(title, message, DVXAction::actionWithTitle("OK", leave), *top);
}

void MultiplayerFlowManager::popUpInternetConnection() {
  showPopUpWithTitle("Internet is down!", "Multiplayer is not available. But you can still play offline!", false);
}

void MultiplayerFlowManager::popUpGenericError() {
  showPopUpWithTitle("An error occurred!", "Sorry, an unexpected error occurred. Please, try again!", true);
}

// The delegate is a plain pointer that is stored and handed to the popup. Nothing here takes
// ownership, so it has to outlive its use. Title and delegate are kept even when no host can make
// a popup.
void MultiplayerFlowManager::showPopUpToEnterTextTitle(const std::string& title, EnterTextPopUpDelegate* delegate) {
  record("text popup " + title);
  textPopupTitle_ = title;
  textPopupDelegate_ = delegate;
  if (!host_) return;
  textPopup_ = host_->makeTextPopup(title, delegate);
  if (!textPopup_) return;
  // The container's view is preferred over the front controller's, so the popup covers the whole
  // navigation stack.
  platform::ui::ViewController* over = container_ ? container_.get() : topViewController();
  if (!over) return;
  // Its view goes over the container without a presentation: the appearance calls are its own.
  textPopup_->beginAppearanceTransition(true, false);
  over->view().addSubview(textPopup_->view().shared_from_this());
  over->view().bringSubviewToFront(&textPopup_->view());
  textPopup_->endAppearanceTransition();
}

// --- Creating games ------------------------------------------------------------------------------

void MultiplayerFlowManager::createNewGame() {
  record("create new game");
  if (pickerInFront() || raceInFront() || !container_) return;
  // The popup is made once and then reused. Its block looks up the current user when it runs, not
  // when it is made, so a change of account in between is picked up.
  if (!optionPopup_ && host_) {
    optionPopup_ = host_->makeOptionPopup(*container_, [this, alive = std::weak_ptr<bool>(alive_)] {
      const auto a = alive.lock();
      if (!a || !*a) return;
      if (optionPopup_) optionPopup_->closeView();
      const auto user = games().currentUser();
      random().doRandomByCurrentUser(user ? user->getUserId() : std::string());
    });
  }
  if (optionPopup_) addOverFront(optionPopup_->popupView());
  // Repeated on every call, even with a reused popup, because the list of users already being
  // played changes as games start and end.
  setupRandomGameManagerForNewGame();
}

void MultiplayerFlowManager::createNewFacebookGameWithErrorHandler(std::function<void(const std::string&)> errorHandler) {
  record("create facebook game");
  // Without a Facebook login this call only starts the guest migration and opens no picker. The
  // caller's handler receives the error title alone; the message is dropped.
  if (!facebook().checkIfUserIsCurrentlyLoggedIn()) {
    guestMove().migrateGuestAccountToFacebookWithErrorHandler(
        [errorHandler](const std::string& title, const std::string&) {
          if (errorHandler) errorHandler(title);
        });
    return;
  }
  if (pickerInFront() || !container_) return;
  // The popup is sent behind its sibling views, not removed, so it keeps its place in the
  // hierarchy.
  if (optionPopup_) {
    if (auto view = optionPopup_->popupView(); view && view->superview()) view->superview()->sendSubviewToBack(view.get());
  }
  auto picker = env_.makeFriendPicker ? env_.makeFriendPicker() : std::make_shared<OrbFacebookUsersListViewController>();
  // One forwarder serves every picker. The picker shares its ownership but never owns the flow.
  if (!pickerParent_) pickerParent_ = std::make_shared<PickerParent>(*this, alive_);
  picker->registerParent(pickerParent_);
  // Set before the push, so users who already share a game with the player are excluded by the
  // time the picker appears.
  picker->setUsersThatMustNotBeDisplayed(games().getAllUserIdsCurrentlyPlayingGames());
  if (host_) {
    host_->setupFriendPickerRandom(*picker, *container_, [this, alive = std::weak_ptr<bool>(alive_)] {
      const auto a = alive.lock();
      if (!a || !*a) return;
      const auto user = games().currentUser();
      random().doRandomByCurrentUser(user ? user->getUserId() : std::string());
    });
  }
  container_->pushViewController(picker, true);
  setupRandomGameManagerForNewGame();
}

// Both ways of creating a game end here, so a random draw reports to this flow and skips the same
// users that the friend picker hides.
void MultiplayerFlowManager::setupRandomGameManagerForNewGame() {
  random().registerParent(this);
  random().setFacebooksIdsNotAllowedDuringRandomSelection(games().getAllUserIdsCurrentlyPlayingGames());
}

void MultiplayerFlowManager::callShowLinkScreen() {
  record("link screen");
  if (!host_) return;
  // A new screen is made each time and kept in a member, so the screen and the link delegate
  // inside it outlive this call.
  linkScreen_ = host_->makeLinkScreen();
  if (!linkScreen_) return;
  linkScreen_->update();
  games().tryToSetLinkToDelegate(&linkScreen_->linkDelegate());
  const auto user = games().currentUser();
  linkScreen_->setUserName(user ? user->getName() : std::string(), user ? user->getUserId() : std::string());
  linkScreen_->setParentController(frontController());
  addOverFront(linkScreen_->controller()->view().shared_from_this());
}

// Takes the view off screen but keeps optionPopup_, so createNewGame can add the same popup again.
void MultiplayerFlowManager::dismissRandomFacebookPopup() {
  if (!optionPopup_) return;
  if (auto view = optionPopup_->popupView()) view->removeFromSuperview();
}

// The type only selects the achievement after a successful creation: 0 for a chosen friend, 1 for
// a random opponent, anything else for none. On an error this callback stops without a popup.
void MultiplayerFlowManager::tryToCreateGameWith(const std::string& userId, const std::string& name, int type) {
  record("create game with " + userId);
  games().tryToCreateGameWithUser(std::make_shared<User>(userId, name),
                                  [this, type, alive = std::weak_ptr<bool>(alive_)](const std::optional<SyncError>& error) {
                                    const auto a = alive.lock();
                                    if (!a || !*a || error) return;
                                    if (type == 0) justCreatedGameByFacebook(true);
                                    if (type == 1) justCreatedGameByFacebook(false);
                                  });
}

void MultiplayerFlowManager::justCreatedGameByFacebook(bool byFacebook) {
  record(byFacebook ? "created by facebook" : "created by random");
  if (byFacebook) {
    games().checkAchievementCreateGameWithFacebook();
  } else {
    games().checkAchievementCreateGameWithRandom();
  }
}

// The user must have a value; both callers test for it first. A game already under way with that
// player is made current and its data recovered, and only when there is none is a new one created.
void MultiplayerFlowManager::chosen(const std::optional<OrbFacebookUser>& user, int type) {
  if (games().setCurrentGameBasedOnOtherPlayer(user->facebookId)) {
    games().recoverAllInformationFromCurrentGame(false);
  } else {
    tryToCreateGameWith(user->facebookId, user->name, type);
  }
}

void MultiplayerFlowManager::handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(
    const std::optional<OrbFacebookUser>& user, int result) {
  record("picker result " + std::to_string(result));
  switch (result) {
    case kResultRandom:
      if (optionPopup_) {
        if (auto view = optionPopup_->popupView(); view && view->superview()) view->superview()->sendSubviewToBack(view.get());
      }
      // No user means that the random draw found nobody, so the player is told and stays where
      // they are.
      if (!user) {
        showPopUpWithTitle("Could not start a game", "Could not start a random game. Please try again later!", true);
        return;
      }
      chosen(user, 1);
      return;
    case kResultBack:
      // The picker is deregistered before it is popped, so that it can't report to the flow while
      // it is going away. Finding it in front also proves that container_ isn't null.
      if (auto* picker = dynamic_cast<OrbFacebookUsersListViewController*>(frontController())) {
        picker->deregisterParent();
        container_->popViewController(true);
      } else {
        popUpGenericError();
      }
      return;
    case kResultFriend:
      if (!user) {
        popUpGenericError();
        return;
      }
      chosen(user, 0);
      return;
    case kResultLogout:
      // The listener is registered before performLogout, so the end of the logout can reach
      // handleFinishedLogoutProcedureWithSuccess. That method removes the overlay shown here and
      // leaves the mode.
      facebook().registerAuthenticationEventListener(*this);
      showLoading("Logging out");
      games().logout();
      facebook().performLogout();
      return;
    default:
      return;
  }
}

// The success flag is ignored, so a failed logout also returns to the menu and leaves. Going to
// the menu first matters because the container is reused: the next start finds it at its root.
void MultiplayerFlowManager::handleFinishedLogoutProcedureWithSuccess(bool) {
  dismissLoading();
  callMainController();
  leaveMultiplayer();
}

void MultiplayerFlowManager::handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading() {
  dismissRandomFacebookPopup();
  showLoading("Checking with facebook");
}

// Pairs with the Started handler: one showLoading there, one dismissLoading here, which keeps the
// overlay count balanced.
void MultiplayerFlowManager::handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading() {
  dismissLoading();
}

// --- Turns ---------------------------------------------------------------------------------------

void MultiplayerFlowManager::callNextControllerForCurrentGame() {
  record("call next controller");
  if (!isInMultiplayerMode_) {
    showPopUpWithTitle("Go to multiplayer", "Go to multiplayer to play the game from this link", false);
    games().setCurrentGame(nullptr);
    return;
  }
  // State 0 opens the race and state 2 the replay. Any other state, such as 1, or no current game
  // at all, goes back to the menu, which also clears the current game.
  const auto game = games().getCurrentGame();
  if (!game) {
    callMainController();
  } else if (game->getCurrentState() == 0) {
    callGameController();
  } else if (game->getCurrentState() == 2) {
    callResultController();
  } else {
    callMainController();
  }
}

void MultiplayerFlowManager::shouldCallGameController() {
  record("call game controller");
  // Asks again when the friends were never received or the last answer was empty. The request
  // doesn't hold up the turn below.
  if (!friendsDictionary_ || friendsDictionary_->empty()) {
    facebook().requestCurrentUserFriendsThatHaveTheAppWithPictures(false, *this);
  }
  if (!isInMultiplayerMode_) {
    games().setCurrentGame(nullptr);
    showPopUpWithTitle("New game", "A new game is available for you on multiplayer.", false);
    return;
  }
  // Goes straight to the race without looking at the game's state, unlike
  // callNextControllerForCurrentGame.
  callGameController();
}

// The buffer is always a whole ghost's length, the rest zeroed: the race reads it as a bare frame
// buffer of that size, so a shorter race must not leave it shorter.
void MultiplayerFlowManager::copySamples(const DataPointsList& points, std::vector<MotoFantasma>& into) {
  // Points beyond kMaxGhostFrames are cut off. The assign below resets every frame first, so
  // nothing of the previous race stays behind a shorter one.
  const std::size_t n = std::min<std::size_t>(points.size(), kMaxGhostFrames);
  into.assign(kMaxGhostFrames, MotoFantasma{});
  for (std::size_t i = 0; i < n; ++i) {
    into[i].position.x = points[i].getX();
    into[i].position.y = points[i].getY();
    into[i].angle = points[i].getAngular();
  }
}

bool MultiplayerFlowManager::levelUnknown(const MultiplayerGame& game) {
  // The last known index is still accepted; one above it is refused. The menu is brought back
  // before the popup is raised, and true tells the caller to load nothing.
  if (MultiplayerUtils::getIndexByLevel(game.getLevel(), game.getWorld()) <= kLastKnownLevelIndex) return false;
  callMainController();
  showPopUpWithTitle("Update Velkor", "Update Velkor to the latest version to play this game.", true, false, false);
  return true;
}

void MultiplayerFlowManager::pushRaceScreenIfNeeded() {
  // A race screen already in front is reused, so consecutive turns don't pile up screens in the
  // stack.
  if (!host_ || !container_ || raceInFront()) return;
  if (auto screen = host_->raceScreen()) container_->pushViewController(screen, true);
}

void MultiplayerFlowManager::callGameController() {
  record("play turn");
  const auto game = games().getCurrentGame();
  if (!game) return;
  MultiplayerTurnLoad turn;
  const auto& other = game->getOtherUserPoints();
  // With no points from the opponent, the shared buffer isn't refreshed and opponentTime isn't
  // set. This flag is what tells the race whether the two mean anything.
  turn.ghost = !other.empty();
  if (turn.ghost) {
    turn.opponentTime = game->getOtherTime();
    copySamples(other, corridaDoAdversario_);
  }
  // Points into a member vector, so it stays valid after this method returns. The next copySamples
  // into that vector overwrites the frames in place.
  turn.opponentRace = corridaDoAdversario_.data();
  turn.level = game->getLevel();
  turn.world = game->getWorld();
  const auto me = games().currentUser();
  turn.myName = me ? me->getName() : std::string();
  turn.myPicture = me ? me->getUserId() : std::string();
  if (const auto& opponent = game->getOtherUser()) {
    turn.opponentName = opponent->getName();
    turn.opponentPicture = opponent->getUserId();
  }
  turn.opponentBike = static_cast<int>(game->getOtherMoto());
  turn.myWins = game->getMyWins();
  turn.opponentWins = game->getOpponnentWins();
  turn.myComments = game->getMyComments().value_or("");
  turn.opponentComments = game->getOtherComments().value_or("");
  // Tested before anything is pushed, so an unknown level never reaches the race screen. The local
  // game pointer matters here, since levelUnknown clears the current game on its way to the menu.
  if (levelUnknown(*game)) return;
  pushRaceScreenIfNeeded();
  if (host_) host_->loadTurn(turn);
}

void MultiplayerFlowManager::callResultController() {
  record("watch turn");
  const auto game = games().getCurrentGame();
  if (!game) return;
  MultiplayerReplayLoad replay;
  if (!game->getOtherUserPoints().empty()) copySamples(game->getOtherUserPoints(), corridaDoAdversario_);
  // The player's own run goes into a second buffer, because the replay is given both runs at once.
  if (!game->getMyPoints().empty()) copySamples(game->getMyPoints(), minhaCorrida_);
  replay.opponentRace = corridaDoAdversario_.data();
  replay.myRace = minhaCorrida_.data();
  replay.myTime = game->getMyTime();
  replay.opponentTime = game->getOtherTime();
  replay.myBike = static_cast<int>(game->getMyMoto());
  replay.opponentBike = static_cast<int>(game->getOtherMoto());
  replay.level = game->getLevel();
  replay.world = game->getWorld();
  const auto me = games().currentUser();
  replay.myName = me ? me->getName() : std::string();
  replay.myPicture = me ? me->getUserId() : std::string();
  if (const auto& opponent = game->getOtherUser()) {
    replay.opponentName = opponent->getName();
    replay.opponentPicture = opponent->getUserId();
  }
  replay.myWins = game->getMyWins();
  replay.opponentWins = game->getOpponnentWins();
  replay.myComments = game->getMyComments().value_or("");
  replay.opponentComments = game->getOtherComments().value_or("");
  if (levelUnknown(*game)) return;
  pushRaceScreenIfNeeded();
  if (host_) host_->loadReplay(replay);
}

// --- Race ends -----------------------------------------------------------------------------------

void MultiplayerFlowManager::finishedRaceWithBestTime(float bestTime, const MotoFantasma* frames, int vectorSize,
                                                      int moto, const std::string& userComments, bool replaceLast) {
  // A negative count is its magnitude; the race's buffer holds 1200 samples, so nothing past it
  // is read whatever the count says.
  const long magnitude = std::labs(static_cast<long>(vectorSize));
  // A count of -300 gives 300 samples, one above the limit gives kMaxGhostFrames, and a null
  // buffer gives 0 whatever the count says. The turn is still recorded and sent on in that last
  // case, without samples.
  const int n = frames ? static_cast<int>(std::min<long>(magnitude, kMaxGhostFrames)) : 0;
  TurnResult r;
  r.bestTime = bestTime;
  if (frames) r.frames.assign(frames, frames + n);
  r.bikeType = moto;
  r.comments = userComments;
  r.replaceLast = replaceLast;
  // Stored as a copy, because r.frames is read again below to build the points.
  turns_.push_back(r);
  if (friendsDictionary_) games().updateAchievementSendSMSorEmailWithFriends(*friendsDictionary_);
  else games().updateAchievementSendSMSorEmailWithFriends({});
  DataPointsList points;
  points.reserve(static_cast<std::size_t>(n));
  // Built from the copied frames, not from the raw buffer, so the limit worked out above holds
  // here too.
  for (const MotoFantasma& f : r.frames) points.emplace_back(f.position.x, f.position.y, f.angle);
  games().finishedRace(bestTime, std::move(points), moto, userComments, replaceLast);
}

void MultiplayerFlowManager::finishedShowingRace(std::shared_ptr<MultiplayerAchievementsPendingResults> pending) {
  ++racesShown_;
  // pending may be null, in which case only the current game's mark below is set.
  if (pending) games().updateAchievementsFinishedViewingResults(*pending);
  if (const auto game = games().getCurrentGame()) game->sawVideozinho = true;
}

void MultiplayerFlowManager::finishedViewingResults() {
  ++viewedResults_;
  games().updateAchievementsWhenFinishedRace();
  games().finishedViewingResults();
  games().recoverAllInformationFromCurrentGame(true);
}

void MultiplayerFlowManager::updateCommentsToCurrentGame(const std::optional<std::string>& text) {
  // No value leaves the comment as it is, while an empty text is still passed on.
  if (!text) return;
  games().updateComment(*text);
}

// --- Links ---------------------------------------------------------------------------------------

void MultiplayerFlowManager::handleUrl(const std::optional<std::string>& url) {
  record("link " + url.value_or("(none)"));
  if (!url) {
    showPopUpWithTitle(kInvalidGameTitle, kInvalidGameMessage, true);
    return;
  }
  // The url waits in savedUrl_ through the delay, and handleSavedUrl reads it from there when the
  // time comes.
  savedUrl_ = url;
  runLater(kNewGameLinkDelay, [this] { handleSavedUrl(); });
}

void MultiplayerFlowManager::handleSavedUrl() {
  if (!savedUrl_) return;
  const std::string url = *savedUrl_;
  // Only the host and the query's fields are read, and only as texts.
  const auto scheme = url.find("://");
  // Without "://" the rest is empty, no host can match, and the method ends at the popup.
  const std::string rest = scheme == std::string::npos ? std::string() : url.substr(scheme + 3);
  const auto queryAt = rest.find('?');
  // The host ends at the first '?' or '/'. A character that isn't found gives npos, the largest
  // value, so min ignores it. For a rest of "NewGame?id=5&name=Ana#top", queryAt is 7, the host
  // becomes "newgame" and the query "id=5&name=Ana".
  std::string host = rest.substr(0, std::min(queryAt, rest.find('/')));
  // The character is taken as unsigned because tolower is undefined for negative values other than
  // EOF, which a plain char can hold.
  std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::string query = queryAt == std::string::npos ? std::string() : rest.substr(queryAt + 1);
  query = query.substr(0, query.find('#'));
  if (host == "newgame" && !DataHelper::isEmpty(query)) {
    const auto fields = MultiplayerUtils::parseQueryString(query);
    const auto id = fields.find("id");
    const auto name = fields.find("name");
    // Both fields are required; with either one absent the code falls through to the popup at the
    // end.
    if (id != fields.end() && name != fields.end()) {
      const std::string userId = id->second;
      games().tryToCreateGameWithUser(
          std::make_shared<User>(userId, name->second),
          [this, userId, alive = std::weak_ptr<bool>(alive_)](const std::optional<SyncError>& error) {
            const auto a = alive.lock();
            if (!a || !*a || error) return;
            // Only an opponent found among the known friends counts towards the Facebook
            // achievement. A game with anyone else is created without it.
            if (friendsDictionary_ && friendsDictionary_->count(userId)) justCreatedGameByFacebook(true);
          });
      return;
    }
  }
  showPopUpWithTitle(kInvalidGameTitle, kInvalidGameMessage, true);
}

// --- Counts --------------------------------------------------------------------------------------

int MultiplayerFlowManager::numberOfFriendsPlayingWith() const { return games().numberOfFriendsPlayingWith(friendsDictionary_); }

// Answered by games() alone, so it works before the mode has been started and after it has been
// left.
bool MultiplayerFlowManager::hasPlayedMultiplayer() const { return games().hasPlayedMultiplayer(); }

}  // namespace velkor
