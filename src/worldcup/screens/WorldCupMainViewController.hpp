// The World Tour screen: a header with the coins, the gems and the event's time left, the two
// machines' promotion banners, a canvas area and four tabs (bikes, coin machine, gem machine, gem
// shop). It always opens on the bikes, refreshes its banners and canvas every second, and offers
// the daily bonus each time it has appeared.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "worldcup/screens/WorldCupBaseViewController.hpp"
#include "worldcup/screens/WorldCupCanvas.hpp"

namespace velkor {

class WorldCupCreateCanvasFactory {
 public:
  /// A new canvas of type 0 to 3; none for any other type.
  static std::shared_ptr<WorldCupCanvasProtocol> createCanvasForType(int type, const WorldCupScreenContext& context);
};

class WorldCupMainViewController : public WorldCupBaseViewController, public WorldCupCanvasDelegate {
 public:
  static constexpr int kBackButtonTag = 99;
  static constexpr double kChosenTabY = 10;
  static constexpr double kTabY = 20;

  /// Creates the screen for the context's availability manager and presents it over `presenter`,
  /// animated.
  static std::shared_ptr<WorldCupMainViewController> presentControllerOnTopOfViewController(
      platform::ui::ViewController& presenter, const WorldCupScreenContext& context);

  explicit WorldCupMainViewController(const WorldCupScreenContext& context);
  ~WorldCupMainViewController() override;
  std::string className() const override { return "WorldCupMainViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;

  void updateCanvasTo(int type) override;
  void updateCanvasToShopScrollingToTheEnd() override;
  void disableAllButtons() override;
  void enableAllButtons() override;
  void disableAllButtonsExceptBack();

  void pressedBack(platform::ui::View& sender);
  void updateGemsAndCoins();
  void updateGemsWithQuantity(std::uint64_t quantity);
  void updateCoinsWithQuantity(std::uint64_t quantity);
  void updateCounter();
  void updatePromotion();
  void startTimer();
  void stopTimer();
  /// Offers the daily bonus; true when its popup came up.
  bool verifyDailyBonus();

  WorldCupCanvasProtocol* currentCanvas() const { return currentCanvasProtocol_.get(); }
  int currentCanvasType() const { return currentType_; }

  std::shared_ptr<platform::ui::View> viewCanvas;
  std::shared_ptr<platform::ui::Label> lblCoins, lblGems, lblCEMSpins, lblREMSpins, labelTimeLeftToGetBikes;
  std::shared_ptr<platform::ui::ImageView> imageCEMBall, imageREMBall;
  std::array<std::shared_ptr<platform::ui::View>, 4> tabViews;
  std::array<std::shared_ptr<platform::ui::ImageView>, 4> tabSelected;
  std::array<std::shared_ptr<platform::ui::Button>, 4> buttons;
  std::shared_ptr<platform::ui::View> viewWithPromotionOnCommomMachine, viewWithPromotionOnRareMachine;
  std::shared_ptr<platform::ui::Label> lblTimeLeftPromotionOnCommomMachine, lblChanceMultiplierCEM;
  std::shared_ptr<platform::ui::Label> lblTimeLeftPromotionOnRareMachine, lblChanceMultiplierREM;
  std::shared_ptr<platform::ui::ImageView> imgCountryFlagPromotionOnCommomMachine, imgCountryFlagPromotionOnRareMachine;

 private:
  void updateBottomHUDForCanvas(int type);
  static void disableAllButtonsOnView(platform::ui::View& view);

  std::shared_ptr<WorldCupCanvasProtocol> currentCanvasProtocol_;
  int currentType_ = -1;
  std::shared_ptr<platform::Timer> timer_;
  std::vector<platform::NotificationCenter::Token> observers_;
};

}  // namespace velkor
