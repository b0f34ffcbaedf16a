/*
 * Trades chosen bikes and parts for experience on a base bike. A pressed slot opens an item picker
 * with this screen as its delegate; the answer lands in the slot and in consumables_, from which
 * the XP label is worked out again. The power-up button passes three checks in turn before
 * anything is sent. On success the new experience is stored and the animation plays, ending in
 * resetView and empty slots. The hub's stack is a plain pointer, reached through stack(), which
 * tests its lifeline first.
 */
#include "fest/screens/PowerUpViewController.hpp"

#include <typeinfo>

#include "common/DVXAlertView.hpp"
#include "common/UIViewPositioning.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/ItemSelectionViewController.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

namespace {

constexpr int kSlotChangeFreeSlot = 1;
constexpr int kItemChangeConsumedInXP = 4;
constexpr int kItemTypeBike = 0;
constexpr int kItemTypePart = 1;

// Tells its screen when the screen's view comes into a window or leaves it: a screen of the hub's
// stack is shown by being placed in the canvas area, not presented.
class AppearanceWatch final : public View {
 public:
  explicit AppearanceWatch(std::function<void(bool inWindow)> changed) : changed_(std::move(changed)) {
    // The watch is added last and so lies above the views already there; with interaction off it
    // takes no touches from them.
    setUserInteractionEnabled(false);
  }
  void didMoveToWindow() override {
    if (changed_) changed_(window() != nullptr);
  }

