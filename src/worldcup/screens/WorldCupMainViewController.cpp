/*
 * Drives the World Tour screen by swapping one canvas at a time into the canvas area and keeping
 * the header and banners current. Choosing a tab builds a fresh canvas through the factory, drops
 * the previous one and makes this screen its parent. Balances arrive through wallet notifications
 * and are also read directly on each canvas change, while a one-second timer refreshes the
 * promotion, the canvas and the time left. The timer and the observers both have to be ended with
 * the screen.
 */
#include "worldcup/screens/WorldCupMainViewController.hpp"

#include <cstdio>

#include "platform/ui/InterfaceOwner.hpp"
#include "common/Utils.hpp"
#include "worldcup/MachinesPromotionManager.hpp"
#include "worldcup/WorldCupAvailabilityManager.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupUtils.hpp"
#include "worldcup/screens/CareerGemShopViewController.hpp"
#include "worldcup/screens/WCDailyBonusToCollectViewController.hpp"
#include "worldcup/screens/WorldCupBikeCanvasViewController.hpp"
#include "worldcup/screens/WorldCupCanvasMachineViewController.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// The order matches the canvas types 0 to 3, because the index is compared with the type and also
// builds the outlet names.
const char* const kTabNames[] = {"Bikes", "Common", "Rare", "Gem"};

std::string nibFor() {
  return Utils::isFourInchDisplay() ? "WorldCupMainViewController_iphone5" : "WorldCupMainViewController";
}

std::string number(std::uint64_t n) { return std::to_string(n); }
}  // namespace

// Nothing is cached, so returning to a tab starts with a new canvas and no state from the earlier
// one.
std::shared_ptr<WorldCupCanvasProtocol> WorldCupCreateCanvasFactory::createCanvasForType(int type,
                                                                                    const WorldCupScreenContext& context) {
  switch (type) {
    case WorldCupCanvasDelegate::Bikes:
      return std::make_shared<WorldCupBikeCanvasViewController>(context);
    case WorldCupCanvasDelegate::CoinMachine:
    case WorldCupCanvasDelegate::GemMachine: {
      std::shared_ptr<WorldCupCanvasMachineViewController> canvas;
      if (type == WorldCupCanvasDelegate::CoinMachine) {
        canvas = std::make_shared<WorldCupCEMCanvasViewController>(context);
      } else {
        canvas = std::make_shared<WorldCupREMCanvasViewController>(context);
      }
      const WorldCupMachinesPromotionFactory factory(context.availability, context.now);
      // One manager serves both the canvas and its wheel, so the two work from the same promotion.
      std::shared_ptr<MachinesPromotionManager> promotions = factory.createMachinesPromotionManager();
      // Must come before setControllerMachine, which loads the canvas view and so builds the
      // machine with the manager's multiplier.
      canvas->setPromotionManager(promotions);
      auto slot = std::make_shared<SlotMachineViewController>(canvas->slotMachineName());
      slot->setContext(context);
      slot->setPromotionManager(promotions);
      canvas->setControllerMachine(slot);
      return canvas;
    }
    case WorldCupCanvasDelegate::GemShop: {
      auto shop = std::make_shared<CareerGemShopViewController>();
      shop->setContext(context);
      return shop;
    }
    default:
      return nullptr;
  }
}

std::shared_ptr<WorldCupMainViewController> WorldCupMainViewController::presentControllerOnTopOfViewController(
    ViewController& presenter, const WorldCupScreenContext& context) {
  auto screen = std::make_shared<WorldCupMainViewController>(context);
  presenter.presentViewController(screen, true);
  screen->setParent(&presenter);
  return screen;
}

// The interface name is fixed at construction, and the context is stored here because both
// viewDidLoad and the destructor use it.
WorldCupMainViewController::WorldCupMainViewController(const WorldCupScreenContext& context)
    : WorldCupBaseViewController(nibFor()) {
  setContext(context);
}

WorldCupMainViewController::~WorldCupMainViewController() {
  stopTimer();
  // The observer callbacks capture a plain this pointer, so they must not stay registered after
  // the screen is destroyed.
  for (auto token : observers_) context().center().removeObserver(token);
}

void WorldCupMainViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("viewCanvas", viewCanvas);
  b.outlet("lblCoins", lblCoins);
  b.outlet("lblGems", lblGems);
  b.outlet("lblCEMSpins", lblCEMSpins);
  b.outlet("lblREMSpins", lblREMSpins);
  b.outlet("imageCEMBall", imageCEMBall);
  b.outlet("imageREMBall", imageREMBall);
  b.outlet("labelTimeLeftToGetBikes", labelTimeLeftToGetBikes);
  // Each name yields three outlets: index 1 binds viewButtonCommon, tabCommonSelected and
  // buttonCommon.
  for (std::size_t i = 0; i < 4; ++i) {
    b.outlet(std::string("viewButton") + kTabNames[i], tabViews[i]);
    b.outlet(std::string("tab") + kTabNames[i] + "Selected", tabSelected[i]);
    b.outlet(std::string("button") + kTabNames[i], buttons[i]);
  }
  b.outlet("viewWithPromotionOnCommomMachine", viewWithPromotionOnCommomMachine);
  b.outlet("lblTimeLeftPromotionOnCommomMachine", lblTimeLeftPromotionOnCommomMachine);
  b.outlet("imgCountryFlagPromotionOnCommomMachine", imgCountryFlagPromotionOnCommomMachine);
  b.outlet("lblChanceMultiplierCEM", lblChanceMultiplierCEM);
  b.outlet("viewWithPromotionOnRareMachine", viewWithPromotionOnRareMachine);
  b.outlet("lblTimeLeftPromotionOnRareMachine", lblTimeLeftPromotionOnRareMachine);
  b.outlet("imgCountryFlagPromotionOnRareMachine", imgCountryFlagPromotionOnRareMachine);
  b.outlet("lblChanceMultiplierREM", lblChanceMultiplierREM);
  b.action("pressedBike:", [this](View&) { context().sound().buttonPressed(); updateCanvasTo(Bikes); });
  b.action("pressedCEM:", [this](View&) { context().sound().buttonPressed(); updateCanvasTo(CoinMachine); });
  b.action("pressedREM:", [this](View&) { context().sound().buttonPressed(); updateCanvasTo(GemMachine); });
  b.action("pressedShop:", [this](View&) { context().sound().buttonPressed(); updateCanvasTo(GemShop); });
  b.action("pressedBack:", [this](View& sender) { pressedBack(sender); });
}

// Observers are registered before the first balance read, so a later change reaches the labels.
// The lock for an unavailable event runs before the bikes canvas is added, so it covers the
// buttons of the screen itself and not those of the canvas.
void WorldCupMainViewController::viewDidLoad() {
  WorldCupBaseViewController::viewDidLoad();
  std::weak_ptr<ViewController> self = shared_from_this();
  // A notification without a quantity of exactly this type gives an empty result and leaves the
  // labels as they are.
  const auto quantityOf = [](const platform::Notification& n) -> std::optional<std::uint64_t> {
    if (const auto* q = n.info<std::uint64_t>("quantity")) return *q;
    return std::nullopt;
  };
  observers_.push_back(context().center().addObserver(this, SoftWallet::kNotification, nullptr,
                                                      [this, self, quantityOf](const platform::Notification& n) {
                                                        if (self.expired()) return;
                                                        if (auto q = quantityOf(n)) updateCoinsWithQuantity(*q);
                                                      }));
  observers_.push_back(context().center().addObserver(this, HardWallet::kNotification, nullptr,
                                                      [this, self, quantityOf](const platform::Notification& n) {
                                                        if (self.expired()) return;
                                                        if (auto q = quantityOf(n)) updateGemsWithQuantity(*q);
                                                      }));
  context().send("[WC] Entrou na tela de World Cup");
  for (const auto& s : tabSelected) {
    if (s) s->setUserInteractionEnabled(true);
  }
  if (!context().availability || !context().availability->isAvailable()) disableAllButtonsExceptBack();
  updateCanvasTo(Bikes);
  updateGemsAndCoins();
  // The timer first fires after a second, so this call fills the banners and the time left
  // straight away.
  updateCounter();
  startTimer();
}

void WorldCupMainViewController::viewDidAppear(bool animated) {
  WorldCupBaseViewController::viewDidAppear(animated);
  // Touches are turned back on at each appearance, which undoes the block set below when an
  // earlier bonus popup came up.
  view().setUserInteractionEnabled(true);
  if (verifyDailyBonus()) view().setUserInteractionEnabled(false);
}

