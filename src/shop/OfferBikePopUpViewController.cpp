#include "shop/OfferBikePopUpViewController.hpp"

#include <cctype>

#include "config/GameAnalytics.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "shell/support/Utils.hpp"
#include "shop/ShopInterfaceClasses.hpp"

namespace velkor {

using platform::ui::View;

namespace {
std::string upper(std::string text) {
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
                                                           const std::string& buttonTitle_, Analytics analytics,
                                                           std::function<void()> success_,
                                                           std::function<void()> failure_, Purchase purchase)
    : MultiPurposePopUpViewController("OfferBikePopUpViewController"),
      productId_(std::move(productId)),
      analytics_(std::move(analytics)),
      purchase_(std::move(purchase)) {
  registerShopInterfaceClasses();
  // As the popup base keeps them: title and button title upper-cased.
  setTitle(upper(title));
  buttonTitle = upper(buttonTitle_);
  message = std::move(message_);
  image = std::move(image_);
  success = std::move(success_);
  failure = std::move(failure_);
  if (!purchase_) purchase_ = [](const std::string&, std::function<void(bool)> done) { done(false); };
}

void OfferBikePopUpViewController::step(const std::function<void(const std::string&)>& hook, const char* name) const {
  if (hook) {
    hook(productId_);
  } else {
    GameAnalytics::sendEvent(std::string("[OFFERUNLOCK] ") + name + " - " + productId_);
  }
}

void OfferBikePopUpViewController::viewDidAppear(bool animated) {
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
  step(analytics_.presented, "01. Impression");
}

void OfferBikePopUpViewController::confirm() {
  MultiPurposePopUpViewController::confirm();
  if (viewPurchase_) viewPurchase_->setHidden(false);
  confirmed_ = true;
  step(analytics_.confirmed, "03. Clicked Get It");
  auto self = std::weak_ptr<OfferBikePopUpViewController>(
      std::static_pointer_cast<OfferBikePopUpViewController>(shared_from_this()));
  purchase_(productId_, [self](bool bought) {
    auto s = self.lock();
    if (!s) return;
    if (bought) {
      s->handleOnShopTransactionCompleted(s->productId_);
    } else {
      s->handleOnShopTransactionFailed();
    }
  });
}

void OfferBikePopUpViewController::cancel() {
  if (viewPurchase_) viewPurchase_->setHidden(true);
  if (!confirmed_) step(analytics_.canceled, "02. Closed Offer");
  MultiPurposePopUpViewController::cancel();
}

void OfferBikePopUpViewController::handleOnShopTransactionFailed() {
  if (viewPurchase_) viewPurchase_->setHidden(true);
}

void OfferBikePopUpViewController::handleOnShopTransactionCompleted(const std::string&) { cancel(); }

}  // namespace velkor
