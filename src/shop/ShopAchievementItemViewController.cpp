/*
 * Drives a shop card for a bike that is earned through an achievement group or bought. After
 * setAchievementGroup names the group and its pictures, update reads the group's state and shows
 * either the locked face or the achievement rows with a price or a use switch. Discounts and gift
 * cards are laid over that result, so they depend on what update left visible. Presses go back to
 * the shop, which does the buying and the choosing of bikes.
 */
#include "shop/ShopAchievementItemViewController.hpp"

#include <cmath>
#include <cstdio>

#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "screenbase/MenuCollaborators.hpp"
#include "shop/BuyWithGiftCardButtonView.hpp"
#include "shop/FRPromoDiscountStampViewController.hpp"
#include "shop/GiftCard.hpp"
#include "shop/ShopCardStyle.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

using shopstyle::hide;

namespace {

constexpr const char* kZombieGroup = "kAchivGroupZombieBike";
constexpr const char* kGirlGroup = "kAchivGroupEasyBike";
constexpr const char* kLikeGamePage = "kAchivLikeVelkorPage";
constexpr const char* kLikeMakerPage = "kAchivLikeDravixPage";

// "%@ (current: %d)" with the description and the count.
std::string withCurrentCount(const Achievement& a) {
  return a.getDescription() + " (current: " + std::to_string(a.getNumber()) + ")";
}

}  // namespace

// Loads the view at once, so the outlets are bound before the caller fills the card.
std::shared_ptr<ShopAchievementItemViewController> ShopAchievementItemViewController::loadShopItem() {
  auto card = std::make_shared<ShopAchievementItemViewController>();
  card->loadViewIfNeeded();
  return card;
}

void ShopAchievementItemViewController::setAchievementGroup(std::string groupId, std::string mainTitle,
                                                            std::shared_ptr<platform::ui::Image> image,
                                                            std::shared_ptr<platform::ui::Image> imageInactive,
                                                            ShopViewController* delegate, bool unlockable) {
  achievementGroupId = std::move(groupId);
  strMainTitle = std::move(mainTitle);
  imgShop = std::move(image);
  imgShopLocked = std::move(imageInactive);
  setShop(delegate);
  canUnlock = unlockable;
}

void ShopAchievementItemViewController::setAchievementGroup(std::string groupId, std::string mainTitle,
                                                            std::string imageName, std::string imageInactiveName,
                                                            ShopViewController* delegate, bool unlockable) {
  // The empty pointers choose the image overload and drop earlier pictures;
  // updateScreenInformation then loads by name when a face is first needed.
  setAchievementGroup(std::move(groupId), std::move(mainTitle), std::shared_ptr<platform::ui::Image>(),
                      std::shared_ptr<platform::ui::Image>(), delegate, unlockable);
  imgShopName = std::move(imageName);
  imgShopLockedName = std::move(imageInactiveName);
}

void ShopAchievementItemViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("shopTitle", shopTitle);
  b.outlet("shopImage", shopImage);
  // Outlet names count from 1 while the arrays count from 0: "lblAchievement1" fills
  // lblAchievement[0].
  for (int i = 0; i < kRows; ++i) {
    const std::string n = std::to_string(i + 1);
    b.outlet("lblAchievement" + n, lblAchievement[i]);
    b.outlet("imgBackgroundAchievement" + n, imgBackgroundAchievement[i]);
    b.outlet("imgCheckedAchievement" + n, imgCheckedAchievement[i]);
  }
  b.outlet("btnUnlock", btnUnlock);
  b.outlet("useSwitch", useSwitch);
  b.outlet("lblBuyFor", lblBuyFor);
  b.outlet("lblPrice", lblPrice);
  b.outlet("imgDiscountLine", imgDiscountLine);
  b.outlet("imgLocked", imgLocked);
  b.outlet("lblLockedText", lblLockedText);
  b.outlet("lblLockedTextLine2", lblLockedTextLine2);
  b.outlet("lblLockedTextLine3", lblLockedTextLine3);
  b.outlet("lblLockedTextLine4", lblLockedTextLine4);
  b.outlet("viewBikeAchievements", viewBikeAchievements);
  b.outlet("viewBikeLocked", viewBikeLocked);
  b.outlet("btnLike1", btnLike1);
  b.outlet("btnLike2", btnLike2);
  b.outlet("viewAchievements", viewAchievements);
  b.outlet("viewAchievementsLocked", viewAchievementsLocked);
  b.outlet("viewPrices", viewPrices);
  b.action("pressedUnlock", [this](platform::ui::View&) { pressedUnlock(); });
  b.action("toggleSwitch", [this](platform::ui::View&) { toggleSwitch(); });
  b.action("goToFacebookVelkorPage", [this](platform::ui::View&) { goToFacebookVelkorPage(); });
  b.action("goToFacebookDVXPage", [this](platform::ui::View&) { goToFacebookDVXPage(); });
}

