/*
 * Runs the title screen: button actions arrive through bindInterface and present other screens,
 * while the appearance callbacks refresh what the menu shows. The tournaments' state is gathered
 * into fest and turned into label texts and visibility by festTexts, which touches no view. The
 * World Cup button is driven by a manager that is asked for each time it is needed and subscribed
 * to while the screen is displayed. Promotion observers and the offer stamp are set up in
 * viewWillAppear and taken down in viewDidDisappear. Outlets are checked for null before use, so a
 * layout may leave some out.
 */
#include "shell/MainMenuViewController.hpp"

#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"

#include "worldcup/screens/WorldCupMainViewController.hpp"

#include "shop/FRPromoManager.hpp"
#include "shop/FRPromoSpecialOfferStampViewController.hpp"

#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/ui/Image.hpp"
#include "progress/Records.hpp"
#include "screenbase/LinksManager.hpp"
#include "common/DVXAlertView.hpp"
#include "shell/PlayMenuBViewController.hpp"
#include "shell/OptionsViewController.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "common/Utils.hpp"
#include "config/RemoteConfig.hpp"

#include "multiplayer/data/GuestManager.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

using platform::ui::View;

MainMenuViewController::MainMenuViewController() : BaseViewController("MainMenuViewController") {}

// The notification handlers capture this and the tournaments' manager holds a plain subscriber
// pointer, so both registrations have to end before the object does.
MainMenuViewController::~MainMenuViewController() {
  center().removeObserver(this);
  if (festManager) festManager->removeSubscriber(this);
}

MainMenuViewController::FestTexts MainMenuViewController::festTexts(const FestState& s) {
  FestTexts t;
  // An override counts only from three characters up: "ab" is ignored, "Soon" replaces the time
  // left. It also applies when the manager is unavailable.
  if (s.overrideFestText.size() > 2) {
    t.availability = s.overrideFestText;
  } else {
    t.availability = s.managerAvailable ? s.timeLeft : "";
  }
  // One flag decides the layout: a one-line title in its original place with the time label under
  // control of the text above, or a two-line title with that label hidden.
  if (s.showFestTimeLeft) {
    t.availabilityHidden = false;
    t.titleAtOriginalFrame = true;
    t.title = "TOURNAMENTS";
  } else {
    t.availabilityHidden = true;
    t.titleAtOriginalFrame = false;
    t.title = "BIKE\nTOURNAMENTS";
  }
  t.festViewHidden = !s.managerAvailable;
  t.lockShown = s.managerLocked;
  return t;
}

void MainMenuViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("imgBackground", imgBackground);
  b.outlet("botaoMoreGames", botaoMoreGames);
  b.outlet("botaoMultiplayer", botaoMultiplayer);
  b.outlet("multiplayerLock", multiplayerLock);
  b.outlet("btnDailyWorld", btnDailyWorld);
  b.outlet("viewWithWorldCupButton", viewWithWorldCupButton);
  b.outlet("worldCupSecondChanceTag", worldCupSecondChanceTag);
  b.outlet("labelWorldCupAvailability", labelWorldCupAvailability);
  b.outlet("viewWithFestButton", viewWithFestButton);
  b.outlet("btnFestLock", btnFestLock);
  b.outlet("lblFestAvailability", lblFestAvailability);
  b.outlet("lblFestTitle", lblFestTitle);
  b.action("goMoreGames", [](View&) {});
  b.action("goPlayMenu", [this](View&) { goPlayMenu(); });
  b.action("goOptions", [this](View&) { goOptions(); });
  b.action("goShop", [this](View&) { goShop(); });
  b.action("goMultiplayer:", [this](View&) { goMultiplayer(); });
  b.action("showDailyWorld:", [this](View&) { showDailyWorld(); });
  b.action("pressedFest:", [this](View&) { pressedFest(); });
  b.action("pressedGoToWorldCup:", [this](View&) { pressedGoToWorldCup(); });
}

void MainMenuViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (botaoMoreGames) botaoMoreGames->setHidden(true);
  // Taken before updateAvailability can move the label. Each later layout starts from this frame,
  // so repeated updates don't add up.
  if (lblFestTitle) originalFestTitleFrame = lblFestTitle->frame();
  // The menu may already exist, because goCustomLevelsWithCode makes one on demand; a second would
  // discard its state.
  if (!controladorPlayMenu) makePlayMenu();
  controladorPlayMenu->mainMenu = this;
}