bool WorldCupMainViewController::verifyDailyBonus() {
  return WCDailyBonusToCollectViewController::addDailyBonusViewIfNecessaryOnTopOfController(*this, context());
}

// Shows the selected image of the chosen tab and raises that tab by 10 points. For type 2, the
// Rare tab sits at y 10 and the others at y 20; a type outside 0 to 3 leaves every tab lowered and
// unselected.
void WorldCupMainViewController::updateBottomHUDForCanvas(int type) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (tabSelected[i]) tabSelected[i]->setHidden(static_cast<int>(i) != type);
    if (tabViews[i]) {
      Rect f = tabViews[i]->frame();
      f.origin.y = static_cast<int>(i) == type ? kChosenTabY : kTabY;
      tabViews[i]->setFrame(f);
    }
  }
}

// Replaces the canvas even when the same type is chosen again. For an unknown type the old canvas
// is still removed, the current type becomes -1 and the area stays empty.
void WorldCupMainViewController::updateCanvasTo(int type) {
  updateBottomHUDForCanvas(type);
  updateGemsAndCoins();
  // A part a spin stored but a popup held back in memory shows as owned from here on.
  WorldCupBike::restoreAll();
  auto canvas = WorldCupCreateCanvasFactory::createCanvasForType(type, context());
  // The loaded test avoids building a view just to remove it.
  if (currentCanvasProtocol_ && currentCanvasProtocol_->canvasController().isViewLoaded()) {
    currentCanvasProtocol_->canvasController().view().removeFromSuperview();
  }
  // Drops this screen's reference to the previous canvas, which may destroy it, so callers inside
  // that canvas must not rely on it afterwards.
  currentCanvasProtocol_ = canvas;
  currentType_ = canvas ? type : -1;
  if (!canvas) return;
  View& v = canvas->canvasController().view();
  if (viewCanvas) {
    viewCanvas->addSubview(canvas->canvasController().viewPointer());
    v.setCenter(Point{viewCanvas->bounds().width() / 2, viewCanvas->bounds().height() / 2});
  }
  // Set after view() has loaded the canvas, so a canvas has no parent yet during its own
  // viewDidLoad.
  canvas->setParent(this);
}

void WorldCupMainViewController::updateCanvasToShopScrollingToTheEnd() {
  updateCanvasTo(GemShop);
  // The scroll request goes to the shop canvas just created; canvases that do not override it
  // ignore the call.
  if (currentCanvasProtocol_) currentCanvasProtocol_->setScrollToRight();
}

// Reaches just the four tab buttons, so Back still works while a wheel is turning.
void WorldCupMainViewController::disableAllButtons() {
  for (const auto& b : buttons) {
    if (b) b->setEnabled(false);
  }
}

void WorldCupMainViewController::enableAllButtons() {
  for (const auto& b : buttons) {
    if (b) b->setEnabled(true);
  }
}

// Walks the view tree depth first and switches off buttons, except those with the back tag. A
// disabled button's own subviews are not visited, while plain views and the back button are
// searched further.
void WorldCupMainViewController::disableAllButtonsOnView(View& view) {
  for (const auto& sub : view.subviews()) {
    auto* button = dynamic_cast<Button*>(sub.get());
    if (button && button->tag() != kBackButtonTag) {
      button->setEnabled(false);
      continue;
    }
    disableAllButtonsOnView(*sub);
  }
}

void WorldCupMainViewController::disableAllButtonsExceptBack() { disableAllButtonsOnView(view()); }

void WorldCupMainViewController::pressedBack(View&) {
  context().sound().buttonPressed();
  // Stopped here as well as in the destructor, so the counter does not keep running during the
  // animated dismissal.
  stopTimer();
  if (presentingViewController()) dismissViewController(true);
}

void WorldCupMainViewController::updateGemsAndCoins() {
  updateGemsWithQuantity(context().hardWallet()->quantity());
  updateCoinsWithQuantity(context().softWallet()->quantity());
}

