/*
 * Runs a prize wheel that ends in a discounted offer for three bikes, and decides whether the
 * wheel appears at all. One press starts the wheel, the next fixes a stop position in
 * porcentagemExibida_, and a repeating timer turns the wheel until it gets there. That single
 * value then picks the flashing picture and the discount that goToShop hands to the offer, which
 * turns it into product ids and buys through the Shop callbacks. Timer, purchase and alert
 * callbacks can run after their controller is gone, so they test a weak pointer to alive_ before
 * touching it.
 */
#include "userlevels/screens/BonusRoundScreens.hpp"

#include <cmath>

#include "common/DVXAlertView.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"

namespace velkor {

using namespace platform::ui;

namespace {

// Both tables are indexed by the bike number 0, 1, 2, the same order as the local arrays of views
// below and the argument of shop_.owned. Reordering one of them alone would sell or mark the wrong
// bike.
constexpr const char* kBikeWords[] = {"ultra", "super", "ghost"};
constexpr const char* kRegularProducts[] = {"ultraBike", "superBike", "ghostBike"};

}  // namespace

// --- the offer ---------------------------------------------------------------------------------

BonusRoundShopViewController::BonusRoundShopViewController() : BonusRoundShopViewController(Shop{}) {}

// The ids are built once here, with discount_ still 0, so the buy actions have valid 50 % product
// ids even before setDiscount is called.
BonusRoundShopViewController::BonusRoundShopViewController(Shop shop)
    : BaseViewController("BonusRoundShopViewController"), shop_(std::move(shop)) {
  updateStringsForDiscount();
}

void BonusRoundShopViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblOldPriceUltraBike", lblOldPriceUltraBike);
  b.outlet("lblOldPriceSuperBike", lblOldPriceSuperBike);
  b.outlet("lblOldPriceGhostBike", lblOldPriceGhostBike);
  b.outlet("btnBuyUltraBike", btnBuyUltraBike);
  b.outlet("btnBuySuperBike", btnBuySuperBike);
  b.outlet("btnBuyGhostBike", btnBuyGhostBike);
  b.outlet("viewUltraBuy", viewUltraBuy);
  b.outlet("viewSuperBikeBuy", viewSuperBikeBuy);
  b.outlet("viewGhostBuy", viewGhostBuy);
  b.outlet("viewUltraHasItText", viewUltraHasItText);
  b.outlet("viewSuperHasItText", viewSuperHasItText);
  b.outlet("viewGhostHasItText", viewGhostHasItText);
  b.outlet("imgDiscountImage", imgDiscountImage);
  b.outlet("viewLoading", viewLoading);
  b.outlet("viewToAnimate", viewToAnimate);
  // The identifier is read when the button is pressed, not when it is bound, so a later
  // setDiscount changes what these actions buy.
  b.action("buyUltraBike:", [this](View&) { startBuyProcessForIdentifier(ultraProductIdentifier_); });
  b.action("buySuperBike:", [this](View&) { startBuyProcessForIdentifier(superProductIdentifier_); });
  b.action("buyGhostBike:", [this](View&) { startBuyProcessForIdentifier(ghostProductIdentifier_); });
  b.action("pressedClose:", [this](View&) { pressedClose(); });
}

// bike must be 0 to 2, as it indexes the tables unchecked. With the free edition, bike 1 gives
// "velkorfree.superBike" without a discount, "velkorfree.superoffer40off" for flag 1 and
// "velkorfree.superoffer50off" for any other flag.
std::string BonusRoundShopViewController::productId(int bike, std::optional<int> discount) const {
  const std::string prefix = shop_.paidEdition ? "velkorpaid." : "velkorfree.";
  const auto b = static_cast<std::size_t>(bike);
  if (!discount) return prefix + kRegularProducts[b];
  return prefix + kBikeWords[b] + (*discount == 1 ? "offer40off" : "offer50off");
}

void BonusRoundShopViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  Label* old[] = {lblOldPriceUltraBike.get(), lblOldPriceSuperBike.get(), lblOldPriceGhostBike.get()};
  for (int bike = 0; bike < 3; ++bike) {
    // The old price is that of the regular product, hence the nullopt; the buy buttons get the
    // price of the offer product instead. Without a priceOf callback the label keeps its text.
    if (old[bike] && shop_.priceOf) old[bike]->setText(shop_.priceOf(productId(bike, std::nullopt)));
  }
  updateStringsForDiscount();
  updateLabelsForDiscount();
  updateBuyOrHasItViews();
  hasMadePurchase_ = false;
  if (viewLoading) viewLoading->setHidden(true);
}

// Fades out the view covering the offer over half a second. The blocks hold their own shared
// pointer to the cover rather than this, so they stay valid if the controller goes away during the
// fade.
void BonusRoundShopViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (!viewToAnimate) return;
  std::shared_ptr<View> cover = viewToAnimate;
  View::animate(0.5, [cover] { cover->setAlpha(0); }, [cover](bool) { cover->setHidden(true); });
}

// Works before and after the view has loaded: the strings are stored either way, the label update
// skips outlets that are still null, and viewDidLoad applies the stored strings later. The strings
// must be refreshed first, since the labels are filled from them.
void BonusRoundShopViewController::setDiscount(int discount) {
  discount_ = discount;
  updateStringsForDiscount();
  updateLabelsForDiscount();
}

void BonusRoundShopViewController::updateStringsForDiscount() {
  ultraProductIdentifier_ = productId(0, discount_);
  superProductIdentifier_ = productId(1, discount_);
  ghostProductIdentifier_ = productId(2, discount_);
  discountImage_ = discountImageName(discount_);
}

void BonusRoundShopViewController::updateLabelsForDiscount() {
  if (imgDiscountImage) imgDiscountImage->setImage(Image::named(discountImage_));
  Button* buttons[] = {btnBuyUltraBike.get(), btnBuySuperBike.get(), btnBuyGhostBike.get()};
  const std::string* ids[] = {&ultraProductIdentifier_, &superProductIdentifier_, &ghostProductIdentifier_};
  for (int bike = 0; bike < 3; ++bike) {
    if (buttons[bike] && shop_.priceOf) buttons[bike]->setTitle(shop_.priceOf(*ids[bike]));
  }
}

// Shows either the buy view or the owned text for each bike. Without an owned callback the bikes
// count as not owned, so the buy views stay visible.
void BonusRoundShopViewController::updateBuyOrHasItViews() {
  View* buy[] = {viewUltraBuy.get(), viewSuperBikeBuy.get(), viewGhostBuy.get()};
  View* has[] = {viewUltraHasItText.get(), viewSuperHasItText.get(), viewGhostHasItText.get()};
  for (int bike = 0; bike < 3; ++bike) {
    const bool owned = shop_.owned && shop_.owned(bike);
    if (buy[bike]) buy[bike]->setHidden(owned);
    if (has[bike]) has[bike]->setHidden(!owned);
  }
}

