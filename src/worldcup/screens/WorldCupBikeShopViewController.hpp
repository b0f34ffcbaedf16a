// The list of completed country bikes the main shop opens from its World Tour card: each row's
// switch makes its bike the one to ride (the shop keeps one in use, so the others turn off).
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/CollectionView.hpp"
#include "platform/ui/CollectionViewCell.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/Switch.hpp"
#include "screenbase/BaseViewController.hpp"
#include "worldcup/screens/WorldCupScreenContext.hpp"

namespace velkor {

class WorldCupBike;

class WorldCupBikeShopCell : public platform::ui::CollectionViewCell {
 public:
  static constexpr const char* kIdentifier = "WorldCupBikeShopCell";
  static constexpr const char* kStar = "VK_levelselect_estrela_acesa.png";

  std::string className() const override { return "WorldCupBikeShopCell"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;

  void setupWithBike(WorldCupBike& bike, ShopViewController* shop, std::function<void()> onSelected);
  void switchValueChanged(platform::ui::View& sender);
  void updateSwitch();
  WorldCupBike* bike() const { return bike_; }

  std::shared_ptr<platform::ui::ImageView> imageBike, imageFlag;
  std::shared_ptr<platform::ui::Switch> switchBikeSelected;
  std::shared_ptr<platform::ui::Label> labelDescription, labelCountry;
  std::shared_ptr<platform::ui::View> viewStars;

 private:
  WorldCupBike* bike_ = nullptr;
  ShopViewController* shop_ = nullptr;
  std::function<void()> onSelected_;
};

class WorldCupBikeShopViewController : public BaseViewController, public platform::ui::CollectionViewDataSource {
 public:
  /// The bikes complete now; `shop` keeps the bike in use.
  explicit WorldCupBikeShopViewController(ShopViewController* shop);
  std::string className() const override { return "WorldCupBikeShopViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  int numberOfItems(platform::ui::CollectionView& view, int section) override;
  std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& view,
                                                                platform::ui::IndexPath indexPath) override;
  void pressedBack(platform::ui::View& sender);

  const std::vector<WorldCupBike*>& bikes() const { return bikes_; }
  std::shared_ptr<platform::ui::CollectionView> collectionView;

 private:
  ShopViewController* shop_;
  std::vector<WorldCupBike*> bikes_;
};

}  // namespace velkor
