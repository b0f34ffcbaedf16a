/*
 * Builds a horizontal row of shop cards and carries out what their buttons ask for. A card holds
 * its texts and product identifier and passes a tap to its parent, the shop, which starts a store
 * purchase, trades coins for gems or shows a video. Store purchases report back through the shop's
 * event listener, which hides the loading view. A watched video reports to the video card itself,
 * which pays the coins. Cards need their context before their title is set, because prices and
 * rewards are looked up through it.
 */
#include "worldcup/screens/CareerGemShopViewController.hpp"

#include <algorithm>
#include <cctype>
#include <clocale>

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/Screen.hpp"
#include "config/RemoteConfig.hpp"
#include "common/Utils.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopViewController.hpp"
#include "worldcup/screens/WorldCupHelpViewControllers.hpp"
#include "worldcup/screens/WorldCupScreens.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// One store pack; the suffix becomes a full product identifier through ShopCatalogue::productId,
// which also takes the edition.
struct Pack {
  const char* title;
  const char* suffix;
  const char* image;
};
// In the order the cards stand in the row, from the left.
const Pack kPacks[] = {{"1 gem", "onegem", "00_pack_gems.png"},       {"6 gems", "sixgems", "01_handful_gems.png"},
                       {"12 gems", "twelvegems", "02_pile_gems.png"},  {"30 gems", "thirtygems", "03_bag_gems.png"},
                       {"60 gems", "sixtygems", "04_cup_gems.png"},    {"85 gems", "eightyfivegems", "05_vault_gems.png"}};
// Identifies the card only: the trade's handler ignores it and takes its amounts from the remote
// settings.
constexpr const char* kTradeId = "kShop_onegem_withcoins";
constexpr const char* kVideoId = "kShop_fivecoins_withad";

long long setting(const char* name) { return RemoteConfig::sharedInstance().intValue(name); }
}  // namespace

// --- cards

CareerShopCardViewController::CareerShopCardViewController() { registerWorldCupScreens(); }
CareerShopCardViewController::CareerShopCardViewController(std::string nibName) : ViewController(std::move(nibName)) {
  registerWorldCupScreens();
}

void CareerShopCardViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblPrice", lblPrice);
  b.outlet("lblReward", lblReward);
  b.outlet("imageViewIconPrice", imageViewIconPrice);
  b.outlet("imageViewIconReward", imageViewIconReward);
  b.outlet("imgBackCardImage", imgBackCardImage);
  b.outlet("button", button);
  b.action("buy:", [this](View& sender) { buy(sender); });
}

void CareerShopCardViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  update();
}

void CareerShopCardViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  update();
}

// Groups the digits in threes with the separator of the C locale in force; a locale without one,
// such as "C", leaves them plain.
std::string CareerShopCardViewController::formatNumberToShow(long long number) {
  std::string digits = std::to_string(number < 0 ? -number : number);
  const lconv* lc = std::localeconv();
  const std::string separator = lc && lc->thousands_sep && *lc->thousands_sep ? lc->thousands_sep : "";
  if (!separator.empty()) {
    // Works from the right so that an insertion does not shift the positions still to come: with a
    // comma, 1234567 becomes 1234,567 at i = 4 and then 1,234,567 at i = 1.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), separator);
  }
  return (number < 0 ? "-" : "") + digits;
}

void CareerShopCardViewController::setitle(const std::string& title, const std::string& itemId, const std::string& backImage) {
  // Shown when there is no shop or it has no price for the product.
  std::string price = "Buy it";
  if (context_.shop) {
    const std::string p = context_.shop->getPriceForProductIdentifier(itemId);
    if (!p.empty()) price = p;
  }
  const int gems = ShopCatalogue::getGemsToGiveForShopProductIdentifier(itemId, context_.paidEdition);
  setitle(title, itemId, backImage, price, formatNumberToShow(gems));
}

// The common end of the setitle variants: it stores the texts, which update shows now or, if the
// view is not loaded yet, from viewDidLoad.
void CareerShopCardViewController::setitle(const std::string& title, const std::string& itemId,
                                           const std::string& backImage, const std::string& price,
                                           const std::string& reward) {
  cardTitle_ = title;
  productIdentifier_ = itemId;
  backImage_ = backImage;
  price_ = price;
  reward_ = reward;
  update();
}

void CareerShopCardViewController::update() {
  if (!isViewLoaded()) return;
  std::string upper = cardTitle_;
  // toupper is undefined for negative values other than EOF, hence the unsigned char; bytes are
  // converted one by one.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (lblTitle) lblTitle->setText(upper);
  if (lblPrice) lblPrice->setText(price_);
  if (lblReward) lblReward->setText(reward_);
  setupPositionForIcon(imageViewIconPrice.get(), lblPrice.get());
  setupPositionForIcon(imageViewIconReward.get(), lblReward.get());
  // An empty name, as the video card passes, keeps the picture the view already has.
  if (imgBackCardImage && !backImage_.empty()) imgBackCardImage->setImage(Image::named(backImage_));
}

