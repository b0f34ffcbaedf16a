/*
 * Shows one world's eight levels and drives the race started from them. Each appearance rebuilds
 * stars, locks, banner and gift-card badge from the current records, and the locks' visibility is
 * then what `goFase` goes by. A tap presents the race screen and starts the race; the race's
 * callbacks return here to end it and reload, advance or close. `setMundo` has to come before the
 * screen appears, since the labels and stars are read for that world.
 */
#include "shell/WorldViewController.hpp"

#include <string>

#include "platform/ui/Image.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "progress/Records.hpp"
#include "screenbase/LinksManager.hpp"
#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "shop/GiftCardBadgeView.hpp"
#include "shop/GiftCardEarnViewController.hpp"
#include "shop/GiftCardShelf.hpp"
#include "shop/GiftCardStorage.hpp"

namespace velkor {

using platform::ui::View;

void WorldViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  for (int level = 1; level <= 8; ++level) {
    // Interface names count from 1 and the arrays from 0: level 3 binds "estrela3A" to "estrela3C"
    // into `starViews[2]` and "lock3" into `locks[2]`.
    const std::string n = std::to_string(level);
    b.outlet("estrela" + n + "A", starViews[level - 1][0]);
    b.outlet("estrela" + n + "B", starViews[level - 1][1]);
    b.outlet("estrela" + n + "C", starViews[level - 1][2]);
    // Level 1 has no lock outlet, so `locks[0]` is not bound and the level is always open.
    if (level >= 2) b.outlet("lock" + n, locks[level - 1]);
    b.action("goFase" + n, [this, level](View&) { goFase(level); });
  }
  b.outlet("imgBackground", imgBackground);
  b.outlet("lblWorldName", lblWorldName);
  b.outlet("lblStarsCount", lblStarsCount);
  b.outlet("btnBack", btnBack);
  b.outlet("helpView", helpView);
  b.outlet("basicHelpImageView", basicHelpImageView);
  b.outlet("banner", banner);
  b.action("goBack", [this](View&) { goBack(); });
  b.action("showLeaderboard", [](View&) {});
  b.action("goFase1FromHelp", [this](View&) { goFase1FromHelp(); });
}

WorldViewController::~WorldViewController() = default;

// Removing the overlay from its parent does not destroy it, because `helpView` shares ownership;
// `mostraHelp` can add it again later.
void WorldViewController::viewDidLoad() {
  // The overlay is laid out with the list but shown over the race screen.
  if (helpView) helpView->removeFromSuperview();
  BaseViewController::viewDidLoad();
  createBanners();
  shouldUseHolidayBackground_ = false;
  Utils::formatKeepingAttributesToAvengeanceFont(lblWorldName.get());
  Utils::formatKeepingAttributesToAvengeanceFont(lblStarsCount.get());
}

void WorldViewController::hasToResizeViewsToFourInchDisplay() {
  Utils::resizeAndCenterView(helpView.get());
  if (basicHelpImageView) basicHelpImageView->setImage(platform::ui::Image::named("help-568h"));
}

void WorldViewController::viewWillAppear(bool animated) {
  // Needed again although `viewDidLoad` did it, because `destroyBanners` may have released the
  // manager since; with a manager in place the call does nothing.
  createBanners();
  if (bannersManager_) bannersManager_->updateAdMobId(menus().banners->adMobId());
  // The records can be null; the list then shows no stars, every bound lock from level 2 up, and
  // "0/24".
  Records* r = menus().progress->records();
  for (int level = 1; level <= 8; ++level) {
    const int stars = r ? r->nEstrelasFase(level, mundo_) : 0;
    // Star `i` shows from `i + 1` stars on: with 2 stars the first two are visible and the third
    // is hidden.
    for (int i = 0; i < 3; ++i) {
      if (starViews[level - 1][i]) starViews[level - 1][i]->setHidden(stars < i + 1);
    }
    if (level >= 2 && locks[level - 1]) locks[level - 1]->setHidden(r && r->isUnlockedFase(level, mundo_));
  }
  if (bannersManager_ && (menus().paidEdition || menus().banners->noAdsBought())) bannersManager_->hideAllBanners();
  if (imgBackground) {
    imgBackground->setImage(
        platform::ui::Image::named(shouldUseHolidayBackground_ ? "fundo_4thjuly" : "vk_stageselect_fundo"));
  }
  if (lblWorldName) lblWorldName->setText(Utils::getWorldName(mundo_));
  // 24 is eight levels with three stars each.
  if (lblStarsCount) lblStarsCount->setText(std::to_string(r ? r->nEstrelasMundo(mundo_) : 0) + "/24");
  BaseViewController::viewWillAppear(animated);
  setupGiftCardsInterface();
  // Lets a level be opened again; `carregaFasePresentingController` refuses taps from the moment
  // it starts a level until the list next appears.
  faseIsLoading_ = false;
}

void WorldViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  // The flag is cleared before the dismissal so that a later appearance of this same instance
  // stays open. Pending gift cards are left alone on this path, because the earned-card screen
  // would be presented over a list that is closing.
  if (justUnlockedNextWorld_) {
    justUnlockedNextWorld_ = false;
    dismissViewController(true);
  } else {
    generatePendingGiftCards();
  }
}

