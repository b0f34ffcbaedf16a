/*
 * Manages the banners of one screen location and leaves at most one of them visible. Adding a
 * banner or receiving a load result calls sortBanners(), which queues chooseBanner() on the main
 * queue; that walks the provider list in order and shows the first loaded banner. Settings are
 * read afresh through AdsBannerSettings::current() for each decision. Observers and queued work
 * hold only weak references, so the controller must be owned by a shared_ptr, as
 * initWithLocation() arranges.
 */
#include "config/BannerController.hpp"

#include <algorithm>
#include <cstdio>

#include "config/OrbPromoBannerView.hpp"
#include "config/OrbPromoViewController.hpp"
#include "platform/ads/Campaign.hpp"

#include "platform/ads/AdsController.hpp"

namespace velkor {

namespace {

// The loaded state is asked of the concrete banner class. A view of another class counts as not
// loaded and so is never chosen.
bool isLoaded(platform::ui::View& banner) {
  if (auto* iad = dynamic_cast<platform::IAdBannerView*>(&banner)) return iad->isBannerLoaded();
  if (auto* admob = dynamic_cast<platform::AdMobBannerView*>(&banner)) return admob->isBannerLoaded();
  if (auto* mopub = dynamic_cast<platform::MoPubBannerView*>(&banner)) return mopub->isBannerLoaded();
  if (auto* promo = dynamic_cast<OrbPromoBannerView*>(&banner)) return promo->isBannerLoaded();
  return false;
}

}  // namespace

// observe() has to run after construction: weak_from_this() is still empty inside the constructor,
// and observers registered there would never reach the controller.
std::shared_ptr<BannerController> BannerController::initWithLocation(const std::string& location,
                                                                     platform::ui::ViewController* viewController,
                                                                     const AdsBannerSettings& settings) {
  auto controller = std::make_shared<BannerController>(location, viewController, settings);
  controller->observe();
  return controller;
}

AdsBannerSettings AdsBannerSettings::of(const AdsController& controller) {
  AdsBannerSettings s;
  s.controller = &controller;
  return s;
}

// With an ads controller its present values override the copied ones, while the notification
// center and queue are kept. A missing provider list becomes an empty one, which makes
// chooseBanner() hide everything. Without a controller the stored values are used as they are.
AdsBannerSettings AdsBannerSettings::current() const {
  if (!controller) return *this;
  AdsBannerSettings s = *this;
  s.isBannerEnabled = controller->isBannerEnabled();
  s.isFirstSession = controller->isFirstSession();
  s.isBannerEnabledOnFirstSession = controller->isBannerEnabledOnFirstSession();
  s.userDidPurchase = controller->userDidPurchase();
  s.bannerProviders = controller->bannerProviders().value_or(std::vector<std::string>{});
  s.adMobBannerBoost = controller->adMobBannerBoost();
  s.adMobUnitID = controller->adMobUnitID().value_or("");
  s.mpAdUnitId = controller->mpAdUnitId().value_or("");
  return s;
}

BannerController::BannerController(const std::string& location, platform::ui::ViewController* viewController,
                                   const AdsBannerSettings& settings)
    : viewController_(viewController),
      moPubBannerDelegate_(std::make_unique<AdsControllerMPBannerDelegate>(*this, viewController)),
      name_(location),
      settings_(settings) {}

// The banners are shared and may outlive this object, so delegates pointing to it are cleared. A
// delegate that someone else set is left in place.
BannerController::~BannerController() {
  center().removeObserver(this);
  for (const auto& banner : adMobBanners_) {
    if (banner->delegate() == this) banner->setDelegate(nullptr);
  }
  if (iAdsBanner_ && iAdsBanner_->delegate() == this) iAdsBanner_->setDelegate(nullptr);
  if (moPubBanner_ && moPubBanner_->delegate() == moPubBannerDelegate_.get()) moPubBanner_->setDelegate(nullptr);
}

platform::NotificationCenter& BannerController::center() const {
  return settings_.center ? *settings_.center : platform::NotificationCenter::defaultCenter();
}

// All observers are registered under this, which lets the destructor remove them with one call.
// The callbacks lock a weak pointer, so registration does not keep the controller alive.
void BannerController::observe() {
  // Posted by the ads controller; until it exists, any sender counts.
  std::weak_ptr<BannerController> weak = weak_from_this();
  const void* ads = nullptr;
  center().addObserver(this, kBannerEnabledChanged, ads, [weak](const platform::Notification&) {
    if (auto self = weak.lock()) self->sortBanners();
  });
  center().addObserver(this, kAdMobBannerCountChanged, ads, [weak](const platform::Notification&) {
    if (auto self = weak.lock()) self->boostAdMobBanners();
  });
  center().addObserver(this, kAllCampaignsLoaded, nullptr, [weak](const platform::Notification& n) {
    if (auto self = weak.lock()) self->campaignsLoaded(n);
  });
  center().addObserver(this, kAdMobUnitIdChanged, ads, [weak](const platform::Notification&) {
    if (auto self = weak.lock()) {
      self->onMainQueue([](BannerController& c) {
        for (const auto& banner : c.adMobBanners_) c.updateAdMobUnitId(*banner);
      });
    }
  });
}

// The work is dropped if the controller is gone when its turn comes; otherwise the locked pointer
// keeps it alive until the work ends. The work sees the state at that time, not at the time of the
// call.
void BannerController::onMainQueue(std::function<void(BannerController&)> work) {
  platform::DispatchQueue& queue = settings_.mainQueue ? *settings_.mainQueue : platform::DispatchQueue::main();
  std::weak_ptr<BannerController> weak = weak_from_this();
  queue.async([weak, work = std::move(work)] {
    if (auto self = weak.lock()) work(*self);
  });
}

void BannerController::addBanner(const std::shared_ptr<platform::AdMobBannerView>& banner) {
  if (banner) {
    provider_ = "admob";
    adMobBanners_.push_back(banner);
    banner->setRootViewController(viewController_);
    // A delegate set beforehand is kept; load results then go to it rather than to this
    // controller.
    if (!banner->delegate()) banner->setDelegate(this);
    updateAdMobUnitId(*banner);
    // The banner must already be in the list, because the boost clones the first entry and counts
    // the list's size.
    boostAdMobBanners();
  }
  sortBanners();
}

void BannerController::addBanner(const std::shared_ptr<platform::IAdBannerView>& banner) {
  if (banner) {
    iAdsBanner_ = banner;
    banner->setDelegate(this);
  }
  sortBanners();
}

void BannerController::addBanner(const std::shared_ptr<platform::MoPubBannerView>& banner) {
  if (banner) {
    provider_ = "mopub";
    moPubBanner_ = banner;
    // The ad unit and delegate are set before loadAd(), so that the request uses that unit and its
    // result reaches the delegate.
    banner->setAdUnitId(settings_.current().mpAdUnitId);
    banner->setDelegate(moPubBannerDelegate_.get());
    banner->loadAd();
  }
  sortBanners();
}

void BannerController::addBanner(const std::shared_ptr<OrbPromoBannerView>& banner) {
  if (banner) {
    provider_ = "orbpromo";
    orbPromoBanner_ = banner;
  }
  sortBanners();
}

// Picks the typed overload by the view's actual class. Null or any other view matches no cast, is
// not kept and only causes a new choice.
void BannerController::addBanner(const std::shared_ptr<platform::ui::View>& banner) {
  if (auto admob = std::dynamic_pointer_cast<platform::AdMobBannerView>(banner)) return addBanner(admob);
  if (auto iad = std::dynamic_pointer_cast<platform::IAdBannerView>(banner)) return addBanner(iad);
  if (auto mopub = std::dynamic_pointer_cast<platform::MoPubBannerView>(banner)) return addBanner(mopub);
  if (auto promo = std::dynamic_pointer_cast<OrbPromoBannerView>(banner)) return addBanner(promo);
  sortBanners();
}

void BannerController::campaignsLoaded(const platform::Notification& notification) {
  const auto* campaign = notification.info<std::shared_ptr<Campaign>>("campaign");
  // A notification without a campaign leaves the promo banner's current one in place.
  if (orbPromoBanner_ && campaign) {
    orbPromoBanner_->setupCampaign(*campaign);
    orbPromoBanner_->setupButtons();
  }
  sortBanners();
  std::fprintf(stderr, "campanha atualizada\n");
}

void BannerController::updateAdMobUnitId(platform::AdMobBannerView& banner) {
  banner.setAdUnitID(settings_.current().adMobUnitID);
  banner.loadRequest();
}

// A purchase or disabled banners always rule them out. In the first session
// isBannerEnabledOnFirstSession must be set as well.
bool BannerController::shouldShowBanners() const {
  const AdsBannerSettings s = settings_.current();
  return s.isBannerEnabled && !(s.isFirstSession && !s.isBannerEnabledOnFirstSession) && !s.userDidPurchase;
}

// Returns null for "admob", which chooseBanner() handles itself because there can be several such
// banners, and for unknown names, which are skipped.
platform::ui::View* BannerController::bannerForProvider(const std::string& key) const {
  if (key == "iads") return iAdsBanner_.get();
  if (key == "orbpromo") return orbPromoBanner_.get();
  if (key == "mopub") return moPubBanner_.get();
  return nullptr;
}

// Hides everything first and then reveals the winner, so one banner at most stays visible; null
// leaves them all hidden.
void BannerController::hideAllBut(platform::ui::View* banner) {
  for (const auto& b : adMobBanners_) b->setHidden(true);
  if (iAdsBanner_) iAdsBanner_->setHidden(true);
  if (orbPromoBanner_) orbPromoBanner_->setHidden(true);
  if (moPubBanner_) moPubBanner_->setHidden(true);
  if (banner) banner->setHidden(false);
}

void BannerController::sortBanners() {
  onMainQueue([](BannerController& c) { c.chooseBanner(); });
}

// Example: with providers "mopub", "admob", "iads", an unloaded MoPub banner and two AdMob banners
// of which only the second is loaded, that second one wins, provider_ becomes "admob" and iAd is
// not asked. If nothing is loaded, all are hidden and provider_ keeps its value.
void BannerController::chooseBanner() {
  boostAdMobBanners();
  if (!shouldShowBanners()) {
    hideAllBut(nullptr);
    return;
  }
  boostAdMobBanners();
  platform::ui::View* winner = nullptr;
  for (const std::string& key : settings_.current().bannerProviders) {
    if (key == "admob") {
      auto loaded = std::find_if(adMobBanners_.begin(), adMobBanners_.end(),
                                 [](const auto& b) { return b->isBannerLoaded(); });
      if (loaded != adMobBanners_.end()) winner = loaded->get();
    } else if (platform::ui::View* banner = bannerForProvider(key); banner && isLoaded(*banner)) {
      winner = banner;
    }
    if (winner) {
      provider_ = key;
      break;
    }
  }
  hideAllBut(winner);
}

// Brings the number of AdMob banners to the boost setting: one banner and a boost of 3 lead to two
// clones. With no banner there is nothing to clone, so the list stays empty.
void BannerController::boostAdMobBanners() {
  const std::size_t n = adMobBanners_.size();
  // The floor of 1 also keeps a negative setting from becoming a huge unsigned number in the cast.
  const std::size_t boost = static_cast<std::size_t>(std::max(1, settings_.current().adMobBannerBoost));
  if (n == 0 || n == boost) return;
  onMainQueue([](BannerController& c) {
    // Computed again because the setting and the list can change before the queued work runs; a
    // second queued call then finds nothing to do.
    const std::size_t wanted = static_cast<std::size_t>(std::max(1, c.settings_.current().adMobBannerBoost));
    while (!c.adMobBanners_.empty() && c.adMobBanners_.size() < wanted) c.cloneAdMobBanner(*c.adMobBanners_.front());
    // Drops from the front: of three banners with a wanted count of 1, the first two go and the
    // last added stays. The local pointer keeps each banner alive while it is detached.
    while (c.adMobBanners_.size() > wanted) {
      auto first = c.adMobBanners_.front();
      if (first->delegate() == &c) first->setDelegate(nullptr);
      first->removeFromSuperview();
      c.adMobBanners_.erase(c.adMobBanners_.begin());
    }
  });
}

// The clone takes the source's frame and parent view, and requests its own ad. If the source has
// no parent, the clone is kept in the list without being on screen.
void BannerController::cloneAdMobBanner(const platform::AdMobBannerView& source) {
  auto clone = platform::ui::View::make<platform::AdMobBannerView>(source.frame());
  if (source.superview()) source.superview()->addSubview(clone);
  clone->setRootViewController(viewController_);
  clone->setDelegate(this);
  // Appending is what ends the cloning loop in boostAdMobBanners(), which checks the list's size.
  adMobBanners_.push_back(clone);
  updateAdMobUnitId(*clone);
}

void BannerController::bannerDidLoad(platform::ui::View*) { sortBanners(); }

void BannerController::bannerLoadFail(platform::ui::View* banner) {
  // Hidden at once, since the new choice runs only later on the main queue.
  if (banner) banner->setHidden(true);
  sortBanners();
}

void BannerController::adViewDidReceiveAd(platform::AdMobBannerView* view) {
  // The flag is set before the new choice is requested, because chooseBanner() reads it to find a
  // loaded banner.
  view->setIsBannerLoaded(true);
  bannerDidLoad(view);
}

void BannerController::adView(platform::AdMobBannerView* view, const std::string&) {
  view->setIsBannerLoaded(false);
  bannerLoadFail(view);
}

void BannerController::adViewWillLeaveApplication(platform::AdMobBannerView*) {
  center().post(kAdMobBannerClicked, this);
}

// No flag is set here, unlike for AdMob and MoPub; isLoaded() asks the iAd view for its state.
void BannerController::bannerViewDidLoadAd(platform::IAdBannerView* banner) { bannerDidLoad(banner); }

void BannerController::bannerView(platform::IAdBannerView* banner, const std::string&) { bannerLoadFail(banner); }

bool BannerController::bannerViewActionShouldBegin(platform::IAdBannerView*, bool willLeaveApplication) {
  if (!willLeaveApplication) center().post(kIAdBannerClicked, this);
  return true;
}

// Passes MoPub's results on to the controller, which owns this delegate and clears it from the
// banner on destruction.
void AdsControllerMPBannerDelegate::adViewDidLoadAd(platform::MoPubBannerView* view) {
  view->setIsBannerLoaded(true);
  owner_.bannerDidLoad(view);
}

void AdsControllerMPBannerDelegate::adViewDidFailToLoadAd(platform::MoPubBannerView* view) {
  view->setIsBannerLoaded(false);
  owner_.bannerLoadFail(view);
}

void AdsControllerMPBannerDelegate::willPresentModalViewForAd(platform::MoPubBannerView*) {
  // The sender is this delegate, whereas AdMob and iAd clicks are posted with the controller as
  // sender.
  owner_.center().post(kMoPubBannerClicked, this);
}

}  // namespace velkor
