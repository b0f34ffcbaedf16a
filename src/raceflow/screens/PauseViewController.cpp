/*
 * Runs the race's pause screen: each appearance picks one button panel, decides which buttons
 * show, trims the backdrop to them and refreshes the banner. Questions and commands to the race go
 * through the functions in `race_`, while leaving for another race or menu goes through callbacks
 * the race screen installs. Most button handlers follow one path: report the event, run the
 * callback, strip the borrowed panels, then close. The banner manager lives from loading or
 * appearing until the screen disappears, and is rebuilt on the next appearance.
 */
#include "raceflow/screens/PauseViewController.hpp"

#include <algorithm>

#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/ui/Font.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceAnalytics.hpp"
#include "progress/Records.hpp"
#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"

namespace velkor {

namespace {

// Outlets may be unset, so a missing view is passed over.
void setHidden(const std::shared_ptr<platform::ui::View>& view, bool hidden) {
  if (view) view->setHidden(hidden);
}

}  // namespace

// The lambdas capture nothing and ask `GameLogic` at the moment of the call, so one `RaceCalls`
// keeps answering for whichever race is current.
PauseViewController::RaceCalls PauseViewController::RaceCalls::raceFacade() {
  RaceCalls c;
  c.isMultiplayer = [] { return GameLogic::getIsMultiplayer(); };
  c.isOnTournamentsPractice = [] { return GameLogic::getIsOnTournamentsPractice(); };
  c.isCustomLevel = [] { return GameLogic::getIsCustomLevel(); };
  c.currentLevelDescription = [] { return GameLogic::getCurrentLevelDescription(); };
  c.multiplayerRetry = [] { GameLogic::multiplayerRetry(); };
  c.sendRetryEvent = [] { RaceAnalytics::shared().sendRetryEvent(); };
  c.sendGoMenuEvent = [] { RaceAnalytics::shared().sendGoMenuEvent(); };
  c.sendSkipEvent = [] { RaceAnalytics::shared().sendSkipEvent(); };
  c.termina = [] { GameLogic::termina(); };
  return c;
}

PauseViewController::PauseViewController() : PauseViewController(RaceCalls::raceFacade()) {}

// Entries of `race` may be left empty: each is tested before its call, and an empty question
// counts as "no".
PauseViewController::PauseViewController(RaceCalls race)
    : BaseViewController("PauseViewController"), race_(std::move(race)) {}

PauseViewController::~PauseViewController() = default;

// The strings are the keys that tie the interface to these members, so they are kept letter for
// letter, including the colon in "goMenuTournaments:". The actions hold a plain `this` and are
// valid only while the controller lives.
void PauseViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("viewForAllOtherPause", viewForAllOtherPause);
  b.outlet("viewForCustomLevel", viewForCustomLevel);
  b.outlet("viewForTournamentsPause", viewForTournamentsPause);
  b.outlet("skipButton", skipButton);
  b.outlet("menuButton", menuButton);
  b.outlet("shopButton", shopButton);
  b.outlet("btnMultiplayer", btnMultiplayer);
  b.outlet("btnLockMultiplayer", btnLockMultiplayer);
  b.outlet("retryButton", retryButton);
  b.outlet("screenTitle", screenTitle);
  b.outlet("lblCurrentWorldAndLevel", lblCurrentWorldAndLevel);
  b.outlet("percentClearedLabel", percentClearedLabel);
  b.outlet("gameOverView", gameOverView);
  b.outlet("viewRanking", viewRanking);
  b.outlet("panelBackground", panelBackground);
  b.outlet("banner", banner);
  b.action("resumeGame", [this](platform::ui::View&) { resumeGame(); });
  b.action("restart", [this](platform::ui::View&) { restart(); });
  b.action("goMenu", [this](platform::ui::View&) { goMenu(); });
  b.action("goMenuTournaments:", [this](platform::ui::View&) { goMenuTournaments(); });
  b.action("skip", [this](platform::ui::View&) { skip(); });
  b.action("shop", [this](platform::ui::View&) { shop(); });
  b.action("goMultiplayer", [this](platform::ui::View&) { goMultiplayer(); });
}

void PauseViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // The game-over panel lives in the interface file but joins the screen only when asked.
  if (gameOverView) gameOverView->removeFromSuperview();
  createBanners();
  if (screenTitle) screenTitle->setFont(platform::ui::Font::game(40));
  Utils::formatStarsLabelToAvengeanceFont(lblCurrentWorldAndLevel.get());
}

// The order matters: `fitPanelToButtons` measures only what is visible, so panels and buttons must
// be settled first. All of it is redone on each appearance because the kind of race or the unlock
// state may have changed since the last one.
void PauseViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  showPanels();
  showButtons();
  fitPanelToButtons();
  if (lblCurrentWorldAndLevel && race_.currentLevelDescription) {
    lblCurrentWorldAndLevel->setText(race_.currentLevelDescription());
  }
  updateBanners();
}

void PauseViewController::viewDidDisappear(bool animated) {
  BaseViewController::viewDidDisappear(animated);
  destroyBanners();
}

// Tournament practice wins over a custom level, so with both flags true only
// `viewForTournamentsPause` is shown. Exactly one of the three panels is left visible.
void PauseViewController::showPanels() {
  const bool tournaments = race_.isOnTournamentsPractice && race_.isOnTournamentsPractice();
  const bool custom = !tournaments && race_.isCustomLevel && race_.isCustomLevel();
  setHidden(viewForTournamentsPause, !tournaments);
  setHidden(viewForCustomLevel, !custom);
  setHidden(viewForAllOtherPause, tournaments || custom);
}

void PauseViewController::showButtons() {
  if (race_.isMultiplayer && race_.isMultiplayer()) {
    // A multiplayer race offers none of these exits; resume and retry are left as they are.
    for (const auto& v : {skipButton, shopButton, menuButton, btnMultiplayer, btnLockMultiplayer}) setHidden(v, true);
    return;
  }
  // Shown explicitly, since an earlier appearance during a multiplayer race may have hidden them.
  for (const auto& v : {skipButton, shopButton, menuButton}) setHidden(v, false);
  const bool inUse = menus().modes->shouldUseMultiplayer();
  Records* r = menus().progress->records();
  // Without records, multiplayer counts as locked.
  const bool unlocked = r && r->isMultiplayerUnlocked();
  setHidden(btnMultiplayer, !inUse);
  // In use and locked shows both the button and its lock, in use and unlocked shows the button
  // alone, and not in use hides both.
  setHidden(btnLockMultiplayer, !inUse || unlocked);
}

void PauseViewController::fitPanelToButtons() {
  if (!panelBackground) return;
  // The designed frame is remembered once and every fit starts from it, so repeated fits do not
  // shrink the picture further and it can grow back when a lower button returns.
  if (!designedPanel_) designedPanel_ = panelBackground->frame();
  double lowest = 0;
  for (const auto& group : {viewForAllOtherPause, viewForCustomLevel, viewForTournamentsPause}) {
    if (!group || group->isHidden()) continue;
    for (const auto& v : group->subviews()) {
      // Buttons lie in their group's coordinates, so they are converted to the screen's view
      // before being compared. Hidden buttons and hidden groups do not count.
      if (!v->isHidden()) lowest = std::max(lowest, v->convertRectToView(v->bounds(), &view()).maxY());
    }
  }
  platform::ui::Rect frame = *designedPanel_;
  // The margin below the last row matches the one above the first: the picture's rim and a gap.
  const double margin = Utils::isIpad() ? 18 : 10;
  // With a designed top of 40 and height of 300, a lowest edge at 250 and a margin of 10, the
  // height becomes min(300, 250 + 10 - 40) = 220. The picture never exceeds its designed height,
  // and when no button is visible `lowest` stays 0 and the designed height is kept.
  if (lowest > frame.minY()) frame.size.height = std::min(frame.height(), lowest + margin - frame.minY());
  panelBackground->setFrame(frame);
}

void PauseViewController::createBanners() {
  // Does nothing when a manager exists, so both loading and appearing can call it.
  if (!bannersManager_) bannersManager_ = makeMenuBanner(banner);
}

