/*
 * Connects the world buttons, star labels and side entries of the menu to the screens they open.
 * Binding fills arrays indexed by world number, and the lock, star, animation and navigation code
 * then reads those slots. Each showing refreshes locks, stars and badges from the records, and
 * once visible the menu runs a pending unlock animation and hands out earned gift cards. The level
 * list is shared with the holiday picker, while the user-levels and more-games screens are created
 * on demand and kept.
 */
#include "shell/PlayMenuViewController.hpp"

#include <string>

#include "progress/Records.hpp"
#include "common/DVXAlertView.hpp"
#include "shell/HolidayPickWorldViewController.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/MoreGamesViewController.hpp"
#include "common/Utils.hpp"
#include "shell/WorldViewController.hpp"
#include "shop/GiftCardBadgeView.hpp"
#include "shop/GiftCardEarnViewController.hpp"
#include "shop/GiftCardShelf.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"
#include "shell/AppGiftHost.hpp"
#include "social/GiftManager.hpp"
#include "social/GiftMediator.hpp"

namespace velkor {

using platform::ui::View;

namespace {
const platform::ui::Color kStarsColor = platform::ui::Color::rgba(133 / 255.f, 60 / 255.f, 9 / 255.f, 1);
}

PlayMenuViewController::PlayMenuViewController() : PickWorldViewController("PlayMenuViewController") {}
PlayMenuViewController::PlayMenuViewController(std::string nibName) : PickWorldViewController(std::move(nibName)) {}

// Outlet and action names are built from the world number, so world 7 uses btnMundo7, lock7,
// starsMundo7 and goWorld7, and they must match the names in the interface. World 1 has no lock
// outlet, so lock[1] stays null.
void PlayMenuViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  for (int w = 1; w <= 12; ++w) {
    const std::string n = std::to_string(w);
    b.outlet("btnMundo" + n, btnMundo[w]);
    if (w >= 2) b.outlet("lock" + n, lock[w]);
    b.outlet("starsMundo" + n, starsMundo[w]);
    b.action("goWorld" + n, [this, w](View&) { goWorldNumber(w); });
    // Same call as the button's action, so opening a world from the animation's prompt passes
    // through the same lock check as a tap.
    worldActions[w] = [this, w] { goWorldNumber(w); };
  }
  b.outlet("btnMundoHoliday", btnMundoHoliday);
  b.outlet("lockHoliday", lockHoliday);
  b.outlet("starsHoliday", starsHoliday);
  b.outlet("lockUserCreatedLevels", lockUserCreatedLevels);
  b.outlet("btnUserCreatedLevelsOnTop", btnUserCreatedLevelsOnTop);
  b.outlet("lblUserCreatedLevelsOnTop", lblUserCreatedLevelsOnTop);
  b.outlet("botaoMultiplayer1", botaoMultiplayer1);
  b.outlet("botaoMultiplayer2", botaoMultiplayer2);
  b.outlet("imgWithNewOnStarsSpecialTracks", imgWithNewOnStarsSpecialTracks);
  b.outlet("scrollView", scrollView);
  b.action("goWorldHoliday", [this](View&) { goWorldHoliday(); });
  b.action("goCustomLevels", [this](View&) { goCustomLevels(); });
  b.action("goBack", [this](View&) { goBack(); });
  b.action("goMoreGames", [this](View&) { goMoreGames(); });
  b.action("showLeaderboard", [this](View&) { showLeaderboard(); });
  b.action("goMultiplayer:", [this](View&) { goMultiplayer(); });
  b.action("shop", [this](View&) { shop(); });
}

void PlayMenuViewController::viewDidLoad() {
  PickWorldViewController::viewDidLoad();
  // A subclass may already have supplied the level list in its constructor; that one is kept.
  if (!controladorMundo) {
    controladorMundo = std::make_shared<WorldViewController>();
    controladorMundo->setMenus(&menus());
  }
  if (scrollView) {
    scrollView->setContentSize(Utils::isIpad() ? platform::ui::Size{1024, 1270} : platform::ui::Size{3850, 320});
  }
  // The unused slot 0 passes through this loop too, so the formatter also receives a null label.
  for (auto& label : starsMundo) Utils::formatStarsLabelToAvengeanceFont(label.get(), 11, kStarsColor);
  Utils::formatStarsLabelToAvengeanceFont(starsHoliday.get(), 11, kStarsColor);
  // Arming an animation before the view has loaded is lost here; set the world number after
  // loading.
  doAnimationForWorld = -1;
}