// Covers the screen with the loading view until one of the two transaction handlers hides it
// again. Every way out of here that leaves the controller alive must therefore reach one of them,
// including the case of no buy callback, which counts as a failure.
void BonusRoundShopViewController::startBuyProcessForIdentifier(const std::string& id) {
  if (analytics_) analytics_->tryToPurchase();
  if (viewLoading) viewLoading->setHidden(false);
  if (!shop_.buy) {
    handleOnShopTransactionFailed(id);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // The id is captured by copy because the reference passed in may point to one of the identifier
  // members, which setDiscount overwrites.
  shop_.buy(id, kPurchaseSource, [this, alive, id](bool success) {
    if (alive.expired()) return;
    if (success) {
      handleOnShopTransactionCompleted(id);
    } else {
      handleOnShopTransactionFailed(id);
    }
  });
}

// Ownership is read again from the shop, so the bought bike switches to its owned text only if
// shop_.owned already reports it when the answer arrives.
void BonusRoundShopViewController::handleOnShopTransactionCompleted(const std::string&) {
  if (analytics_) analytics_->purchaseSuccessful();
  updateBuyOrHasItViews();
  if (viewLoading) viewLoading->setHidden(true);
  // Stays true even if a later purchase fails, so one success is enough to let pressedClose skip
  // the warning.
  hasMadePurchase_ = true;
}

void BonusRoundShopViewController::handleOnShopTransactionFailed(const std::string&) {
  updateBuyOrHasItViews();
  if (viewLoading) viewLoading->setHidden(true);
}

// After a purchase the offer closes at once. Otherwise an alert asks first, and only its leave
// action calls close; the analytics record the attempt and then the choice.
void BonusRoundShopViewController::pressedClose() {
  if (hasMadePurchase_) {
    if (analytics_) analytics_->leaveAfterPurchase();
    close();
    return;
  }
  if (analytics_) analytics_->tryToLeave();
  std::weak_ptr<bool> alive = alive_;
  DVXAlertView::presentAlertWithTitle(
      "One-time offer!", "If you leave this screen, the offer won't be valid anymore!",
      {DVXAction::actionWithTitle("Leave screen",
                                  [this, alive] {
                                    if (alive.expired()) return;
                                    if (analytics_) analytics_->confirmLeave();
                                    close();
                                  })},
      DVXAction::actionWithTitle("Back to offer",
                                 [this, alive] {
                                   if (!alive.expired() && analytics_) analytics_->cancelLeaving();
                                 }),
      *this);
}

// Climbs two levels, from the offer to the wheel and from the wheel to the controller below it.
// Each step prefers the parent set when the screen was presented and falls back to the presenting
// controller. If no controller is found below the wheel, nothing is dismissed.
void BonusRoundShopViewController::close() {
  // The race screen under the wheel dismisses both screens at once.
  ViewController* wheel = parent() ? parent() : presentingViewController();
  ViewController* race = nullptr;
  if (auto* base = dynamic_cast<BaseViewController*>(wheel)) race = base->parent();
  if (!race && wheel) race = wheel->presentingViewController();
  if (race) race->dismissViewController(true);
}

// --- the wheel ---------------------------------------------------------------------------------

BonusRoundViewController::BonusRoundViewController() : BonusRoundViewController(BonusRoundShopViewController::Shop{}) {}

BonusRoundViewController::BonusRoundViewController(BonusRoundShopViewController::Shop shop)
    : BaseViewController("BonusRoundViewController"), shop_(std::move(shop)) {}

// Invalidates the spin timer and the delayed steps, so none of them keeps firing for a wheel that
// no longer exists.
BonusRoundViewController::~BonusRoundViewController() {
  if (spinTimer_) spinTimer_->invalidate();
  for (const auto& t : pending_) t->invalidate();
}

void BonusRoundViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("btnSpinStop", btnSpinStop);
  b.outlet("imgWheel", imgWheel);
  b.outlet("lblSubtitleSpin", lblSubtitleSpin);
  b.outlet("viewWithCongratulationsAnimatin", viewWithCongratulationsAnimatin);
  b.outlet("lblCongratulations", lblCongratulations);
  b.outlet("imgBackFlare", imgBackFlare);
  b.action("pressedSpin:", [this](View&) { pressedSpin(); });
}

void BonusRoundViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // A negative value means that no stop has been chosen; animateWheel keeps turning while it
  // stands.
  porcentagemExibida_ = -1;
  wheelON_ = false;
  if (viewWithCongratulationsAnimatin) viewWithCongratulationsAnimatin->setHidden(true);
}

// The wheel makes one turn per second, so the fractional part of the elapsed seconds is the
// position: 3.25 s after the start gives 0.25. The subtraction is done in double, before
// narrowing, to keep precision.
float BonusRoundViewController::turnFraction() const {
  const double e = platform::Clock::shared().now() - spinStarted_;
  return static_cast<float>(e - std::floor(e));
}

// Maps the press position p, in 0 to 1, to a stop position in the middle part of a sector, so the
// wheel never rests near a border. A press at 0.5 falls in the 0.4–0.6 row and gives 0.1 * 0.05 /
// 0.2 + 0.55 = 0.575, a 50 % sector.
float BonusRoundViewController::stopPositionForTurn(float p) {
  // Moves the start of the turn behind its end, so that the row from 0.9 to 1.1 can span the zero
  // point: 0.05 becomes 1.05 and yields 0.0875.
  if (p < 0.2f) p += 1;
  struct Row {
    float from, to, stopFrom, stopTo;
  };
  // Each p range maps onto a stop range inside one sector, away from its edges.
  const Row row = p < 0.3f    ? Row{0.2f, 0.3f, 0.25f, 0.30f}
                  : p <= 0.4f ? Row{0.3f, 0.4f, 0.30f, 0.35f}
                  : p < 0.6f  ? Row{0.4f, 0.6f, 0.55f, 0.60f}
                  : p <= 0.7f ? Row{0.6f, 0.7f, 0.60f, 0.65f}
                  : p < 0.8f  ? Row{0.7f, 0.8f, 0.75f, 0.80f}
                  : p <= 0.9f ? Row{0.8f, 0.9f, 0.80f, 0.85f}
                  : p < 1.1f  ? Row{0.9f, 1.1f, 0.05f, 0.10f}
                              : Row{1.1f, 1.2f, 0.10f, 0.15f};
  return getYFromX(p, row.from, row.to, row.stopFrom, row.stopTo);
}

