// The full-screen announcement of a bike earned by completing an achievement group: the bike's
// picture and name, the group's achievements (up to five rows, each with a check mark when done),
// and buttons to use the bike, to go to the shop or to close. It lies directly on the window above
// everything, plays the unlock animation over itself first and shows its information panel once
// the animation's glow covers the screen. It keeps itself alive from showNewBike until dismissed.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Window.hpp"
#include "raceflow/session/UnlockAnimationDelegate.hpp"
#include "screenbase/BaseViewController.hpp"
#include "shop/NewBikeAnnouncer.hpp"

namespace velkor {

class Achievement;
class AchievementsManager;
class UnlockAnimationViewController;

class NewBikeAnimationViewController : public BaseViewController, public UnlockAnimationDelegate {
 public:
  static constexpr int kAchievementRows = 5;

  std::string className() const override { return "NewBikeAnimationViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void showShop() override {}
  void hasToResizeViewsToFourInchDisplay() override {}

  /// Keeps the picture, title, achievement group id and delegate, lays the screen on the window
  /// and starts the unlock animation over it.
  void showNewBike(std::shared_ptr<platform::ui::Image> image, const std::string& title,
                   const std::string& itemIdentifier, NewBikeUnlockAnimationDelegate* delegate);

  // Button actions.
  void dismissCurrentView(platform::ui::View& sender);
  /// Only the first press counts.
  void pressedUseIt(platform::ui::View& sender);
  void pressedShop(platform::ui::View& sender);
  /// Tells the delegate the screen is done, takes it off the window and lets go of it; only while
  /// the screen is shown.
  void dismiss();

  void animationHasOccupiedAllScreen() override;
  void animationHasFinished() override;

  /// The window the screen lies on; the application's unless a test hands its own.
  void setWindow(platform::ui::Window* window) { window_ = window; }
  /// Where the achievement group is looked up; the shared manager unless a test hands its own.
  void setAchievementsManager(AchievementsManager* manager) { achievements_ = manager; }

  std::shared_ptr<platform::ui::View> viewWithInformation;
  std::shared_ptr<platform::ui::ImageView> imgOfPrize;
  std::shared_ptr<platform::ui::Label> lblTitle, lblCongratulations, lblCongratulationsSubTitle, lblUseIt;
  std::array<std::shared_ptr<platform::ui::Label>, kAchievementRows> achievementText;
  std::array<std::shared_ptr<platform::ui::ImageView>, kAchievementRows> imgAchievement;
  std::array<std::shared_ptr<platform::ui::ImageView>, kAchievementRows> imgCheckedAchievement;

  std::shared_ptr<platform::ui::Image> imgToShow;
  std::string mainTitle;
  std::string identifier;
  NewBikeUnlockAnimationDelegate* delegate = nullptr;
  std::shared_ptr<UnlockAnimationViewController> controllerAnimation;
  bool hasPressedUseIt = false;

 private:
  platform::ui::Window& window() const;
  AchievementsManager& achievements() const;
  void fillScreen();
  void showAchievementRow(int index, const Achievement& achievement);
  void hideAchievementRow(int index);

  platform::ui::Window* window_ = nullptr;
  AchievementsManager* achievements_ = nullptr;
  std::shared_ptr<NewBikeAnimationViewController> self_;
};

/// The shop's announcer in the game: each bike gets a new-bike screen of its own, which keeps
/// itself alive until dismissed.
class NewBikeScreenAnnouncer final : public NewBikeAnnouncer {
 public:
  void announceNewBike(std::shared_ptr<platform::ui::Image> image, const std::string& title, const std::string& groupId,
                       platform::ui::Window* window, AchievementsManager* achievements,
                       NewBikeUnlockAnimationDelegate& delegate) override;
};

}  // namespace velkor
