/*
 * Fills a horizontally scrolling grid with the player's bikes and parts, followed by free slots
 * and two action cards. A task barrier holds the first fill back until the canvas has appeared and
 * a clean player is at hand; completion then copies the ordered lists from the resources factory,
 * refreshes the slot label and reloads the grid. Grid positions are turned into cards by
 * arithmetic on three numbers: bikes, parts and slot capacity. Presses look the item up again in
 * the current player and push a screen on the shared stack. Callbacks that can come late carry a
 * weak copy of alive_ and do nothing once it has expired.
 */
#include "fest/hub/FestCanvasGarageViewController.hpp"

#include <algorithm>

#include "common/DVXAlertView.hpp"
#include "common/UIViewPositioning.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestCanvasRootView.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestScreens.hpp"
#include "fest/hub/GarageCardView.hpp"
#include "platform/ui/Window.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// The card's own size in its phone file; the grid scales it to two rows of the canvas.
constexpr double kCardWidth = 100, kCardHeight = 110;
constexpr double kSlotGlowIntensity = 0.8;

}  // namespace

// The larger of capacity and items fills the grid, so an overfull garage still shows all its
// items. With 3 bikes, 4 parts and 10 slots there are 12 cards; with 5 slots there are 9.
int FestCanvasGarageViewController::cardCount(int bikes, int parts, std::int32_t capacity) {
  return std::max(capacity, static_cast<std::int32_t>(bikes + parts)) + 2;
}

// Positions run bikes, parts, free slots, then the two action cards, and must agree with
// cardCount. For 3 bikes, 4 parts and 10 slots, 0 to 2 are bikes, 3 to 6 parts, 7 to 9 empty, 10
// is Catalog and 11 MoreSlots. With 5 slots there is no empty card, parts at 5 and 6 are beyond
// the limit, and the action cards move to 7 and 8.
FestCanvasGarageViewController::Card FestCanvasGarageViewController::cardAt(int index, int bikes, int parts,
                                                                            std::int32_t capacity) {
  Card card;
  // The limit goes by position, not by kind. Parts stand after bikes, so they are the first to be
  // marked when the garage is too full.
  card.beyondLimit = index >= capacity;
  if (index < bikes) {
    card.kind = CardKind::Bike;
    card.item = index;
  } else if (index < bikes + parts) {
    card.kind = CardKind::Part;
    card.item = index - bikes;
  } else if (index < capacity) {
    card.kind = CardKind::EmptySlot;
    card.beyondLimit = false;
  } else {
    card.kind = index - std::max(capacity, static_cast<std::int32_t>(bikes + parts)) == 0 ? CardKind::Catalog
                                                                                         : CardKind::MoreSlots;
    // The action cards stand at or past capacity, so the test at the top has marked them; they
    // take no slot and the mark is cleared.
    card.beyondLimit = false;
  }
  return card;
}

FestCanvasGarageViewController::FestCanvasGarageViewController(FestCanvasIngredients ingredients)
    : c_(ingredients),
      barrier_(std::make_unique<TaskBarrier>(std::vector<std::string>{kTaskViewDidAppear, kTaskDownloadPlayer}, this)) {
  registerFestHubScreens();
  // The barrier has to exist by now, because a clean player reports its task inside this call. A
  // failure before the canvas is in a window raises no alert; viewDidAppear asks again.
  downloadPlayer();
}

FestCanvasGarageViewController::~FestCanvasGarageViewController() { *alive_ = false; }