// Copes with the jump from 1 back to 0. With s = 0.0625 and p = 0.95 the first part is false, as
// the stop lies in the next turn; it turns true once p has wrapped and passed 0.0625. The second
// part catches a late tick, such as s = 0.84 and p = 0.05, where the wheel wrapped before the stop
// was noticed.
bool BonusRoundViewController::reachesStop(float p, float s) {
  return (p > s && (p < 0.7f || s > 0.2f)) || (p < 0.2f && s > 0.7f);
}

int BonusRoundViewController::discountForStop(float s) { return (s > 0.2f && s < 0.4f) || (s > 0.7f && s < 0.9f) ? 1 : 0; }

std::string BonusRoundViewController::highlightedImageForStop(float s) {
  if (s < 0.2f) return "spin_wheel_50a.png";
  if (s < 0.4f) return "spin_wheel_40a.png";
  if (s < 0.7f) return "spin_wheel_50b.png";
  return "spin_wheel_40b.png";
}

// Runs block once after the delay, unless the controller is gone by then. The timer is kept in
// pending_ for the destructor to invalidate, and the alive test here lets callers capture a plain
// this.
void BonusRoundViewController::after(double seconds, std::function<void()> block) {
  std::weak_ptr<bool> alive = alive_;
  pending_.push_back(platform::Timer::scheduled(seconds, false, [alive, block = std::move(block)](platform::Timer&) {
    if (!alive.expired()) block();
  }));
}

// spinTimer_ tells the two meanings of the button apart: null starts a spin, set chooses the stop.
// Choosing does not halt the wheel; the next tick that passes the position does.
void BonusRoundViewController::pressedSpin() {
  porcentagemExibida_ = -1;
  if (!spinTimer_) {
    spinStarted_ = platform::Clock::shared().now();
    scheduleTimer();
    if (btnSpinStop) btnSpinStop->setImage(Image::named("btn_stop.png"));
    return;
  }
  porcentagemExibida_ = stopPositionForTurn(turnFraction());
}

void BonusRoundViewController::scheduleTimer() {
  // Draws the first frame without waiting for a tick. It cannot end the spin, because pressedSpin
  // has just cleared the stop position.
  animateWheel();
  std::weak_ptr<bool> alive = alive_;
  spinTimer_ = platform::Timer::scheduled(0.01, true, [this, alive](platform::Timer&) {
    if (!alive.expired()) animateWheel();
  });
}

void BonusRoundViewController::animateWheel() {
  const float p = turnFraction();
  const float s = porcentagemExibida_;
  float angle = p * 2 * static_cast<float>(M_PI);
  // The unset value -1 fails the first test, while each position that can be chosen is at least
  // 0.05.
  if (s > -0.1f && reachesStop(p, s)) {
    // Draws the chosen position instead of the current one, since a tick usually lands slightly
    // past it.
    angle = s * 2 * static_cast<float>(M_PI);
    if (spinTimer_) spinTimer_->invalidate();
    spinTimer_.reset();
    // One toggle now and six more at 0.3 to 1.8 s make seven; starting from the plain picture, the
    // wheel ends highlighted before the congratulations begin at 2.1 s.
    toggleWheel();
    for (int i = 1; i <= 6; ++i) after(0.3 * i, [this] { toggleWheel(); });
    after(2.1, [this] { doCongratulationsAnimation(); });
    // The button stays disabled from here on, as a further press would find no spin timer and
    // start a new spin during the flashing.
    if (btnSpinStop) btnSpinStop->setUserInteractionEnabled(false);
  }
  if (imgWheel) imgWheel->setTransform(AffineTransform::rotation(angle));
}

