/*
 * Creates one banner view per ad kind and hands each to the BannerController of its location. The
 * controllers live in a dictionary attached to the view controller, which BannerControllerRegistry
 * creates on first access. The container only adds the views as subviews and registers them; which
 * one is visible is decided by the BannerController.
 */
#include "config/BannerContainerView.hpp"

#include "config/OrbPromoBannerView.hpp"
#include "config/OrbPromoController.hpp"

namespace velkor {

namespace ui = platform::ui;

namespace {

// The key the dictionary is attached to each view controller under.
const int kDictionaryKey = 0;

}  // namespace

// The address of kDictionaryKey identifies the attachment, not its value. The cast is unchecked,
// so nothing but a Dictionary may be attached under that key.
BannerControllerRegistry::Dictionary& BannerControllerRegistry::bannerControllersDict(ui::ViewController& viewController) {
  auto dictionary = std::static_pointer_cast<Dictionary>(viewController.associatedObject(&kDictionaryKey));
  if (!dictionary) {
    dictionary = std::make_shared<Dictionary>();
    viewController.setAssociatedObject(&kDictionaryKey, dictionary);
  }
  return *dictionary;
}

// Replaces the whole dictionary; controllers held only by the old one are destroyed.
void BannerControllerRegistry::setBannerControllersDict(ui::ViewController& viewController, Dictionary dictionary) {
  bannerControllersDict(viewController) = std::move(dictionary);
}

BannerController* BannerControllerRegistry::bannerControllerForLocation(ui::ViewController& viewController,
                                                                        const std::string& location) {
  auto& dictionary = bannerControllersDict(viewController);
  const auto found = dictionary.find(location);
  return found == dictionary.end() ? nullptr : found->second.get();
}

// Replaces a controller already registered for the location, so addBanner() looks for one first.
// The returned reference is valid while the dictionary, or another owner, keeps the controller.
BannerController& BannerControllerRegistry::addBannerLocation(ui::ViewController& viewController, const std::string& location,
                                                              const AdsBannerSettings& settings) {
  auto controller = BannerController::initWithLocation(location, &viewController, settings);
  bannerControllersDict(viewController)[location] = controller;
  return *controller;
}

void BannerControllerRegistry::addBanner(ui::ViewController& viewController, const std::shared_ptr<ui::View>& banner,
                                         const std::string& location, const AdsBannerSettings& settings) {
  BannerController* controller = bannerControllerForLocation(viewController, location);
  if (!controller) controller = &addBannerLocation(viewController, location, settings);
  controller->addBanner(banner);
}

// weak_from_this() is empty for a view controller that no shared_ptr owns. The raw pointer is used
// in that case, and such a view controller must outlive the calls to place().
BannerContainerView::BannerContainerView(const ui::Rect& frame, ui::ViewController* viewController, std::string location,
                                         Services services)
    : View(frame), rawViewController_(viewController), location_(std::move(location)), services_(std::move(services)) {
  if (viewController) viewController_ = viewController->weak_from_this();
  viewControllerIsShared_ = !viewController_.expired();
  setupAllBanners();
}

// Without a view controller or settings the banner is still added as a subview, but no
// BannerController manages it.
void BannerContainerView::place(const std::shared_ptr<ui::View>& banner) {
  addSubview(banner);
  // The container does not keep its view controller alive (a weak reference where there is one).
  ui::ViewController* controller = viewControllerIsShared_ ? viewController_.lock().get() : rawViewController_;
  if (controller && services_.settings) BannerControllerRegistry::addBanner(*controller, banner, location_, *services_.settings);
}

// Each kind is made only while its member is empty, so a repeated call adds just what is missing
// and registers nothing twice.
void BannerContainerView::setupAllBanners() {
  const ui::Rect b = bounds();
  if (!orbPromoBanner_ && services_.promo) {
    orbPromoBanner_ = services_.promo->bannerViewWithSize(b.size, b.origin, location_);
    place(orbPromoBanner_);
  }
  if (!gBannerView1_) {
    if (services_.isPad && services_.isPad()) {
      // With bounds starting at (0, 0) the leaderboard's frame starts at (20, -24), above the
      // container's top edge.
      gBannerView1_ = View::make<platform::AdMobBannerView>(ui::Rect(b.origin.x + kTabletLeaderboardOffset.x,
                                                                     b.origin.y + kTabletLeaderboardOffset.y,
                                                                     platform::AdMobBannerView::kLeaderboardSize.width,
                                                                     platform::AdMobBannerView::kLeaderboardSize.height));
    } else {
      gBannerView1_ = View::make<platform::AdMobBannerView>(ui::Rect({b.origin.x, b.origin.y}, platform::AdMobBannerView::kStandardBannerSize));
    }
    place(gBannerView1_);
  }
  if (!iAdBannerView_) {
    iAdBannerView_ = View::make<platform::IAdBannerView>(b);
    place(iAdBannerView_);
  }
  if (!mpBannerView_) {
    // The ad unit is set when the banner reaches its BannerController, which also starts the
    // loading.
    mpBannerView_ = View::make<platform::MoPubBannerView>(std::string(), b.size);
    mpBannerView_->setFrame(b);
    place(mpBannerView_);
  }
}

}  // namespace velkor