void FestCanvasGarageViewController::loadView() {
  auto v = View::make<FestCanvasRootView>(Rect(0, 0, 480, 222));
  v->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  // alive_ is the one strong reference, so the weak copy expires together with this controller.
  // Keep it that way: a strong copy in a callback would defeat the expiry tests.
  std::weak_ptr<bool> alive = alive_;
  v->windowChanged = [this, alive](bool in) {
    if (alive.expired()) return;
    if (in) {
      viewDidAppear(false);
    } else {
      viewWillDisappear(false);
    }
  };
  // The starting frame hardly matters, since both views stretch with the hub and sizeForItem works
  // from the height they end up with.
  collectionView_ = View::make<CollectionView>(v->bounds());
  collectionView_->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
  collectionView_->setBackgroundColor(Color::clear());
  collectionView_->layout.scrollDirection = CollectionViewFlowLayout::Direction::Horizontal;
  // Card size depends on the grid's height, so a change of bounds has to lay the cards out anew.
  collectionView_->layout.invalidatesOnBoundsChange = true;
  v->addSubview(collectionView_);
  setView(v);
}

void FestCanvasGarageViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // cellForItem dequeues by this identifier, so it is registered before the data source is
  // attached.
  collectionView_->registerInterface(GarageCardView::kInterfaceName, GarageCardView::kReuseIdentifier);
  collectionView_->setDataSource(this);
  collectionView_->setCollectionDelegate(this);
}

void FestCanvasGarageViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (removedFromStack_) return;
  // Asked again at each appearance: a player that turned dirty in the meantime is downloaded, a
  // clean one only reports its task.
  downloadPlayer();
  if (barrier_) barrier_->taskDone(kTaskViewDidAppear);
}

void FestCanvasGarageViewController::viewWillDisappear(bool animated) {
  // The label comes in with the ingredients and is not this canvas's own, so its text and glow are
  // taken off when the canvas leaves the window.
  if (c_.extraInfoLabel) {
    UIViewGlow::stopGlowing(*c_.extraInfoLabel);
    c_.extraInfoLabel->setText("");
  }
  BaseViewController::viewWillDisappear(animated);
}

// One-way: the flag is not cleared again. From here on appearances, downloads and completions
// return early, late player replies are dropped, and barrier_ is null, which is why its uses test
// it first.
void FestCanvasGarageViewController::removeFromStack() {
  removedFromStack_ = true;
  barrier_.reset();
}

FestStackHost* FestCanvasGarageViewController::host() const { return c_.stack ? c_.stack->mainController() : nullptr; }

FestScreens* FestCanvasGarageViewController::screens() const { return host() ? host()->screens() : nullptr; }

FestGarageValues FestCanvasGarageViewController::garageValues() const {
  FestGarageValues v;
  v.client = c_.client;
  v.resources = c_.resourcesFactory;
  v.stack = c_.stack;
  v.popupFactory = c_.popupFactory;
  v.analytics = c_.analytics;
  return v;
}

// isViewLoaded comes first so that the question does not reach view() before there is a view.
bool FestCanvasGarageViewController::inWindow() { return isViewLoaded() && view().window() != nullptr; }

void FestCanvasGarageViewController::downloadPlayer() {
  if (removedFromStack_) return;
  const auto& player = c_.resourcesFactory ? c_.resourcesFactory->player() : nullptr;
  // A clean player needs no request. The machine canvas marks the player dirty before it asks for
  // a spin, and one still dirty here is fetched again.
  if (player && !player->dirty()) {
    if (barrier_) barrier_->taskDone(kTaskDownloadPlayer);
    return;
  }
  if (!c_.client || !c_.resourcesFactory) return;
  // Taken down in allTasksCompleted rather than in the reply, so that it stays up until the lists
  // and the grid can be filled.
  if (c_.stack) c_.stack->showMainLoading();
  ++playerDownloads_;
  std::weak_ptr<bool> alive = alive_;
  c_.client->playerWithSuccess(
      [this, alive](const platform::Json& reply) {
        if (alive.expired() || removedFromStack_) return;
        // The player must be stored before the task is reported, because completion reads the
        // lists and the capacity through the factory.
        c_.resourcesFactory->setPlayer(FestPlayer::festPlayerFromDictionary(reply));
        if (barrier_) barrier_->taskDone(kTaskDownloadPlayer);
      },
      [this, alive](long) {
        // The question is put only while the canvas is on screen and a controller is there to
        // present it. OK runs the whole download again, Close leaves the fest.
        if (alive.expired() || removedFromStack_ || !inWindow() || !c_.stack) return;
        ViewController* over = c_.stack->topmostController();
        if (!over) return;
        FestControllerStack* stack = c_.stack;
        DVXAlertView::presentAlertWithTitle(
            "Connection problem", "There was a connection error. Try again?",
            {DVXAction::actionWithTitle("OK",
                                        [this, alive] {
                                          if (!alive.expired()) downloadPlayer();
                                        })},
            DVXAction::actionWithTitle("Close", [stack, alive] {
              if (!alive.expired()) stack->dismissFest();
            }),
            *over);
      });
}