void PauseViewController::destroyBanners() {
  emptyBannerHolder(banner);
  bannersManager_.reset();
}

void PauseViewController::updateBanners() {
  // Needed after `viewDidDisappear` has destroyed the manager of the previous appearance.
  createBanners();
  if (!bannersManager_) return;
  bannersManager_->updateAdMobId(menus().banners->adMobId());
  if (menus().paidEdition || menus().banners->noAdsBought()) bannersManager_->hideAllBanners();
}

void PauseViewController::emptyRanking() {
  if (!viewRanking) return;
  // Iterates over a copy, because removing a view changes the list being walked.
  const auto subviews = viewRanking->subviews();
  for (const auto& v : subviews) v->removeFromSuperview();
}

void PauseViewController::removeGameOver() {
  if (gameOverView) gameOverView->removeFromSuperview();
}

void PauseViewController::gameOver() {
  // The outlet's shared pointer keeps the panel alive while it is off the screen, so it can be
  // added and removed repeatedly.
  if (gameOverView) view().addSubview(gameOverView);
}

bool PauseViewController::isShowingGameOver() const {
  return gameOverView && gameOverView->superview();
}

void PauseViewController::closeWithoutAnimation(std::function<void()> then) {
  // A second press during closing, or a call when the screen is not presented, ends here, and
  // `then` is not run.
  if (!presentingViewController() || isBeingDismissed()) return;
  dismissViewController(false, std::move(then));
}

void PauseViewController::resumeGame() {
  emptyRanking();
  closeWithoutAnimation();
}

void PauseViewController::restart() {
  if (race_.isMultiplayer && race_.isMultiplayer()) {
    // In multiplayer the screen closes before the retry is asked for, and neither the retry event
    // nor `retry_` is used.
    resumeGame();
    if (race_.multiplayerRetry) race_.multiplayerRetry();
    return;
  }
  if (race_.sendRetryEvent) race_.sendRetryEvent();
  // Runs while this screen is still presented, as the race screen's forwarding expects; closing
  // comes last.
  if (retry_) retry_();
  removeGameOver();
  emptyRanking();
  closeWithoutAnimation();
}

// Unlike `restart` and `skip`, this does not close the screen itself; what happens to it is left
// to `menu_`.
void PauseViewController::goMenu() {
  if (race_.sendGoMenuEvent) race_.sendGoMenuEvent();
  removeGameOver();
  emptyRanking();
  if (menu_) menu_();
}

void PauseViewController::goMenuTournaments() {
  if (race_.termina) race_.termina();
  emptyRanking();
  // The presenter is noted before closing, because this screen no longer has one once it is
  // dismissed.
  platform::ui::ViewController* race = presentingViewController();
  // Held weakly, so the completion neither prolongs the race screen's life nor touches it after it
  // is gone.
  std::weak_ptr<platform::ui::ViewController> raceScreen;
  if (race) raceScreen = race->shared_from_this();
  closeWithoutAnimation([raceScreen] {
    // Two screens come down in turn: this one at once, then the race screen with animation,
    // provided something presented it.
    if (auto screen = raceScreen.lock(); screen && screen->presentingViewController()) {
      screen->dismissViewController(true);
    }
  });
}

void PauseViewController::skip() {
  if (race_.sendSkipEvent) race_.sendSkipEvent();
  if (next_) next_();
  removeGameOver();
  emptyRanking();
  closeWithoutAnimation();
}

void PauseViewController::shop() { presentShopScreen(); }

void PauseViewController::goMultiplayer() {
  Records* r = menus().progress->records();
  const bool inUse = menus().modes->shouldUseMultiplayer();
  // All three conditions are asked again at the press; if one fails, the player gets the warning
  // and stays on the pause screen.
  if (r && r->isMultiplayerUnlocked() && inUse) {
    emptyRanking();
    if (goToMultiplayer_) goToMultiplayer_();
    return;
  }
  DVXAlertView::presentWarningWithTitle(
      platform::localized("Multiplayer is locked"),
      platform::localized("Complete a few races on single player to unlock multiplayer!"), std::nullopt, *this);
}

}  // namespace velkor
