// The garage's item picker: a grid of garage cards (a remove card first, then bikes, then parts)
// from which the player picks one item, or empties a slot. The screen that pushes it decides what
// may be offered (the two filters) and what a choice does (the delegate). The grid is built once
// the view has loaded and the garage is fresh, downloading the player again when it is stale.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "fest/screens/ItemSelectionProtocol.hpp"
#include "platform/foundation/DispatchGroup.hpp"
#include "platform/ui/CollectionView.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestBike;
class FestClient;
class FestControllerStack;
class FestPart;
class FestResourcesFactory;
class GarageCardView;

/// What a picker offers and whom it tells; the client, catalogue, stack and delegate are not retained.
struct ItemSelectionValues {
  FestClient* client = nullptr;
  FestResourcesFactory* resourcesFactory = nullptr;
  FestControllerStack* controllerStack = nullptr;
  bool showParts = false;
  bool showRemoveIcon = false;
  std::function<bool(const FestBike&)> bikeSelector;
  std::function<bool(const FestPart&)> partSelector;
  ItemSelectionProtocol* delegate = nullptr;
};

class ItemSelectionViewController final : public BaseViewController,
                                          public FestStackedControllerProtocol,
                                          public platform::ui::CollectionViewDataSource {
 public:
  static constexpr const char* kRemoveName = "Remove item";

  ItemSelectionViewController() = default;
  /// A picker whose garage download has started.
  static std::shared_ptr<ItemSelectionViewController> make(ItemSelectionValues values,
                                                           std::function<void()> buttonSound = {});
  ItemSelectionViewController(ItemSelectionValues values, std::function<void()> buttonSound);
  std::string className() const override { return "ItemSelectionViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  std::string description() const override { return "SELECT AN ITEM"; }

  void downloadGarage();
  void reloadItems();
  void tasksDone();
  void hideActivityIndicator();

  // The cards' actions.
  void pressedBikeCard(GarageCardView& card);
  void pressedPartCard(GarageCardView& card);
  void pressedRemove(GarageCardView& card);

  int numberOfItems(platform::ui::CollectionView& view, int section) override;
  std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& view,
                                                                platform::ui::IndexPath indexPath) override;

  const std::vector<std::shared_ptr<FestBike>>& orderedBikes() const { return orderedBikes_; }
  const std::vector<std::shared_ptr<FestPart>>& orderedParts() const { return orderedParts_; }

  std::shared_ptr<platform::ui::CollectionView> collectionView;

 private:
  bool inWindow() { return isViewLoaded() && view().window() != nullptr; }
  void garageDownloadFailed();

  ItemSelectionValues values_;
  std::function<void()> buttonSound_;
  std::shared_ptr<platform::DispatchGroup> completion_ = std::make_shared<platform::DispatchGroup>();
  std::vector<std::shared_ptr<FestBike>> orderedBikes_;
  std::vector<std::shared_ptr<FestPart>> orderedParts_;
  bool viewPartPending_ = true;
};

}  // namespace velkor
