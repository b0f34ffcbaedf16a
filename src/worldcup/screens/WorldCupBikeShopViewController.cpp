/*
 * Lists the completed bikes as a collection of cells, each with a switch that selects its bike in
 * the shop. The controller is the data source: it counts and indexes the list read in its
 * constructor and sets up each dequeued cell with a bike, the shop and a callback. When a switch
 * changes, the cell updates the shop and then runs the callback, which makes the visible cells
 * read their switches again. Selection therefore lives in the shop, and the cells only mirror it.
 */
#include "worldcup/screens/WorldCupBikeShopViewController.hpp"

#include "platform/ui/InterfaceOwner.hpp"
#include "shop/ShopViewController.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupRatingViewController.hpp"
#include "worldcup/screens/WorldCupScreens.hpp"

namespace velkor {

using namespace platform::ui;

void WorldCupBikeShopCell::bindInterface(InterfaceBindings& b) {
  b.outlet("imageBike", imageBike);
  b.outlet("imageFlag", imageFlag);
  b.outlet("switchBikeSelected", switchBikeSelected);
  b.outlet("labelDescription", labelDescription);
  b.outlet("labelCountry", labelCountry);
  b.outlet("viewStars", viewStars);
  b.action("switchValueChanged:", [this](View& sender) { switchValueChanged(sender); });
}

// A reused cell may still show another bike, so the pointers, callback and bound views are all set
// again. Bike and shop are kept as raw pointers and must outlive the cell's use of them; a null
// shop leaves the switch off.
void WorldCupBikeShopCell::setupWithBike(WorldCupBike& bike, ShopViewController* shop, std::function<void()> onSelected) {
  bike_ = &bike;
  shop_ = shop;
  onSelected_ = std::move(onSelected);
  if (imageBike) imageBike->setImage(bike.bikeImage());
  if (imageFlag) imageFlag->setImage(bike.flagImage());
  if (switchBikeSelected) switchBikeSelected->setOn(shop && shop->isUsingWorldCupBike(bike.countryKey()));
  if (labelDescription) labelDescription->setText(bike.printableDescriptionText());
  if (labelCountry) labelCountry->setText(bike.printableName());
  if (viewStars) {
    while (!viewStars->subviews().empty()) viewStars->subviews().back()->removeFromSuperview();
    WorldCupRatingViewController::createAndAddToView(*viewStars, bike.rarity(), WorldCupRatingViewController::Centre, kStar);
  }
}

void WorldCupBikeShopCell::switchValueChanged(View&) {
  if (!bike_ || !switchBikeSelected) return;
  // The shop is updated before the callback so the refresh sees the new choice. With no shop
  // nothing is stored, and the refresh puts a visible cell's switch back to off.
  if (shop_) shop_->setUseWorldCupBike(switchBikeSelected->isOn(), bike_->countryKey());
  if (onSelected_) onSelected_();
}

void WorldCupBikeShopCell::updateSwitch() {
  if (bike_ && switchBikeSelected) switchBikeSelected->setOn(shop_ && shop_->isUsingWorldCupBike(bike_->countryKey()), true);
}

// The completed bikes are read once, here; later counts and lookups use this list, so
// numberOfItems and cellForItem agree.
WorldCupBikeShopViewController::WorldCupBikeShopViewController(ShopViewController* shop)
    : shop_(shop), bikes_(WorldCupBike::bikesCompleted()) {
  registerWorldCupScreens();
}

void WorldCupBikeShopViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("collectionView", collectionView);
  b.action("pressedBack:", [this](View& sender) { pressedBack(sender); });
}

void WorldCupBikeShopViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (!collectionView) return;
  // Registration has to come before the probe below, which dequeues a cell by this identifier just
  // to measure it. If no cell comes back, the layout keeps its existing item size.
  collectionView->registerInterface(WorldCupBikeShopCell::kIdentifier, WorldCupBikeShopCell::kIdentifier);
  // A horizontal row of cells of the cell file's size.
  if (auto probe = collectionView->dequeueReusableCell(WorldCupBikeShopCell::kIdentifier, IndexPath{})) {
    collectionView->layout.itemSize = probe->bounds().size;
  }
  collectionView->layout.scrollDirection = CollectionViewFlowLayout::Direction::Horizontal;
  collectionView->layout.sectionInset = EdgeInsets{0, 10, 0, 10};
  collectionView->setDataSource(this);
  collectionView->reloadData();
}

int WorldCupBikeShopViewController::numberOfItems(CollectionView&, int) { return static_cast<int>(bikes_.size()); }

std::shared_ptr<CollectionViewCell> WorldCupBikeShopViewController::cellForItem(CollectionView& view, IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<WorldCupBikeShopCell>(view.dequeueReusableCell(WorldCupBikeShopCell::kIdentifier, indexPath));
  const auto row = static_cast<std::size_t>(indexPath.item());
  // A cell of another type becomes null in the cast and is returned as such; a row past the end
  // returns the cell without setup. A negative item turns into a huge unsigned row and is caught
  // by the same test.
  if (!cell || row >= bikes_.size()) return cell;
  // The cell stores this callback and the controller holds the collection view, so a strong
  // reference could form an ownership cycle through the cells.
  std::weak_ptr<ViewController> self = shared_from_this();
  cell->setupWithBike(*bikes_[row], shop_, [self] {
    auto s = self.lock();
    if (!s) return;
    auto& list = static_cast<WorldCupBikeShopViewController&>(*s);
    if (!list.collectionView) return;
    // Refreshing the visible cells is enough, because setupWithBike reads the shop again whenever
    // a cell is prepared for a row.
    for (const auto& c : list.collectionView->visibleCells()) {
      if (auto* bikeCell = dynamic_cast<WorldCupBikeShopCell*>(c.get())) bikeCell->updateSwitch();
    }
  });
  return cell;
}

void WorldCupBikeShopViewController::pressedBack(View&) {
  if (presentingViewController()) dismissViewController(true);
}

}  // namespace velkor