// Centres icon and label as one group on the card, with a gap of 0.3 icon widths. Icon 20 wide,
// label 40, card centre at 100: w = 66, so the icon starts at 67, the label at 93, and the group
// ends at 133.
void CareerShopCardViewController::setupPositionForIcon(ImageView* icon, Label* label) {
  if (!icon || !label || !imgBackCardImage) return;
  const double iconWidth = icon->frame().width();
  const double w = iconWidth * 1.3 + label->frame().width();
  // Lines the label up with the icon vertically; its x is replaced below.
  label->setCenter(icon->center());
  Rect i = icon->frame();
  i.origin.x = imgBackCardImage->center().x - w / 2;
  icon->setFrame(i);
  Rect l = label->frame();
  l.origin.x = i.minX() + iconWidth * 1.3;
  label->setFrame(l);
}

void CareerShopCardViewController::buy(View&) {
  context_.sound().buttonPressed();
  if (!parent_) return;
  parent_->buyWithProductIdentifier(productIdentifier_);
  parent_->buyWithProductIdentifierReward(productIdentifier_, std::atoi(reward_.c_str()));
}

void CareerShopCardViewController::showVideoOnCard() {
  if (parent_) parent_->showVideoOnController();
}

// Price and reward both come from the remote settings, so the shop is not asked for a price.
void CareerShopCardByGoldViewController::setitle(const std::string& title, const std::string& itemId,
                                                 const std::string& backImage) {
  setitle(title, itemId, backImage, std::to_string(setting("wcCoinsToPayToGetGems")),
          std::to_string(setting("wcGemsToGetFromCoins")));
}

void CareerShopCardByGoldViewController::buy(View&) {
  context_.sound().buttonPressed();
  if (parent_) parent_->buyCoinsWithProductIdentifier(productIdentifier_);
}

void CareerShopCardVideoViewController::setitle(const std::string& title, const std::string& itemId,
                                                const std::string& backImage) {
  setitle(title, itemId, backImage, "FREE", std::to_string(setting("wcVideoReward")));
}

// Needs the context set and the card already owned by a shared_ptr, or shared_from_this fails. The
// listening_ check keeps a second call from adding another listener, which would pay the reward
// twice for one video.
void CareerShopCardVideoViewController::listen() {
  if (listening_ || !context_.videos) return;
  // Held weakly so that the listener neither keeps the card alive nor calls into one that is gone.
  std::weak_ptr<ViewController> self = shared_from_this();
  listening_ = context_.videos->addRewardedVideoListener([self] {
    if (auto s = self.lock()) static_cast<CareerShopCardVideoViewController&>(*s).watchedFullVideo();
  });
}

void CareerShopCardVideoViewController::viewWillAppear(bool animated) {
  CareerShopCardViewController::viewWillAppear(animated);
  // Availability is sampled here, not followed while the card is on screen.
  if (button) button->setEnabled(context_.videos && context_.videos->isVideoAvailable());
}

// Pays nothing itself: the coins come from watchedFullVideo, once the listener reports.
void CareerShopCardVideoViewController::buy(View&) {
  context_.sound().buttonPressed();
  showVideoOnCard();
}

void CareerShopCardVideoViewController::watchedFullVideo() {
  const auto reward = setting("wcVideoReward");
  // A negative setting cast to unsigned would become an enormous reward.
  if (reward > 0) context_.softWallet()->increaseValue(static_cast<std::uint64_t>(reward));
}

// --- the shop

void CareerGemShopViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("scrollViewWithItens", scrollViewWithItens);
  b.outlet("viewLoading", viewLoading);
  b.action("goBack:", [this](View& sender) { goBack(sender); });
}

void CareerGemShopViewController::viewDidLoad() {
  WorldCupBaseViewController::viewDidLoad();
  addAllGemsCard();
  hideLoading();
}

