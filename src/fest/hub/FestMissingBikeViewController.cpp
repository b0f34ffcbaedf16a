/*
 * Builds popups that show one bike on a garage card and either lead on to another screen or show
 * the time left until a date. Card values are fixed at construction, and the card is placed when
 * the view loads. In the button popups one press handler drives everything, while the subclass
 * swaps in its own button, destination and cleanup through virtual methods. The countdown popup
 * has no button; a one-second timer refreshes its label while it is on screen.
 */
#include "fest/hub/FestMissingBikeViewController.hpp"

#include "common/NSDateMissingFunctions.hpp"
#include "fest/FestBike.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/GarageCardView.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/ui/Animator.hpp"

namespace velkor {

using namespace platform::ui;

void placeGarageCardInHolder(View& holder, const FestPopupCardValues& values) {
  auto loaded = InterfaceLoader::loadSelfOwned(GarageCardView::kInterfaceName);
  auto card = std::dynamic_pointer_cast<GarageCardView>(loaded);
  if (!card) return;
  // FestBikeInUseViewController folds both a null bike and a bike without a uid into an empty id;
  // here that becomes nullopt, so the card receives no id instead of a blank one.
  card->setupWithCardId(values.cardId.empty() ? std::nullopt : std::optional<std::string>(values.cardId),
                        values.imageName, values.cardName, nullptr, values.level, values.stars, values.starImage,
                        false);
  holder.addSubview(card);
  const Size c = card->bounds().size, h = holder.bounds().size;
  // Guards the division below; a card without width stays in the holder, unscaled and not centred.
  if (c.width <= 0) return;
  const double k = h.width / c.width;
  card->setTransform(AffineTransform::scale(k, k));
  card->setCenter({h.width / 2, h.height / 2});
}

std::string availableInText(double endDate) {
  return "AVAILABLE IN " + NSDateMissingFunctions::timeLeftString(endDate, platform::Clock::shared().now());
}

FestMissingBikeViewController::FestMissingBikeViewController(std::string imageName, std::string cardName,
                                                             std::string bikeLevel, int category, std::string star,
                                                             FestControllerStack* stack)
    : card_{"", std::move(imageName), std::move(cardName), std::move(bikeLevel), category, std::move(star)},
      stack_(stack) {}

void FestMissingBikeViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("viewCard", viewCard);
  b.outlet("viewButton", viewButton);
  b.outlet("lblMissing", lblMissing);
}

void FestMissingBikeViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (viewCard) {
    // A copy of the list, so removing the views cannot disturb the loop that walks it.
    const auto old = viewCard->subviews();
    for (const auto& v : old) v->removeFromSuperview();
    placeGarageCardInHolder(*viewCard, card_);
  }
  // Has to wait until after construction: in the constructor the subclass's createButton would not
  // be reached, and weak_from_this would still be empty.
  button_ = createButton();
  if (button_ && viewButton) button_->placeIn(*viewButton);
}

// The popup holds the button, so the press handler captures the popup weakly; a strong capture
// could keep the popup alive through its own button. A press after the popup is gone fails the
// lock and does nothing.
std::shared_ptr<FestPopupButtonViewController> FestMissingBikeViewController::createButton() {
  std::weak_ptr<ViewController> weak = weak_from_this();
  return std::make_shared<FestPopupButtonViewController>("GO TO TOURNAMENTS", [weak] {
    if (auto self = weak.lock()) static_cast<FestMissingBikeViewController&>(*self).buttonPressed();
  });
}

void FestMissingBikeViewController::goOn() {
  if (stack_) stack_->goToTournaments();
}

// The order matters: goOn needs stack_, which clear sets to null, and clear also drops the owner
// that must still do the dismissing. The two local references keep the popup and its owner alive
// until the method returns.
void FestMissingBikeViewController::buttonPressed() {
  auto keepSelf = shared_from_this();
  auto keepOwner = owner();
  goOn();
  clear();
  if (auto* o = dynamic_cast<FestControllerOwnerProtocol*>(keepOwner.get())) o->dismissController(*this);
}

void FestMissingBikeViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (!lblMissing) return;
  auto label = lblMissing;
  // The pulse runs from 1 down to 0.5 and back, one second each way. Starting from 1 matters on a
  // second appearance, since the previous pulse left the alpha at 0.5.
  label->setAlpha(1);
  View::animate(1.0, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionAllowUserInteraction,
                [label] { label->setAlpha(0.5); });
}

