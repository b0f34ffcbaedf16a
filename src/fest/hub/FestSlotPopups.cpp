/*
 * Runs the purchase of garage slots and the two popups that start it. Each popup builds its helper
 * and buttons once its view loads, because the press blocks need the helper and the helper needs
 * the owning frame. A press then goes through attemptPurchase, an optional ruby offer and request,
 * whose answer works on copies captured beforehand and so doesn't depend on the popup. Both popups
 * leave the same way: they take hold of the owner and themselves, clear their buttons and owner
 * link, and then ask that owner to dismiss them.
 */
#include "fest/hub/FestSlotPopups.hpp"

#include <algorithm>

#include "common/DVXAlertView.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestHubScreens.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
std::string capacityText(std::int32_t capacity) { return "CURRENT CAPACITY: " + std::to_string(capacity) + " SLOTS"; }
std::string currentText(std::int32_t current) { return "YOU HAVE " + std::to_string(current) + " ITEMS"; }

// Price for a button's label, read once at load and 0 without a player. attemptPurchase asks the
// player again at the press, so the label is not what gets charged.
int priceOf(const FestPlayer* player, int slots) { return player ? static_cast<int>(player->priceForSlots(slots)) : 0; }
}  // namespace

void FestButtonsToDisable::setEnabled(bool enabled) const {
  for (const auto& b : popupButtons) {
    if (auto on = b.lock()) on->setEnabled(enabled);
  }
  for (const auto& b : buttons) {
    if (auto on = b.lock()) on->setEnabled(enabled);
  }
}

FestAddSlotsPopupHelper::FestAddSlotsPopupHelper(std::shared_ptr<FestPlayer> player, FestClient* client,
                                                 std::weak_ptr<ViewController> delegate, VelkorAnalytics* analytics,
                                                 FestRubyOfferPresenter rubyOffer)
    : player_(std::move(player)),
      client_(client),
      delegate_(std::move(delegate)),
      analytics_(analytics),
      rubyOffer_(std::move(rubyOffer)) {}

// A living frame isn't enough: one that is still referenced but no longer presented has no
// presenting controller and counts as gone, so nothing is shown over it or dismissed through it.
std::shared_ptr<ViewController> FestAddSlotsPopupHelper::shownDelegate() const {
  auto frame = delegate_.lock();
  return frame && frame->presentingViewController() ? frame : nullptr;
}

// Goes straight to the request when the rubies suffice, otherwise through the offer first. With a
// price of 20 and 15 rubies held, missing is 5: an offer that reports 12 bought leads to the
// request, one that reports 0 just gives the buttons back.
void FestAddSlotsPopupHelper::attemptPurchase(int slots) {
  // Comes before anything else so that a second press can't start another purchase while this one
  // is being decided.
  buttons_.setEnabled(false);
  const long long price = player_ ? player_->priceForSlots(slots) : 0;
  // Zero or negative means the player holds enough: price 20 with 26 rubies gives -6.
  const auto missing = static_cast<std::int32_t>(price - static_cast<long long>(player_ ? player_->gemsCount() : 0));
  if (missing <= 0) {
    request(slots, price);
    return;
  }
  auto frame = shownDelegate();
  // Expires together with this helper, since alive_ is its member. The offer may finish after the
  // popup is destroyed, and the block must test this before it touches `this`.
  std::weak_ptr<bool> alive = alive_;
  auto done = [this, alive, slots, price, missing](int bought) {
    if (alive.expired()) return;
    buttons_.setEnabled(true);
    // Compares with the shortfall worked out at the press, not with a fresh ruby count, so the
    // result doesn't depend on whether the player's balance has been updated yet.
    if (missing > bought) return;
    request(slots, price);
  };
  if (frame && rubyOffer_) {
    rubyOffer_(*frame, missing, done);
  } else {
    // Without a shown frame or a presenter there is nothing to offer, which counts as zero bought:
    // the buttons come back and, as missing is above 0 here, no request is sent.
    done(0);
  }
}

