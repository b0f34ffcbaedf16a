/*
 * Shows recent and special bikes as a horizontal strip and turns taps into equips or purchases.
 * setupWithRecentBikes starts the strip afresh and appendSpecialBikes extends it, so they are
 * called in that order; each ends in reload(), after which cellForItem builds cells from
 * bikeCollection_, recentBikes_ and currentBikeIndex_. Drags end in snap(), which centres a bike
 * through scrollToBike. The side insets from placeInsets() let the first and last bike reach the
 * middle.
 */
#include "multiplayer/screens/MPEquippedBikeView.hpp"

#include <algorithm>
#include <optional>

#include "platform/ui/Button.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Label.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

using platform::ui::ImageView;

void MPEquippedBikeCollectionViewCell::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("imgBackground", imgBackground);
  b.outlet("imgBike", imgBike);
  b.outlet("btnLock", btnLock);
  b.outlet("lblSelectedBike", lblSelectedBike);
  b.action("chooseBike:", [this](platform::ui::View&) { chooseBike(); });
}

void MPEquippedBikeCollectionViewCell::setupWithBikeImage(const std::shared_ptr<platform::ui::Image>& image,
                                                          bool selected, bool bought, std::function<void()> action) {
  action_ = std::move(action);
  if (imgBike) {
    platform::ui::Rect f = imgBike->frame();
    // Keeps the frame's height and derives the width from the image's proportions. A 200 by 100
    // image in a frame 60 high becomes 120 wide and, in a cell 160 wide, starts at x 20. A null
    // image or one of height 0 skips this, which also avoids dividing by zero.
    if (image && image->size().height > 0) {
      const double width = image->size().width / image->size().height * f.height();
      f = platform::ui::Rect((bounds().width() - width) / 2, f.minY(), width, f.height());
      imgBike->setFrame(f);
    }
    imgBike->setImage(image);
  }
  if (imgBackground) {
    imgBackground->setImage(
        platform::ui::Image::named(selected ? "equippedbike_bg-active.png" : "equippedbike_bg-innactive.png"));
  }
  if (lblSelectedBike) lblSelectedBike->setHidden(!selected);
  if (btnLock) btnLock->setHidden(bought);
}

void MPEquippedBikeCollectionViewCell::chooseBike() {
  if (action_) action_();
}

MPEquippedBikeView::MPEquippedBikeView() {
  // The collection goes in before the two shadows, so they lie on top of it; they take no touches,
  // so drags and taps at the edges still reach the bikes. The shadows get their size in
  // layoutSubviews().
  viewCollection_ = platform::ui::View::make<platform::ui::CollectionView>(bounds());
  viewCollection_->setAutoresizingMask(platform::ui::AutoresizingFlexibleWidth | platform::ui::AutoresizingFlexibleHeight);
  viewCollection_->layout.scrollDirection = platform::ui::CollectionViewFlowLayout::Direction::Horizontal;
  viewCollection_->layout.minimumLineSpacing = 4;
  viewCollection_->setDecelerationRate(platform::ui::ScrollView::kDecelerationFast);
  viewCollection_->setDataSource(this);
  viewCollection_->setCollectionDelegate(this);
  addSubview(viewCollection_);
  imgShadowLeft_ = platform::ui::View::make<ImageView>(platform::ui::Rect());
  imgShadowLeft_->setImage(platform::ui::Image::named("equippedbike_shadow-left.png"));
  imgShadowLeft_->setUserInteractionEnabled(false);
  addSubview(imgShadowLeft_);
  imgShadowRight_ = platform::ui::View::make<ImageView>(platform::ui::Rect());
  imgShadowRight_->setImage(platform::ui::Image::named("equippedbike_shadow-right.png"));
  imgShadowRight_->setUserInteractionEnabled(false);
  addSubview(imgShadowRight_);
}

void MPEquippedBikeView::layoutSubviews() {
  viewCollection_->setFrame(bounds());
  const double h = bounds().height();
  const double shadow = std::min(24.0, bounds().width() / 4);
  imgShadowLeft_->setFrame(platform::ui::Rect(0, 0, shadow, h));
  imgShadowRight_->setFrame(platform::ui::Rect(bounds().width() - shadow, 0, shadow, h));
  placeInsets();
}

