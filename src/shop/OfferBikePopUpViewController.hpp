// The shop's own bike-offer popup: a titled popup with the bike's picture and a buy button; while
// the purchase runs a dimmed, busy overlay covers it. A failed purchase leaves the popup open, a
// completed one closes it. Its steps ("01. Impression", "03. Clicked Get It", "02. Closed Offer"
// when closed without buying) go to the unlock-offer analytics. Laid out in
// ui/OfferBikePopUpViewController.json.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "shell/base/MultiPurposePopUpViewController.hpp"

namespace velkor {

class OfferBikePopUpViewController : public MultiPurposePopUpViewController {
 public:
  /// The unlock-offer steps: presented, confirmed, cancelled (each with the product id). None:
  /// "[OFFERUNLOCK] <step> - <product id>" is sent as it is.
  struct Analytics {
    std::function<void(const std::string& productId)> presented, confirmed, canceled;
  };
  /// Buys the product from outside the shop (source "OfferBikePopup"); `done` hears whether it was bought.
  using Purchase = std::function<void(const std::string& productId, std::function<void(bool bought)> done)>;

  OfferBikePopUpViewController();
  OfferBikePopUpViewController(const std::string& title, std::string message, std::string image, std::string productId,
                               const std::string& buttonTitle, Analytics analytics, std::function<void()> success,
                               std::function<void()> failure, Purchase purchase = {});

  void viewDidAppear(bool animated) override;
  void confirm() override;
  void cancel() override;
  void handleOnShopTransactionCompleted(const std::string& productId);
  void handleOnShopTransactionFailed();

  const std::string& productId() const { return productId_; }
  bool confirmed() const { return confirmed_; }
  /// The busy overlay, made when the popup appears.
  const std::shared_ptr<platform::ui::View>& viewPurchase() const { return viewPurchase_; }

 private:
  void step(const std::function<void(const std::string&)>& hook, const char* name) const;
  std::string productId_;
  Analytics analytics_;
  Purchase purchase_;
  bool confirmed_ = false;
  std::shared_ptr<platform::ui::View> viewPurchase_;
};

}  // namespace velkor
