/*
 * Fills a grid of cards from two jobs that may finish in either order: loading the view and
 * getting a fresh player. Both are counted on one dispatch group: the constructor enters it for
 * the view, downloadGarage for the player, and once both have left, tasksDone filters the
 * catalogue and reloads the grid. A pressed card hands back its id, which is looked up in the
 * current player before the delegate hears of it. Downloads, alerts and cards hold the picker
 * weakly, so a popped picker can go while an answer is pending.
 */
#include "fest/screens/ItemSelectionViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/GarageCardView.hpp"
#include "fest/screens/FestTournamentScreens.hpp"

namespace velkor {

using namespace platform::ui;

std::shared_ptr<ItemSelectionViewController> ItemSelectionViewController::make(ItemSelectionValues values,
                                                                               std::function<void()> buttonSound) {
  auto picker = std::make_shared<ItemSelectionViewController>(std::move(values), std::move(buttonSound));
  // The download needs a shared owner: weak_from_this gives an empty pointer while the constructor
  // runs, so this call can't move in there.
  picker->downloadGarage();
  return picker;
}

ItemSelectionViewController::ItemSelectionViewController(ItemSelectionValues values, std::function<void()> buttonSound)
    : values_(std::move(values)), buttonSound_(std::move(buttonSound)) {
  registerFestScreens();
  registerFestHubScreens();
  // Stands for the view's part of the work, which viewDidLoad leaves. Without it, a player that is
  // already fresh would empty the group and try to fill the grid before there is a view.
  completion_->enter();
}

void ItemSelectionViewController::bindInterface(InterfaceBindings& b) { b.outlet("collectionView", collectionView); }

void ItemSelectionViewController::downloadGarage() {
  // Entered before notify, since a group with nothing pending fires its notification at once. A
  // retry from the failure alert comes through here again and registers a notification of its own.
  completion_->enter();
  std::weak_ptr<ViewController> weak = weak_from_this();
  completion_->notify(platform::DispatchQueue::main(), [weak] {
    auto picker = std::static_pointer_cast<ItemSelectionViewController>(weak.lock());
    // The picker may be out of its window by now; the grid and the loading sign are then left
    // alone.
    if (picker && picker->inWindow()) picker->tasksDone();
  });
  FestResourcesFactory* factory = values_.resourcesFactory;
  const auto& player = factory ? factory->player() : nullptr;
  // Nothing to fetch without a client or factory to go through, or when the player is not dirty. A
  // missing player counts as stale and is downloaded.
  if (!values_.client || !factory || (player && !player->dirty())) {
    completion_->leave();
    return;
  }
  // The group goes with the picker; the answer ends the part on the group it was started in.
  auto group = completion_;
  values_.client->playerWithSuccess(
      [weak, group](const platform::Json& answer) {
        if (auto picker = std::static_pointer_cast<ItemSelectionViewController>(weak.lock())) {
          // An answer that gives no player leaves the old one in place, and the grid is then built
          // from that.
          if (auto fresh = FestPlayer::festPlayerFromDictionary(answer); fresh && picker->values_.resourcesFactory) {
            picker->values_.resourcesFactory->setPlayer(std::move(fresh));
          }
        }
        group->leave();
      },
      [weak, group](long) {
        // The group is left here as on success, so behind the alert the loading sign goes and the
        // grid shows the garage held so far.
        if (auto picker = std::static_pointer_cast<ItemSelectionViewController>(weak.lock())) picker->garageDownloadFailed();
        group->leave();
      });
}

void ItemSelectionViewController::garageDownloadFailed() {
  if (!inWindow() || !values_.controllerStack || !values_.controllerStack->mainController()) return;
  std::weak_ptr<ViewController> weak = weak_from_this();
  FestControllerStack* stack = values_.controllerStack;
  DVXAlertView::presentAlertWithTitle(
      "Connection error", "It wasn't possible to download your garage",
      {DVXAction::actionWithTitle("Try again",
                                  [weak] {
                                    auto picker = std::static_pointer_cast<ItemSelectionViewController>(weak.lock());
                                    if (picker) picker->downloadGarage();
                                  })},
      DVXAction::actionWithTitle("Cancel",
                                 [weak, stack] {
                                   // Only while this picker is still the screen the alert was about.
                                   auto picker = weak.lock();
                                   if (picker && !stack->callStack().empty() && stack->callStack().back() == picker) {
                                     stack->popController();
                                   }
                                 }),
      stack->mainController()->hubController());
}

void ItemSelectionViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (collectionView) {
    collectionView->registerInterface(GarageCardView::kInterfaceName, GarageCardView::kReuseIdentifier);
    collectionView->setDataSource(this);
  }
  if (viewPartPending_) {
    // The flag lets the view's part be left once; a second leave would unbalance the group.
    viewPartPending_ = false;
    completion_->leave();
  }
  // tasksDone can't hide this too early: the notification is queued on the main queue and runs
  // after this method has returned.
  if (values_.controllerStack) values_.controllerStack->showMainLoading();
}