void ShopAchievementItemViewController::viewDidLoad() {
  ShopCard::viewDidLoad();
  shopstyle::font(shopTitle, 24);
  shopstyle::font(lblBuyFor);
  shopstyle::font(lblPrice);
  for (const auto& l : {lblLockedText, lblLockedTextLine2, lblLockedTextLine3, lblLockedTextLine4}) shopstyle::font(l, 17);
  hide(imgDiscountLine, true);
}

// An injected manager takes precedence over the shared one.
AchievementsManager& ShopAchievementItemViewController::achievements() const {
  return achievements_ ? *achievements_ : AchievementsManager::sharedAchievementsManager();
}

std::shared_ptr<AchievementGroup> ShopAchievementItemViewController::group() const {
  return achievements().getAchievementGroup(achievementGroupId);
}

// Order matters here: the ownership flag and the map are stored first because the title, rows and
// locked text below read them. An unknown group leaves the card's looks as they were.
void ShopAchievementItemViewController::update(bool bought, bool use, int,
                                               const std::map<std::string, std::string>& bikesBoughtByGroup,
                                               const std::optional<std::string>& price) {
  loadViewIfNeeded();
  isAchievementUnlocked = bought;
  dictionaryOfBikesBoughtBasedOnAchievementGroup = bikesBoughtByGroup;
  const std::shared_ptr<AchievementGroup> g = group();
  if (!g) return;
  // Runs before a bought group is activated; the stored ownership flag already makes it show the
  // unlocked face.
  updateScreenInformation(g->isActive(), *g);
  if (!g->isActive() && bought) g->setActive(true);
  const bool completed = g->isCompleted();
  if (bought || completed) hide(imgDiscountLine, true);
  // The price is set whatever the state, with "---" when none is known; the branches below decide
  // whether it is seen.
  if (lblPrice) lblPrice->setText(price.value_or("---"));
  // Locked means neither active nor bought. The buy button may still show here, since canUnlock
  // allows buying a bike before its group opens.
  if (!g->isActive() && !bought) {
    hide(viewBikeAchievements, true);
    hide(viewBikeLocked, false);
    hide(imgLocked, false);
    hide(btnUnlock, !canUnlock);
    hide(useSwitch, true);
    if (shopImage) shopImage->setAlpha(0.6);
    updateLockedText();
    updateLikeFacebookButtons();
    return;
  }
  hide(imgLocked, true);
  hide(viewBikeLocked, true);
  hide(viewBikeAchievements, false);
  // Earned and bought bikes look alike: nothing is left to buy, so the switch takes the place of
  // the price and button.
  if (completed || bought) {
    hide(btnUnlock, true);
    hide(lblBuyFor, true);
    hide(lblPrice, true);
    hide(useSwitch, false);
    if (useSwitch) useSwitch->setOn(use, true);
  } else {
    hide(btnUnlock, !canUnlock);
    hide(lblBuyFor, !canUnlock);
    hide(lblPrice, !canUnlock);
    hide(useSwitch, true);
  }
  if (shopImage) shopImage->setAlpha(1.0);
  updateLikeFacebookButtons();
}