void PlayMenuViewController::updateLocks() {
  // Purchases are asked about only from world 4 on; worlds 2 and 3 always pass false. World 13
  // below stands for the holiday entry.
  for (int w = 2; w <= 12; ++w) showLock(lock[w].get(), w, w >= 4 && menus().progress->worldPackBought(w));
  showLock(lockHoliday.get(), 13, false);
  showLock(lockUserCreatedLevels.get(), Records::kUserLevelsWorld, false);
}

// Refreshes everything that may have changed while another screen was in front. Views a variant's
// interface lacks are null and skipped, and missing records count as zero stars and no
// multiplayer.
void PlayMenuViewController::viewWillAppear(bool animated) {
  updateLocks();
  Records* r = records();
  for (int w = 1; w <= 12; ++w) {
    if (starsMundo[w]) starsMundo[w]->setText(std::to_string(r ? r->nEstrelasMundo(w) : 0) + "/24");
  }
  // The holiday picker is given this same level list, so the background choice is reset whenever
  // the menu comes back.
  if (controladorMundo) controladorMundo->setShouldUseHolidayBackground(false);
  // With true the user-made levels button and its label are hidden here whatever the records say.
  hideOrNotUserCreatedButton(true);
  const bool multiplayer =
      menus().modes->shouldUseMultiplayer() && r && r->isMultiplayerUnlocked();
  if (botaoMultiplayer1) botaoMultiplayer1->setHidden(!multiplayer);
  if (botaoMultiplayer2) botaoMultiplayer2->setHidden(!multiplayer);
  if (imgWithNewOnStarsSpecialTracks) imgWithNewOnStarsSpecialTracks->setHidden(!(r && r->shouldShowNewOnSpecialTracksPack()));
  PickWorldViewController::viewWillAppear(animated);
  setupGiftCardsInterface();
}

void PlayMenuViewController::viewDidAppear(bool animated) {
  PickWorldViewController::viewDidAppear(animated);
  animateWorldTransitionWithCompletion(nullptr);
  generatePendingGiftCards();
}

// Runs on each showing and again after a card is earned. The badge takes its height from the first
// multiplayer button, or 0 when that outlet is absent.
void PlayMenuViewController::setupGiftCardsInterface() {
  GiftCardBadgeView::setupOn(giftCardView, giftCardsOf(*menus().shop), *this,
                             botaoMultiplayer1 ? botaoMultiplayer1->center().y : 0);
  if (giftCardView) giftCardView->setShopScreen(menus().shopScreenCall());
}

void PlayMenuViewController::generatePendingGiftCards() {
  const std::vector<int> owned = menus().shop->ownedBikes();
  auto card = GiftCardBadgeView::generatePending(giftCardsOf(*menus().shop), owned);
  if (!card) return;
  // The badge is refreshed for the new card before the earned-card screen covers the menu.
  setupGiftCardsInterface();
  GiftCardEarnViewController::presentEarned(*this, card, menus().shopScreenCall());
}

// For a number outside 2 to 12, such as the idle -1, both outputs keep the values the caller gave
// them.
void PlayMenuViewController::getViewToMoveToAnimating(View*& button, View*& lockView) {
  if (doAnimationForWorld >= 2 && doAnimationForWorld <= 12) {
    button = btnMundo[doAnimationForWorld].get();
    lockView = lock[doAnimationForWorld].get();
  }
}

// The number indexes a 13-slot array, so it must not exceed 12. World 1 passes a null lock.
void PlayMenuViewController::goWorldNumber(int world) { goWorld(world, world >= 2 ? lock[world].get() : nullptr); }

void PlayMenuViewController::goWorldHoliday() {
  // The visible lock image decides, not the records, so updateLocks must have run first. An
  // interface without that image goes straight to the picker.
  if (lockHoliday && !lockHoliday->isHidden()) {
    Records* r = records();
    popUpMundoLocked(r ? r->nEstrelas() : 0, r ? r->needNEstrelasToUnlockMundo(13) : 0, nullptr, 13);
    return;
  }
  auto picker = std::make_shared<HolidayPickWorldViewController>();
  picker->setMenus(&menus());
  picker->controladorMundo = controladorMundo;
  presentViewController(picker, true);
}

// Unlike the holiday entry, this asks the records directly and ignores the lock image. Without
// records the entry counts as locked and the prompt gets 0 for both star counts.
void PlayMenuViewController::goCustomLevels() {
  Records* r = records();
  if (r && r->isUnlockedMundo(Records::kUserLevelsWorld)) {
    presentViewController(customLevels().shared_from_this(), true);
    return;
  }
  popUpMundoLocked(r ? r->nEstrelas() : 0, r ? r->needNEstrelasToUnlockMundo(Records::kUserLevelsWorld) : 0, nullptr,
                   Records::kUserLevelsWorld);
}

