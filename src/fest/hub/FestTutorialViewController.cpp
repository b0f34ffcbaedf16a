/*
 * Drives an overlay whose visible part follows the tutorial manager's step: steps 1, 2 and 4 each
 * have their own view. Pressing a chest opens a prize scene, and that scene's callback counts the
 * prize; the second prize moves the tutorial on and refreshes the view. The two leaving actions
 * move the tutorial on and dismiss the overlay. The manager and the catalog are plain pointers
 * that may be null, so the methods that call them test them first.
 */
#include "fest/hub/FestTutorialViewController.hpp"

#include "fest/FestBike.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestTutorialManager.hpp"
#include "fest/FestUtils.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

FestTutorialViewController::FestTutorialViewController(FestTutorialManager* tutorial, FestResourcesFactory* catalog)
    : tutorial_(tutorial), catalog_(catalog) {
  registerFestHubScreens();
}

void FestTutorialViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("viewWithWelcome", viewWithWelcome);
  b.outlet("viewWithChestExplanation", viewWithChestExplanation);
  b.outlet("viewWithTournamentsExplanation", viewWithTournamentsExplanation);
  b.outlet("btnChestGetPrize1", btnChestGetPrize1);
  b.outlet("btnChestGetPrize2", btnChestGetPrize2);
  b.outlet("btnGetPrize1", btnGetPrize1);
  b.outlet("btnGetPrize2", btnGetPrize2);
  b.action("pressedGetBike1:", [this](View&) { pressedGetBike(0); });
  b.action("pressedGetBike2:", [this](View&) { pressedGetBike(1); });
  b.action("pressedGoToChest:", [this](View&) { pressedGoToChest(); });
  b.action("pressedDismiss:", [this](View&) { pressedDismiss(); });
}

// Buttons the interface did not bind are left out, so callers can use the result without null
// tests. The pointers are borrowed from the outlets.
std::vector<Button*> FestTutorialViewController::buttonsToGetPrize(int chest) const {
  std::vector<Button*> out;
  for (Button* b : chest == 0 ? std::vector<Button*>{btnChestGetPrize1.get(), btnGetPrize1.get()}
                              : std::vector<Button*>{btnChestGetPrize2.get(), btnGetPrize2.get()}) {
    if (b) out.push_back(b);
  }
  return out;
}

void FestTutorialViewController::sound() const {
  if (buttonSound_) buttonSound_();
}

// Null without a catalog, a player or a bike. With two bikes chest 1 takes the second; with one
// bike 1 > 1 fails and both chests give the first.
std::shared_ptr<FestBike> FestTutorialViewController::startingBike(int chest) const {
  if (!catalog_ || !catalog_->player()) return nullptr;
  const auto& bikes = catalog_->player()->bikes;
  if (bikes.empty()) return nullptr;
  auto it = bikes.begin();
  if (static_cast<int>(bikes.size()) > chest) std::advance(it, chest);
  return it->second;
}

void FestTutorialViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  updateState();
  for (int chest = 0; chest < 2; ++chest) {
    Button* button = chest == 0 ? btnChestGetPrize1.get() : btnChestGetPrize2.get();
    const auto bike = startingBike(chest);
    if (!button || !bike || !catalog_) continue;
    const auto found = Image::find(FestUtils::getPrefixForChestsWithBike(*bike, *catalog_) + "_00000.png");
    if (found) button->setImage(*found);
  }
}

void FestTutorialViewController::updateState() {
  if (!tutorial_) return;
  const auto step = tutorial_->currentStep();
  View* shown = step == 1 ? viewWithWelcome.get()
                : step == 2 ? viewWithChestExplanation.get()
                : step == 4 ? viewWithTournamentsExplanation.get()
                            : nullptr;
  // At any other step the views stay as they were, rather than all being hidden.
  if (step != 1 && step != 2 && step != 4) return;
  for (View* v : {viewWithWelcome.get(), viewWithChestExplanation.get(), viewWithTournamentsExplanation.get()}) {
    if (v) v->setHidden(v != shown);
  }
}

void FestTutorialViewController::pressedGetBike(int chest) {
  sound();
  Button* button = chest == 0 ? btnChestGetPrize1.get() : btnChestGetPrize2.get();
  // The button's centre is in its superview's coordinates, so it is converted to this view's;
  // without a placed button the scene gets the middle of the view.
  const Point centre = button && button->superview() ? button->superview()->convertPointToView(button->center(), &view())
                                                     : Point{view().bounds().midX(), view().bounds().midY()};
  const auto bike = startingBike(chest);
  std::weak_ptr<bool> alive = alive_;
  auto scene = std::make_shared<FestCollectPrizeAnimationViewController>(
      1.0, catalog_, centre, bike, nullptr,
      [this, alive, chest, bike](bool) {
        // The scene can outlive this controller. alive_ dies with it, so an expired pointer means
        // `this` must not be touched.
        if (!alive.expired()) collected(chest, bike);
      },
      0, nullptr, false);
  scene->setServices(sceneServices_);
  scene->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
  scene_ = scene;
  presentViewController(scene, false);
}

void FestTutorialViewController::collected(int chest, const std::shared_ptr<FestBike>& bike) {
  ++prizesCollected_;
  const std::string n = std::to_string(prizesCollected_);
  platform::PlistValue::Dictionary parameters{{"prize", bike ? bike->type() : std::string()}};
  // The names come out as "02_1 - collect prize 1", then "02_2 - collect prize 2".
  FestEvents::sendOneTimeEvent("02_" + n + " - collect prize " + n, FestEvents::kTutorial, parameters);
  if (prizesCollected_ >= 2 && tutorial_) {
    tutorial_->increaseStep();
    // updateState reads the manager's step, so it has to come after the increase.
    updateState();
  }
  for (Button* b : buttonsToGetPrize(chest)) b->setEnabled(false);
}

void FestTutorialViewController::pressedGoToChest() {
  FestEvents::sendOneTimeEvent("03 - apertou botao para ir para gold chestd", FestEvents::kTutorial);
  sound();
  // Held until the end of the method, since the dismissal may release the last other reference to
  // this controller.
  auto self = shared_from_this();
  if (tutorial_) tutorial_->increaseStep();
  dismissViewController(false);
}

void FestTutorialViewController::pressedDismiss() {
  sound();
  auto self = shared_from_this();
  if (tutorial_) tutorial_->increaseStep();
  dismissViewController(false);
}

}  // namespace velkor
