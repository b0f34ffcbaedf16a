// The shop's own bike-offer popup: a titled popup with the bike's picture and a buy button; while
// the purchase runs a dimmed, busy overlay covers it. A failed purchase leaves the popup open, a
// completed one closes it. Its steps go to the unlock-offer analytics (presented, confirmed, and
// cancelled when closed without buying), which count the impressions. Laid out in
// ui/OfferBikePopUpViewController.json.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "screenbase/MultiPurposePopUpViewController.hpp"
#include "shop/ShopEventListener.hpp"

namespace velkor {

class ShopViewController;
class VelkorAnalytics;

class OfferBikePopUpViewController : public MultiPurposePopUpViewController, public ShopEventListener {
 public:
  OfferBikePopUpViewController();
  /// Buys through `shop` (source "OfferBikePopup"); without one a purchase fails at once. No
  /// `analytics`: the shop's.
  OfferBikePopUpViewController(const std::string& title, std::string message, std::string image, std::string productId,
                               const std::string& buttonTitle, std::shared_ptr<VelkorAnalytics> analytics,
                               std::function<void()> success, std::function<void()> failure,
                               ShopViewController* shop = nullptr);

  void viewDidAppear(bool animated) override;
  void confirm() override;
  void cancel() override;
  void handleOnShopTransactionCompleted(const std::string& productId) override;
  void handleOnShopTransactionFailed(const std::string& productId) override;

  const std::string& productId() const { return productId_; }
  bool confirmed() const { return confirmed_; }
  /// The busy overlay, made when the popup appears.
  const std::shared_ptr<platform::ui::View>& viewPurchase() const { return viewPurchase_; }

 private:
  VelkorAnalytics* analytics() const;
  std::string productId_;
  std::shared_ptr<VelkorAnalytics> analytics_;
  ShopViewController* shop_ = nullptr;
  bool confirmed_ = false;
  std::shared_ptr<platform::ui::View> viewPurchase_;
};

}  // namespace velkor
