// The grid of the player's tournament bikes, opened from the shop's Tournament Bikes card: each
// bike has a switch that makes it the bike of regular play (written through at once) or, turned
// off, goes back to the shop's own bikes. At most one switch is on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "fest/hub/FestBikeCollection.hpp"
#include "fest/hub/FestHubContext.hpp"
#include "platform/ui/CollectionView.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestBikeShopViewController : public BaseViewController,
                                   public platform::ui::CollectionViewDataSource,
                                   public platform::ui::CollectionViewDelegate {
 public:
  FestBikeShopViewController() : FestBikeShopViewController(FestHubContext{}) {}
  explicit FestBikeShopViewController(FestHubContext context);
  ~FestBikeShopViewController() override;
  std::string className() const override { return "FestBikeShopViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  const std::vector<ShopBikeCardInfo>& bikes();
  int selectedBike() const { return selectedBike_; }
  void pressedBack();

  int numberOfItems(platform::ui::CollectionView& view, int section) override;
  std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& view,
                                                                platform::ui::IndexPath indexPath) override;

  std::shared_ptr<platform::ui::CollectionView> collectionView;

 private:
  void selected(int bikeType);
  void unselected();

  FestHubContext context_;
  std::shared_ptr<FestResourcesFactory> catalog_;
  BikeInfoFactory infos_;
  std::optional<std::vector<ShopBikeCardInfo>> bikes_;
  int selectedBike_ = 0;
};

}  // namespace velkor