// Reached through the barrier and also called directly by pressedAddSlot, so it must bear being
// run repeatedly. It does nothing off screen or when the host says the fest is closed.
void FestCanvasGarageViewController::allTasksCompleted() {
  if (removedFromStack_ || !inWindow()) return;
  if (FestStackHost* h = host(); h && !h->isFestOpen()) return;
  if (c_.stack) c_.stack->dismissMainLoading();
  // The lists come first: the label counts them, and the reload asks numberOfItems and
  // cellForItem, which index into them.
  reloadItems();
  updateSlotLabel();
  if (collectionView_) {
    collectionView_->reloadData();
  }
}

Size FestCanvasGarageViewController::sizeForItem(platform::ui::CollectionView& view, platform::ui::IndexPath) {
  // Two rows of cards fill the canvas's height, whatever height the hub gives it; the gap between
  // the rows is not scaled, or the second row would not fit and the grid would fall to one row.
  const double room = view.bounds().height() - view.layout.sectionInset.top - view.layout.sectionInset.bottom -
                      view.layout.minimumInteritemSpacing;
  // A grid too low for insets and gap gets an empty size instead of a negative one. Otherwise,
  // with a height of 332, no insets and a gap of 2, room is 330, the factor 1.5 and a card 150 by
  // 165.
  if (room <= 0) return {};
  const double k = room / (2 * kCardHeight);
  return {kCardWidth * k, kCardHeight * k};
}

// The grid works on these copies, not on the player directly, so the count and the indices stay
// consistent until the next reload. Without a factory both lists end up empty.
void FestCanvasGarageViewController::reloadItems() {
  orderedBikes_.clear();
  orderedParts_.clear();
  if (!c_.resourcesFactory) return;
  orderedBikes_ = c_.resourcesFactory->orderedBikes();
  orderedParts_ = c_.resourcesFactory->orderedParts();
}

void FestCanvasGarageViewController::updateSlotLabel() {
  const auto& player = c_.resourcesFactory ? c_.resourcesFactory->player() : nullptr;
  const std::int32_t capacity = player ? player->reservedSlotsCount : 0;
  const auto used = static_cast<long long>(orderedBikes_.size() + orderedParts_.size());
  if (c_.extraInfoLabel) {
    c_.extraInfoLabel->setText("SLOTS\n" + std::to_string(used) + "/" + std::to_string(capacity));
  }
  // The hub's display is refreshed even when there is no label, hence the separate null test after
  // it.
  if (FestStackHost* h = host()) h->updateTopHud();
  if (!c_.extraInfoLabel) return;
  // A garage that is exactly full does not glow: 10/10 is plain, 11/10 is red.
  if (used > capacity) {
    UIViewGlow::startGlowingWithColor(*c_.extraInfoLabel, Color::rgba(1, 0, 0), kSlotGlowIntensity);
  } else {
    UIViewGlow::stopGlowing(*c_.extraInfoLabel);
  }
}