void ShopAchievementItemViewController::updateScreenInformation(bool active, AchievementGroup& g) {
  if (shopTitle) shopTitle->setText(strMainTitle);
  const auto all = g.getAllAchievements();
  // A bought bike is never drawn locked, even if its group is inactive.
  const bool locked = !active && !isAchievementUnlocked;
  // A reference, so a picture loaded below is stored in the member and reused by later updates.
  std::shared_ptr<platform::ui::Image>& face = locked ? imgShopLocked : imgShop;
  if (std::string& name = locked ? imgShopLockedName : imgShopName; !face && !name.empty()) {
    face = platform::ui::Image::named(name);
    // Clearing the name limits loading to one attempt, even when no image is found.
    name.clear();
  }
  setImageOfShop(face);
  for (int i = 0; i < kRows; ++i) {
    // Rows beyond the group's achievements are hidden: a group of two uses rows 0 and 1. A group
    // with more than kRows shows just its first ones.
    if (i >= static_cast<int>(all.size())) {
      hideAchievement(i);
      continue;
    }
    if (locked) {
      // A locked card shows how many achievements there are but not what they ask.
      updateAchievementText("?", false, i);
      continue;
    }
    const Achievement& a = *all[static_cast<std::size_t>(i)];
    // Only this group's unfinished achievements show their progress, as in "description (current:
    // 12)".
    const bool zombieCount = achievementGroupId == kZombieGroup && !a.isCompleted();
    updateAchievementText(zombieCount ? withCurrentCount(a) : a.getDescription(), a.isCompleted(), i);
  }
}

// Shows the row again as well as filling it, because an earlier update may have hidden it. An
// index out of range is ignored.
void ShopAchievementItemViewController::updateAchievementText(const std::string& text, bool completed, int index) {
  if (index < 0 || index >= kRows) return;
  const auto i = static_cast<std::size_t>(index);
  hide(lblAchievement[i], false);
  hide(imgBackgroundAchievement[i], false);
  if (lblAchievement[i]) lblAchievement[i]->setText(text);
  hide(imgCheckedAchievement[i], !completed);
}

void ShopAchievementItemViewController::hideAchievement(int index) {
  if (index < 0 || index >= kRows) return;
  const auto i = static_cast<std::size_t>(index);
  hide(lblAchievement[i], true);
  hide(imgBackgroundAchievement[i], true);
  hide(imgCheckedAchievement[i], true);
}

void ShopAchievementItemViewController::setImageOfShop(const std::shared_ptr<platform::ui::Image>& image) {
  if (!shopImage) return;
  if (image && image->size().height > 0) {
    const platform::ui::Point centre = shopImage->center();
    platform::ui::Rect f = shopImage->frame();
    // Keeps the height and fits the width to the picture: 100 high with a 400 by 200 image gives
    // 200 wide. Changing the width moves the centre, so it is put back afterwards.
    f.size.width = f.size.height * image->size().width / image->size().height;
    shopImage->setFrame(f);
    shopImage->setCenter(centre);
  }
  shopImage->setImage(image);
}

// Counts the groups standing before this one that are missing from the map given to update, less
// two: five pending give 3, two or fewer give 0. Returns -1 when the group is unknown.
int ShopAchievementItemViewController::numberOfBikesToUnlock() {
  const std::shared_ptr<AchievementGroup> g = group();
  if (!g) return -1;
  int pending = 0;
  for (const auto& before : g->getWhichAchievementsPendingToCompleteToUnlockThis()) {
    if (!dictionaryOfBikesBoughtBasedOnAchievementGroup.count(before->getGroupId())) ++pending;
  }
  return std::max(0, pending - 2);
}

void ShopAchievementItemViewController::updateLockedText() {
  if (!lblLockedText) return;
  const int n = numberOfBikesToUnlock();
  // Covers both 0 and the -1 of an unknown group, for which no number can be named.
  if (n < 1) {
    lblLockedText->setText(platform::localized("Win more\nbikes\nto reveal\nthis one"));
    return;
  }
  // The format's "%d" and "%@" are filled here, never by the translation.
  std::string text = platform::localized("Win %d more\nbike%@\nto reveal\nthis one");
  // Each placeholder is replaced once and skipped if the translation lacks it. For n = 1 the
  // English text reads "1 more" and "bike", for n = 3 "3 more" and "bikes".
  if (auto at = text.find("%d"); at != std::string::npos) text.replace(at, 2, std::to_string(n));
  if (auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, n >= 2 ? "s" : "");
  lblLockedText->setText(text);
}

