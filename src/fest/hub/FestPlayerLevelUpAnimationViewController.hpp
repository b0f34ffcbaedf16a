// The celebration of a new player level: a shade, a band unfolding, the level-up picture moving
// aside, a spinning splash with the level in picture digits, light rays, the ruby bonus, the gas
// refill line and a pulsing tap line; a tap after that fades it out and runs the completion once.
// Drawn over what presented it; the presenter dismisses it in the completion.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestPlayerLevelUpAnimationViewController final : public BaseViewController {
 public:
  static constexpr const char* kDigitPicture = "level_up_txt_%d";
  static constexpr double kDigitScale = 0.8;
  /// Neighbouring digits overlap by 30% of their width.
  static constexpr double kDigitAdvance = 0.7;

  /// `buttonSound` plays as it appears and at the end of every touch.
  FestPlayerLevelUpAnimationViewController(std::uint64_t reward, std::uint64_t level,
                                           std::function<void()> completion,
                                           std::function<void()> buttonSound = {});
  ~FestPlayerLevelUpAnimationViewController() override;
  std::string className() const override { return "FestPlayerLevelUpAnimationViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void touchesEnded(const platform::ui::Touch& touch) override;

  /// The decimal digits of `level` in the order they are made and placed, right to left: ones
  /// first. Every digit of a level of 1000 and more is drawn.
  static std::vector<int> digitsRightToLeft(std::int32_t level);
  /// Builds the level's digit views into a new `viewDigits` (replacing any earlier one).
  void makeDigits();

  std::uint64_t reward() const { return reward_; }
  std::uint64_t level() const { return level_; }
  bool canDismissLevelUpAnimation() const { return canDismissLevelUpAnimation_; }
  bool hasBeenDismissed() const { return hasBeenDismissed_; }
  const std::shared_ptr<platform::ui::View>& viewDigits() const { return viewDigits_; }

  std::shared_ptr<platform::ui::View> viewShadow, viewBand, viewGemBonus;
  std::shared_ptr<platform::ui::ImageView> imageViewLevelUp, imageViewSplash, imageViewLight, imageViewGemIcon;
  std::shared_ptr<platform::ui::Label> labelGemBonus, labelGasRefill, labelTapToContinue;

 private:
  void playButtonSound() const;
  void unfoldBand();
  void moveLevelUpPicture();
  void showSplash();
  void showDigits();
  void showLightAndBonus();
  void showGasRefill();
  void showTapToContinue();
  void dismiss();

  std::uint64_t reward_;
  std::uint64_t level_;
  std::function<void()> completion_;
  std::function<void()> buttonSound_;
  bool canDismissLevelUpAnimation_ = false;
  bool hasBeenDismissed_ = false;
  bool dismissing_ = false;
  std::shared_ptr<platform::ui::View> viewDigits_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