// Does not check whether user levels are unlocked; a caller that cares must do so. The screen is
// presented first and then told to load the code. It is the same kept instance that goCustomLevels
// shows.
void PlayMenuViewController::goCustomLevelsOnTopOfController(platform::ui::ViewController& top, const std::string& code) {
  CustomLevelsViewController& screen = customLevels();
  top.presentViewController(screen.shared_from_this(), true);
  screen.loadStartGameWithLevelCode(code);
}

// Builds the screen on first use and gives it its links to gifts and settings as callbacks, which
// fetch the shared instances when called rather than when built. Later calls return the same
// object, which this menu owns.
CustomLevelsViewController& PlayMenuViewController::customLevels() {
  if (!controladorCustomLevels) {
    CustomLevelsViewController::Collaborators c;
    c.freeDailyTracks = [] { return MultiplayerConfiguration::sharedMultiplayerConfiguration().freeDailyTracks(); };
    c.cachedGifts = [] {
      std::vector<UserLevelGift> gifts;
      for (const auto& g : GiftMediator::sharedInstance().gifts().getRequestCached()) {
        gifts.push_back({g->appRequestId(), g->type(), g->userLevelId().value_or(""), g->senderId(), g->senderName()});
      }
      return gifts;
    };
    c.giftUsed = [](const std::string& requestId) {
      GiftManager& gifts = GiftMediator::sharedInstance().gifts();
      // The request must be on the delete list before deleteGifts is called to work through it.
      gifts.addRequestIdToDeleteList(requestId, true);
      gifts.deleteGifts();
    };
    c.fetchPendingGifts = [] { GiftMediator::sharedInstance().gifts().receiveAllPendingGiftsWithCompletionHandler({}); };
    c.giftsChangedNotification = kGiftUpdatedCachedNotification;
    c.sendOneMoreTrackToUser = [](const std::string& user) {
      GiftMediator::sharedInstance().sendOneMoreTrackOrTryLoginToFBToSpecificUser(user);
    };
    c.sendOneTrack = [] { GiftMediator::sharedInstance().sendGeneralGiftOneMoreTrackOrTryLoginToFB(); };
    c.askForMoreTracks = [] { GiftMediator::sharedInstance().askForMoreTracksOrTryToLoginToFB(); };
    // Captures the menu and reads controladorCustomLevels only when called, because the pointer is
    // still null at this point. Capturing a shared pointer to the screen instead would make the
    // screen keep itself alive.
    c.showGiftList = [this] {
      GiftMediator::sharedInstance().showGiftListOnTopOfController(
          controladorCustomLevels, std::make_shared<AppGiftListParent>(*controladorCustomLevels));
    };
    controladorCustomLevels = std::make_shared<CustomLevelsViewController>(std::move(c));
    controladorCustomLevels->setMenus(&menus());
  }
  return *controladorCustomLevels;
}

void PlayMenuViewController::goBack() {
  dismissViewController(true);
  // The title screen is an optional raw pointer that this menu does not own; whoever sets it must
  // keep it valid or clear it.
  if (mainMenu) {
    Records* r = records();
    mainMenu->setMultiplayerVisibility(r && r->isMultiplayerUnlocked(),
                                       menus().modes->shouldUseMultiplayer());
  }
}

void PlayMenuViewController::goMoreGames() {
  // Created once and reused. A screen supplied by a subclass constructor is used as it is.
  if (!controladorMoreGames) {
    auto moreGames = std::make_shared<MoreGamesViewController>();
    moreGames->setMenus(&menus());
    controladorMoreGames = std::move(moreGames);
  }
  presentViewController(controladorMoreGames, true);
}

void PlayMenuViewController::showLeaderboard() {
  DVXAlertView::presentWarningWithTitle("Leaderboards", "Leaderboards are not available in this version.",
                                        std::nullopt, *this);
}

void PlayMenuViewController::hideOrNotUserCreatedButton(bool forceHide) {
  Records* r = records();
  // forceHide wins over the unlock state; without records the button is hidden as well.
  const bool hide = forceHide || !(r && r->isUnlockedMundo(Records::kUserLevelsWorld));
  if (btnUserCreatedLevelsOnTop) btnUserCreatedLevelsOnTop->setHidden(hide);
  if (lblUserCreatedLevelsOnTop) lblUserCreatedLevelsOnTop->setHidden(hide);
}

}  // namespace velkor
