/*
 * Builds AdMob banners against the iAd view's frame and then shows either them or the iAd view,
 * never both. The iAd view reports to the manager: a load leads to showiADBanner and a failure to
 * showGADBanners, after the screen's listener has been told. Both record the current side in
 * isShowingIAD_, which showBannersBasedOniAdState replays when the banners move to another parent.
 * mustHideBanners_ is set by hideAllBanners and never reset, and it stops both show methods.
 */
#include "config/BannersManager.hpp"

#include "common/Utils.hpp"

namespace velkor {

namespace ui = platform::ui;

namespace {

constexpr unsigned kMarginBits = ui::AutoresizingFlexibleLeftMargin | ui::AutoresizingFlexibleRightMargin |
                                 ui::AutoresizingFlexibleTopMargin | ui::AutoresizingFlexibleBottomMargin;
constexpr unsigned kSizeBits = ui::AutoresizingFlexibleWidth | ui::AutoresizingFlexibleHeight;

}  // namespace

// Lower placements line up bottom edges and upper ones top edges, so a taller banner sticks out of
// the frame. With a frame at (0, 288) of 480x32 and a 320x50 banner, kLowerCentre gives x = (480 -
// 320) / 2 = 80 and y = 288 + 32 - 50 = 270.
ui::Point BannersManager::bannerOrigin(int placement, const ui::Rect& f, ui::Size b) {
  const double x = f.origin.x, y = f.origin.y, w = f.size.width, h = f.size.height;
  switch (placement) {
    case kUpperLeft: return {x, y};
    case kLowerLeft: return {x, y + h - b.height};
    case kUpperRight: return {x + w - b.width, y};
    case kLowerRight: return {x + w - b.width, y + h - b.height};
    case kLowerCentre: return {x + (w - b.width) / 2, y + h - b.height};
    case kUpperCentre: return {x + (w - b.width) / 2, y};
    default: return {0, 0};
  }
}

ui::Size BannersManager::adMobBannerSize() {
  return Utils::isIpad() ? platform::AdMobBannerView::kLeaderboardSize : platform::AdMobBannerView::kStandardBannerSize;
}

BannersManager::BannersManager(int numberOfBanners, ui::View::Ptr bannersParentView,
                               std::shared_ptr<platform::IAdBannerView> iADBannerView, int gAdBannersRelativePosition,
                               ui::ViewController* parentViewController, const std::string& gADBannersUnitID,
                               platform::ADBannerViewDelegate* iADBannerDelegate, bool /*isLandscape*/,
                               Environment environment)
    : iadBannerView_(std::move(iADBannerView)),
      bannersParentView_(std::move(bannersParentView)),
      iAdBannerDelegate_(iADBannerDelegate),
      paidEdition_(environment.paidEdition) {
  gadRefresher_ = GADRefreshPolicy::initWithBannerManager(this, std::move(environment.refresh));
  // The placement and the autoresizing mask below are read from this view, so one is made when the
  // screen passes none.
  if (!iadBannerView_) iadBannerView_ = ui::View::make<platform::IAdBannerView>();
  iadBannerView_->setDelegate(this);

  const ui::Size size = adMobBannerSize();
  const ui::Point origin = bannerOrigin(gAdBannersRelativePosition, iadBannerView_->frame(), size);
  for (int i = 0; i < numberOfBanners; ++i) {
    auto banner = ui::View::make<platform::AdMobBannerView>(ui::Rect(origin, size));
    // The margins flex as the iAd view's do, so both keep the same anchoring when the parent
    // resizes; whether the size flexes stays the banner's own setting.
    banner->setAutoresizingMask((iadBannerView_->autoresizingMask() & kMarginBits) |
                                (banner->autoresizingMask() & kSizeBits));
    banner->setRootViewController(parentViewController);
    // In the paid edition the banners still exist and are arranged, but they get no unit id and no
    // request.
    if (!paidEdition_) {
      banner->setAdUnitID(gADBannersUnitID);
      banner->loadRequest();
    }
    gadBanners_.push_back(std::move(banner));
  }
  // Without a parent the views stay unattached until addBannersToView supplies one.
  if (bannersParentView_) {
    bannersParentView_->addSubview(iadBannerView_);
    for (const auto& banner : gadBanners_) bannersParentView_->addSubview(banner);
  }
  // The AdMob side is the starting state, until the iAd view reports a load.
  showGADBanners();
}

// There is no listener to forward to here, and both the view and the refresher can be null, hence
// the null checks in the other methods.
BannersManager::BannersManager(std::shared_ptr<platform::IAdBannerView> iadBannerView)
    : iadBannerView_(std::move(iadBannerView)) {
  if (iadBannerView_) iadBannerView_->setDelegate(this);
}

BannersManager::~BannersManager() {
  // The refresher holds a raw pointer to this manager and is itself shared, so it is cleared
  // before the manager goes.
  if (gadRefresher_) gadRefresher_->clear();
  // Another object may have become the delegate since; only this manager's own registration is
  // withdrawn.
  if (iadBannerView_ && iadBannerView_->delegate() == this) iadBannerView_->setDelegate(nullptr);
  for (const auto& banner : gadBanners_) banner->removeFromSuperview();
}

// A null view only forgets the parent: the banners stay attached where they were, but are no
// longer reordered.
void BannersManager::addBannersToView(const ui::View::Ptr& view) {
  bannersParentView_ = view;
  if (view) {
    if (iadBannerView_) view->addSubview(iadBannerView_);
    for (const auto& banner : gadBanners_) view->addSubview(banner);
  }
  showBannersBasedOniAdState();
}

void BannersManager::showBannersBasedOniAdState() {
  if (isShowingIAD_) {
    showiADBanner();
  } else {
    showGADBanners();
  }
}

void BannersManager::resumeShowingBanners() { showBannersBasedOniAdState(); }

void BannersManager::centreBanner(platform::AdMobBannerView& banner) const {
  banner.setCenter({Utils::getScreenHeight() / 2, banner.center().y});
}

void BannersManager::showiADBanner() {
  // Returning before isShowingIAD_ changes keeps the last state frozen once everything is hidden.
  if (mustHideBanners_) return;
  isShowingIAD_ = true;
  if (iadBannerView_) iadBannerView_->setHidden(false);
  for (const auto& banner : gadBanners_) {
    banner->setHidden(true);
    // Reordering relative to the iAd view only makes sense among children of the same parent, so
    // banners attached elsewhere keep their place.
    if (bannersParentView_ && iadBannerView_ && banner->superview() == bannersParentView_.get()) {
      bannersParentView_->insertSubviewBelow(banner, iadBannerView_.get());
    }
    centreBanner(*banner);
  }
}

void BannersManager::showGADBanners() {
  if (mustHideBanners_) return;
  isShowingIAD_ = false;
  if (iadBannerView_) iadBannerView_->setHidden(true);
  for (const auto& banner : gadBanners_) {
    banner->setHidden(false);
    if (bannersParentView_ && iadBannerView_ && banner->superview() == bannersParentView_.get()) {
      bannersParentView_->insertSubviewAbove(banner, iadBannerView_.get());
    }
    centreBanner(*banner);
  }
}

void BannersManager::updateAdMobId(const std::string& adMobId) {
  if (paidEdition_) return;
  for (const auto& banner : gadBanners_) {
    // A banner that already has this id keeps its current ad instead of spending a new request.
    if (banner->adUnitID() == adMobId) continue;
    banner->setAdUnitID(adMobId);
    banner->loadRequest();
  }
}

void BannersManager::refreshAdMobBanners() {
  if (paidEdition_) return;
  for (const auto& banner : gadBanners_) banner->loadRequest();
}

void BannersManager::hideAllBanners() {
  mustHideBanners_ = true;
  if (iadBannerView_) iadBannerView_->setHidden(true);
  for (const auto& banner : gadBanners_) banner->setHidden(true);
}

void BannersManager::bannerViewDidLoadAd(platform::IAdBannerView* banner) {
  // The listener hears of the load even when the banners are hidden for good, and before the
  // switch, so a hideAllBanners call made from it already takes effect here.
  if (iAdBannerDelegate_) iAdBannerDelegate_->bannerViewDidLoadAd(banner);
  showiADBanner();
}

void BannersManager::bannerView(platform::IAdBannerView* banner, const std::string& didFailToReceiveAdWithError) {
  if (iAdBannerDelegate_) iAdBannerDelegate_->bannerView(banner, didFailToReceiveAdWithError);
  showGADBanners();
}

bool BannersManager::bannerViewActionShouldBegin(platform::IAdBannerView* banner, bool willLeaveApplication) {
  // The listener is told of the tap, but its answer is not used.
  if (iAdBannerDelegate_) iAdBannerDelegate_->bannerViewActionShouldBegin(banner, willLeaveApplication);
  return true;
}

}  // namespace velkor
