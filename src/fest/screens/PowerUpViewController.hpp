// The power-up screen of one garage bike: five slots filled through the item picker with bikes and
// parts to consume, the experience they would give, the bike's level and progress, the checks of
// POWER UP (keep two bikes, choose something, bikes entered in tournaments), the request, and the
// animation of a success, after which the screen is ready for the next power-up.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fest/hub/FestScreens.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "fest/screens/ItemSelectionProtocol.hpp"
#include "fest/screens/SelectableItemButtonViewController.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class ItemProtocol;

class PowerUpViewController final : public BaseViewController,
                                    public FestStackedControllerProtocol,
                                    public ItemSelectionProtocol {
 public:
  static constexpr int kSlotCount = 5;
  static constexpr const char* kDidBecomeActive = "UIApplicationDidBecomeActiveNotification";

  PowerUpViewController() = default;
  explicit PowerUpViewController(LevelUpValues values, std::function<void()> buttonSound = {});
  ~PowerUpViewController() override;
  std::string className() const override { return "PowerUpViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  std::string description() const override { return "LEVEL UP"; }
  void removeFromStack() override;

  // The player's presses.
  void pressedConsumable(SelectableItemButtonViewController& slot);
  void pressedPowerUp();
  void skipAnimation();
  void closeView();

  // The picker's answers.
  void pressedBike(const std::shared_ptr<FestBike>& bike) override;
  void pressedPart(const std::shared_ptr<FestPart>& part) override;
  void pressedRemove() override;
  bool answersPressedPart() const override { return true; }
  bool answersPressedRemove() const override { return true; }

  void resetView();
  void updateXPLabels();
  /// The animation of a success, from the bike's level before the gain (`startingLevel`).
  void startPowerUpAnimation();
  void setStartingLevel(std::int32_t level) { startingLevel_ = level; }
  std::string levelString(int level) const;
  bool hasRequirements() const { return !consumables_.empty(); }

  const std::shared_ptr<FestBike>& bike() const { return values_.bike; }
  /// The chosen items in the order the request sends them.
  std::vector<std::shared_ptr<ItemProtocol>> consumables() const;
  const std::vector<std::shared_ptr<SelectableItemButtonViewController>>& selectableControllers() const {
    return selectableControllers_;
  }
  /// The slot view that glows while the screen waits for a first choice.
  platform::ui::View* getFirstSelectableSlot() const;
  /// Whether the animation of a success is under way.
  bool animating() const { return animating_; }

  std::array<std::shared_ptr<platform::ui::View>, kSlotCount> selectableSlots;
  std::shared_ptr<platform::ui::ImageView> imageBike;
  std::shared_ptr<platform::ui::Label> labelLevel, labelXPGained, labelTotalXP, labelXPToNextLevel;
  std::shared_ptr<platform::ui::View> xpBarBG, xpBarFG;
  std::shared_ptr<platform::ui::Button> buttonPowerUp;
  std::shared_ptr<platform::ui::View> activityPowerUp;
  std::shared_ptr<platform::ui::View> blackAlpha, viewLevelUp, viewSkipAnimation;
  std::shared_ptr<platform::ui::View> viewYellowCard1, viewYellowCard2;

 private:
  struct Ordered {
    bool operator()(const std::shared_ptr<ItemProtocol>& a, const std::shared_ptr<ItemProtocol>& b) const;
  };

  /// The screen's view came into a window (pushed, or uncovered) or left it.
  void appeared();
  void disappeared();
  bool inWindow() { return isViewLoaded() && view().window() != nullptr; }
  /// The hub's stack while it lasts.
  FestControllerStack* stack() const;
  platform::ui::ViewController* hub() const;
  std::shared_ptr<PowerUpViewController> self();
  void selectedItem(const std::shared_ptr<ItemProtocol>& item, const std::string& imageName);
  void showRequirementsWarning();
  void powerUpWithRequirements();
  void showBikesInUseWarning(const std::vector<std::shared_ptr<ItemProtocol>>& inUse);
  void startPowerUp();
  void powerUpFailed();
  void powerUpSucceeded(const platform::Json& outcome, const std::vector<std::shared_ptr<ItemProtocol>>& items);
  void sendGarageAnalytics(const std::vector<std::shared_ptr<ItemProtocol>>& items) const;
  void sendSucessOnPowerUp();
  void startGlowingFirstSlot();
  void stopGlowingFirstSlot();
  void setXpBarProgress(double progress);

  // The steps of the animation (PowerUpAnimation.cpp).
  void animateItems(const std::vector<std::shared_ptr<SelectableItemButtonViewController>>& slots);
  void animateItem(const std::shared_ptr<SelectableItemButtonViewController>& slot);
  void activateFlare();
  static platform::ui::Rect increaseFrame(const platform::ui::Rect& frame, double rate);
  void animateLevelUpImage();
  void animateLevelUpsStartingFromLevel(int level, std::function<void()> completion);
  void animationEnded();

  LevelUpValues values_;
  std::function<void()> buttonSound_;
  std::set<std::shared_ptr<ItemProtocol>, Ordered> consumables_;
  std::vector<std::shared_ptr<SelectableItemButtonViewController>> selectableControllers_;
  std::weak_ptr<SelectableItemButtonViewController> selectedSlot_;
  std::array<platform::ui::Rect, kSlotCount> originalSlotFrames_{};
  platform::ui::Rect originalFlareFrame_;
  std::int32_t startingLevel_ = 0;
  std::int32_t nonEmptyItems_ = 0;
  std::int32_t itemsMerged_ = 0;
  std::int32_t nextYellowCard_ = 0;
  bool animating_ = false;
};

}  // namespace velkor