void ShopAchievementItemViewController::updateLikeFacebookButtons() {
  // Both buttons start hidden, so the early returns leave none showing on other groups' cards.
  hide(btnLike1, true);
  hide(btnLike2, true);
  if (achievementGroupId != kGirlGroup) return;
  const std::shared_ptr<AchievementGroup> g = group();
  if (!g) return;
  // A button shows only if the group contains its achievement.
  hide(btnLike1, !g->getAchievement(kLikeGamePage));
  hide(btnLike2, !g->getAchievement(kLikeMakerPage));
}

// Refreshes just the buttons, title, picture and rows; the switch and prices wait for the next
// update.
void ShopAchievementItemViewController::updateAfterPressedLike() {
  updateLikeFacebookButtons();
  if (const auto g = group()) updateScreenInformation(g->isActive(), *g);
}

MenuLinks& ShopAchievementItemViewController::links() const {
  // Falls back to the links of the empty collaborator set, so callers always get a reference.
  return links_ ? *links_ : *MenuCollaborators::none().links;
}

// Counts the like on the press itself, without waiting for any result from the opened page. An
// empty address skips the opening but still counts.
void ShopAchievementItemViewController::like(const std::string& achievementId, const std::string& address) {
  if (!address.empty()) links().openURL(address);
  for (const auto& a : achievements().getPendingAchievement(achievementId)) a->addNumber();
  // The timer may fire after the card is gone. It holds a weak reference to the card's token and
  // touches the card only if the token still exists; capturing this alone would leave a dangling
  // pointer.
  std::weak_ptr<bool> alive = alive_;
  platform::RunLoop::main().scheduleTimer(kLikeRefreshDelay, false, [this, alive](platform::Timer&) {
    if (alive.lock()) updateAfterPressedLike();
  });
}

void ShopAchievementItemViewController::goToFacebookVelkorPage() { like(kLikeGamePage, links().gamePageLink()); }
void ShopAchievementItemViewController::goToFacebookDVXPage() { like(kLikeMakerPage, links().makerPageLink()); }

void ShopAchievementItemViewController::setDiscountWithNewPrice(const std::string& newPrice, const std::string& oldPrice,
                                                                const std::string& discountStampText) {
  loadViewIfNeeded();
  // A visible switch means the bike is already the player's, so no discount is offered. update has
  // to run first for this test to reflect the current state.
  if ((useSwitch && !useSwitch->isHidden()) || isAchievementUnlocked) return;
  // The stamp is made once and kept; further calls change only its text and the prices.
  if (!stampWithDiscountController) {
    stampWithDiscountController = std::make_shared<FRPromoDiscountStampViewController>();
    stampWithDiscountController->addToView(view());
    FRPromoDiscountStampViewController::keepTitleReadable(shopTitle.get(), true);
  }
  stampWithDiscountController->setDiscountText(discountStampText);
  hide(imgDiscountLine, false);
  // The label that normally reads "or buy for:" carries the old price, with the discount line
  // shown, and the price label carries the new one.
  if (lblBuyFor) lblBuyFor->setText(oldPrice);
  if (lblPrice) lblPrice->setText(newPrice);
}

void ShopAchievementItemViewController::clearDiscount() {
  // Undoes the stamp and the title adjustment together, so a later discount can set both up
  // afresh.
  if (stampWithDiscountController) {
    stampWithDiscountController->view()->removeFromSuperview();
    stampWithDiscountController.reset();
    FRPromoDiscountStampViewController::keepTitleReadable(shopTitle.get(), false);
  }
  // The visible line tells that the labels hold discount prices. If update has hidden it for an
  // owned or completed bike, they are left alone.
  if (imgDiscountLine && !imgDiscountLine->isHidden()) {
    imgDiscountLine->setHidden(true);
    if (lblBuyFor) lblBuyFor->setText("or buy for:");
    if (lblPrice) lblPrice->setText("Buy it");
  }
}

