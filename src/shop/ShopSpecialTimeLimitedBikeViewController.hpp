// The card of a holiday bike: its two unlocking achievements, a countdown of the time left to get
// it on the network-corrected clock, the buy button with its price, the switch once it is unlocked,
// or a message face once its window is over or hidden. The Easter card adds free eggs and the egg
// hunt's two screens; the Touchdown card rides its bike through the tournament bike record.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Switch.hpp"
#include "shop/ShopCard.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"

namespace velkor {

class AchievementGroup;
class AchievementsManager;

class ShopSpecialTimeLimitedBikeViewController : public ShopCard {
 public:
  ShopSpecialTimeLimitedBikeViewController(std::shared_ptr<const SpecialBikeAvailabilityManager> window,
                                           std::string achievementGroup, std::string interfaceFile);
  ~ShopSpecialTimeLimitedBikeViewController() override;

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  std::string cardName() const override { return achievementGroupKey; }
  bool shouldShowCard() override { return availabilityManager->isBikeAvailableToShow() != 2; }

  void update(bool bought, bool use, int bikesBought, const std::map<std::string, std::string>& bikesBoughtByGroup,
              const std::optional<std::string>& price) override;
  void updateScreenInformation(bool active, AchievementGroup& group);
  void updateAchievementText(const std::string& text, bool completed, int index);
  void showMessage(const std::string& text, bool shouldShowLoading);
  void willAppear();
  void willDissapear();
  void startClock();
  void stopClock();
  void updateRemainingTime();
  void pressedUnlock();
  virtual void toggleSwitch();
  bool clockRunning() const { return timer_ != nullptr; }

  void setShopDelegate(ShopViewController* shop) { setShop(shop); }
  void setAchievements(AchievementsManager* achievements) { achievements_ = achievements; }

  std::shared_ptr<const SpecialBikeAvailabilityManager> availabilityManager;
  std::string achievementGroupKey;
  bool isAchievementUnlocked = false;
  double remainingTimeToGetBike = 0;
  std::optional<double> currentTime;

  std::shared_ptr<platform::ui::Label> shopTitle, lblBuyFor, lblPrice, lblTimeLeftToGetBike, lblAchievement1,
      lblAchievement2, lblMessage;
  std::shared_ptr<platform::ui::ImageView> imgBackgroundAchievement1, imgCheckedAchievement1, imgBackgroundAchievement2,
      imgCheckedAchievement2;
  std::shared_ptr<platform::ui::View> btnUnlock, viewWithBikeAchievementsAndTime, viewWithBikeProblemMessage,
      viewLoadingIndicator, viewTimeLeftToGetBike;
  std::shared_ptr<platform::ui::Switch> useSwitch;

 protected:
  AchievementsManager& achievements() const;
  /// The text a closed window shows.
  static std::string messageWhenBikeExpires();
  double networkNow() const;

 private:
  AchievementsManager* achievements_ = nullptr;
  std::shared_ptr<platform::Timer> timer_;
};

class ShopEasterBikeViewController final : public ShopSpecialTimeLimitedBikeViewController {
 public:
  using ShopSpecialTimeLimitedBikeViewController::ShopSpecialTimeLimitedBikeViewController;
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void update(bool bought, bool use, int bikesBought, const std::map<std::string, std::string>& bikesBoughtByGroup,
              const std::optional<std::string>& price) override;
  std::shared_ptr<platform::ui::Button> btnGetFreeEggs;
};

/// The Touchdown bike is ridden through the tournament bike record, not an in-use flag.
class ShopTouchdownBikeViewController final : public ShopSpecialTimeLimitedBikeViewController {
 public:
  using ShopSpecialTimeLimitedBikeViewController::ShopSpecialTimeLimitedBikeViewController;
  void toggleSwitch() override;
};

}  // namespace velkor
