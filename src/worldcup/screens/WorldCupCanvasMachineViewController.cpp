/*
 * Carries a spin from the button press to the popup for the part won. Loading the view creates the
 * machine, and setControllerMachine then hands its parts to the wheel and takes the wheel's
 * callbacks. A press compares the wallet with the configured cost and leads either to the help
 * popup or to a spin, where the part is drawn, paid for and recorded before the wheel starts
 * turning. The common and rare canvases share this path and supply their own rules, machine,
 * wallet and help popup.
 */
#include "worldcup/screens/WorldCupCanvasMachineViewController.hpp"

#include "config/RemoteConfig.hpp"
#include "common/Utils.hpp"
#include "worldcup/MachinesPromotionManager.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/screens/PartPickedPopupViewController.hpp"

namespace velkor {

using namespace platform::ui;

void WorldCupCanvasMachineViewController::loadView() {
  auto v = View::make<View>(Rect(0, 0, Utils::getScreenHeight(), 200));
  v->setBackgroundColor(Color::rgba(0, 0, 0, 0));
  setView(v);
}

// The machine takes its chance multiplier while it is created, so the promotion manager has to be
// set before the view loads; otherwise the machine is built with 1.0.
void WorldCupCanvasMachineViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  machine_ = createMachine();
}

float WorldCupCanvasMachineViewController::chanceMultiplier() const {
  return promotionManager_ ? promotionManager_->getChanceMultiplier() : 1.0f;
}

// The delegate interface is not a view controller type, so a dynamic_cast crosses to that side of
// the parent object. The result is null without a parent.
ViewController* WorldCupCanvasMachineViewController::parentController() const {
  return dynamic_cast<ViewController*>(parent_);
}

void WorldCupCanvasMachineViewController::setControllerMachine(std::shared_ptr<SlotMachineViewController> machine) {
  // Loading the view runs viewDidLoad, which creates the machine; without this step the wheel
  // would be given an empty parts list.
  loadViewIfNeeded();
  if (controllerMachine_ && controllerMachine_->isViewLoaded()) controllerMachine_->view().removeFromSuperview();
  controllerMachine_ = std::move(machine);
  if (!controllerMachine_) return;
  controllerMachine_->setParts(machine_ ? machine_->partsPool() : std::vector<std::shared_ptr<BikePart>>{});
  controllerMachine_->setDelegate(this);
  View& slot = controllerMachine_->view();
  Rect f = slot.frame();
  // Centres the wheel in the canvas: a 300 by 160 wheel in a 480 by 200 canvas lands at x 90, y
  // 20.
  f.origin = Point{(view().bounds().width() - f.width()) / 2, (view().bounds().height() - f.height()) / 2};
  slot.setFrame(f);
  view().addSubview(controllerMachine_->viewPointer());
}

void WorldCupCanvasMachineViewController::updateCounter() {
  if (controllerMachine_) controllerMachine_->updatePromotion();
}

int WorldCupCanvasMachineViewController::minRarity() { return machine_ ? machine_->minRarity() : 1; }
int WorldCupCanvasMachineViewController::maxRarity() { return machine_ ? machine_->maxRarity() : 1; }

void WorldCupCanvasMachineViewController::animationStarted() {
  if (parent_) parent_->disableAllButtons();
}

void WorldCupCanvasMachineViewController::animationFinished() {
  if (parent_) parent_->enableAllButtons();
}

void WorldCupCanvasMachineViewController::spinPressed() {
  auto wallet = newWallet();
  const auto cost = RemoteConfig::sharedInstance().intValue(rules().costSetting);
  // The sign is tested before the cast because -1 would turn into a huge unsigned price. With a
  // cost of 3, a balance of 3 spins and a balance of 2 opens the help popup.
  if (cost >= 0 && wallet->quantity() >= static_cast<std::uint64_t>(cost)) {
    spinSlotWithWallet(std::move(wallet));
  } else {
    showHelpPopup();
  }
}

WorldCupBike* WorldCupCanvasMachineViewController::bikePromotion() const {
  if (!promotionManager_) return nullptr;
  const auto country = promotionManager_->getCurrentCountryPromotion();
  // A promotion running on the other machine counts as none here, so the draw then gets a null
  // bike.
  if (!country || promotionManager_->isOnRareMachine() != rules().rare) return nullptr;
  return WorldCupBike::bikeWithCountry(*country);
}