void MPEquippedBikeView::placeInsets() {
  // 0 means not measured yet. If the interface fails to load, it stays 0 and the next layout or
  // reload tries again.
  if (cellWidth_ <= 0) {
    // One cell, measured once, tells the item size and how far the ends may travel to the middle.
    auto cell = std::dynamic_pointer_cast<MPEquippedBikeCollectionViewCell>(
        platform::ui::InterfaceLoader::loadSelfOwned(MPEquippedBikeCollectionViewCell::kInterface));
    if (!cell) return;
    cellWidth_ = cell->bounds().width();
    viewCollection_->layout.itemSize = cell->bounds().size;
  }
  // A strip 320 wide with cells 100 wide gets 110 on each side. A cell wider than the strip gets 0
  // rather than a negative inset.
  const double side = std::max(0.0, viewCollection_->bounds().width() / 2 - cellWidth_ / 2);
  viewCollection_->setContentInset({0, side, 0, side});
}

std::size_t MPEquippedBikeView::indexOf(int bikeType) const {
  const auto found = std::find(bikeCollection_.begin(), bikeCollection_.end(), bikeType);
  return found == bikeCollection_.end() ? kNotFound : static_cast<std::size_t>(found - bikeCollection_.begin());
}

// Drops the special bikes, so appendSpecialBikes must follow to show them again. Repeated types in
// recent are kept once, at their first place; a current bike missing from recent gives kNotFound,
// and then no cell is marked selected.
void MPEquippedBikeView::setupWithRecentBikes(const std::vector<int>& recent, int current) {
  if (!registered_) {
    viewCollection_->registerInterface(MPEquippedBikeCollectionViewCell::kInterface,
                                       MPEquippedBikeCollectionViewCell::kIdentifier);
    registered_ = true;
  }
  recentBikes_ = recent;
  specialBikes_.clear();
  bikeCollection_.clear();
  for (int type : recent) {
    if (indexOf(type) == kNotFound) bikeCollection_.push_back(type);
  }
  currentBikeIndex_ = indexOf(current);
  reload();
}

void MPEquippedBikeView::appendSpecialBikes(const std::vector<int>& special, std::function<void(int)> buyAction,
                                            std::function<void()> buySuccess) {
  buyAction_ = std::move(buyAction);
  buySuccess_ = std::move(buySuccess);
  if (currentBikeIndex_ >= bikeCollection_.size()) currentBikeIndex_ = 0;
  // The selection is remembered as a type and looked up again after the append. With recent bikes
  // 3 and 5, 5 selected, and special bikes 5 and 9, the strip becomes 3, 5, 9 and the index stays
  // 1.
  const std::optional<int> remembered =
      currentBikeIndex_ < bikeCollection_.size() ? std::optional<int>(bikeCollection_[currentBikeIndex_]) : std::nullopt;
  specialBikes_ = special;
  for (int type : special) {
    if (indexOf(type) == kNotFound) bikeCollection_.push_back(type);
  }
  currentBikeIndex_ = remembered ? indexOf(*remembered) : 0;
  reload();
}

void MPEquippedBikeView::reload() {
  // The insets come first because the first measurement also sets the item size for the layout;
  // the shadows come last because they compare the offset with the content's size.
  placeInsets();
  viewCollection_->reloadData();
  setupScrollShadow();
}

int MPEquippedBikeView::numberOfItems(platform::ui::CollectionView&, int) {
  return static_cast<int>(bikeCollection_.size());
}

std::shared_ptr<platform::ui::CollectionViewCell> MPEquippedBikeView::cellForItem(platform::ui::CollectionView& view,
                                                                                  platform::ui::IndexPath p) {
  auto cell = std::dynamic_pointer_cast<MPEquippedBikeCollectionViewCell>(
      view.dequeueReusableCell(MPEquippedBikeCollectionViewCell::kIdentifier, p));
  if (!cell || p.row < 0 || static_cast<std::size_t>(p.row) >= bikeCollection_.size()) return cell;
  const std::size_t index = static_cast<std::size_t>(p.row);
  const int type = bikeCollection_[index];
  // Bought here means listed in recentBikes_, so a bike that is both recent and special equips on
  // a tap instead of asking to buy.
  const bool bought = std::find(recentBikes_.begin(), recentBikes_.end(), type) != recentBikes_.end();
  std::function<void()> action;
  if (bought) {
    action = [this, index] { equipBikeAtIndex(index); };
  } else {
    action = [this, type] {
      if (buyAction_) buyAction_(type);
    };
  }
  cell->setupWithBikeImage(platform::ui::Image::named(BikeCatalogue::bikeImageNameForBikeType(type, false)),
                           index == currentBikeIndex_, bought, std::move(action));
  return cell;
}