// Starts by removing any earlier gift button and card, so it can be called repeatedly, and with a
// null card to go back to the regular prices.
void ShopAchievementItemViewController::updateItemWithGiftCard(std::shared_ptr<GiftCard> card,
                                                               const std::string& regularPrice,
                                                               const std::string& discountedPrice,
                                                               const std::string& productId) {
  loadViewIfNeeded();
  hide(viewPrices, false);
  if (viewButtonGiftCard) viewButtonGiftCard->removeFromSuperview();
  viewButtonGiftCard.reset();
  giftCard.reset();
  // Moves the bottom edge of the achievements area while its top stays: a top of 40 and a bottom
  // of 200 give a height of 160. The height never goes below zero.
  const auto stretchTo = [this](double bottom) {
    if (!viewBikeAchievements) return;
    platform::ui::Rect f = viewBikeAchievements->frame();
    f.size.height = std::max(0.0, bottom - f.origin.y);
    viewBikeAchievements->setFrame(f);
  };
  if (!card || (shop_ && shop_->hasBoughtProductWithId(productId))) {
    // Without a gift button the area may reach down as far as viewAchievementsLocked does.
    if (viewAchievementsLocked) stretchTo(viewAchievementsLocked->frame().maxY());
    return;
  }
  giftCard = std::move(card);
  viewButtonGiftCard = BuyWithGiftCardButtonView::initWithGiftCard(giftCard, regularPrice, discountedPrice,
                                                                   [this] { pressedUnlock(); });
  // With no button made, the regular prices stay visible, as they are hidden only after this test.
  if (!viewButtonGiftCard) return;
  hide(viewPrices, true);
  // The prices' bounds are converted because placeOn works in the card's coordinates, while
  // viewPrices may sit inside another view. The achievements then end where the button begins.
  if (viewPrices) {
    // The prices stand at the card's left, narrower than the button: it keeps inside the card's
    // border (where the title starts) and covers the buy button it stands for.
    viewButtonGiftCard->placeOn(viewPrices->convertRectToView(viewPrices->bounds(), &view()), view(),
                                shopTitle ? shopTitle->frame().origin.x : 0);
    stretchTo(viewButtonGiftCard->frame().origin.y);
  }
  // Added last, so it lies above the views it covers and takes their touches.
  view().addSubview(viewButtonGiftCard);
}

// Checks the card at the moment of purchase, since it may have expired or been used since the
// button was made. A card without a product for this bike also falls back to the regular id.
std::string ShopAchievementItemViewController::getProductIdToBuy(const std::string& productId) const {
  if (giftCard && !giftCard->isExpired() && !giftCard->isUsed()) {
    if (auto id = giftCard->getGiftCardProductIdForProductId(productId)) return *id;
  }
  return productId;
}

// Serves the buy button and the gift card's button alike. The buy button's visibility decides the
// meaning: visible, the press buys; hidden or absent, it flips the use switch.
void ShopAchievementItemViewController::pressedUnlock() {
  if (!shop_) return;
  const auto product = shop_->getProductIdOfAchievementGroup(achievementGroupId);
  if (btnUnlock && !btnUnlock->isHidden()) {
    // A group without a product id buys nothing, and the press ends here rather than reaching the
    // switch.
    if (product) shop_->buyItem(getProductIdToBuy(*product));
    return;
  }
  if (useSwitch) useSwitch->setOn(!useSwitch->isOn(), true);
  // Called directly so the shop learns the new state, which toggleSwitch reads from the switch;
  // the flip must therefore come first.
  toggleSwitch();
}

void ShopAchievementItemViewController::toggleSwitch() {
  // Reports the switch as it stands now and changes nothing on the card itself.
  if (shop_ && useSwitch) shop_->shouldUseItem(achievementGroupId, useSwitch->isOn());
}

}  // namespace velkor
