/*
 * Runs the grid in which the player picks a tournament bike for regular play. The list is built
 * once, and each cell gets its switch state from selectedBike_ along with callbacks that lead back
 * to selected and unselected. Those two update selectedBike_, the stored choice and the shop
 * together, which keeps the three in step. A selectedBike_ of 0 means that no bike is chosen.
 */
#include "fest/hub/FestBikeShopViewController.hpp"

#include "fest/hub/BikeSwitchViewController.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

using namespace platform::ui;

FestBikeShopViewController::FestBikeShopViewController(FestHubContext context) : context_(std::move(context)) {
  registerFestHubScreens();
  catalog_ = context_.stored.restoreCatalog ? context_.stored.restoreCatalog() : nullptr;
  // The stored choice counts only while the shop is using bike info; otherwise selectedBike_ stays
  // 0.
  if (context_.shop && context_.shop->isUsingBikeInfo() && context_.stored.restorePlayerSelectedBike) {
    selectedBike_ = context_.stored.restorePlayerSelectedBike();
  }
}

// The collection view is shared and can outlive this controller, so it must not keep pointing here
// as its data source and delegate.
FestBikeShopViewController::~FestBikeShopViewController() {
  if (collectionView) {
    collectionView->setDataSource(nullptr);
    collectionView->setCollectionDelegate(nullptr);
  }
}

void FestBikeShopViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("collectionView", collectionView);
  b.action("pressedBack:", [this](View&) { pressedBack(); });
}

void FestBikeShopViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (!collectionView) return;
  // The cell interface has to be registered before reloadData, since cellForItem dequeues by this
  // identifier.
  collectionView->registerInterface(BikeSwitchViewController::kIdentifier, BikeSwitchViewController::kIdentifier);
  collectionView->setDataSource(this);
  collectionView->setCollectionDelegate(this);
  collectionView->reloadData();
}

const std::vector<ShopBikeCardInfo>& FestBikeShopViewController::bikes() {
  // bikes() returns a reference into the temporary collection; the assignment copies the list
  // before that temporary is destroyed.
  if (!bikes_) bikes_ = FestBikeCollection(context_.stored).bikes();
  return *bikes_;
}

int FestBikeShopViewController::numberOfItems(CollectionView&, int) { return static_cast<int>(bikes().size()); }

std::shared_ptr<CollectionViewCell> FestBikeShopViewController::cellForItem(CollectionView& view, IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<BikeSwitchViewController>(
      view.dequeueReusableCell(BikeSwitchViewController::kIdentifier, indexPath));
  const auto& list = bikes();
  // An index outside the list returns the cell unfilled instead of reading past the end.
  if (!cell || indexPath.item() < 0 || indexPath.item() >= static_cast<int>(list.size())) return cell;
  const ShopBikeCardInfo& info = list[static_cast<std::size_t>(indexPath.item())];
  const int type = info.type;
  // A negative category is raised to 0 before the cast, because -1 as unsigned would become a huge
  // star count. The callback captures the type number by value, so it does not depend on the list
  // entry.
  cell->setupWithBikeType(
      type, info.name, info.rarityName, info.imageName, static_cast<unsigned>(std::max(info.category, 0)), info.powers,
      type == selectedBike_, [this, type] { selected(type); }, [this] { unselected(); });
  return cell;
}

void FestBikeShopViewController::selected(int bikeType) {
  // Set first, so that a cell filled from here on already compares against the new choice.
  selectedBike_ = bikeType;
  if (context_.stored.savePlayerSelectedBikeType) context_.stored.savePlayerSelectedBikeType(bikeType);
  if (context_.shop) {
    context_.shop->setUseFestBike(bikeType);
    context_.shop->setRecentBike(bikeType);
  }
  if (!collectionView) return;
  // Only visible cells need switching off here; the others get their state from selectedBike_ when
  // cellForItem fills them.
  for (const auto& c : collectionView->visibleCells()) {
    auto cell = std::dynamic_pointer_cast<BikeSwitchViewController>(c);
    // unselect runs no callback. If it did, unselected would clear the choice that has just been
    // saved.
    if (cell && cell->bikeType() != bikeType) cell->unselect();
  }
}

// Runs when the player turns off a switch; the 0 passed to the shop stands for no tournament bike.
void FestBikeShopViewController::unselected() {
  selectedBike_ = 0;
  if (context_.stored.clearPlayerSelectedBike) context_.stored.clearPlayerSelectedBike();
  if (context_.shop) {
    context_.shop->setUseFestBike(0);
    context_.shop->setRecentBike(0);
  }
}

void FestBikeShopViewController::pressedBack() {
  context_.playButtonSound();
  dismissViewController(true);
}

}  // namespace velkor