// Takes the same list sizes and capacity as setupCard; if the two differed, an index could be
// given the wrong card. Without a player the capacity counts as 0.
int FestCanvasGarageViewController::numberOfItems(CollectionView&, int) {
  const auto& player = c_.resourcesFactory ? c_.resourcesFactory->player() : nullptr;
  return cardCount(static_cast<int>(orderedBikes_.size()), static_cast<int>(orderedParts_.size()),
                   player ? player->reservedSlotsCount : 0);
}

std::shared_ptr<CollectionViewCell> FestCanvasGarageViewController::cellForItem(CollectionView& view, IndexPath indexPath) {
  auto cell = view.dequeueReusableCell(GarageCardView::kReuseIdentifier, indexPath);
  if (auto* card = dynamic_cast<GarageCardView*>(cell.get())) setupCard(*card, indexPath.item());
  return cell;
}

// Cells are reused, so each kind sets the card up completely rather than relying on what it showed
// before.
void FestCanvasGarageViewController::setupCard(GarageCardView& card, int index) {
  const auto& player = c_.resourcesFactory ? c_.resourcesFactory->player() : nullptr;
  const Card at = cardAt(index, static_cast<int>(orderedBikes_.size()), static_cast<int>(orderedParts_.size()),
                         player ? player->reservedSlotsCount : 0);
  FestStackHost* h = host();
  card.buttonSound = [h] {
    if (h) h->playButtonSound();
  };
  std::weak_ptr<bool> alive = alive_;
  // Turns a member function into a press handler that first checks that the controller still
  // exists.
  auto to = [this, alive](void (FestCanvasGarageViewController::*press)(GarageCardView&)) {
    return [this, alive, press](GarageCardView& pressed) {
      if (!alive.expired()) (this->*press)(pressed);
    };
  };
  const FestResourcesFactory& f = *c_.resourcesFactory;
  switch (at.kind) {
    case CardKind::Bike: {
      const auto& bike = orderedBikes_[static_cast<std::size_t>(at.item)];
      const int level = f.levelForBike(*bike);
      // At or above the top level the number gives way to MAX: with a top level of 5, level 4
      // reads "Lv. 4" and level 5 "Lv. MAX".
      const std::string levelText = level < f.maxLevelForBike(*bike) ? "Lv. " + std::to_string(level) : "Lv. MAX";
      card.setupWithCardId(bike->uid(), bike->imageName(), f.nameForBikeType(bike->type()).value_or(""),
                           to(&FestCanvasGarageViewController::pressedBikeCard), levelText,
                           f.categoryForBikeType(bike->type()), f.starImageNameForBike(bike->type()), at.beyondLimit);
      break;
    }
    case CardKind::Part: {
      const auto& part = orderedParts_[static_cast<std::size_t>(at.item)];
      // A part has no level text; its category and star image are those of the bike type it
      // belongs to.
      card.setupWithCardId(part->uid(), part->imageName(), f.nameForPart(*part),
                           to(&FestCanvasGarageViewController::pressedPartCard), std::nullopt,
                           f.categoryForBikeType(part->bikeType()), f.starImageNameForBike(part->bikeType()),
                           at.beyondLimit);
      break;
    }
    case CardKind::EmptySlot:
      card.setupAsEmptySlot();
      break;
    case CardKind::Catalog:
      // loadRecipes recognises this card by the title "CATALOG", so the two strings must change
      // together. The title is set before the request goes out.
      card.setupWithCardId(std::nullopt, "btn_catalogue.png", std::string("CATALOG"),
                           to(&FestCanvasGarageViewController::pressedCatalog), std::nullopt, 0, "", false);
      loadRecipes(card);
      break;
    case CardKind::MoreSlots:
      card.setupWithCardId(std::nullopt, "btn_add.png", std::string("MORE SLOTS"),
                           to(&FestCanvasGarageViewController::pressedAddSlot), std::nullopt, 0, "", false);
      break;
  }
}