void WorldCupCanvasMachineViewController::spinSlotWithWallet(std::shared_ptr<CurrencyWallet> wallet) {
  if (!machine_ || !controllerMachine_) return;
  const auto cost = RemoteConfig::sharedInstance().intValue(rules().costSetting);
  // The draw comes before the payment, so a draw that yields nothing costs nothing, and a refused
  // payment returns before any part is stored.
  auto part = machine_->pickPartWithDoubleChanceBike(bikePromotion());
  if (!part) return;
  if (!wallet->spendValue(static_cast<std::uint64_t>(std::max<std::int64_t>(cost, 0)))) return;
  if (!part->hasPart()) {
    part->bike()->partPicked(*part);
    // Shown as owned once the popup's Collect is pressed.
    part->setHasPart(false);
  } else if (rules().rare) {
    // A duplicate from the rare machine is paid back to the soft wallet, although the spin was
    // paid from the hard one. In the branch below the refund returns to the paying wallet, so a
    // common spin costing 3 comes to 2 net.
    context_.softWallet()->increaseValueDoNotNotify(rules().refund);
  } else {
    wallet->increaseValueDoNotNotify(rules().refund);
  }
  context_.send(rules().spinEvent);
  std::weak_ptr<ViewController> self = shared_from_this();
  // The wheel, which this canvas owns, receives the callback, so it holds the canvas weakly to
  // avoid an ownership cycle. If the canvas has gone by the time the wheel stops, no popup is
  // shown.
  controllerMachine_->spinForPart(part, [self, part, wallet] {
    auto s = self.lock();
    if (!s) return;
    auto& canvas = static_cast<WorldCupCanvasMachineViewController&>(*s);
    ViewController* over = canvas.parentController();
    if (!over) return;
    auto popup = std::make_shared<PartPickedPopupViewController>();
    popup->setContext(canvas.context_);
    popup->addControllerOnTopOfController(*over);
    popup->setupWithPart(*part, wallet, canvas.rules().sellPrice);
    // A new part had its flag cleared before the spin, so a set flag here means a duplicate.
    canvas.context_.send(part->hasPart() ? canvas.rules().duplicateEvent : canvas.rules().newPartEvent,
                         {{"peca", part->fullName()}});
  });
}

void WorldCupCanvasMachineViewController::showHelpPopup() {
  if (ViewController* over = parentController()) presentHelpPopup(*over);
}

const WorldCupCanvasMachineViewController::Rules& WorldCupCEMCanvasViewController::rules() const {
  static const Rules r{false, "wcCEMCost", 1, 1, "[WC] Spin CEM", "[WC] CEM - Desbloqueou peca", "[WC] CEM - Peca repetida"};
  return r;
}

std::unique_ptr<EggMachine> WorldCupCEMCanvasViewController::createMachine() const {
  return EggMachine::createCEMWithChanceMultiplier(chanceMultiplier(), context_.random);
}

std::shared_ptr<CurrencyWallet> WorldCupCEMCanvasViewController::newWallet() const { return context_.softWallet(); }

void WorldCupCEMCanvasViewController::presentHelpPopup(ViewController& over) {
  WorldCupSoftHelpViewController::addControllerOnTopOfController(over, context_, this);
}

void WorldCupCEMCanvasViewController::watchAnAdPressed() {
  // Changing the canvas can release this object, so no member may be used after the call.
  if (parent_) parent_->updateCanvasToShopScrollingToTheEnd();
}

const WorldCupCanvasMachineViewController::Rules& WorldCupREMCanvasViewController::rules() const {
  static const Rules r{true, "wcREMCost", 3, 3, "[WC] Spin REM", "[WC] REM - Desbloqueou peca", "[WC] REM - Peca repetida"};
  return r;
}

std::unique_ptr<EggMachine> WorldCupREMCanvasViewController::createMachine() const {
  return EggMachine::createREMWithChanceMultiplier(chanceMultiplier(), context_.random);
}

std::shared_ptr<CurrencyWallet> WorldCupREMCanvasViewController::newWallet() const { return context_.hardWallet(); }

void WorldCupREMCanvasViewController::presentHelpPopup(ViewController& over) {
  // The popup gets the parent rather than this canvas, because its button replaces the canvas.
  WorldCupHardHelpViewController::addControllerOnTopOfController(over, context_, parent_);
}

}  // namespace velkor