void MainMenuViewController::hasToResizeViewsToFourInchDisplay() {
  if (imgBackground) imgBackground->setImage(platform::ui::Image::named("tela_inicial-568h"));
}

void MainMenuViewController::viewWillAppear(bool animated) {
  // The screen can appear many times, so the old manager is released from this subscriber before a
  // new one takes its place.
  if (festManager) festManager->removeSubscriber(this);
  festManager = menus().modes->createBikeFestAvailability();
  if (festManager) festManager->addSubscriber(this);
  updateAvailability();
  Records* r = menus().progress->records();
  // Without records the button and its lock keep their present visibility.
  if (r) setMultiplayerVisibility(r->isMultiplayerUnlocked(), menus().modes->shouldUseMultiplayer());
  addStampOfSpecialOfferIfNecessary();
  // Removing first keeps a single registration when the screen appears again without having
  // disappeared in between.
  center().removeObserver(this, FRPromoManager::kRunningPromotionAvailable);
  center().removeObserver(this, FRPromoManager::kRunningPromotionExpired);
  center().addObserver(this, FRPromoManager::kRunningPromotionAvailable, nullptr,
                       [this](const platform::Notification&) { addStampOfSpecialOfferIfNecessary(); });
  center().addObserver(this, FRPromoManager::kRunningPromotionExpired, nullptr, [this](const platform::Notification&) {
    // The expiry of one promotion doesn't remove the stamp while another campaign is still
    // running.
    if (!FRPromoManager::getInstance().hasRunningCampaign()) removeStampOfSpecialOffer();
  });
  updateDailyTracks();
  AdsControllerRewardedVideo::instance().loadOneVideo();
  std::weak_ptr<platform::ui::ViewController> self = weak_from_this();
  // The tournaments button is evaluated once more 0.3 seconds later. The weak pointer lets the
  // screen be destroyed in the meantime; the task then does nothing.
  platform::RunLoop::main().after(0.3, platform::RunLoop::main().queue(), [self] {
    if (auto s = self.lock()) static_cast<MainMenuViewController&>(*s).showOrHideViewWithBikeFest();
  });
  BaseViewController::viewWillAppear(animated);
}

void MainMenuViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  // Must be set before the call below, which subscribes and offers the second-chance popup only
  // while shown_ is true.
  shown_ = true;
  setupWorldCupInterface();
}

void MainMenuViewController::viewDidDisappear(bool animated) {
  BaseViewController::viewDidDisappear(animated);
  shown_ = false;
  if (subscribedWorldCup_) {
    // The manager lives for the run once made; it is asked again in case it is gone.
    if (WorldCupAvailabilityManager* m = worldCupManager ? worldCupManager() : nullptr; m == subscribedWorldCup_) {
      m->removeSubscriber(this);
    }
    subscribedWorldCup_ = nullptr;
  }
  removeStampOfSpecialOffer();
  center().removeObserver(this, FRPromoManager::kRunningPromotionAvailable);
  center().removeObserver(this, FRPromoManager::kRunningPromotionExpired);
}

void MainMenuViewController::addStampOfSpecialOfferIfNecessary() {
  // A controller alone is not enough to stop here; its view must still sit in a parent. This makes
  // repeated calls harmless to a visible stamp.
  if (offerBikeStampController_ && offerBikeStampController_->view()->superview()) return;
  if (!isViewLoaded() || !FRPromoManager::getInstance().hasRunningCampaign()) return;
  // A stamp that took itself away when its campaign ran out is replaced.
  FRPromoSpecialOfferStampViewController::Collaborators stamp;
  // The stamp gets its ways into the shop as calls from the menu collaborators, so it needs no
  // reference to this screen for them.
  stamp.shopScreen = menus().shopScreenCall();
  stamp.scheduleAnimationToItemWithId = menus().scheduleAnimationToItemCall();
  offerBikeStampController_ = std::make_unique<FRPromoSpecialOfferStampViewController>(std::move(stamp));
  offerBikeStampController_->addToViewController(*this);
}