// Starts both lists afresh, so calling it again gives no duplicates. An absent filter lets every
// item through. Parts are gathered even when showParts is off and are then left out of the row
// count.
void ItemSelectionViewController::reloadItems() {
  orderedBikes_.clear();
  orderedParts_.clear();
  if (!values_.resourcesFactory) return;
  for (const auto& bike : values_.resourcesFactory->orderedBikes()) {
    if (bike && (!values_.bikeSelector || values_.bikeSelector(*bike))) orderedBikes_.push_back(bike);
  }
  for (const auto& part : values_.resourcesFactory->orderedParts()) {
    if (part && (!values_.partSelector || values_.partSelector(*part))) orderedParts_.push_back(part);
  }
}

void ItemSelectionViewController::tasksDone() {
  hideActivityIndicator();
  reloadItems();
  if (collectionView) collectionView->reloadData();
}

void ItemSelectionViewController::hideActivityIndicator() {
  if (values_.controllerStack) values_.controllerStack->dismissMainLoading();
}

int ItemSelectionViewController::numberOfItems(CollectionView&, int) {
  // One row is kept for the remove card even when that card isn't shown. With 3 bikes and 2 parts
  // on show this gives 6 rows: 0 for removing, 1 to 3 for bikes, 4 and 5 for parts.
  return static_cast<int>(orderedBikes_.size() + (values_.showParts ? orderedParts_.size() : 0) + 1);
}

std::shared_ptr<CollectionViewCell> ItemSelectionViewController::cellForItem(CollectionView& view, IndexPath indexPath) {
  auto cell = view.dequeueReusableCell(GarageCardView::kReuseIdentifier, indexPath);
  auto* card = dynamic_cast<GarageCardView*>(cell.get());
  if (!card) return cell;
  const std::weak_ptr<ViewController> weak = weak_from_this();
  // Turns a member function into a card's action; the lock keeps the picker alive through the
  // call, during which the delegate may pop it.
  const auto action = [weak](void (ItemSelectionViewController::*pressed)(GarageCardView&)) {
    return [weak, pressed](GarageCardView& sender) {
      if (auto picker = std::static_pointer_cast<ItemSelectionViewController>(weak.lock())) ((*picker).*pressed)(sender);
    };
  };
  card->buttonSound = buttonSound_;
  const std::size_t row = static_cast<std::size_t>(indexPath.item());
  const std::size_t parts = values_.showParts ? orderedParts_.size() : 0;
  const FestResourcesFactory* f = values_.resourcesFactory;
  if (row == 0 && values_.showRemoveIcon) {
    card->setupWithCardId(std::nullopt, "", std::string(kRemoveName), action(&ItemSelectionViewController::pressedRemove),
                          std::nullopt, 0, "", false);
  } else if (row >= 1 && row - 1 < orderedBikes_.size() && f) {
    const FestBike& bike = *orderedBikes_[row - 1];
    const int level = f->levelForBike(bike);
    card->setupWithCardId(bike.uid(), bike.imageName(), f->nameForBikeType(bike.type()).value_or(""),
                          action(&ItemSelectionViewController::pressedBikeCard),
                          level < f->maxLevelForBike(bike) ? "Lv. " + std::to_string(level) : std::string("Lv. MAX"),
                          f->categoryForBikeType(bike.type()), f->starImageNameForBike(bike.type()), false);
  } else if (row >= 1 && row - 1 - orderedBikes_.size() < parts && f) {
    // Parts follow the last bike: with 3 bikes, row 5 gives 5 - 1 - 3 = 1, the second part.
    const FestPart& part = *orderedParts_[row - 1 - orderedBikes_.size()];
    card->setupWithCardId(part.uid(), part.imageName(), f->nameForPart(part),
                          action(&ItemSelectionViewController::pressedPartCard), std::nullopt,
                          f->categoryForBikeType(part.bikeType()), f->starImageNameForBike(part.bikeType()), false);
  } else {
    // A cell that stands for no item is an empty, inert card, never one left showing (and
    // choosing) what it showed before it was reused.
    card->setupAsEmptySlot();
  }
  return cell;
}

// Searches the player by id and not the grid's list, so a card for a bike the player no longer has
// does nothing.
void ItemSelectionViewController::pressedBikeCard(GarageCardView& card) {
  FestResourcesFactory* factory = values_.resourcesFactory;
  const auto& player = factory ? factory->player() : nullptr;
  if (!player || !card.cardId() || !values_.delegate) return;
  const auto found = player->bikes.find(*card.cardId());
  if (found == player->bikes.end() || !found->second) return;
  // Must come before the delegate call: the power-up screen takes the loading sign down inside
  // pressedBike, and a sign shown afterwards would stay up.
  if (values_.controllerStack) values_.controllerStack->showMainLoading();
  values_.delegate->pressedBike(found->second);
}

void ItemSelectionViewController::pressedPartCard(GarageCardView& card) {
  FestResourcesFactory* factory = values_.resourcesFactory;
  const auto& player = factory ? factory->player() : nullptr;
  if (!player || !card.cardId() || !values_.delegate || !values_.delegate->answersPressedPart()) return;
  const auto found = player->parts.find(*card.cardId());
  if (found != player->parts.end() && found->second) values_.delegate->pressedPart(found->second);
}

void ItemSelectionViewController::pressedRemove(GarageCardView&) {
  if (values_.delegate && values_.delegate->answersPressedRemove()) values_.delegate->pressedRemove();
}

}  // namespace velkor
