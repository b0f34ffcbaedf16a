// The strip of bikes on the multiplayer menu: the recently equipped bikes first, then special bikes
// the player may buy. Tapping an owned bike equips it through the shop; tapping a locked one runs
// the menu's buy action. The first and last bikes can stand in the middle, and a drag that ends
// centres the bike under the middle.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/ui/CollectionView.hpp"
#include "platform/ui/CollectionViewCell.hpp"

namespace velkor {

class ShopViewController;

namespace platform::ui {
class Button;
class ImageView;
class Image;
class Label;
}  // namespace platform::ui

class MPEquippedBikeCollectionViewCell : public platform::ui::CollectionViewCell {
 public:
  static constexpr const char* kIdentifier = "EquippedBikeCell";
  static constexpr const char* kInterface = "MPEquippedBikeCollectionViewCell";

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void setupWithBikeImage(const std::shared_ptr<platform::ui::Image>& image, bool selected, bool bought,
                          std::function<void()> action);
  void chooseBike();

  std::shared_ptr<platform::ui::ImageView> imgBackground, imgBike;
  std::shared_ptr<platform::ui::Button> btnLock;
  std::shared_ptr<platform::ui::Label> lblSelectedBike;

 private:
  std::function<void()> action_;
};

class MPEquippedBikeView : public platform::ui::View,
                           public platform::ui::CollectionViewDataSource,
                           public platform::ui::CollectionViewDelegate {
 public:
  static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);
  static constexpr const char* kPurchaseSource = "MultiplayerGarage";

  MPEquippedBikeView();

  /// Where equips and purchases go (unset: nothing is equipped or bought).
  void setShop(std::function<ShopViewController*()> shop) { shop_ = std::move(shop); }

  void setupWithRecentBikes(const std::vector<int>& recent, int current);
  void appendSpecialBikes(const std::vector<int>& special, std::function<void(int bikeType)> buyAction,
                          std::function<void()> buySuccess);
  void scrollToBike(int bikeType, bool animated);
  void buyBike(int bikeType);
  void equipBike(int bikeType);
  void equipBikeAtIndex(std::size_t index);

  const std::vector<int>& bikeCollection() const { return bikeCollection_; }
  std::size_t currentBikeIndex() const { return currentBikeIndex_; }
  const std::shared_ptr<platform::ui::CollectionView>& viewCollection() const { return viewCollection_; }
  const std::shared_ptr<platform::ui::ImageView>& imgShadowLeft() const { return imgShadowLeft_; }
  const std::shared_ptr<platform::ui::ImageView>& imgShadowRight() const { return imgShadowRight_; }
  void setupScrollShadow();

  int numberOfItems(platform::ui::CollectionView& view, int section) override;
  std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& view,
                                                                platform::ui::IndexPath indexPath) override;
  void scrollViewDidScroll(platform::ui::ScrollView& scrollView) override;
  void scrollViewDidEndDragging(platform::ui::ScrollView& scrollView, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(platform::ui::ScrollView& scrollView) override;
  void layoutSubviews() override;

 private:
  std::size_t indexOf(int bikeType) const;
  void reload();
  void snap();
  void placeInsets();

  std::shared_ptr<platform::ui::CollectionView> viewCollection_;
  std::shared_ptr<platform::ui::ImageView> imgShadowLeft_, imgShadowRight_;
  std::vector<int> recentBikes_, specialBikes_, bikeCollection_;
  std::size_t currentBikeIndex_ = kNotFound;
  std::function<void(int)> buyAction_;
  std::function<void()> buySuccess_;
  std::function<ShopViewController*()> shop_;
  double cellWidth_ = 0;
  bool registered_ = false;
};

}  // namespace velkor