void MainMenuViewController::removeStampOfSpecialOffer() {
  if (!offerBikeStampController_) return;
  offerBikeStampController_->removeFromView();
  offerBikeStampController_.reset();
}

void MainMenuViewController::setupWorldCupInterface() {
  WorldCupAvailabilityManager* m = worldCupManager ? worldCupManager() : nullptr;
  // Comparing with subscribedWorldCup_ allows repeated calls without a double subscription. A
  // manager that first becomes available after the screen appeared is subscribed on the next call.
  if (m && shown_ && subscribedWorldCup_ != m) {
    auto self = std::static_pointer_cast<MainMenuViewController>(shared_from_this());
    // This pointer shares ownership with the screen's own shared pointer but points at its
    // subscriber base, so no second owner count is created for the same object.
    m->addSubscriber(std::shared_ptr<WorldCupAvailabilitySubscriber>(self, static_cast<WorldCupAvailabilitySubscriber*>(this)));
    subscribedWorldCup_ = m;
  }
  updateWorldCupButton();
  // Held back while another screen is presented, so the popup doesn't compete with it.
  if (m && shown_ && !presentedViewController()) m->showSecondChancePopupOnViewController(*this);
}

void MainMenuViewController::updateWorldCupButton() {
  WorldCupAvailabilityManager* m = worldCupManager ? worldCupManager() : nullptr;
  // No manager is treated like a manager that asks for the button to be hidden; the label then
  // reads "Expired".
  const bool hidden = !m || m->shouldHideWorldCupAcess();
  if (viewWithWorldCupButton) viewWithWorldCupButton->setHidden(hidden);
  if (labelWorldCupAvailability) labelWorldCupAvailability->setText(hidden ? "Expired" : m->timeLeftAsPrettyString());
  // The tag needs a visible button, the second-chance state and the remote switch, all three. The
  // hidden test comes first and guards the use of m when there is no manager.
  const bool secondChance = !hidden && m->state().state() == WorldCupStateMachine::SecondChance &&
                            RemoteConfig::sharedInstance().boolValue("wcShowSecondChanceImage");
  if (worldCupSecondChanceTag) worldCupSecondChanceTag->setHidden(!secondChance);
}

// Runs from viewWillAppear and as the subscribers' update callback. It copies the current answers
// into fest, lays out the labels from them, and leaves the lock and the button's visibility to the
// last call.
void MainMenuViewController::updateAvailability() {
  updateWorldCupButton();
  fest.managerAvailable = festManager && festManager->isAvailable();
  fest.timeLeft = festManager ? festManager->timeLeftAsPrettyString() : "";
  fest.overrideFestText = menus().modes->overrideFestText();
  fest.showFestTimeLeft = menus().modes->showFestTimeLeft();
  const FestTexts t = festTexts(fest);
  if (lblFestAvailability) {
    lblFestAvailability->setText(t.availability);
    lblFestAvailability->setHidden(t.availabilityHidden);
  }
  if (lblFestTitle) {
    platform::ui::Rect frame = originalFestTitleFrame;
    if (!t.titleAtOriginalFrame && lblFestTitle->superview()) {
      const double inset = Utils::isIpad() ? 12 : 5;
      // Places the two-line title against the bottom of its parent. With a parent 100 high and a
      // label 40 high, y becomes 100 - 12 - 40 = 48 on iPad and 55 elsewhere.
      frame.origin.y = lblFestTitle->superview()->bounds().height() - inset - frame.height();
    }
    lblFestTitle->setFrame(frame);
    lblFestTitle->setNumberOfLines(t.titleAtOriginalFrame ? 1 : 2);
    lblFestTitle->setText(t.title);
  }
  showOrHideViewWithBikeFest();
}

// Reads availability and lock afresh but leaves the texts in fest alone. No manager means
// unavailable and locked. The stored lock is what pressedFest checks later.
void MainMenuViewController::showOrHideViewWithBikeFest() {
  fest.managerAvailable = festManager && festManager->isAvailable();
  fest.managerLocked = !festManager || festManager->isLocked();
  const FestTexts t = festTexts(fest);
  if (viewWithFestButton) viewWithFestButton->setHidden(t.festViewHidden);
  if (btnFestLock) btnFestLock->setHidden(!t.lockShown);
}