// The spin badge shows the balance itself, counting one gem as one spin, and disappears with its
// ball at 0.
void WorldCupMainViewController::updateGemsWithQuantity(std::uint64_t quantity) {
  if (lblGems) lblGems->setText(number(quantity));
  const bool none = quantity == 0;
  if (lblREMSpins) {
    lblREMSpins->setText(number(quantity));
    lblREMSpins->setHidden(none);
  }
  if (imageREMBall) imageREMBall->setHidden(none);
}

void WorldCupMainViewController::updateCoinsWithQuantity(std::uint64_t quantity) {
  if (lblCoins) lblCoins->setText(number(quantity));
  // The default spin cost, whatever the remote cost says.
  const bool none = quantity < 3;
  if (lblCEMSpins) {
    // Whole spins, with the remainder dropped: 7 coins show 2 and 3 coins show 1, while 2 coins
    // hide the badge.
    lblCEMSpins->setText(number(quantity / 3));
    lblCEMSpins->setHidden(none);
  }
  if (imageCEMBall) imageCEMBall->setHidden(none);
}

void WorldCupMainViewController::startTimer() {
  // A second call while a timer exists does nothing, so the counter cannot run twice per second.
  if (timer_) return;
  std::weak_ptr<ViewController> self = shared_from_this();
  // The repeating timer holds the screen weakly and therefore does not keep it alive.
  timer_ = platform::Timer::scheduled(1.0, true, [self](platform::Timer&) {
    if (auto s = self.lock()) static_cast<WorldCupMainViewController&>(*s).updateCounter();
  });
}

void WorldCupMainViewController::stopTimer() {
  // Invalidated before the pointer is dropped, since releasing this reference alone need not stop
  // a scheduled timer. Repeated calls are harmless, and startTimer can begin again afterwards.
  if (timer_) timer_->invalidate();
  timer_.reset();
}

// Builds a new manager on each call, so a promotion that has ended or moved to the other machine
// shows at the next tick. Without a promoted country both banners are hidden; otherwise one is
// shown and the other hidden.
void WorldCupMainViewController::updatePromotion() {
  const WorldCupMachinesPromotionFactory factory(context().availability, context().now);
  const auto manager = factory.createMachinesPromotionManager();
  const auto country = manager ? manager->getCurrentCountryPromotion() : std::nullopt;
  if (!country) {
    if (viewWithPromotionOnCommomMachine) viewWithPromotionOnCommomMachine->setHidden(true);
    if (viewWithPromotionOnRareMachine) viewWithPromotionOnRareMachine->setHidden(true);
    return;
  }
  const bool rare = manager->isOnRareMachine();
  if (viewWithPromotionOnRareMachine) viewWithPromotionOnRareMachine->setHidden(!rare);
  if (viewWithPromotionOnCommomMachine) viewWithPromotionOnCommomMachine->setHidden(rare);
  // From here the machine carrying the promotion decides which set of labels and flag is filled;
  // the hidden banner keeps its old contents.
  Label* time = rare ? lblTimeLeftPromotionOnRareMachine.get() : lblTimeLeftPromotionOnCommomMachine.get();
  Label* multiplier = rare ? lblChanceMultiplierREM.get() : lblChanceMultiplierCEM.get();
  ImageView* flag = rare ? imgCountryFlagPromotionOnRareMachine.get() : imgCountryFlagPromotionOnCommomMachine.get();
  if (time) time->setText(WorldCupUtils::formatTimeAsPrettyStringWith2MostSignificative(manager->timeLeftOnPromotion()));
  // The cast drops any fraction, so a multiplier of 2.5 would read "2x chance:".
  if (multiplier) multiplier->setText(std::to_string(static_cast<int>(manager->getChanceMultiplier())) + "x chance:");
  if (flag) flag->setImage(Image::named(*country + ".png"));
}

// Called once on load and then by the timer. The canvas is updated from here too, so a machine's
// wheel refreshes its promotion in the same tick as the banners.
void WorldCupMainViewController::updateCounter() {
  updatePromotion();
  if (currentCanvasProtocol_) currentCanvasProtocol_->updateCounter();
  if (labelTimeLeftToGetBikes) {
    // A missing availability manager is treated like an ended event, and the label then reads
    // "Expired".
    const bool available = context().availability && context().availability->isAvailable();
    labelTimeLeftToGetBikes->setText(available ? context().availability->timeLeftAsPrettyString() : "Expired");
  }
}

}  // namespace velkor