void FestCanvasGarageViewController::loadRecipes(GarageCardView& card) {
  card.hideContent();
  if (!c_.client) return;
  std::weak_ptr<bool> alive = alive_;
  // The cell may be reused for another card before the reply: it is reached through the grid.
  std::weak_ptr<CollectionViewCell> cell = std::dynamic_pointer_cast<CollectionViewCell>(card.shared_from_this());
  c_.client->recipesWithSuccess(
      [this, alive, cell](const platform::Json& reply) {
        if (alive.expired()) return;
        // Kept even when the card is gone by now, since pressedCatalog hands the recipes on.
        evolutionRecipes_ = reply["recipes"];
        if (auto shown = std::dynamic_pointer_cast<GarageCardView>(cell.lock())) {
          // A reused cell bears another title and is left alone.
          if (shown->cardName() && *shown->cardName() == "CATALOG") shown->showContent();
        }
      },
      [](long) {});
}

// The card is matched by id, not by position, because the player may have changed since the grid
// was filled. An id the player no longer holds is ignored.
void FestCanvasGarageViewController::pressedBikeCard(GarageCardView& card) {
  if (!c_.resourcesFactory || !c_.resourcesFactory->player() || !card.cardId()) return;
  const auto& bikes = c_.resourcesFactory->player()->bikes;
  const auto found = bikes.find(*card.cardId());
  if (found == bikes.end()) return;
  FestScreens* s = screens();
  if (!s || !c_.stack) return;
  if (auto details = s->makeBikeDetails(found->second, garageValues())) c_.stack->pushController(details);
}

// Opens the unfinished bike that the part belongs to, not the part itself: the part only supplies
// the bike type from which name, category and part quantities are looked up.
void FestCanvasGarageViewController::pressedPartCard(GarageCardView& card) {
  if (!c_.resourcesFactory || !c_.resourcesFactory->player() || !card.cardId()) return;
  const auto& parts = c_.resourcesFactory->player()->parts;
  const auto found = parts.find(*card.cardId());
  if (found == parts.end()) return;
  FestScreens* s = screens();
  if (!s || !c_.stack) return;
  const FestResourcesFactory& f = *c_.resourcesFactory;
  const std::string type = found->second->bikeType();
  UncompleteBikeValues values;
  values.bikeType = type;
  values.bikeName = f.nameForBikeType(type).value_or("");
  values.category = f.categoryForBikeType(type);
  values.parts = f.partQuantitiesForBikeType(type);
  values.factory = c_.resourcesFactory;
  if (auto screen = s->makeUncompleteBike(std::move(values))) c_.stack->pushController(screen);
}

void FestCanvasGarageViewController::pressedCatalog(GarageCardView&) {
  // Before a recipes reply has arrived the catalog gets an empty Json.
  if (FestScreens* s = screens()) s->presentCatalog(garageValues(), evolutionRecipes_.value_or(platform::Json()));
}

void FestCanvasGarageViewController::pressedAddSlot(GarageCardView& card) {
  if (!c_.popupFactory) return;
  // Hidden only after the factory test, as it is the popup's dismissal that shows the content
  // again.
  card.hideContent();
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<CollectionViewCell> cell = std::dynamic_pointer_cast<CollectionViewCell>(card.shared_from_this());
  c_.popupFactory->presentAddGarageSlotsPopupWithDismissAction([this, alive, cell] {
    if (alive.expired()) return;
    // Called directly, without the barrier, to bring label and grid in line with the capacity
    // after the popup.
    allTasksCompleted();
    if (auto shown = std::dynamic_pointer_cast<GarageCardView>(cell.lock())) shown->showContent();
  });
}

void FestCanvasGarageViewController::goToLevelUp(const std::shared_ptr<FestBike>& bike) {
  FestScreens* s = screens();
  if (!s || !c_.stack || !bike) return;
  auto details = s->makeBikeDetails(bike, garageValues());
  if (!details) return;
  // The details go on the stack first, because the level-up is opened on that same controller.
  c_.stack->pushController(details);
  s->openLevelUp(*details, bike);
}

}  // namespace velkor