void MainMenuViewController::updateDailyTracks() {
  if (btnDailyWorld) btnDailyWorld->setHidden(!(dailyWorldAvailable && dailyWorldAvailable()));
}

void MainMenuViewController::setMultiplayerVisibility(bool unlocked, bool inUse) {
  if (botaoMultiplayer) botaoMultiplayer->setHidden(!inUse);
  // The lock shows in one case only: multiplayer is in use and not yet unlocked.
  if (multiplayerLock) multiplayerLock->setHidden(!inUse || unlocked);
}

void MainMenuViewController::makePlayMenu() {
  controladorPlayMenu = std::make_shared<PlayMenuViewController>();
  controladorPlayMenu->setMenus(&menus());
}

void MainMenuViewController::goPlayMenu() {
  const int group = menus().analytics->abTestGroup("kABTest_hard_levels_as_one");
  // Groups 0 and 1 keep the ordinary menu. Any other group swaps in the B menu once; the cast
  // finds it on later visits and reuses it. The world and more-games controllers are carried over
  // from the menu being replaced.
  if (group != 0 && group != 1 && !std::dynamic_pointer_cast<PlayMenuBViewController>(controladorPlayMenu)) {
    // The shop has no analytics object yet, so the B menu gets none.
    auto menuB = std::make_shared<PlayMenuBViewController>(controladorPlayMenu->controladorMundo,
                                                           controladorPlayMenu->controladorMoreGames, nullptr);
    menuB->setMenus(&menus());
    menuB->mainMenu = this;
    controladorPlayMenu = std::move(menuB);
  }
  presentViewController(controladorPlayMenu, true);
}

// The login questions are functions rather than stored values, so the options screen gets the
// state at the moment it asks.
OptionsViewController::Account MainMenuViewController::gameAccount() {
  OptionsViewController::Account account;
  account.facebookLoggedIn = [] { return OrbFacebookManager::getInstance().checkIfUserIsCurrentlyLoggedIn(); };
  account.guestLoggedIn = [] { return GuestManager::sharedGuestManager().isCurrentlyLoggedIn(); };
  // What the multiplayer flow's logout does of the pieces this build has: the guest and Facebook.
  account.logout = [] {
    GuestManager::sharedGuestManager().logOut();
    OrbFacebookManager::getInstance().performLogout();
  };
  return account;
}

void MainMenuViewController::goOptions() {
  menus().analytics->send("Selected options button");
  // Made once and reused: every presentation reads the settings again.
  if (!controladorOptions) {
    controladorOptions = std::make_shared<OptionsViewController>();
    controladorOptions->setMenus(&menus());
    controladorOptions->setAccount(gameAccount());
  }
  presentViewController(controladorOptions, true);
}

void MainMenuViewController::goCustomLevelsWithCode(const std::string& code) {
  // A track code can arrive before this view has loaded, when viewDidLoad has not yet made the
  // menu.
  if (!controladorPlayMenu) makePlayMenu();
  controladorPlayMenu->goCustomLevelsOnTopOfController(*this, code);
}

void MainMenuViewController::goShop() {
  if (auto s = menus().shop->shopScreen()) {
    presentViewController(s, true);
    return;
  }
  DVXAlertView::presentWarningWithTitle("Shop", "The shop is not available in this version.", std::nullopt, *this);
}

void MainMenuViewController::goMultiplayer() {
  Records* r = menus().progress->records();
  // Missing records count as locked, so the player gets the explanation instead of the login
  // choice.
  if (r && r->isMultiplayerUnlocked()) {
    tryToGoToMultiplayer();
    return;
  }
  DVXAlertView::presentWarningWithTitle(platform::localized("Multiplayer is locked"),
                                        platform::localized("Complete a few races on single player to unlock multiplayer!"),
                                        DVXAction::actionWithTitle(platform::localized("Ok")), *this);
}

bool MainMenuViewController::tryToGoToMultiplayer() {
  ChooseLoginTypeViewController::sharedChooseLoginTypeViewController().addChooseLoginToCurrentView(*this, this);
  return true;
}