void FestAddSlotsPopupHelper::request(int slots, long long price) {
  if (!client_) {
    buttons_.setEnabled(true);
    return;
  }
  // The answer may come after the popup and its content went: it holds the player and the frame
  // weakly, and never this helper.
  std::shared_ptr<FestPlayer> player = player_;
  // These locals exist to be captured by value. The shared player pointer keeps the player alive
  // until the answer, so bought slots are still recorded after the popup closed; client and
  // analytics are plain pointers whose lifetime this code doesn't extend.
  std::weak_ptr<ViewController> delegate = delegate_;
  VelkorAnalytics* analytics = analytics_;
  FestButtonsToDisable buttons = buttons_;
  // Same test as shownDelegate, repeated as a free-standing block because calling the member would
  // tie the answer to this helper.
  auto shown = [delegate]() -> std::shared_ptr<ViewController> {
    auto frame = delegate.lock();
    return frame && frame->presentingViewController() ? frame : nullptr;
  };
  client_->addReservedSlots(
      slots, price,
      [player, shown, analytics, price](const platform::Json& reply) {
        FestEvents::sendEvent("Gastou rubies slots", FestEvents::kRubies);
        // Must precede the analytics below, which report the ruby and slot counts as they stand
        // after the reply was applied.
        if (player) player->updateWithDictionary(reply);
        if (auto frame = shown()) {
          // The frame is itself the owner, so it is asked to dismiss itself. The buttons aren't
          // enabled again on this path.
          if (auto* owner = dynamic_cast<FestControllerOwnerProtocol*>(frame.get())) owner->dismissController(*frame);
        }
        if (analytics && player) {
          // Spending is reported as a negative change: a price of 20 is sent as -20.
          analytics->rubyChange(kRubySlotKind, static_cast<int>(-price), static_cast<int>(player->gemsCount()));
          analytics->slotChange(kAddSlotsKind, 0, static_cast<int>(player->usedSlots()), player->reservedSlotsCount);
        }
      },
      [shown, buttons](long) {
        if (auto frame = shown()) {
          DVXAlertView::presentWarningWithTitle("Connection problem", "We couldn't process your request right now",
                                                std::nullopt, *frame);
        }
        // Runs even when no frame is left for the alert; buttons that are gone are skipped.
        buttons.setEnabled(true);
      });
}

FestBuySlotsViewController::FestBuySlotsViewController(std::int32_t capacity, std::int32_t current, FestClient* client,
                                                       std::shared_ptr<FestPlayer> player, VelkorAnalytics* analytics,
                                                       FestRubyOfferPresenter rubyOffer)
    : capacity_(capacity),
      current_(current),
      client_(client),
      player_(std::move(player)),
      analytics_(analytics),
      rubyOffer_(std::move(rubyOffer)) {
  registerFestHubScreens();
}

// The strings are the names the outlets are bound by, so they must change together with the
// interface. viewDidLoad copes with an outlet left empty.
void FestBuySlotsViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblCapacity", lblCapacity);
  b.outlet("lblCurrent", lblCurrent);
  b.outlet("buttonHolder1", buttonHolder1);
  b.outlet("buttonHolder2", buttonHolder2);
}

void FestBuySlotsViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  if (lblCapacity) lblCapacity->setText(capacityText(capacity_));
  if (lblCurrent) lblCurrent->setText(currentText(current_));
  // The owner must be set before the view loads: the helper takes its frame here and doesn't look
  // it up again.
  helper_ = std::make_unique<FestAddSlotsPopupHelper>(player_, client_, owner(), analytics_, rubyOffer_);
  FestAddSlotsPopupHelper* helper = helper_.get();
  // The block holds the helper as a plain pointer, so it relies on this controller, which owns the
  // helper, being alive at the press.
  button1_ = std::make_shared<FestButtonWithRubyPriceViewController>("ADD 4 SLOTS", priceOf(player_.get(), 4),
                                                                     [helper] { helper->attemptPurchase(4); });
  button2_ = std::make_shared<FestButtonWithRubyPriceViewController>("ADD 30 SLOTS", priceOf(player_.get(), 30),
                                                                     [helper] { helper->attemptPurchase(30); });
  for (const auto& [holder, button] : {std::pair{buttonHolder1, button1_}, std::pair{buttonHolder2, button2_}}) {
    if (!holder) continue;
    // Walks a copy, because removing a view changes the holder's own list of subviews.
    for (const auto& s : std::vector<View::Ptr>(holder->subviews())) s->removeFromSuperview();
    button->placeIn(*holder);
  }
  // Hands over buttons that were set before the view loaded, now joined by the two popup buttons.
  setButtonsToDisable(extraButtons_);
}

// May be called before or after loading. Earlier calls just store the list, as there is no helper
// yet. A request already under way keeps the set it copied when it started.
void FestBuySlotsViewController::setButtonsToDisable(std::vector<std::weak_ptr<Button>> buttons) {
  extraButtons_ = std::move(buttons);
  if (!helper_) return;
  FestButtonsToDisable all;
  all.popupButtons = {button1_, button2_};
  all.buttons = extraButtons_;
  helper_->setButtonsToDisable(std::move(all));
}

// The owner is read before clear() drops it, and `self` keeps this controller alive should the
// owner release it during the call. Without an owner the cast gives null and only the clearing
// happens.
void FestBuySlotsViewController::dismiss() {
  auto keep = owner();
  auto self = shared_from_this();
  clear();
  if (auto* o = dynamic_cast<FestControllerOwnerProtocol*>(keep.get())) o->dismissController(*this);
}

void FestBuySlotsViewController::clear() {
  if (button1_) button1_->clear();
  if (button2_) button2_->clear();
  dropOwner();
}

FestGarageIsFullViewController::FestGarageIsFullViewController(std::int32_t capacity, std::int32_t current,
                                                               FestClient* client, FestResourcesFactory* factory,
                                                               FestControllerStack* stack, VelkorAnalytics* analytics,
                                                               FestRubyOfferPresenter rubyOffer)
    : capacity_(capacity),
      current_(current),
      client_(client),
      factory_(factory),
      stack_(stack),
      analytics_(analytics),
      rubyOffer_(std::move(rubyOffer)) {
  registerFestHubScreens();
}

void FestGarageIsFullViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblCapacity", lblCapacity);
  b.outlet("lblCurrent", lblCurrent);
  b.outlet("viewButton1", viewButton1);
  b.outlet("viewButton2", viewButton2);
  b.outlet("viewButton3", viewButton3);
}

void FestGarageIsFullViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  if (lblCapacity) lblCapacity->setText(capacityText(capacity_));
  if (lblCurrent) lblCurrent->setText(currentText(current_));
  // Without a factory there is no player: the slot price shows as 0 and levelUpABike merely closes
  // the popup.
  const auto player = factory_ ? factory_->player() : nullptr;
  helper_ = std::make_unique<FestAddSlotsPopupHelper>(player, client_, owner(), analytics_, rubyOffer_);
  FestAddSlotsPopupHelper* helper = helper_.get();
  buttonLevelUpBike_ = std::make_shared<FestPopupButtonViewController>("LEVEL UP A BIKE", [this] { levelUpABike(); });
  buttonBuySlots_ = std::make_shared<FestButtonWithRubyPriceViewController>("BUY 4 SLOTS", priceOf(player.get(), 4),
                                                                            [helper] { helper->attemptPurchase(4); });
  buttonGoToGarage_ = std::make_shared<FestPopupButtonViewController>("GO TO GARAGE", [this] { goToGarage(); });
  if (viewButton1) buttonLevelUpBike_->placeIn(*viewButton1);
  if (viewButton2) buttonBuySlots_->placeIn(*viewButton2);
  if (viewButton3) buttonGoToGarage_->placeIn(*viewButton3);
  setButtonsToDisable(extraButtons_);
}

void FestGarageIsFullViewController::setButtonsToDisable(std::vector<std::weak_ptr<Button>> buttons) {
  extraButtons_ = std::move(buttons);
  if (!helper_) return;
  FestButtonsToDisable all;
  all.popupButtons = {buttonLevelUpBike_, buttonGoToGarage_, buttonBuySlots_};
  all.buttons = extraButtons_;
  helper_->setButtonsToDisable(std::move(all));
}

// Sorts a copy of the list and takes its front. Given a maxed bike of category 5, one of category
// 2 at level 3 and one of category 3 at level 1, it picks the last: the maxed one goes behind, and
// category outweighs level.
std::shared_ptr<FestBike> FestGarageIsFullViewController::bikeForLevelUp(const FestPlayer& player,
                                                                          const FestResourcesFactory& factory) {
  std::vector<std::shared_ptr<FestBike>> bikes;
  for (const auto& [id, bike] : player.bikes) bikes.push_back(bike);
  std::stable_sort(bikes.begin(), bikes.end(), [&](const auto& a, const auto& b) {
    const bool maxA = factory.isMaxLevelBike(*a), maxB = factory.isMaxLevelBike(*b);
    if (maxA != maxB) return !maxA;
    // Two maxed bikes count as equal, and the stable sort then keeps them in the order of
    // player.bikes.
    if (maxA) return false;
    const int ca = factory.categoryForBikeType(a->type()), cb = factory.categoryForBikeType(b->type());
    if (ca != cb) return ca > cb;
    return factory.levelForBike(*a) > factory.levelForBike(*b);
  });
  return bikes.empty() ? nullptr : bikes.front();
}

// Opens the level-up first and closes the popup afterwards; the popup closes even when there was
// nothing to open it with.
void FestGarageIsFullViewController::levelUpABike() {
  if (stack_ && factory_ && factory_->player()) stack_->goToLevelUp(bikeForLevelUp(*factory_->player(), *factory_));
  dismiss();
}

// Clears first, then navigates, then has the frame dismissed. `keep` and `self` hold the frame and
// this controller through both calls, in case either one releases them.
void FestGarageIsFullViewController::goToGarage() {
  auto keep = owner();
  auto self = shared_from_this();
  FestControllerStack* stack = stack_;
  clear();
  if (stack) stack->goToGarage();
  if (auto* o = dynamic_cast<FestControllerOwnerProtocol*>(keep.get())) o->dismissController(*this);
}

void FestGarageIsFullViewController::dismiss() {
  auto keep = owner();
  auto self = shared_from_this();
  clear();
  if (auto* o = dynamic_cast<FestControllerOwnerProtocol*>(keep.get())) o->dismissController(*this);
}

// Drops the owner last. Callers that still need it, such as dismiss and goToGarage, must fetch it
// beforehand.
void FestGarageIsFullViewController::clear() {
  for (const auto& b : {buttonLevelUpBike_, buttonGoToGarage_}) {
    if (b) b->clear();
  }
  if (buttonBuySlots_) buttonBuySlots_->clear();
  dropOwner();
}

}  // namespace velkor
