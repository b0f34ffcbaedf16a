// One level's card on the user-levels strip: a featured level or a friend's custom-level gift,
// its thumbnail on the button that saves and races it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"
#include "userlevels/screens/UserLevelGift.hpp"

namespace velkor {

class CustomLevelsViewController;

class CustomLevelItemViewController : public platform::ui::ViewController {
 public:
  /// The game's dark orange of the cards' texts.
  static platform::ui::Color darkOrange() { return platform::ui::Color::rgba(156 / 255.0f, 40 / 255.0f, 0); }

  CustomLevelItemViewController(std::int32_t pageNumber, CustomLevelsViewController* parent);
  std::string className() const override { return "CustomLevelItemViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void setGift(std::optional<UserLevelGift> gift);
  const std::optional<UserLevelGift>& currentGift() const { return currentGift_; }
  bool isRegularFeaturedTrack() const { return !currentGift_; }
  void updateViews();
  void touchLevel();
  void sendGiftBack();

  std::int32_t pageNumber = 0;
  bool isSaved = false;
  std::string levelId;

  std::shared_ptr<platform::ui::Label> levelLabel, lblGiftedLevelText, lblSendGiftBackFromButton;
  std::shared_ptr<platform::ui::Button> levelButton;
  std::shared_ptr<platform::ui::View> viewForFeaturedLevels, viewForGiftedLevels;
  std::shared_ptr<platform::ui::ImageView> imgGiftSenderImage;

 private:
  CustomLevelsViewController* parent_;
  std::optional<UserLevelGift> currentGift_;
};

}  // namespace velkor