void WorldViewController::goFase(int level) {
  if (level < 1 || level > 8) return;
  // The view itself is the lock's state, refreshed in `viewWillAppear`. A lock that is not bound
  // counts as open.
  if (level >= 2 && locks[level - 1] && !locks[level - 1]->isHidden()) return;
  carregaFasePresentingController(level);
  // Comes after the race screen was fetched, because the help is laid over `race_`.
  if (level == 1 && mundo_ == 1) mostraHelp();
}

void WorldViewController::mostraHelp() {
  // Counts requests and not displays, so it rises even when there is no overlay or race screen to
  // show.
  ++helpRequests_;
  if (!helpView || !race_) return;
  // A race screen of this type takes the overlay together with a close handler; any other screen
  // just gets it as a subview. The handler holds the view weakly, so it does not prolong its life.
  if (auto* screen = dynamic_cast<GameViewController*>(race_.get())) {
    // Esc closes the help as its own button does.
    screen->coverWithOverlay(helpView, [help = std::weak_ptr<platform::ui::View>(helpView)] {
      if (const auto view = help.lock()) view->removeFromSuperview();
    });
  } else {
    race_->viewPointer()->addSubview(helpView);
  }
}

void WorldViewController::goFase1FromHelp() {
  if (helpView) helpView->removeFromSuperview();
}

void WorldViewController::createBanners() {
  // Safe to repeat: an existing manager is kept.
  if (!bannersManager_) bannersManager_ = makeMenuBanner(banner);
}

void WorldViewController::destroyBanners() {
  // The holder is emptied first, while the manager that filled it still exists.
  emptyBannerHolder(banner);
  bannersManager_.reset();
}

bool WorldViewController::bannerViewActionShouldBegin(platform::IAdBannerView*, bool) {
  menus().progress->saveRecords();
  // True lets the banner's action go ahead once the records are saved.
  return true;
}

void WorldViewController::setupGiftCardsInterface() {
  // The badge is lined up with the back button's vertical centre, or with 0 when that button is
  // not bound.
  GiftCardBadgeView::setupOn(giftCardView, giftCardsOf(*menus().shop), *this, btnBack ? btnBack->center().y : 0);
  if (giftCardView) giftCardView->setShopScreen(menus().shopScreenCall());
}

void WorldViewController::generatePendingGiftCards() {
  const std::vector<int> owned = menus().shop->ownedBikes();
  auto card = GiftCardBadgeView::generatePending(giftCardsOf(*menus().shop), owned);
  if (!card) return;
  // The badge is set up again before the card is presented, so that it takes the newly generated
  // card into account.
  setupGiftCardsInterface();
  GiftCardEarnViewController::presentEarned(*this, card, menus().shopScreenCall());
}

void WorldViewController::carregaFasePresentingController(int level) {
  // Guards against a double tap presenting the race twice. `retry` and `next` call `carregaFase`
  // directly and so are not stopped by the flag, which stays set during the race.
  if (faseIsLoading_) return;
  race_ = menus().race->raceScreen();
  if (race_) {
    presentViewController(race_, true);
  } else {
    DVXAlertView::presentWarningWithTitle("Race not available", "Races cannot be played in this version.",
                                          std::nullopt, *this);
  }
  carregaFase(level);
  faseIsLoading_ = true;
}

void WorldViewController::carregaFase(int level) {
  fase_ = level;
  carregaFase();
}

// Uses `fase_` and `mundo_` as they stand, so the overload with a level stores it first. `retry`,
// `next` and the first tap all end up here.
void WorldViewController::carregaFase() {
  // A menu shown with no race made yet (a menu on its own) has no race to tell.
  if (GameLogic::hasSession()) GameLogic::setControladorMundo(this);
  // The race façade picks the stored level data of the special packs from the world number.
  menus().race->startRace(fase_, mundo_);
  // Set at each load, so the race's retry, menu and next reach this list and not another screen.
  menus().race->setRaceTarget(this);
}

void WorldViewController::retry() {
  // The running race is ended before the same level is started again; `menu` and `next` also end
  // it first.
  menus().race->endRace();
  carregaFase(fase_);
}

void WorldViewController::menu() {
  menus().race->endRace();
  dismissRace();
}

void WorldViewController::next() {
  menus().race->endRace();
  // Level 8 is the last: 7 goes on to 8, while 8 closes the race and returns to the list.
  if (fase_ > 7) {
    dismissRace();
  } else {
    carregaFase(fase_ + 1);
  }
}

void WorldViewController::dismissRace() {
  // Without a presented screen the dismissal would act on this list itself, which is what `goBack`
  // uses it for.
  if (presentedViewController()) dismissViewController(true);
}

void WorldViewController::goBack() { dismissViewController(true); }

void WorldViewController::noAds() {
  // The button handlers capture the collaborators and not this screen, so they do not depend on
  // the list still existing when a button is pressed; the collaborators must outlive the alert.
  const MenuCollaborators* s = &menus();
  DVXAlertView::presentAlertWithTitle(
      "Get rid of ads for $0.99", "Do you want to check the unlocked-levels ad-free version of this game on the app store?",
      {DVXAction::actionWithTitle("App Store",
                                  [s] {
                                    s->links->openURL(LinksManager::getStoreLinkForAppId(LinksManager::appStoreId(true)));
                                    s->analytics->send("No Ads - clicou <App Store> ");
                                  })},
      DVXAction::actionWithTitle("No, thanks", [s] { s->analytics->send("No Ads - clicou <No, thanks> "); }), *this);
  s->analytics->send("No Ads - popUp");
}

}  // namespace velkor
