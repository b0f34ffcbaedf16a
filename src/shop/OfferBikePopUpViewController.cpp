/*
 * Runs a bike purchase from a popup and reports its steps to analytics. Appearing builds a hidden
 * overlay; confirming shows it, registers the popup as the shop's listener and starts the
 * purchase. The shop's answer comes back through the two transaction handlers: a failure hides the
 * overlay again, and a completion goes through the same closing path as a cancel.
 */
#include "shop/OfferBikePopUpViewController.hpp"

#include <cctype>

#include "config/VelkorAnalytics.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "common/Utils.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

using platform::ui::View;

namespace {
std::string upper(std::string text) {
  // std::toupper is undefined for negative values other than EOF, hence the step through unsigned
  // char. It works byte by byte, so it is no Unicode conversion.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}
}  // namespace

OfferBikePopUpViewController::OfferBikePopUpViewController()
    : MultiPurposePopUpViewController("OfferBikePopUpViewController") {
  registerShopInterfaceClasses();
}

OfferBikePopUpViewController::OfferBikePopUpViewController(const std::string& title, std::string message_,
                                                           std::string image_, std::string productId,
                                                           const std::string& buttonTitle_,
                                                           std::shared_ptr<VelkorAnalytics> analytics,
                                                           std::function<void()> success_,
                                                           std::function<void()> failure_, ShopViewController* shop)
    : MultiPurposePopUpViewController("OfferBikePopUpViewController"),
      productId_(std::move(productId)),
      analytics_(std::move(analytics)),
      shop_(shop) {
  registerShopInterfaceClasses();
  // As the popup base keeps them: title and button title upper-cased.
  setTitle(upper(title));
  buttonTitle = upper(buttonTitle_);
  message = std::move(message_);
  image = std::move(image_);
  success = std::move(success_);
  failure = std::move(failure_);
}

// The analytics given to the constructor win over the shop's; the result is null when there is
// neither, so callers test it.
VelkorAnalytics* OfferBikePopUpViewController::analytics() const {
  if (analytics_) return analytics_.get();
  return shop_ ? shop_->analytics().get() : nullptr;
}

void OfferBikePopUpViewController::viewDidAppear(bool animated) {
  // The overlay is made once, so a second appearance neither stacks another nor loses the first.
  // It is added to the root view after the popup's own content, to lie above it.
  if (!viewPurchase_) {
    viewPurchase_ = View::make();
    viewPurchase_->setFrame({0, 0, Utils::getScreenHeight(), Utils::getScreenWidth()});
    viewPurchase_->setBackgroundColor(platform::ui::Color::black());
    viewPurchase_->setAlpha(0.5);
    viewPurchase_->setHidden(true);
    auto spinner = View::make<platform::ui::ActivityIndicatorView>();
    spinner->setCenter(viewPopup ? viewPopup->center() : view().center());
    spinner->startAnimating();
    viewPurchase_->addSubview(spinner);
    view().addSubview(viewPurchase_);
  }
  MultiPurposePopUpViewController::viewDidAppear(animated);
  if (auto* a = analytics()) a->unlockBikeOfferPresented(productId_);
}

void OfferBikePopUpViewController::confirm() {
  MultiPurposePopUpViewController::confirm();
  // The overlay must show before the purchase starts: without a shop the failure handler runs
  // within this call and has to find it visible to hide it.
  if (viewPurchase_) viewPurchase_->setHidden(false);
  confirmed_ = true;
  if (auto* a = analytics()) a->unlockBikeOfferConfirmed(productId_);
  if (!shop_) {
    handleOnShopTransactionFailed(productId_);
    return;
  }
  // The listener is set before buying, so an answer given during buyProduct still arrives.
  // shared_from_this needs the popup to be owned by a shared_ptr.
  shop_->setEventListener(std::dynamic_pointer_cast<OfferBikePopUpViewController>(shared_from_this()));
  shop_->buyProduct(productId_, "OfferBikePopup");
}

void OfferBikePopUpViewController::cancel() {
  if (viewPurchase_) viewPurchase_->setHidden(true);
  // A completed purchase also closes through here; confirmed_ keeps it from being reported as a
  // cancelled offer.
  if (!confirmed_) {
    if (auto* a = analytics()) a->unlockBikeOfferCanceled(productId_);
  }
  MultiPurposePopUpViewController::cancel();
}

void OfferBikePopUpViewController::handleOnShopTransactionFailed(const std::string&) {
  if (viewPurchase_) viewPurchase_->setHidden(true);
}

void OfferBikePopUpViewController::handleOnShopTransactionCompleted(const std::string&) { cancel(); }

}  // namespace velkor
