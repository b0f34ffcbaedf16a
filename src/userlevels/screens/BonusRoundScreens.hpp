// The bonus round over the race screen: a wheel that one button starts and stops, landing on a
// 40 % or a 50 % sector; after its flashing and a congratulations animation, a one-time offer of
// the Ultra, Super and Ghost bikes at the won discount. Leaving the offer closes both.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/View.hpp"
#include "screenbase/BaseViewController.hpp"
#include "userlevels/BonusRound.hpp"

namespace velkor {

class BonusRoundShopViewController : public BaseViewController {
 public:
  static constexpr const char* kPurchaseSource = "BonusRound";

  /// What the offer uses of the shop.
  struct Shop {
    bool paidEdition = true;
    /// The price text of a product ("Buy it" while unknown).
    std::function<std::string(const std::string& productId)> priceOf;
    /// The owned flags of the Ultra, Super and Ghost bikes.
    std::function<bool(int bike)> owned;
    /// Starts a purchase; `answered(success)` runs once it completed or failed.
    std::function<void(const std::string& productId, const std::string& source, std::function<void(bool)> answered)> buy;
  };

  BonusRoundShopViewController();
  explicit BonusRoundShopViewController(Shop shop);
  std::string className() const override { return "BonusRoundShopViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  void setDiscount(int discount);
  void setAnalytics(std::shared_ptr<BonusRoundAnalytics> analytics) { analytics_ = std::move(analytics); }
  void updateStringsForDiscount();
  void updateLabelsForDiscount();
  void updateBuyOrHasItViews();
  void startBuyProcessForIdentifier(const std::string& productId);
  void handleOnShopTransactionCompleted(const std::string& productId);
  void handleOnShopTransactionFailed(const std::string& productId);
  void pressedClose();
  void close();

  /// The product id of a bike (0 Ultra, 1 Super, 2 Ghost): its regular product, or its offer for
  /// a discount flag (1: 40 % off, 0: 50 % off).
  std::string productId(int bike, std::optional<int> discount) const;
  static std::string discountImageName(int discount) { return discount == 1 ? "txt_40.png" : "txt_50.png"; }

  int discount() const { return discount_; }
  bool hasMadePurchase() const { return hasMadePurchase_; }
  const std::string& ultraProductIdentifier() const { return ultraProductIdentifier_; }
  const std::string& superProductIdentifier() const { return superProductIdentifier_; }
  const std::string& ghostProductIdentifier() const { return ghostProductIdentifier_; }

  std::shared_ptr<platform::ui::Label> lblOldPriceUltraBike, lblOldPriceSuperBike, lblOldPriceGhostBike;
  std::shared_ptr<platform::ui::Button> btnBuyUltraBike, btnBuySuperBike, btnBuyGhostBike;
  std::shared_ptr<platform::ui::View> viewUltraBuy, viewSuperBikeBuy, viewGhostBuy;
  std::shared_ptr<platform::ui::View> viewUltraHasItText, viewSuperHasItText, viewGhostHasItText;
  std::shared_ptr<platform::ui::ImageView> imgDiscountImage;
  std::shared_ptr<platform::ui::View> viewLoading, viewToAnimate;

 private:
  Shop shop_;
  int discount_ = 0;
  bool hasMadePurchase_ = false;
  std::string ultraProductIdentifier_, superProductIdentifier_, ghostProductIdentifier_;
  std::string discountImage_;
  std::shared_ptr<BonusRoundAnalytics> analytics_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class BonusRoundViewController : public BaseViewController {
 public:
  BonusRoundViewController();
  explicit BonusRoundViewController(BonusRoundShopViewController::Shop shop);
  ~BonusRoundViewController() override;
  std::string className() const override { return "BonusRoundViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void pressedSpin();
  void scheduleTimer();
  void animateWheel();
  void toggleWheel();
  void doCongratulationsAnimation();
  void goToShop();
  void setAnalytics(std::shared_ptr<BonusRoundAnalytics> analytics) { analytics_ = std::move(analytics); }

  /// Where a stop press at turn fraction p makes the wheel stop (a fraction of a turn).
  static float stopPositionForTurn(float p);
  /// Whether the turning wheel at p has reached the chosen stop position s.
  static bool reachesStop(float p, float s);
  /// 1 (40 % off) strictly inside 0.2–0.4 or 0.7–0.9, else 0 (50 % off).
  static int discountForStop(float s);
  static std::string highlightedImageForStop(float s);
  static float getYFromX(float x, float realMin, float realMax, float shownMin, float shownMax) {
    return (x - realMin) * (shownMax - shownMin) / (realMax - realMin) + shownMin;
  }

  float porcentagemExibida() const { return porcentagemExibida_; }
  bool isTurning() const { return spinTimer_ != nullptr; }
  bool wheelON() const { return wheelON_; }
  const std::shared_ptr<BonusRoundShopViewController>& offer() const { return offer_; }

  std::shared_ptr<platform::ui::Button> btnSpinStop;
  std::shared_ptr<platform::ui::ImageView> imgWheel, lblCongratulations, imgBackFlare;
  std::shared_ptr<platform::ui::Label> lblSubtitleSpin;
  std::shared_ptr<platform::ui::View> viewWithCongratulationsAnimatin;

 private:
  float turnFraction() const;
  void after(double seconds, std::function<void()> block);

  BonusRoundShopViewController::Shop shop_;
  std::shared_ptr<platform::Timer> spinTimer_;
  std::vector<std::shared_ptr<platform::Timer>> pending_;
  double spinStarted_ = 0;
  float porcentagemExibida_ = -1;
  bool wheelON_ = false;
  std::shared_ptr<BonusRoundAnalytics> analytics_;
  std::shared_ptr<BonusRoundShopViewController> offer_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// What the bonus round's decision reads of the game, and where it presents the wheel.
struct BonusRoundContext {
  std::function<int(const std::string& test)> abTestGroup;
  /// The Ultra, Super and Ghost bikes' owned flags.
  std::function<std::array<bool, 3>()> bikesBought;
  BonusRoundRequirementEvaluator::Environment environment;
  BonusRoundAnalytics::Send sendEvent;
  BonusRoundShopViewController::Shop shop;
};

/// After a finished level: presents the wheel over `controller` when the rules allow it.
bool showBonusRoundOnTopOfController(platform::ui::ViewController& controller, int level, int world,
                                     const BonusRoundContext& context);

}  // namespace velkor