// The pulse repeats without end, so it is stopped here; viewDidAppear starts it afresh.
void FestMissingBikeViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  if (lblMissing) lblMissing->removeAllAnimations();
}

// A second call finds button_ and the owner already empty. With stack_ null, a later goOn does
// nothing.
void FestMissingBikeViewController::clear() {
  if (button_) button_->clear();
  button_.reset();
  stack_ = nullptr;
  dropOwner();
}

FestBikeNotInLvMaxViewController::FestBikeNotInLvMaxViewController(std::shared_ptr<FestBike> bike, std::string imageName,
                                                                   std::string cardName, std::string bikeLevel,
                                                                   int category, std::string star,
                                                                   FestControllerStack* stack,
                                                                   FestControllerFactory* controllerFactory)
    : FestMissingBikeViewController(std::move(imageName), std::move(cardName), std::move(bikeLevel), category,
                                    std::move(star), stack),
      bike_(std::move(bike)),
      factory_(controllerFactory) {}

// Casting to the base is enough: buttonPressed itself is not virtual, but the goOn and clear it
// calls are, so this class's overrides run.
std::shared_ptr<FestPopupButtonViewController> FestBikeNotInLvMaxViewController::createButton() {
  std::weak_ptr<ViewController> weak = weak_from_this();
  return std::make_shared<FestPopupButtonViewController>("LEVEL UP", [weak] {
    if (auto self = weak.lock()) static_cast<FestMissingBikeViewController&>(*self).buttonPressed();
  });
}

// When the factory returns no screen nothing is pushed, yet the popup still closes, because
// buttonPressed carries on with clear and the dismissal.
void FestBikeNotInLvMaxViewController::goOn() {
  if (!stack_ || !factory_) return;
  if (auto screen = factory_->levelUpControllerForBike(bike_)) stack_->pushController(std::move(screen));
}

void FestBikeNotInLvMaxViewController::clear() {
  FestMissingBikeViewController::clear();
  bike_.reset();
  factory_ = nullptr;
}

// card_ reads the member bike_, not the parameter, which has been moved from by then. This relies
// on bike_ being declared before card_ in the class.
FestBikeInUseViewController::FestBikeInUseViewController(std::shared_ptr<FestBike> bike, std::string imageName,
                                                         std::string bikeName, std::string bikeLevel, int category,
                                                         std::string starImage, std::string tourneyName, double endDate)
    : bike_(std::move(bike)),
      card_{bike_ ? bike_->uid().value_or("") : "", std::move(imageName), std::move(bikeName), std::move(bikeLevel),
            category, std::move(starImage)},
      tourneyName_(std::move(tourneyName)),
      endDate_(endDate) {}

void FestBikeInUseViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("viewCard", viewCard);
  b.outlet("lblAvailable", lblAvailable);
  b.outlet("lblTournament", lblTournament);
}

void FestBikeInUseViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (viewCard) placeGarageCardInHolder(*viewCard, card_);
}

// Works the text out again from the clock each time instead of counting down, so late or missed
// ticks do not add up to an error.
void FestBikeInUseViewController::updateAvailable() {
  if (lblAvailable) lblAvailable->setText(availableInText(endDate_));
}

// Sets the text at once, as the first tick comes a second later. Stopping any earlier timer first
// keeps repeated appearances from leaving two running.
void FestBikeInUseViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  updateAvailable();
  stopTimer();
  std::weak_ptr<ViewController> weak = weak_from_this();
  timer_ = platform::Timer::scheduled(1.0, true, [weak](platform::Timer& t) {
    auto self = weak.lock();
    // The timer can outlive the controller, in which case it ends itself on its next tick.
    if (!self) return t.invalidate();
    static_cast<FestBikeInUseViewController&>(*self).updateAvailable();
  });
}

void FestBikeInUseViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  stopTimer();
}

void FestBikeInUseViewController::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

// Also stops the timer, for when the popup is cleared without having disappeared first.
void FestBikeInUseViewController::clear() {
  stopTimer();
  bike_.reset();
  dropOwner();
}

}  // namespace velkor