// A result of 0 goes on, 2 shows the update prompt, and any other value returns false without a
// message. True means the start was accepted; the screen may still be waiting for a dismissal to
// finish, and without a navigation controller nothing is presented.
bool MainMenuViewController::startMultiplayer(bool guest) {
  const int result = menus().modes->tryToStartMultiplayer(guest);
  if (result == 2) {
    presentUpdateAppPopup();
    return false;
  }
  if (result != 0) return false;
  auto navigation = menus().modes->multiplayerNavigationController();
  auto self = std::static_pointer_cast<MainMenuViewController>(shared_from_this());
  // Holds the screen by shared pointer, because it may run later as the completion of a dismissal.
  auto present = [self, navigation] {
    if (navigation) self->presentViewController(navigation, true);
  };
  // Whatever is on top of the menu goes first, and the multiplayer screen is presented from the
  // completion, so the two transitions don't overlap.
  if (presentedViewController()) {
    dismissViewController(false, present);
  } else {
    present();
  }
  return true;
}

void MainMenuViewController::presentUpdateAppPopup() {
  // The handler keeps a pointer to the collaborators, not to this screen, so they must outlive the
  // alert. The edition is read when "Update" is pressed.
  const MenuCollaborators* s = &menus();
  DVXAlertView::presentAlertWithTitle("Update required", "Please update to the latest version of Velkor in the App Store.",
                                      {DVXAction::actionWithTitle("Update",
                                                                  [s] {
                                                                    s->links->openURL(LinksManager::getRatingLink(s->paidEdition));
                                                                  })},
                                      DVXAction::actionWithTitle("Cancel"), *this);
}

void MainMenuViewController::showDailyWorld() {
  if (!makeDailyWorld) return;
  if (auto screen = makeDailyWorld()) presentViewController(screen, true);
}

void MainMenuViewController::pressedFest() {
  // The order of the checks matters: a required update comes before the lock, and the lock before
  // creating the hub. A player who needs the update sees that prompt even while the tournaments
  // are locked.
  if (menus().modes->festUpdateRequired()) {
    presentUpdateAppPopup();
    return;
  }
  // Uses the lock as last stored by showOrHideViewWithBikeFest, so the press agrees with the lock
  // on display.
  if (fest.managerLocked) {
    Records* r = menus().progress->records();
    DVXAlertView::presentWarningWithTitle("Bike Tournaments are locked", r ? r->festUnlockMessage() : "", std::nullopt,
                                          *this);
    return;
  }
  if (auto hub = menus().modes->createFestHub()) {
    presentViewController(std::move(hub), true);
    return;
  }
  DVXAlertView::presentWarningWithTitle("Bike Tournaments", "Tournaments are not available in this version.",
                                        std::nullopt, *this);
}

void MainMenuViewController::pressedGoToWorldCup() {
  // The press is reported even when no context source is set and nothing opens.
  menus().analytics->send("[WC] Go To World Tour - main menu");
  if (!worldCupContext) return;
  WorldCupMainViewController::presentControllerOnTopOfViewController(*this, worldCupContext());
}

// Calls itself after each dismissal until nothing is presented, then runs the callback. With the
// menu under A and A under B, B closes first, then A, then the callback runs. With nothing
// presented it runs at once, before this method returns; an empty callback is allowed.
void MainMenuViewController::closeViewControllersWithCallback(std::function<void()> callback) {
  if (presentedViewController()) {
    // The topmost screen goes first, so each level is closed on its own.
    platform::ui::ViewController* top = presentedViewController();
    while (top->presentedViewController()) top = top->presentedViewController();
    // The shared pointer keeps the menu alive between steps, which also covers callbacks that
    // capture only this.
    auto self = std::static_pointer_cast<MainMenuViewController>(shared_from_this());
    top->presentingViewController()->dismissViewController(
        false, [self, callback] { self->closeViewControllersWithCallback(callback); });
    return;
  }
  if (callback) callback();
}

void MainMenuViewController::goToTournaments() {
  // pressedFest presents from this screen, so it has to wait until the stack above is empty.
  closeViewControllersWithCallback([this] { pressedFest(); });
}

void MainMenuViewController::goToWorldTour() {
  closeViewControllersWithCallback([this] { pressedGoToWorldCup(); });
}

}  // namespace velkor
