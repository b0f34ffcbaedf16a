// A cell of the shop's tournament-bike grid: the bike's name, rarity, picture, stars and ability
// rows, and the switch that makes it the bike of regular play. Loaded from its own interface
// file, which it owns.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fest/hub/FestBikeDetailsAbilityView.hpp"
#include "platform/ui/CollectionViewCell.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Switch.hpp"

namespace velkor {

class BikeSwitchViewController : public platform::ui::CollectionViewCell {
 public:
  static constexpr const char* kIdentifier = "BikeSwitchViewController";
  static constexpr const char* kStarImage = "blue_star_big_big.png";

  std::string className() const override { return "BikeSwitchViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void setupWithBikeType(int bikeType, std::string bikeName, std::string rarity, std::string imageName,
                         unsigned category, std::vector<std::string> powers, bool isSwitchSelected,
                         std::function<void()> onSelected, std::function<void()> onUnselected);
  void setup();
  /// Turns the switch off without running either action.
  void unselect();
  void switchValueChanged();
  void setupAbilities();
  /// Lays the views side by side with their widths and the gap between the first two, the group
  /// centred across their parent; one view is centred; none: nothing.
  static void centralizeViewsHorizontally(const std::vector<platform::ui::View*>& views);

  int bikeType() const { return bikeType_; }
  bool isSwitchSelected() const { return isSwitchSelected_; }

  std::shared_ptr<platform::ui::Label> labelFestType, labelRarity;
  std::shared_ptr<platform::ui::ImageView> imageBike;
  std::shared_ptr<platform::ui::Switch> switchSelected;
  std::array<std::shared_ptr<FestBikeDetailsAbilityView>, 4> abilities;
  std::shared_ptr<platform::ui::View> viewCategory;

 private:
  int bikeType_ = 0;
  std::string bikeName_, rarity_, imageName_;
  unsigned category_ = 0;
  std::vector<std::string> powers_;
  bool isSwitchSelected_ = false;
  std::function<void()> onSelected_, onUnselected_;
  std::vector<platform::ui::Rect> originalFrames_;
};

}  // namespace velkor