void MPEquippedBikeView::equipBikeAtIndex(std::size_t index) {
  if (index >= bikeCollection_.size()) return;
  currentBikeIndex_ = index;
  if (ShopViewController* shop = shop_ ? shop_() : nullptr) shop->equip(bikeCollection_[index]);
  reload();
}

void MPEquippedBikeView::equipBike(int bikeType) {
  const std::size_t index = indexOf(bikeType);
  if (index != kNotFound) equipBikeAtIndex(index);
}

void MPEquippedBikeView::scrollToBike(int bikeType, bool animated) {
  const std::size_t index = indexOf(bikeType);
  if (index == kNotFound) return;
  const platform::ui::Rect item = viewCollection_->frameForItem(platform::ui::IndexPath::forItem(static_cast<int>(index), 0));
  // Puts the cell's middle at the middle of the strip: a middle at 250 in a strip 320 wide gives
  // offset 90. For the first bikes the offset may be negative, which the left inset allows.
  const double x = item.midX() - viewCollection_->bounds().width() / 2;
  viewCollection_->setContentOffset({x, viewCollection_->contentOffset().y}, animated);
  setupScrollShadow();
}

void MPEquippedBikeView::buyBike(int bikeType) {
  ShopViewController* shop = shop_ ? shop_() : nullptr;
  if (!shop) return;
  const std::string productId = BikeCatalogue::bikeIdBasedOnBikeType(bikeType, shop->paidEdition());
  // The purchase may finish after this view is gone, so the callback tests a weak pointer before
  // it uses this.
  std::weak_ptr<platform::ui::View> alive = shared_from_this();
  shop->buyProduct(productId, kPurchaseSource,
                   [this, alive, bikeType] {
                     if (alive.expired()) return;
                     if (buySuccess_) buySuccess_();
                     scrollToBike(bikeType, true);
                   },
                   {});
}

void MPEquippedBikeView::setupScrollShadow() {
  imgShadowLeft_->setHidden(false);
  imgShadowRight_->setHidden(false);
  const double offset = viewCollection_->contentOffset().x;
  // 5 points of slack count as being at an end. With content 800 wide in a strip 320 wide, the
  // right shadow goes from offset 475 on. At most one of the two is hidden.
  if (offset <= 5) {
    imgShadowLeft_->setHidden(true);
  } else if (viewCollection_->bounds().width() + offset >= viewCollection_->contentSize().width - 5) {
    imgShadowRight_->setHidden(true);
  }
}

void MPEquippedBikeView::scrollViewDidScroll(platform::ui::ScrollView&) { setupScrollShadow(); }

void MPEquippedBikeView::scrollViewDidEndDragging(platform::ui::ScrollView&, bool willDecelerate) {
  // A drag that still glides snaps later, in scrollViewDidEndDecelerating.
  if (!willDecelerate) snap();
}

void MPEquippedBikeView::scrollViewDidEndDecelerating(platform::ui::ScrollView&) { snap(); }

void MPEquippedBikeView::snap() {
  const platform::ui::Point centre{viewCollection_->contentOffset().x + viewCollection_->bounds().width() / 2,
                                   viewCollection_->bounds().height() / 2};
  for (std::size_t i = 0; i < bikeCollection_.size(); ++i) {
    const platform::ui::Rect item = viewCollection_->frameForItem(platform::ui::IndexPath::forItem(static_cast<int>(i), 0));
    // The range is half open, so a middle exactly on a border belongs to one cell only. A middle
    // in the spacing between two cells matches none, and the strip stays put.
    if (centre.x >= item.minX() && centre.x < item.maxX()) {
      scrollToBike(bikeCollection_[i], true);
      return;
    }
  }
}

}  // namespace velkor
