/*
 * Builds a card for each entry of packs() when the view loads, then links those cards to the ruby
 * store. A card calls buyWithProductIdentifierReward(), which shows the loading view and passes
 * the product on; the store answers through the two purchaseFinished methods. Those answers depend
 * on the delegate registration, which follows the view into and out of its window and is tracked
 * by delegate_. Removal from the stack clears the stack pointer, after which hub() yields null and
 * no further alert is presented.
 */
#include "fest/hub/FestCanvasShopViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "common/Utils.hpp"
#include "fest/RubyStore.hpp"
#include "fest/hub/FestCanvasView.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestRubyOfferViewController.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
constexpr double kCardGap = 10;
}

const std::vector<FestCanvasShopViewController::Pack>& FestCanvasShopViewController::packs() {
  static const std::vector<Pack> all{{"2 rubies", "tworubies", "shop_ruby0.png"},
                                     {"12 rubies", "twelverubies", "shop_ruby1.png"},
                                     {"24 rubies", "twentyfourrubies", "shop_ruby2.png"},
                                     {"60 rubies", "sixtyrubies", "shop_ruby3.png"},
                                     {"120 rubies", "onehundredtwentyrubies", "shop_ruby4.png"},
                                     {"170 rubies", "onehundredseventyrubies", "shop_ruby5.png"}};
  return all;
}

FestCanvasShopViewController::FestCanvasShopViewController(FestRubyShopIngredients ingredients)
    : c_(std::move(ingredients)) {}

// The cards are shared and can outlive this object, so their parent is cleared here. The store's
// delegate entry is dropped for the same reason, if delegate_ says one was made.
FestCanvasShopViewController::~FestCanvasShopViewController() {
  *alive_ = false;
  if (delegate_ && c_.store) c_.store->removeDelegate(this);
  for (const auto& card : controllers_) card->setParent(nullptr);
}

void FestCanvasShopViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("scrollViewWithItens", scrollViewWithItens);
  b.outlet("viewLoading", viewLoading);
}

ViewController* FestCanvasShopViewController::hub() const {
  return c_.stack && c_.stack->mainController() ? &c_.stack->mainController()->hubController() : nullptr;
}

void FestCanvasShopViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  std::weak_ptr<bool> alive = alive_;
  if (auto* root = dynamic_cast<FestCanvasView*>(&view())) {
    // Window changes of the root view drive the appearance calls, so a root that is not a
    // FestCanvasView sends none from here. The weak flag makes the callback do nothing once the
    // controller is gone.
    root->windowChanged = [this, alive](bool in) {
      if (alive.expired()) return;
      if (in) {
        viewWillAppear(false);
      } else {
        viewWillDisappear(false);
      }
    };
  }
  buildCards();
  if (viewLoading) viewLoading->setHidden(true);
}

void FestCanvasShopViewController::buildCards() {
  // Left edge of the next card. With cards 100 wide it runs 10, 120, 230 and so on, ending at 10 +
  // 6 * 110 = 670: the row's width with a gap at both ends.
  double x = kCardGap;
  for (const Pack& pack : packs()) {
    const std::string productId = ShopCatalogue::rubyPrefix(c_.paidEdition) + pack.suffix;
    auto card = std::make_shared<CareerShopCardViewController>(kCardInterface);
    std::string price = c_.shop ? c_.shop->getPriceForProductIdentifier(productId) : std::string();
    if (price.empty()) price = "Buy it";
    const int rubies = ShopCatalogue::rubiesToGiveWithProductIdentifier(productId, c_.paidEdition);
    card->setitle(pack.title, productId, pack.background, price, CareerShopCardViewController::formatNumberToShow(rubies));
    card->setParent(this);
    View& v = card->view();
    const double top = scrollViewWithItens ? (scrollViewWithItens->bounds().height() - v.frame().height()) / 2 : 0;
    v.setFrame(Rect(x, top, v.frame().width(), v.frame().height()));
    if (scrollViewWithItens) scrollViewWithItens->addSubview(card->viewPointer());
    x += v.frame().width() + kCardGap;
    controllers_.push_back(std::move(card));
  }
  const Rect f = view().frame();
  view().setFrame(Rect(f.minX(), f.minY(), Utils::getScreenHeight(), f.height()));
  if (scrollViewWithItens) {
    EdgeInsets inset = scrollViewWithItens->contentInset();
    // The row's full width goes into the right inset; this method sets no content size.
    inset.right = x;
    scrollViewWithItens->setContentInset(inset);
  }
}

void FestCanvasShopViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // The flag keeps repeated appearances from registering twice and pairs each registration with
  // one removal.
  if (c_.store && !delegate_) {
    c_.store->addDelegate(this);
    delegate_ = true;
  }
  if (auto* main = c_.stack ? c_.stack->mainController() : nullptr) main->dismissLoading();
}

void FestCanvasShopViewController::viewWillDisappear(bool animated) {
  BaseViewController::viewWillDisappear(animated);
  if (delegate_ && c_.store) c_.store->removeDelegate(this);
  delegate_ = false;
}

void FestCanvasShopViewController::removeFromStack() {
  if (delegate_ && c_.store) c_.store->removeDelegate(this);
  delegate_ = false;
  c_.stack = nullptr;
}

void FestCanvasShopViewController::buyWithProductIdentifierReward(const std::string& productId, int) {
  if (c_.buySound) c_.buySound();
  if (viewLoading) viewLoading->setHidden(false);
  // With no store the purchase fails at once through the same handler as a store error, with code
  // 0, so the player still gets an alert.
  if (!c_.store) {
    purchaseFinishedWithError(RubyStoreError{RubyStore::kDeliveryErrorDomain, 0, productId});
    return;
  }
  c_.store->buyRubiesWithProductId(productId, kPurchaseSource);
}

bool FestCanvasShopViewController::purchaseFinishedSucessfullyWithPlayer(const platform::Json&, const std::string&) {
  if (viewLoading) viewLoading->setHidden(true);
  return true;
}

void FestCanvasShopViewController::purchaseFinishedWithError(const RubyStoreError& error) {
  if (viewLoading && isViewLoaded() && view().window()) viewLoading->setHidden(true);
  ViewController* over = hub();
  // While one alert is open, further failures are dropped, not queued, until OK clears the flag.
  // The hub is checked before the flag is set; otherwise a failure without a hub would silence
  // later ones.
  if (showingError_ || !over) return;
  showingError_ = true;
  const auto [title, message] = FestRubyOfferViewController::errorTexts(error.code);
  std::weak_ptr<bool> alive = alive_;
  DVXAlertView::presentWarningWithTitle(title, message, DVXAction::actionWithTitle("OK", [alive, this] {
                                          if (!alive.expired()) showingError_ = false;
                                        }),
                                        *over);
}

}  // namespace velkor