void BonusRoundViewController::toggleWheel() {
  if (!imgWheel) return;
  if (wheelON_) {
    imgWheel->setImage(Image::named("wheel.png"));
    wheelON_ = false;
  } else {
    imgWheel->setImage(Image::named(highlightedImageForStop(porcentagemExibida_)));
    wheelON_ = true;
  }
}

// Chains three animations of 0.4, 1.2 and 0.4 s, each started by the completion of the one before,
// and then opens the offer. If a needed view is missing it goes straight to the offer, so the won
// discount is not lost.
void BonusRoundViewController::doCongratulationsAnimation() {
  if (!viewWithCongratulationsAnimatin || !imgBackFlare || !lblCongratulations) {
    goToShop();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  auto container = viewWithCongratulationsAnimatin;
  auto flare = imgBackFlare;
  auto caption = lblCongratulations;
  container->setHidden(false);
  flare->setTransform(AffineTransform::scale(0.1, 0.1));
  caption->setTransform(AffineTransform::scale(0.1, 0.1));
  View::animate(
      0.4,
      [flare, caption] {
        flare->setTransform(AffineTransform::scale(1, 1));
        caption->setTransform(AffineTransform::scale(1, 1));
      },
      [this, alive, container, flare, caption](bool) {
        if (alive.expired()) return;
        View::animate(
            1.2,
            [flare, caption] {
              flare->setTransform(AffineTransform::rotation(170));
              caption->setTransform(AffineTransform::rotation(25));
            },
            [this, alive, container, flare, caption](bool) {
              if (alive.expired()) return;
              View::animate(
                  0.4,
                  [container, flare, caption] {
                    container->setBackgroundColor(Color::white());
                    // Scales the current transform rather than setting a new one, which keeps the
                    // rotation from the previous step.
                    flare->setTransform(flare->transform().scaled(5, 5));
                    caption->setTransform(caption->transform().scaled(5, 5));
                    caption->setAlpha(0);
                  },
                  [this, alive](bool) {
                    if (!alive.expired()) goToShop();
                  });
            });
      });
}

void BonusRoundViewController::goToShop() {
  // Makes a second call harmless: the offer is created and presented only once per wheel.
  if (offer_) return;
  offer_ = std::make_shared<BonusRoundShopViewController>(shop_);
  presentViewController(offer_, false);
  offer_->setParent(this);
  // Presenting may load the offer's view while its discount is still the default 0; setDiscount
  // refreshes ids and labels, so the order does not matter.
  offer_->setDiscount(discountForStop(porcentagemExibida_));
  offer_->setAnalytics(analytics_);
}

// --- the decision ------------------------------------------------------------------------------

bool showBonusRoundOnTopOfController(ViewController& controller, int level, int world, const BonusRoundContext& context) {
  // Only test group 0 sees the wheel; a missing abTestGroup callback also means no.
  if (!context.abTestGroup || context.abTestGroup(BonusRoundManager::kDefaultOnTest) != 0) return false;
  // Without a bikesBought callback all three bikes are taken as owned.
  const std::array<bool, 3> bought = context.bikesBought ? context.bikesBought() : std::array<bool, 3>{true, true, true};
  BonusRoundManager manager(std::make_shared<BonusRoundRequirementEvaluator>(bought, level, world, context.environment));
  if (!manager.shouldPresent()) return false;
  auto wheel = std::make_shared<BonusRoundViewController>(context.shop);
  controller.presentViewController(wheel, true);
  // BonusRoundShopViewController::close relies on this link to find the controller that dismisses
  // both screens.
  wheel->setParent(&controller);
  manager.evaluator()->onPresented();
  // environment.defaults is dereferenced here, so it must be set whenever shouldPresent can return
  // true. The wheel does not use the analytics itself; it passes them on to the offer.
  auto analytics = std::make_shared<BonusRoundAnalytics>(*context.environment.defaults, context.sendEvent);
  wheel->setAnalytics(analytics);
  analytics->showFromLevelDesc(BonusRoundManager::levelDesc(world, level));
  return true;
}

}  // namespace velkor
