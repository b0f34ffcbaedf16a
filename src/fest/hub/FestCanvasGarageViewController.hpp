// The hub's garage canvas: a grid of the player's bikes and parts, the free slots, and the two
// action cards CATALOG and MORE SLOTS; the hub's extra-information line shows the slots in use and
// glows red when the garage holds more than it has room for.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/TaskBarrier.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestStackedControllerProtocol.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/ui/CollectionView.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class FestPart;
class FestScreens;
class FestStackHost;
class GarageCardView;
struct FestGarageValues;

class FestCanvasGarageViewController final : public BaseViewController,
                                             public FestStackedControllerProtocol,
                                             public TaskBarrierProtocol,
                                             public platform::ui::CollectionViewDataSource,
                                             public platform::ui::CollectionViewDelegate {
 public:
  static constexpr const char* kTaskViewDidAppear = "viewDidAppear";
  static constexpr const char* kTaskDownloadPlayer = "downloadPlayer";

  /// Which card stands at a grid index.
  enum class CardKind { Bike, Part, EmptySlot, Catalog, MoreSlots };
  struct Card {
    CardKind kind = CardKind::EmptySlot;
    /// The bike's or part's index in its list.
    int item = 0;
    bool beyondLimit = false;
  };
  /// With `bikes` bikes, `parts` parts and `capacity` slots: max(capacity, bikes + parts) + 2 cards.
  static int cardCount(int bikes, int parts, std::int32_t capacity);
  static Card cardAt(int index, int bikes, int parts, std::int32_t capacity);

  explicit FestCanvasGarageViewController(FestCanvasIngredients ingredients);
  ~FestCanvasGarageViewController() override;
  std::string className() const override { return "FestCanvasGarageViewController"; }
  void loadView() override;
  void viewDidLoad() override;
  /// The canvas is shown by putting its view into the hub, so entering and leaving the window are
  /// its appearing and disappearing.
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  std::string description() const override { return "GARAGE"; }
  void removeFromStack() override;
  /// Opens the bike's details and its level-up there.
  void goToLevelUp(const std::shared_ptr<FestBike>& bike) override;

  void downloadPlayer();
  void allTasksCompleted() override;
  void reloadItems();
  void updateSlotLabel();

  void pressedBikeCard(GarageCardView& card);
  void pressedPartCard(GarageCardView& card);
  void pressedCatalog(GarageCardView& card);
  void pressedAddSlot(GarageCardView& card);

  int numberOfItems(platform::ui::CollectionView& view, int section) override;
  platform::ui::Size sizeForItem(platform::ui::CollectionView& view, platform::ui::IndexPath indexPath) override;
  std::shared_ptr<platform::ui::CollectionViewCell> cellForItem(platform::ui::CollectionView& view,
                                                                platform::ui::IndexPath indexPath) override;

  const std::vector<std::shared_ptr<FestBike>>& orderedBikes() const { return orderedBikes_; }
  const std::vector<std::shared_ptr<FestPart>>& orderedParts() const { return orderedParts_; }
  /// The "recipes" array of the last recipes download, none before one succeeded.
  const std::optional<platform::Json>& evolutionRecipes() const { return evolutionRecipes_; }
  const std::shared_ptr<platform::ui::CollectionView>& collectionView() const { return collectionView_; }
  int playerDownloads() const { return playerDownloads_; }

 private:
  FestStackHost* host() const;
  FestScreens* screens() const;
  FestGarageValues garageValues() const;
  void setupCard(GarageCardView& card, int index);
  void loadRecipes(GarageCardView& card);
  bool inWindow();

  FestCanvasIngredients c_;
  std::unique_ptr<TaskBarrier> barrier_;
  std::vector<std::shared_ptr<FestBike>> orderedBikes_;
  std::vector<std::shared_ptr<FestPart>> orderedParts_;
  std::optional<platform::Json> evolutionRecipes_;
  std::shared_ptr<platform::ui::CollectionView> collectionView_;
  int playerDownloads_ = 0;
  bool removedFromStack_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