void CareerGemShopViewController::addAllGemsCard() {
  if (!scrollViewWithItens) return;
  // The origin is where the next card goes: it starts at 10 and moves on by a card's width plus
  // 10, so cards 100 wide stand at 10, 120 and 230.
  Rect running(10, 0, 0, 0);
  const auto add = [&](std::shared_ptr<CareerShopCardViewController> card, const std::string& title,
                       const std::string& id, const std::string& image) {
    // Context first, since setitle may read the price from its shop; the view is loaded next so
    // that the texts go straight into the labels.
    card->setContext(context());
    card->loadViewIfNeeded();
    card->setitle(title, id, image);
    card->setParent(this);
    View& v = card->view();
    Rect f = v.frame();
    f.origin = running.origin;
    v.setFrame(f);
    Point c = v.center();
    c.y = scrollViewWithItens->bounds().height() / 2;
    v.setCenter(c);
    scrollViewWithItens->addSubview(card->viewPointer());
    running.origin.x += f.width() + 10;
    // The scroll view is given only the card's view, while the button's action calls the card, so
    // the shop has to keep the card alive here.
    controllers.push_back(std::move(card));
  };
  for (const Pack& p : kPacks) {
    add(std::make_shared<CareerShopCardViewController>(), p.title,
        ShopCatalogue::productId(p.suffix, context().paidEdition), p.image);
  }
  if (RemoteConfig::sharedInstance().boolValue("wcTradeCoinsToGemEnabled")) {
    add(std::make_shared<CareerShopCardByGoldViewController>(), "1 gem", kTradeId, "00_pack_gems.png");
  }
  if (RemoteConfig::sharedInstance().boolValue("shouldShowVideoAds")) {
    auto video = std::make_shared<CareerShopCardVideoViewController>();
    // Set ahead of add because listen does nothing without the context's videos.
    video->setContext(context());
    video->listen();
    add(video, std::to_string(setting("wcVideoReward")) + " coins", kVideoId, "");
    // Called by hand so that the button's enabled state is set as the row is built.
    video->viewWillAppear(false);
  }
  Rect own = view().frame();
  own.size.width = Utils::getScreenHeight();
  view().setFrame(own);
  // The row's full length is stored as the right inset too, and setScrollToRight reads it back
  // from there; change the two together.
  EdgeInsets inset = scrollViewWithItens->contentInset();
  inset.right = running.minX();
  scrollViewWithItens->setContentInset(inset);
  scrollViewWithItens->setContentSize(Size{running.minX(), scrollViewWithItens->bounds().height()});
}

// Starts from the row's length less the screen and the last card. On a phone, 900 - 480 - 110 - 30
// gives an offset of 280; on a tablet 10 per card plus 20 is added instead of taking 30 off.
void CareerGemShopViewController::setScrollToRight() {
  if (!scrollViewWithItens || controllers.empty()) return;
  double x = scrollViewWithItens->contentInset().right - Utils::getScreenWidth() -
             controllers.back()->view().frame().width();
  if (Screen::main().idiom() == UserInterfaceIdiom::Pad) {
    x += static_cast<double>(controllers.size()) * 10 + 20;
  } else {
    x -= 30;
  }
  scrollViewWithItens->setContentOffset(Point{x, 0});
}

void CareerGemShopViewController::buyWithProductIdentifier(const std::string& productId) {
  if (!context().shop) return;
  // Shown before the purchase starts, so that even an immediate answer finds it there to hide.
  showLoading();
  // The aliasing constructor gives a pointer to the listener base that shares ownership of the
  // whole controller.
  context().shop->setEventListener(std::shared_ptr<ShopEventListener>(shared_from_this(), this));
  context().shop->buyProduct(productId, kSource);
}

// Either outcome only ends the loading state; no wallet is touched here.
void CareerGemShopViewController::handleOnShopTransactionCompleted(const std::string&) { hideLoading(); }
void CareerGemShopViewController::handleOnShopTransactionFailed(const std::string&) { hideLoading(); }

void CareerGemShopViewController::buyCoinsWithProductIdentifier(const std::string&) {
  const auto price = setting("wcCoinsToPayToGetGems");
  // A negative price is refused before the cast could make it huge. The coins are spent in this
  // same test, so gems are added only after a successful spend; otherwise the help popup appears.
  if (price < 0 || !context().softWallet()->spendValue(static_cast<std::uint64_t>(price))) {
    showSoftHelpPopup();
    return;
  }
  const auto gems = setting("wcGemsToGetFromCoins");
  // Clamped so that a negative setting adds nothing instead of wrapping to a huge amount.
  context().hardWallet()->increaseValue(static_cast<std::uint64_t>(std::max<long long>(gems, 0)));
}

// Shown over the parent controller, not the shop; without a parent or a video source nothing
// happens.
void CareerGemShopViewController::showVideoOnController() {
  ViewController* over = parentController();
  if (over && context().videos) context().videos->showOneVideoOnTopOfController(*over);
}

void CareerGemShopViewController::showSoftHelpPopup() {
  if (ViewController* over = parentController()) WorldCupSoftHelpViewController::addControllerOnTopOfController(*over, context(), nullptr);
}

void CareerGemShopViewController::showLoading() {
  if (viewLoading) viewLoading->setHidden(false);
}
void CareerGemShopViewController::hideLoading() {
  if (viewLoading) viewLoading->setHidden(true);
}

// Does nothing unless the shop was presented by another controller.
void CareerGemShopViewController::goBack(View&) {
  if (presentingViewController()) dismissViewController(true);
}

}  // namespace velkor
