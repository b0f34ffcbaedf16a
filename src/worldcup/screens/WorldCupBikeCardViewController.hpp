// One country bike's card on the bikes canvas: the four part slots of an incomplete bike (owned
// parts on yellow, missing ones dimmed and locked), or the finished bike with the switch that
// makes it the bike in use, which the canvas answers by refreshing every card's switch.
#pragma once

#include <array>
#include <memory>

#include "platform/ui/Button.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Switch.hpp"
#include "platform/ui/ViewController.hpp"
#include "worldcup/screens/WorldCupScreenContext.hpp"

namespace velkor {

class WorldCupBike;

class WorldCupBikeCardDelegate {
 public:
  virtual ~WorldCupBikeCardDelegate() = default;
  virtual void changedSwitchValue() = 0;
  virtual void pressedGetItForBike(WorldCupBike& bike) = 0;
};

class WorldCupBikeCardViewController : public platform::ui::ViewController {
 public:
  static constexpr const char* kOwnedBackground = "WC_Bg_Bike_Shop_Small_yellow.png";
  static constexpr const char* kMissingBackground = "WC_Bg_Bike_Shop_Small.png";

  WorldCupBikeCardViewController();
  std::string className() const override { return "WorldCupBikeCardViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  void setBike(WorldCupBike* bike);
  WorldCupBike* bike() const { return bike_; }
  void setParent(WorldCupBikeCardDelegate* parent) { parent_ = parent; }
  void setContext(WorldCupScreenContext context) { context_ = std::move(context); }

  void updateBikeCard();
  void updateBikeSwitch();
  void switchValueChanged(platform::ui::View& sender);
  void pressedGetIt(platform::ui::View& sender);

  std::shared_ptr<platform::ui::Label> labelCountry, lblBikeDescription;
  std::shared_ptr<platform::ui::ImageView> imageCountry;
  std::shared_ptr<platform::ui::View> viewBikeParts, viewBikeComplete, viewBikeRating, viewBike;
  std::array<std::shared_ptr<platform::ui::ImageView>, 4> imageR, imgLockPartR, imgBackgroundPartR;
  std::array<std::shared_ptr<platform::ui::View>, 4> viewPartRatityR;
  std::shared_ptr<platform::ui::ImageView> imageBikeFullImage, imgBackgroundBikeCompleted;
  std::shared_ptr<platform::ui::Switch> switchTurnBikeOnOff;
  std::shared_ptr<platform::ui::Button> buttonGetIt;

 private:
  static void prepareCard(bool hasPart, platform::ui::ImageView& image, platform::ui::ImageView* lock,
                          platform::ui::ImageView* background);
  static void replaceRating(platform::ui::View& holder, int rating);

  WorldCupBike* bike_ = nullptr;
  WorldCupBikeCardDelegate* parent_ = nullptr;
  WorldCupScreenContext context_;
};

}  // namespace velkor