 private:
  std::function<void(bool)> changed_;
};

// The format must hold exactly one %lld, as nothing converts the value to fit another. An int
// given by a caller has become a long long by then. The text is cut at 63 characters.
std::string printed(const char* format, long long value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// Sorts bikes before parts, then by id, so a part and a bike with the same id stay distinct. Two
// items of one kind with the same id, or both without one, count as equal, and a set keeps the
// first. Items must not be null.
bool PowerUpViewController::Ordered::operator()(const std::shared_ptr<ItemProtocol>& a,
                                                const std::shared_ptr<ItemProtocol>& b) const {
  const bool aBike = dynamic_cast<const FestBike*>(a.get()) != nullptr;
  const bool bBike = dynamic_cast<const FestBike*>(b.get()) != nullptr;
  if (aBike != bBike) return aBike;
  return a->uid().value_or("") < b->uid().value_or("");
}

PowerUpViewController::PowerUpViewController(LevelUpValues values, std::function<void()> buttonSound)
    : values_(std::move(values)), buttonSound_(std::move(buttonSound)) {
  registerFestScreens();
}

PowerUpViewController::~PowerUpViewController() { center().removeObserver(this); }

void PowerUpViewController::bindInterface(InterfaceBindings& b) {
  for (std::size_t i = 0; i < selectableSlots.size(); ++i) b.outlet("slot" + std::to_string(i + 1), selectableSlots[i]);
  b.outlet("imageBike", imageBike);
  b.outlet("labelLevel", labelLevel);
  b.outlet("labelXPGained", labelXPGained);
  b.outlet("labelTotalXP", labelTotalXP);
  b.outlet("labelXPToNextLevel", labelXPToNextLevel);
  b.outlet("xpBarBG", xpBarBG);
  b.outlet("xpBarFG", xpBarFG);
  b.outlet("buttonPowerUp", buttonPowerUp);
  b.outlet("activityPowerUp", activityPowerUp);
  b.outlet("blackAlpha", blackAlpha);
  b.outlet("viewLevelUp", viewLevelUp);
  b.outlet("viewYellowCard1", viewYellowCard1);
  b.outlet("viewYellowCard2", viewYellowCard2);
  b.outlet("viewSkipAnimation", viewSkipAnimation);
  b.action("pressedPowerUp:", [this](View&) { pressedPowerUp(); });
  b.action("skipAnimation", [this](View&) { skipAnimation(); });
  b.action("closeView:", [this](View&) { closeView(); });
}

// For work that has to finish even after the screen is popped: the animation's steps and the
// answer to a power-up. Needs a shared owner.
std::shared_ptr<PowerUpViewController> PowerUpViewController::self() {
  return std::static_pointer_cast<PowerUpViewController>(shared_from_this());
}

FestControllerStack* PowerUpViewController::stack() const {
  // The screen can outlive the stack, as answers and animations keep it alive. An expired lifeline
  // gives null here, and callers then skip their stack work.
  if (!values_.stack || values_.stack->lifeline().expired()) return nullptr;
  return values_.stack;
}

ViewController* PowerUpViewController::hub() const {
  FestControllerStack* s = stack();
  return s && s->mainController() ? &s->mainController()->hubController() : nullptr;
}

void PowerUpViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  for (std::size_t i = 0; i < selectableSlots.size(); ++i) {
    // Taken before resetView runs below, as that method sets the slots to these frames.
    if (selectableSlots[i]) originalSlotFrames_[i] = selectableSlots[i]->frame();
  }
  if (viewYellowCard1) originalFlareFrame_ = viewYellowCard1->frame();
  std::weak_ptr<ViewController> weak = weak_from_this();
  // The view owns the watch and the watch owns this callback, so a strong pointer would close a
  // cycle and keep the screen from being freed.
  view().addSubview(View::make<AppearanceWatch>([weak](bool shown) {
    auto screen = std::static_pointer_cast<PowerUpViewController>(weak.lock());
    if (!screen) return;
    if (shown) {
      screen->appeared();
    } else {
      screen->disappeared();
    }
  }));
  resetView();
  if (buttonPowerUp) buttonPowerUp->setEnabled(true);
  startGlowingFirstSlot();
}

void PowerUpViewController::appeared() {
  FestEvents::sendOneTimeEvent("Entrou na tela", FestEvents::kPowerup);
  // Removing first keeps a single observer however often the view comes into a window.
  center().removeObserver(this, kDidBecomeActive);
  std::weak_ptr<ViewController> weak = weak_from_this();
  center().addObserver(this, kDidBecomeActive, nullptr, [weak](const platform::Notification&) {
    if (auto screen = weak.lock()) static_cast<PowerUpViewController&>(*screen).closeView();
  });
}

// closeView pops without naming a screen, so the observer must not outlast the view's time in the
// window: it could take another screen off the stack.
void PowerUpViewController::disappeared() {
  center().removeObserver(this, kDidBecomeActive);
  stopGlowingFirstSlot();
}

void PowerUpViewController::removeFromStack() { center().removeObserver(this, kDidBecomeActive); }

void PowerUpViewController::closeView() {
  if (FestControllerStack* s = stack()) s->popController();
}

// A copy in the set's order, bikes first. It stays whole when consumables_ changes, which the
// picker's filters and the power-up request rely on.
std::vector<std::shared_ptr<ItemProtocol>> PowerUpViewController::consumables() const {
  return {consumables_.begin(), consumables_.end()};
}

// Puts the screen back to its starting state, after loading and after an animation. New slot
// controllers replace the old ones, and their choices go with consumables_. Before the view is
// loaded it does nothing.
void PowerUpViewController::resetView() {
  if (!isViewLoaded()) return;
  if (viewSkipAnimation) viewSkipAnimation->setHidden(true);
  if (activityPowerUp) activityPowerUp->setHidden(true);
  if (buttonPowerUp) buttonPowerUp->setEnabled(true);
  for (const auto& label : {labelTotalXP, labelXPGained, labelXPToNextLevel}) {
    if (label) label->setHidden(false);
  }
  for (const auto& slot : selectableControllers_) {
    if (slot->isViewLoaded()) slot->view().removeFromSuperview();
  }
  consumables_.clear();
  selectableControllers_.clear();
  // With the count left at 2, a second run with 2 items would count 3 and 4, miss nonEmptyItems_
  // and stop before the level part.
  itemsMerged_ = 0;
  std::weak_ptr<ViewController> weak = weak_from_this();
  for (std::size_t i = 0; i < selectableSlots.size(); ++i) {
    auto slot = std::make_shared<SelectableItemButtonViewController>(
        [weak](SelectableItemButtonViewController& pressed) {
          if (auto screen = weak.lock()) static_cast<PowerUpViewController&>(*screen).pressedConsumable(pressed);
        },
        buttonSound_);
    // Added even when the outlet is missing, so controllers and slots keep the same indexes.
    selectableControllers_.push_back(slot);
    if (!selectableSlots[i]) continue;
    View& container = *selectableSlots[i];
    container.setFrame(originalSlotFrames_[i]);
    View& v = slot->view();
    v.setFrame(container.bounds());
    v.setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
    container.addSubview(slot->viewPointer());
    slot->setImage(nullptr);
  }
  updateXPLabels();
  if (values_.resourcesFactory && values_.bike && labelLevel) {
    labelLevel->setText(levelString(values_.resourcesFactory->levelForBike(*values_.bike)));
  }
  if (imageBike) imageBike->setImage(Image::named(values_.imageName));
}

// Progress is a share of the background's width: 0.25 of 200 gives 50. It isn't clamped here, so a
// value above 1 would draw past the background.
void PowerUpViewController::setXpBarProgress(double progress) {
  if (!xpBarBG || !xpBarFG) return;
  const Rect bg = xpBarBG->frame();
  xpBarFG->setFrame(Rect(bg.minX(), bg.minY(), bg.width() * progress, bg.height()));
}

void PowerUpViewController::updateXPLabels() {
  if (!isViewLoaded() || !values_.resourcesFactory || !values_.bike) return;
  const FestResourcesFactory& f = *values_.resourcesFactory;
  const FestBike& bike = *values_.bike;
  if (labelXPToNextLevel) {
    labelXPToNextLevel->setText(f.isMaxLevelBike(bike) ? "∞" : printed("%lld", f.xpToNextLevelForBike(bike)));
    labelXPToNextLevel->setHidden(false);
  }
  // Counts the items chosen at this moment, which is why selectedItem calls this after changing
  // the set.
  if (labelXPGained) labelXPGained->setText(printed("XP GAINED: %lld", f.xpGainedWithItems(consumables())));
  if (labelTotalXP) {
    labelTotalXP->setHidden(false);
    labelTotalXP->setText(printed("%lld", f.xpAtCurrentLevel(bike)));
  }
  setXpBarProgress(f.xpProgressToNextLevel(bike));
}

std::string PowerUpViewController::levelString(int level) const {
  // The animation asks for level + 1: with a maximum of 10, the round from 9 shows "LEVEL MAX",
  // not "LEVEL 10".
  if (values_.resourcesFactory && values_.bike && level >= values_.resourcesFactory->maxLevelForBike(*values_.bike)) {
    return "LEVEL MAX";
  }
  return printed("LEVEL %lld", level);
}

View* PowerUpViewController::getFirstSelectableSlot() const {
  View* first = nullptr;
  for (const auto& slot : selectableSlots) {
    if (slot && (!first || slot->bounds().origin.x < first->bounds().origin.x)) first = slot.get();
  }
  return first;
}

void PowerUpViewController::startGlowingFirstSlot() {
  if (View* slot = getFirstSelectableSlot()) UIViewGlow::startGlowingWithColor(*slot, Color::rgba(1, 1, 0), 0.8);
}

void PowerUpViewController::stopGlowingFirstSlot() {
  if (View* slot = getFirstSelectableSlot()) UIViewGlow::stopGlowing(*slot);
}

void PowerUpViewController::pressedConsumable(SelectableItemButtonViewController& pressed) {
  FestEvents::sendOneTimeEvent("Selecionou item", FestEvents::kPowerup);
  // The picker's answer names no slot, so the pressed one is remembered here for selectedItem. The
  // pointer is weak because resetView may replace the controllers meanwhile.
  selectedSlot_.reset();
  for (const auto& slot : selectableControllers_) {
    if (slot.get() == &pressed) selectedSlot_ = slot;
  }
  FestControllerStack* s = stack();
  if (!s) return;
  // Every slot's choice is kept out, this slot's included: no item can be sent twice.
  const std::vector<std::shared_ptr<ItemProtocol>> chosen = consumables();
  const std::shared_ptr<FestBike> base = values_.bike;
  const auto notChosen = [chosen](const ItemProtocol& item) {
    for (const auto& c : chosen) {
      if (c->isEqual(item)) return false;
    }
    return true;
  };
  ItemSelectionValues v;
  v.client = values_.client;
  v.resourcesFactory = values_.resourcesFactory;
  v.controllerStack = s;
  v.showParts = true;
  v.showRemoveIcon = true;
  // The base bike is kept out as well, since it can't be consumed for its own experience.
  v.bikeSelector = [base, notChosen](const FestBike& bike) { return !(base && base->isEqual(bike)) && notChosen(bike); };
  v.partSelector = [notChosen](const FestPart& part) { return notChosen(part); };
  v.delegate = this;
  s->pushController(ItemSelectionViewController::make(std::move(v), buttonSound_));
}

void PowerUpViewController::pressedBike(const std::shared_ptr<FestBike>& bike) {
  selectedItem(bike, bike ? bike->imageName() : std::string());
}

void PowerUpViewController::pressedPart(const std::shared_ptr<FestPart>& part) {
  selectedItem(part, part ? part->imageName() : std::string());
}

void PowerUpViewController::pressedRemove() { selectedItem(nullptr, std::string()); }

// One path for a bike, a part and a removal, where a null item empties the slot. For a bike, the
// picker put the loading sign up just before calling, so it is dismissed here.
void PowerUpViewController::selectedItem(const std::shared_ptr<ItemProtocol>& item, const std::string& imageName) {
  FestControllerStack* s = stack();
  if (s) s->dismissMainLoading();
  if (auto slot = selectedSlot_.lock()) {
    // Must come before setItem, which replaces the slot's record of what it held; the old item
    // would otherwise stay in the set and be sent.
    if (slot->item()) consumables_.erase(slot->item());
    slot->setItem(item);
    if (item) {
      consumables_.insert(item);
      slot->setImage(Image::named(imageName));
    } else {
      slot->setImage(nullptr);
    }
  }
  updateXPLabels();
  if (s) s->popController();
}

void PowerUpViewController::pressedPowerUp() {
  if (buttonSound_) buttonSound_();
  ViewController* presenter = hub();
  const auto& player = values_.resourcesFactory ? values_.resourcesFactory->player() : nullptr;
  std::vector<std::string> bikeIds;
  // Parts are left out, as the check concerns the bikes the player must keep. Without a player the
  // check is passed over.
  for (const auto& item : consumables_) {
    if (dynamic_cast<const FestBike*>(item.get())) bikeIds.push_back(item->uid().value_or(""));
  }
  if (player && !player->canConsumeBikes(bikeIds)) {
    if (presenter) {
      DVXAlertView::presentWarningWithTitle("Need More Bikes", "You need to keep at least 2 bikes to race in tournaments.",
                                            std::nullopt, *presenter);
    }
    return;
  }
  if (!hasRequirements()) {
    showRequirementsWarning();
    return;
  }
  powerUpWithRequirements();
}

void PowerUpViewController::showRequirementsWarning() {
  if (ViewController* presenter = hub()) {
    DVXAlertView::presentWarningWithTitle("Select bike or part to consume",
                                          "You need to select at least one bike or part to be consumed.", std::nullopt,
                                          *presenter);
  }
  // The glow stops when the screen leaves its window and appearing again doesn't restart it, so
  // the warning does, to point at the slot to fill.
  stopGlowingFirstSlot();
  startGlowingFirstSlot();
}

void PowerUpViewController::powerUpWithRequirements() {
  std::vector<std::shared_ptr<ItemProtocol>> inUse;
  if (values_.resourcesFactory) {
    const auto entered = values_.resourcesFactory->bikesInUse();
    for (const auto& item : consumables_) {
      // An item without an id can't be matched, so it raises no warning.
      if (item->uid() && entered.count(*item->uid())) inUse.push_back(item);
    }
  }
  if (inUse.empty()) {
    startPowerUp();
  } else {
    showBikesInUseWarning(inUse);
  }
}

void PowerUpViewController::showBikesInUseWarning(const std::vector<std::shared_ptr<ItemProtocol>>& inUse) {
  ViewController* presenter = hub();
  if (!presenter) return;
  std::string names;
  for (const auto& item : inUse) {
    if (!names.empty()) names += " ,";
    // The factory is used without a test: the caller fills the list only when there is one, so a
    // list with items implies it.
    names += values_.resourcesFactory->nameForBikeType(item->bikeType()).value_or("");
  }
  const bool one = inUse.size() == 1;
  const std::string title = one ? "1 bike in Tournaments" : printed("%lld bikes in Tournaments", static_cast<long long>(inUse.size()));
  const std::string message = names + (one ? "\nis" : "\nare") +
                              " being used.\n\nAre you sure you want continue?\n(any attempt left will be lost)";
  std::weak_ptr<ViewController> weak = weak_from_this();
  DVXAlertView::presentAlertWithTitle(
      title, message,
      {DVXAction::actionWithTitle("YES",
                                  [weak] {
                                    if (auto screen = weak.lock()) static_cast<PowerUpViewController&>(*screen).startPowerUp();
                                  })},
      DVXAction::actionWithTitle("NO",
                                 [weak] {
                                   auto screen = std::static_pointer_cast<PowerUpViewController>(weak.lock());
                                   if (!screen) return;
                                   if (screen->buttonPowerUp) screen->buttonPowerUp->setEnabled(true);
                                   if (screen->activityPowerUp) screen->activityPowerUp->setHidden(true);
                                 }),
      *presenter);
}

void PowerUpViewController::startPowerUp() {
  // Marked before sending, so that after a lost answer too a picker finds the player dirty and
  // downloads the garage again.
  if (values_.resourcesFactory && values_.resourcesFactory->player()) values_.resourcesFactory->player()->setDirty();
  if (buttonPowerUp) buttonPowerUp->setEnabled(false);
  if (activityPowerUp) activityPowerUp->setHidden(false);
  // With the button, the slots are locked until the answer, so the choice can't change under the
  // request. A failure unlocks them, and the animation after a success ends by building new ones.
  for (const auto& slot : selectableControllers_) slot->setEnabled(false);
  if (!values_.client || !values_.bike) return;
  const std::vector<std::shared_ptr<ItemProtocol>> items = consumables();
  nlohmann::json ids = nlohmann::json::array();
  for (const auto& item : items) ids.push_back(item->uid().value_or(""));
  // The answer keeps the screen until it comes (the client answers every call once): the garage's
  // analytics are sent even when the player has left meanwhile.
  auto screen = self();
  values_.client->powerUpWithBaseBikeId(
      values_.bike->uid().value_or(""), ids,
      [screen, items](const platform::Json& outcome) { screen->powerUpSucceeded(outcome, items); },
      [screen](long) { screen->powerUpFailed(); });
}

// The chosen items stay in their slots, so another press sends the same list. Out of the window,
// the views are left alone and no alert is shown.
void PowerUpViewController::powerUpFailed() {
  if (!inWindow()) return;
  if (activityPowerUp) activityPowerUp->setHidden(true);
  if (buttonPowerUp) buttonPowerUp->setEnabled(true);
  for (const auto& slot : selectableControllers_) slot->setEnabled(true);
  if (ViewController* presenter = hub()) {
    DVXAlertView::presentWarningWithTitle("Connection problem", "The level up could not be done. Please try again later.",
                                          std::nullopt, *presenter);
  }
}

void PowerUpViewController::sendGarageAnalytics(const std::vector<std::shared_ptr<ItemProtocol>>& items) const {
  if (!values_.analytics || !values_.resourcesFactory) return;
  const FestResourcesFactory& f = *values_.resourcesFactory;
  const auto& player = f.player();
  const int n = static_cast<int>(items.size());
  // The player still holds the consumed items here: with 12 used slots and 3 items, the change is
  // -3 and 9 are left.
  const int left = player ? static_cast<int>(player->usedSlots()) - n : 0;
  values_.analytics->slotChange(kSlotChangeFreeSlot, -n, left, player ? player->reservedSlotsCount : 0);
  // Each item is reported with the same final count, 9 in that case, not a running 11, 10, 9.
  for (const auto& item : items) {
    if (const auto* part = dynamic_cast<const FestPart*>(item.get())) {
      values_.analytics->ownedItemChange(kItemChangeConsumedInXP, f.nameForPart(*part), f.categoryForItem(*part), -1,
                                         left, kItemTypePart);
    } else {
      values_.analytics->ownedItemChange(kItemChangeConsumedInXP, f.nameForBikeType(item->bikeType()).value_or(""),
                                         f.categoryForBikeType(item->bikeType()), -1, left, kItemTypeBike);
    }
  }
}

// The order matters: the analytics count slots from the player before it is refreshed, and the
// starting level is read before the new experience goes in, or the animation would find no level
// gained.
void PowerUpViewController::powerUpSucceeded(const platform::Json& outcome,
                                             const std::vector<std::shared_ptr<ItemProtocol>>& items) {
  sendGarageAnalytics(items);
  if (activityPowerUp) activityPowerUp->setHidden(true);
  // Once the player has left, the new experience isn't stored here; the dirty mark set before
  // sending lets a picker download the garage again.
  if (!inWindow() || !values_.resourcesFactory || !values_.bike) return;
  FestResourcesFactory& f = *values_.resourcesFactory;
  startingLevel_ = f.levelForBike(*values_.bike);
  startPowerUpAnimation();
  // A 32-bit count on the wire; a negative one would wrap to a huge experience.
  const auto xp = static_cast<std::int32_t>(outcome["xp"].intValue());
  // A count of -1 is stored as 0, while 1500 stays 1500.
  const std::uint64_t stored = xp < 0 ? 0 : static_cast<std::uint64_t>(xp);
  values_.bike->setXp(stored);
  if (const auto& player = f.player(); player && values_.bike->uid()) {
    // The player's garage may hold another object for the same bike, so the value is written there
    // too.
    if (auto owned = player->bikes.find(*values_.bike->uid()); owned != player->bikes.end() && owned->second) {
      owned->second->setXp(stored);
    }
  }
  if (values_.client) f.refreshPlayerWithClient(*values_.client);
  sendSucessOnPowerUp();
}

void PowerUpViewController::sendSucessOnPowerUp() {
  FestEvents::sendOneTimeEvent("Sucesso", FestEvents::kPowerup);
  // Raised before it is read below, so this success is part of the reported range.
  FestEvents::increaseCountForKey("power_up");
  FestEvents::sendOneTimeEvent("Sucesso " + FestEvents::convertIntToRange(FestEvents::counterForKey("power_up")),
                               FestEvents::kPowerup);
}

// Just pops the screen: the steps under way hold it and still run to animationEnded, which gives
// the hub its buttons back and resets the view.
void PowerUpViewController::skipAnimation() {
  if (buttonSound_) buttonSound_();
  if (FestControllerStack* s = stack()) s->popController();
}

}  // namespace velkor
