// One promotion campaign: a discount on one product between two dates (network-corrected time).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velkor {

class NetworkClock;

/// What a campaign asks of the game: the clock and whether the player owns a product.
struct FRPromoEnvironment {
  const NetworkClock* clock = nullptr;  ///< none: the application's network clock
  /// `ShopViewController.hasBoughtProductWithId:` (edition prefix included); none: nothing owned.
  std::function<bool(const std::string& productId)> hasBoughtProductWithId;
  double now() const;
};

class FRPromoCampaign {
 public:
  FRPromoCampaign(double initialDate, double finalDate, std::string productId, std::string promotionId,
                  std::string percentageOffToShow, float exactDiscountInPercentage,
                  std::shared_ptr<const FRPromoEnvironment> environment)
      : initialDate_(initialDate), finalDate_(finalDate), productId_(std::move(productId)),
        promotionId_(std::move(promotionId)), percentageOffToShow_(std::move(percentageOffToShow)),
        exactDiscount_(exactDiscountInPercentage), env_(std::move(environment)) {}

  double initialDate() const { return initialDate_; }
  double finalDate() const { return finalDate_; }
  const std::string& productId() const { return productId_; }
  const std::string& promotionId() const { return promotionId_; }
  const std::string& percentageOffToShow() const { return percentageOffToShow_; }
  float exactDiscountInPercentage() const { return exactDiscount_; }

  /// Strictly after its initial date and before its final date.
  bool isRunning() const;
  /// Seconds to the final date, never below 0.
  double timeLeftOnCampaign() const;
  /// No time left, or the player owns the product.
  bool isExpired() const;

 private:
  double now() const { return env_ ? env_->now() : FRPromoEnvironment{}.now(); }
  double initialDate_;
  double finalDate_;
  std::string productId_;
  std::string promotionId_;
  std::string percentageOffToShow_;
  float exactDiscount_;
  std::shared_ptr<const FRPromoEnvironment> env_;
};

}  // namespace velkor
