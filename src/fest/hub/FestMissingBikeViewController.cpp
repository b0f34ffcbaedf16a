#include "fest/hub/FestMissingBikeViewController.hpp"

#include "common/NSDateMissingFunctions.hpp"
#include "fest/FestBike.hpp"
#include "fest/hub/FestCanvasFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/ui/Animator.hpp"

namespace velkor {

using namespace platform::ui;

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
    const auto old = viewCard->subviews();
    for (const auto& v : old) v->removeFromSuperview();
    placeGarageCardInHolder(*viewCard, card_);
  }
  button_ = createButton();
  if (button_ && viewButton) button_->placeIn(*viewButton);
}

std::shared_ptr<FestPopupButtonViewController> FestMissingBikeViewController::createButton() {
  std::weak_ptr<ViewController> weak = weak_from_this();
  return std::make_shared<FestPopupButtonViewController>("GO TO TOURNAMENTS", [weak] {
    if (auto self = weak.lock()) static_cast<FestMissingBikeViewController&>(*self).buttonPressed();
  });
}

void FestMissingBikeViewController::goOn() {
  if (stack_) stack_->goToTournaments();
}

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
  label->setAlpha(1);
  View::animate(1.0, 0, AnimationOptionRepeat | AnimationOptionAutoreverse | AnimationOptionAllowUserInteraction,
                [label] { label->setAlpha(0.5); });
}

void FestMissingBikeViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  if (lblMissing) lblMissing->removeAllAnimations();
}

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

std::shared_ptr<FestPopupButtonViewController> FestBikeNotInLvMaxViewController::createButton() {
  std::weak_ptr<ViewController> weak = weak_from_this();
  return std::make_shared<FestPopupButtonViewController>("LEVEL UP", [weak] {
    if (auto self = weak.lock()) static_cast<FestMissingBikeViewController&>(*self).buttonPressed();
  });
}

void FestBikeNotInLvMaxViewController::goOn() {
  if (!stack_ || !factory_) return;
  if (auto screen = factory_->levelUpControllerForBike(bike_)) stack_->pushController(std::move(screen));
}

void FestBikeNotInLvMaxViewController::clear() {
  FestMissingBikeViewController::clear();
  bike_.reset();
  factory_ = nullptr;
}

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

void FestBikeInUseViewController::updateAvailable() {
  if (lblAvailable) lblAvailable->setText(availableInText(endDate_));
}

void FestBikeInUseViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  updateAvailable();
  stopTimer();
  std::weak_ptr<ViewController> weak = weak_from_this();
  timer_ = platform::Timer::scheduled(1.0, true, [weak](platform::Timer& t) {
    auto self = weak.lock();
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

void FestBikeInUseViewController::clear() {
  stopTimer();
  bike_.reset();
  dropOwner();
}

}  // namespace velkor

namespace velkor {

void placeGarageCardInHolder(platform::ui::View& holder, const FestPopupCardValues& values) {
  using namespace platform::ui;
  // Until the garage's own card is at hand, the card is its picture over its name and level.
  auto card = View::make<View>(Rect(0, 0, 100, 120));
  auto picture = View::make<ImageView>(Rect(5, 5, 90, 70));
  picture->setImage(Image::named(values.imageName));
  picture->setContentMode(ContentMode::ScaleAspectFit);
  auto name = View::make<Label>(Rect(0, 78, 100, 20));
  name->setText(values.cardName.empty() ? "Empty" : values.cardName);
  auto level = View::make<Label>(Rect(0, 98, 100, 18));
  level->setText(values.level);
  card->addSubview(picture);
  card->addSubview(name);
  card->addSubview(level);
  const double k = holder.bounds().size.width / 100.0;
  card->setTransform(AffineTransform::scale(k, k));
  card->setCenter(Point{holder.bounds().size.width / 2, holder.bounds().size.height / 2});
  holder.addSubview(card);
}

}  // namespace velkor
