// The garage slot popups: "ADD SLOTS" (buy 4 or 30 slots) and "GARAGE IS FULL" (level up a bike,
// buy 4 slots or go to the garage), and the one slot purchase both run: the price, the
// missing-rubies offer when the player is short, the request and the player's update, with the
// popup's buttons and the frame's close button disabled while it runs. A purchase answered after
// its popup closed updates the player but touches no closed frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "fest/hub/FestPopupButtonViewController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestBike;
class FestClient;
class FestControllerStack;
class FestPlayer;
class FestResourcesFactory;
class VelkorAnalytics;

/// The buttons a running purchase holds off: popup buttons (with their busy look) and plain ones
/// (the frame's close button). Held weakly: a button that went is skipped.
struct FestButtonsToDisable {
  std::vector<std::weak_ptr<FestPopupButtonViewController>> popupButtons;
  std::vector<std::weak_ptr<platform::ui::Button>> buttons;
  void setEnabled(bool enabled) const;
};

/// Opens the missing-rubies offer over `host`; the completion gets the rubies bought.
using FestRubyOfferPresenter =
    std::function<void(platform::ui::ViewController& host, std::int64_t missing, std::function<void(int)> completion)>;

class FestAddSlotsPopupHelper {
 public:
  static constexpr int kRubySlotKind = 1;
  static constexpr int kAddSlotsKind = 2;

  /// `delegate` is the popup frame, held weakly.
  FestAddSlotsPopupHelper(std::shared_ptr<FestPlayer> player, FestClient* client,
                          std::weak_ptr<platform::ui::ViewController> delegate, VelkorAnalytics* analytics,
                          FestRubyOfferPresenter rubyOffer);
  void attemptPurchase(int slots);
  const FestButtonsToDisable& buttonsToDisable() const { return buttons_; }
  void setButtonsToDisable(FestButtonsToDisable buttons) { buttons_ = std::move(buttons); }

 private:
  void request(int slots, long long price);
  /// The frame while it is still shown.
  std::shared_ptr<platform::ui::ViewController> shownDelegate() const;

  std::shared_ptr<FestPlayer> player_;
  FestClient* client_;
  std::weak_ptr<platform::ui::ViewController> delegate_;
  VelkorAnalytics* analytics_;
  FestRubyOfferPresenter rubyOffer_;
  FestButtonsToDisable buttons_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class FestBuySlotsViewController final : public platform::ui::ViewController, public FestOwnedControllerProtocol {
 public:
  FestBuySlotsViewController(std::int32_t capacity, std::int32_t current, FestClient* client,
                             std::shared_ptr<FestPlayer> player, VelkorAnalytics* analytics,
                             FestRubyOfferPresenter rubyOffer);
  FestBuySlotsViewController() : FestBuySlotsViewController(0, 0, nullptr, nullptr, nullptr, {}) {}
  std::string className() const override { return "FestBuySlotsViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  /// The frame's buttons the purchases also hold off.
  void setButtonsToDisable(std::vector<std::weak_ptr<platform::ui::Button>> buttons);
  void dismiss();
  void clear() override;

  FestAddSlotsPopupHelper* helper() const { return helper_.get(); }
  const std::shared_ptr<FestButtonWithRubyPriceViewController>& button1() const { return button1_; }
  const std::shared_ptr<FestButtonWithRubyPriceViewController>& button2() const { return button2_; }

  std::shared_ptr<platform::ui::Label> lblCapacity, lblCurrent;
  std::shared_ptr<platform::ui::View> buttonHolder1, buttonHolder2;

 private:
  std::int32_t capacity_, current_;
  FestClient* client_;
  std::shared_ptr<FestPlayer> player_;
  VelkorAnalytics* analytics_;
  FestRubyOfferPresenter rubyOffer_;
  std::unique_ptr<FestAddSlotsPopupHelper> helper_;
  std::shared_ptr<FestButtonWithRubyPriceViewController> button1_, button2_;
  std::vector<std::weak_ptr<platform::ui::Button>> extraButtons_;
};

class FestGarageIsFullViewController final : public platform::ui::ViewController, public FestOwnedControllerProtocol {
 public:
  FestGarageIsFullViewController(std::int32_t capacity, std::int32_t current, FestClient* client,
                                 FestResourcesFactory* factory, FestControllerStack* stack, VelkorAnalytics* analytics,
                                 FestRubyOfferPresenter rubyOffer);
  FestGarageIsFullViewController() : FestGarageIsFullViewController(0, 0, nullptr, nullptr, nullptr, nullptr, {}) {}
  std::string className() const override { return "FestGarageIsFullViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void setButtonsToDisable(std::vector<std::weak_ptr<platform::ui::Button>> buttons);
  void levelUpABike();
  void goToGarage();
  void dismiss();
  void clear() override;

  /// The bike "LEVEL UP A BIKE" opens: below its last level first, then the higher category, then
  /// the higher level; none without bikes.
  static std::shared_ptr<FestBike> bikeForLevelUp(const FestPlayer& player, const FestResourcesFactory& factory);

  FestAddSlotsPopupHelper* helper() const { return helper_.get(); }
  const std::shared_ptr<FestButtonWithRubyPriceViewController>& buttonBuySlots() const { return buttonBuySlots_; }

  std::shared_ptr<platform::ui::Label> lblCapacity, lblCurrent;
  std::shared_ptr<platform::ui::View> viewButton1, viewButton2, viewButton3;

 private:
  std::int32_t capacity_, current_;
  FestClient* client_;
  FestResourcesFactory* factory_;
  FestControllerStack* stack_;
  VelkorAnalytics* analytics_;
  FestRubyOfferPresenter rubyOffer_;
  std::unique_ptr<FestAddSlotsPopupHelper> helper_;
  std::shared_ptr<FestPopupButtonViewController> buttonLevelUpBike_, buttonGoToGarage_;
  std::shared_ptr<FestButtonWithRubyPriceViewController> buttonBuySlots_;
  std::vector<std::weak_ptr<platform::ui::Button>> extraButtons_;
};

}  // namespace velkor
