// The shop seen as a screen: the row of cards in a scroll view after the player status panel, the
// fixed panels after the last shown card, the refresh every state change runs, appearance and
// activation, the gift-card list and the Easter card's screens.
#include <algorithm>
#include <cstdio>

#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Screen.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/BikeCatalogue.hpp"
#include "common/Utils.hpp"
#include "shop/BikeCardViewController.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/GiftCardListViewController.hpp"
#include "shop/GiftCardStorage.hpp"
#include "shop/ShopAchievementItemViewController.hpp"
#include "shop/ShopCardStyle.hpp"
#include "shop/ShopCatalogue.hpp"
#include "shop/ShopFixedCards.hpp"
#include "shop/ShopSpecialTimeLimitedBikeViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "shop/SpecialBikeAvailabilityManager.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

using shopstyle::hide;

namespace {

// The group is the key under which the card is later found in groupCards and achievementCards. The
// title is a localization key, not the final text.
struct AchievementCardRow {
  const char* title;
  const char* group;
  const char* image;
  const char* inactive;
};

// Row order is the left-to-right order of these cards in the regular layout. Rows may share an
// inactive image, as bronze, silver and gold do.
constexpr AchievementCardRow kAchievementCards[] = {
    {"Retro Bike", "kAchivGroupRetroBike", "shop_retro.png", "shop_retroA.png"},
    {"Girl Bike", "kAchivGroupEasyBike", "shop_girl.png", "shop_girlA.png"},
    {"Acrobatic Bike", "kAchivGroupAcrobaticBike", "shop_acrobat.png", "shop_acrobatA.png"},
    {"Bronze Bike", "kAchivGroupBronzeBike", "shop_3bronze.png", "shop_1ouroA.png"},
    {"Ninja Bike", "kAchivGroupNinjaBike", "shop_ninja.png", "shop_ninjaA.png"},
    {"High Tech Bike", "kAchivGroupCreateGameBike", "shop_future.png", "shop_futureA.png"},
    {"Police Bike", "kAchivGroupPoliceBike", "shop_police.png", "shop_policeA.png"},
    {"Silver Bike", "kAchivGroupSilverBike", "shop_2prata.png", "shop_1ouroA.png"},
    {"Zombie Bike", "kAchivGroupZombieBike", "shop_zumbi.png", "shop_zumbiA.png"},
    {"Hog Bike", "kAchivGroupBeatOthersBike", "shop_harley.png", "shop_harleyA.png"},
    {"Ghost Bike", "kAchivGroupGhostBike", "fantasma.png", "shop_ghostA.png"},
    {"Army Bike", "kAchivGroupConstructorBike", "shop_constructor.png", "shop_constructorA.png"},
    {"Gold Bike", "kAchivGroupGoldBike", "shop_1ouro.png", "shop_1ouroA.png"},
};

// The suffix is not a full product id: ShopCatalogue::productId derives the id from it and the
// edition, so one row serves both editions.
struct SpecialCardRow {
  const char* title;
  const char* description;
  const char* image;
  const char* suffix;
};

constexpr SpecialCardRow kSpecialCards[] = {
    {"Kids Mode", "Super helmet\nBike doesn't break\nEasier to jump", "kids.png", "kidsMode"},
    {"Super Bike", "3x more powerful\nSuper helmet\nBike doesn't break", "super.png", "superBike"},
    {"Ultra Bike", "Faster than super bike\nUnbreakable like the ghost bike\nAgile as the acrobatic bike", "shop_ultra.png",
     "ultraBike"},
};

std::string number(int n) { return std::to_string(n); }

}  // namespace

// The strings are the contract with the interface file, including the colon that ends two of the
// action names; a changed string would no longer match its outlet or action. Outlets may stay
// empty, which is why methods such as updateCardsPosition test them first.
void ShopViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  ScreenParts& s = screen_;
  b.outlet("scrollShopItens", s.scrollShopItens);
  b.outlet("viewStatus", s.viewStatus);
  b.outlet("viewShopItensInTheEnd", s.viewShopItensInTheEnd);
  b.outlet("lblUserName", s.lblUserName);
  b.outlet("lblPlayerStatus", s.lblPlayerStatus);
  b.outlet("lblMultiplayerWins", s.lblMultiplayerWins);
  b.outlet("lblConsecutiveWins", s.lblConsecutiveWins);
  b.outlet("lblMaxConsecutiveWins", s.lblMaxConsecutiveWins);
  b.outlet("lblFBFriendsPlaying", s.lblFBFriendsPlaying);
  b.outlet("lblAchievements", s.lblAchievements);
  b.outlet("starsLabel", s.starsLabel);
  b.outlet("fishesLabel", s.fishesLabel);
  b.outlet("lblMultiplayerRetryTitle", s.lblMultiplayerRetryTitle);
  b.outlet("lblMultiplayerRetryDescription", s.lblMultiplayerRetryDescription);
  b.outlet("lblRestoreTitle", s.lblRestoreTitle);
  b.outlet("lblRestoreDescription", s.lblRestoreDescription);
  b.outlet("noAdsLabel1", s.noAdsLabel1);
  b.outlet("noAdsLabel2", s.noAdsLabel2);
  b.outlet("noAdsLabel3", s.noAdsLabel3);
  b.outlet("imgPlayerStatus", s.imgPlayerStatus);
  b.outlet("noAdsButton", s.noAdsButton);
  b.outlet("activityIndicator", s.activityIndicator);
  b.action("goBack", [this](platform::ui::View&) { goBack(); });
  b.action("buyNoAds", [this](platform::ui::View&) { buyNoAds(); });
  b.action("buy3Fishes", [this](platform::ui::View&) { buy3Fishes(); });
  b.action("buy15Fishes", [this](platform::ui::View&) { buy15Fishes(); });
  b.action("buy50Fishes", [this](platform::ui::View&) { buy50Fishes(); });
  b.action("buyOneStar", [this](platform::ui::View&) { buyOneStar(); });
  b.action("buy5Stars", [this](platform::ui::View&) { buy5Stars(); });
  b.action("buy30Stars", [this](platform::ui::View&) { buy30Stars(); });
  b.action("restoreAllTransaction:", [this](platform::ui::View&) { restoreAllTransaction(); });
  b.action("showAchievements:", [this](platform::ui::View&) {
    if (screenHooks_.showAchievements) screenHooks_.showAchievements(*this);
  });
}

// Sets the card's link to the shop and appends it, so the order of addCard calls becomes the order
// in the scroll view. The pointer comes back with its concrete type for further wiring.
template <class Card>
std::shared_ptr<Card> ShopViewController::addCard(std::shared_ptr<Card> card) {
  card->setShop(this);
  screen_.allShopCards.push_back(card);
  return card;
}

// Builds the cards in display order: fest, world cup and classic, then the holiday, achievement
// and special bikes. The lists are emptied first so that loading the view again does not lay out a
// second set.
void ShopViewController::viewDidLoad() {
  ScreenParts& s = screen_;
  // Weighted mean of two rates, twenty parts of 0.99 and two of 0.998: 21.796 / 22, about 0.9907,
  // so the row slows almost as quickly as at 0.99.
  if (s.scrollShopItens) s.scrollShopItens->setDecelerationRate((20 * 0.99 + 2 * 0.998) / 22);
  dictionaryOfBikesBought_.clear();
  s.allShopCards.clear();
  s.alternateCardsOrder.clear();
  wiring_.achievementCards.clear();
  wiring_.specialBikeCards.clear();
  s.holidayCards.clear();
  s.groupCards.clear();

  auto fest = addCard(std::make_shared<FestCardForRegularShopViewController>());
  // Asked at each call rather than captured now, so the card sees bikes gained later. Without the
  // hook the count is 0.
  fest->count = [this] { return static_cast<int>((wiring_.c.festBikeTypes ? wiring_.c.festBikeTypes() : std::vector<int>{}).size()); };
  fest->catalogueCount = [this] { return screenHooks_.festCatalogueBikeCount ? screenHooks_.festCatalogueBikeCount() : 0; };
  fest->openCollection = [this] {
    return screenHooks_.festBikeCollectionScreen ? screenHooks_.festBikeCollectionScreen() : nullptr;
  };
  fest->buttonSound = [this] {
    if (screenHooks_.buttonSound) screenHooks_.buttonSound();
  };
  auto worldCup = addCard(std::make_shared<WorldCupCardForRegularShopViewController>());
  worldCup->count = [this] { return static_cast<int>(worldCupCompleted().size()); };
  worldCup->sendEvent = [this](const std::string& event) { generalEvent(event); };
  worldCup->open = [this] {
    if (wiring_.c.openWorldCupBikeList) wiring_.c.openWorldCupBikeList(*this);
  };
  s.classicBikeCardViewController = addCard(ClassicBikeCardViewController::initWithShopViewController(this));

  // Wraps a flag getter in a callable that reads the flag when called, so a window built now still
  // notices a later purchase. It holds this pointer and must not be called once the shop is gone.
  const auto bought = [this](bool (ShopViewController::*flag)() const) {
    return [this, flag] { return (this->*flag)(); };
  };
  // A holiday card is registered three times: in allShopCards for layout, and in holidayCards and
  // groupCards under its group key. The entry in groupCards is what lets update and the scrolling
  // method reach it.
  const auto holiday = [&](std::shared_ptr<ShopSpecialTimeLimitedBikeViewController> card) {
    card->setShopDelegate(this);
    card->setAchievements(&achievements());
    addCard(card);
    s.holidayCards[card->achievementGroupKey] = card;
    s.groupCards[card->achievementGroupKey] = card;
    return card;
  };
  holiday(std::make_shared<ShopSpecialTimeLimitedBikeViewController>(
      std::make_shared<SpecialBikeAvailabilityManager>(
          SpecialBikeAvailabilityManager::manager4thJuly(bought(&ShopViewController::comprou4thJulyBike))),
      "kAchivGroup4thJulyBike", "Shop4thJulyBikeViewController"));
  holiday(std::make_shared<ShopTouchdownBikeViewController>(
      std::make_shared<SpecialBikeAvailabilityManager>(
          SpecialBikeAvailabilityManager::managerTouchdown(bought(&ShopViewController::comprouTouchdownBike))),
      "kAchivGroupTouchdownBike", "ShopTouchdownBikeViewController"));
  // The single windows live for the run; the cards only read them.
  const auto single = [](SpecialBikeAvailabilityManager& w) {
    // The empty deleter keeps the shared pointer from destroying an object it does not own when
    // the last card lets go.
    return std::shared_ptr<const SpecialBikeAvailabilityManager>(&w, [](const SpecialBikeAvailabilityManager*) {});
  };
  holiday(std::make_shared<ShopEasterBikeViewController>(single(EasterBikeAvailabilityManager::getInstance()),
                                                         "kAchivGroupEasterBike", "ShopEasterBikeViewController"));
  holiday(std::make_shared<ShopSpecialTimeLimitedBikeViewController>(
      single(XmasBikeAvailabilityManager::getInstance()), "kAchivGroupXmasBike", "ShopXmasBikeViewController"));
  // Kept apart, like the Halloween card below, because viewWillAppear and viewWillDisappear notify
  // these two directly.
  s.thanksgivingController = holiday(std::make_shared<ShopSpecialTimeLimitedBikeViewController>(
      single(ThanksgivingBikeAvailabilityManager::getInstance()), "kAchivGroupThanskgivingBike",
      "ShopThanksgivingBikeViewController"));
  s.halloweenController = holiday(std::make_shared<ShopSpecialTimeLimitedBikeViewController>(
      single(HalloweenBikeAvailabilityManager::getInstance()), "kAchivGroupHalloweenBike",
      "ShopHalloweenBikeViewController"));

  for (const AchievementCardRow& row : kAchievementCards) {
    // A row whose group is not found yields no card, so lookups in groupCards must allow for a
    // missing key.
    if (!achievements().getAchievementGroup(row.group)) continue;
    auto card = ShopAchievementItemViewController::loadShopItem();
    card->setAchievements(&achievements());
    card->setLinks(menus().links);
    card->setAchievementGroup(row.group, platform::localized(row.title), std::string(row.image),
                              std::string(row.inactive), this, true);
    addCard(card);
    s.groupCards[row.group] = card;
    // A raw pointer, valid while screen_ holds the shared card; this is why both collections are
    // emptied at the start of the load.
    wiring_.achievementCards[row.group] = card.get();
  }
  const bool paid = paidEdition();
  for (const SpecialCardRow& row : kSpecialCards) {
    const std::string id = ShopCatalogue::productId(row.suffix, paid);
    auto card = addCard(BikeCardViewController::initWithTitle(row.title, row.description,
                                                              platform::ui::Image::named(row.image), id, this, {}));
    s.specialCards[id] = card;
    wiring_.specialBikeCards[id] = card.get();
  }

  // This second order is used while a gift card is available: the same cards, with ghost, super,
  // ultra and kids moved to the front in that sequence and the others following as before.
  s.alternateCardsOrder = s.allShopCards;
  // count is asked first because operator[] would insert an empty card for a missing group, and
  // update dereferences each entry of groupCards.
  const std::shared_ptr<ShopCard> lead[] = {s.groupCards.count("kAchivGroupGhostBike") ? s.groupCards["kAchivGroupGhostBike"] : nullptr,
                                            s.specialCards[ShopCatalogue::productId("superBike", paid)],
                                            s.specialCards[ShopCatalogue::productId("ultraBike", paid)],
                                            s.specialCards[ShopCatalogue::productId("kidsMode", paid)]};
  // Counts cards placed, not candidates tried: without a ghost card, the super bike takes position
  // 0 and the ultra bike 1.
  std::size_t at = 0;
  for (const auto& card : lead) {
    if (!card) continue;
    auto& order = s.alternateCardsOrder;
    // Taken out before it is inserted again; otherwise the card would stand in the order twice and
    // be laid out twice.
    order.erase(std::remove(order.begin(), order.end(), card), order.end());
    order.insert(order.begin() + static_cast<std::ptrdiff_t>(at++), card);
  }

  BaseViewController::viewDidLoad();
  shopstyle::font(s.lblUserName, 14);
  for (const auto& l : {s.lblPlayerStatus, s.lblMultiplayerRetryTitle, s.noAdsLabel1, s.lblRestoreTitle}) shopstyle::font(l, 24);
  for (const auto& l : {s.lblMultiplayerRetryDescription, s.noAdsLabel2, s.lblRestoreDescription}) shopstyle::font(l, 12);
  if (s.lblPlayerStatus) s.lblPlayerStatus->setText(platform::localized("Player Status"));
}

// False both when no storage is wired and when the storage has no available card. The answer
// selects the card order and decides whether viewDidAppear opens the list.
bool ShopViewController::giftCardUsable() const {
  GiftCardStorage* cards = wiring_.c.giftCards ? wiring_.c.giftCards() : nullptr;
  return cards && cards->getAvailableGiftCard();
}

// Lays the shown cards in a row from the right edge of viewStatus. The frame starts one card width
// before that edge because the loop adds a width before placing: with the edge at 500 and cards
// all 200 wide, it starts at 300 and the cards land at 500, 700 and 900.
void ShopViewController::updateCardsPosition() {
  ScreenParts& s = screen_;
  if (!s.scrollShopItens || !s.viewStatus) return;
  // A card's size is its interface file's: measured on a freshly loaded card once, not at every
  // appearance.
  if (!s.cardSize) s.cardSize = ShopAchievementItemViewController::loadShopItem()->view().frame().size;
  const platform::ui::Size card = *s.cardSize;
  const platform::ui::Rect status = s.viewStatus->frame();
  platform::ui::Rect f{{static_cast<float>(status.maxX() - card.width), static_cast<float>(status.origin.y)}, card};
  // Both lists hold the same cards, so switching between them moves cards without losing one.
  for (const auto& c : giftCardUsable() ? s.alternateCardsOrder : s.allShopCards) {
    if (!c->shouldShowCard()) {
      // A hidden card leaves the row without advancing the frame, so its neighbours close up. The
      // loaded test avoids building a view just to remove it.
      if (c->isViewLoaded()) c->view().removeFromSuperview();
      continue;
    }
    f.origin.x += c->view().frame().size.width;
    f.size = c->view().frame().size;
    c->view().setFrame(f);
    s.scrollShopItens->addSubview(c->view().shared_from_this());
    s.scrollShopItens->bringSubviewToFront(&c->view());
    // Called once the frame is set, so the card lays out its content at its final size.
    c->layout();
  }
  if (s.viewShopItensInTheEnd) {
    platform::ui::Rect end = s.viewShopItensInTheEnd->frame();
    // The fixed panels follow the last shown card. With none shown, the frame still stands one
    // width before the status edge, so they start at that edge. Their right edge then becomes the
    // scrollable width.
    end.origin = {f.origin.x + f.size.width, f.origin.y};
    s.viewShopItensInTheEnd->setFrame(end);
    s.scrollShopItens->setContentSize({end.maxX(), s.scrollShopItens->bounds().size.height});
  }
}

std::vector<std::string> ShopViewController::shownCardNames() const {
  std::vector<std::pair<double, std::string>> shown;
  for (const auto& c : screen_.allShopCards) {
    if (c->isViewLoaded() && c->view().superview()) shown.emplace_back(c->view().frame().origin.x, c->cardName());
  }
  // Compares positions only; the stable sort leaves cards with equal positions in load order.
  // Sorting makes the result match the screen whichever of the two orders placed the cards.
  std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> names;
  for (auto& [x, name] : shown) names.push_back(std::move(name));
  return names;
}

// The common refresh after a change of state. Achievements are brought up to date even when the
// view is not loaded; the labels and cards wait until it is. The save argument decides whether the
// refresh ends by storing the records.
void ShopViewController::update(bool save) {
  if (screenHooks_.verifyAchievementsOfStars) screenHooks_.verifyAchievementsOfStars();
  updateAchievementsActive();
  if (!isViewLoaded()) {
    // Saving does not depend on the view: a change made before the shop was ever opened would
    // otherwise not be stored.
    if (save) afterSavingUpdate();
    return;
  }
  ScreenParts& s = screen_;
  updateGiftCardDiscounts();
  for (const auto& v : {s.noAdsButton}) hide(v, comprouNoAds());
  for (const auto& l : {s.noAdsLabel1, s.noAdsLabel2, s.noAdsLabel3}) hide(l, comprouNoAds());
  // False only brings the switch in line with the flags; true would call update again from inside
  // update.
  toggleClassicBikeSwitch(false);
  const bool paid = paidEdition();
  // The numbers are bike types as isOwned and isInUse expect them, paired with the product suffix.
  const std::pair<const char*, int> specials[] = {{"superBike", 1}, {"ultraBike", 14}, {"kidsMode", 2}};
  for (const auto& [suffix, type] : specials) {
    const std::string id = ShopCatalogue::productId(suffix, paid);
    if (auto it = s.specialCards.find(id); it != s.specialCards.end()) {
      it->second->updateUnlocked(isOwned(type), isInUse(type), getPriceForShopIdentifier(id));
    }
  }
  for (const auto& [group, card] : s.groupCards) {
    const auto product = getProductIdOfAchievementGroup(group);
    // A group without a product falls back to kNoBikeType and no price, so its card is still
    // refreshed.
    const int type = product ? BikeCatalogue::bikeTypeBasedOnId(*product, paid) : BikeCatalogue::kNoBikeType;
    bool use = isInUse(type);
    // Two types replace the general answer. Type 73 reads its own flag; type 72 needs useBikeInfo
    // together with a selected type of 72, since that flag alone does not say which bike is
    // selected.
    if (type == 73) use = use4thJulyBike();
    if (type == 72) use = useBikeInfo() && selectedBikeInfoType_ == 72;
    card->update(isOwned(type), use, numberOfBikesBought_, dictionaryOfBikesBought_,
                 product ? getPriceForShopIdentifier(*product) : std::nullopt);
  }
  updateTracking("kAchivMultiplayerWins", s.lblMultiplayerWins.get(), false);
  updateTracking("kAchivNumberOfFacebookFriends", s.lblFBFriendsPlaying.get(), false);
  updateTracking("kAchivWinConsecutiveGames", s.lblConsecutiveWins.get(), false);
  // The same achievement feeds two labels: the call above shows its current number, this one its
  // maximum.
  updateTracking("kAchivWinConsecutiveGames", s.lblMaxConsecutiveWins.get(), true);
  const std::string name = screenHooks_.playerName ? screenHooks_.playerName() : std::string();
  if (s.lblUserName) s.lblUserName->setText(name.empty() ? "Player" : name);
  if (s.imgPlayerStatus) {
    s.imgPlayerStatus->setImage(s.currentUserImage ? s.currentUserImage : platform::ui::Image::named("VKMulti_barra-avatar.png"));
  }
  if (s.starsLabel) s.starsLabel->setText(number(estrelasBonus_));
  if (s.fishesLabel) s.fishesLabel->setText(number(estoqueDeRetry_));
  if (s.lblAchievements) {
    const int total = screenHooks_.numberOfAchievements ? screenHooks_.numberOfAchievements() : 0;
    const int done = screenHooks_.numberOfAchievementsCompleted ? screenHooks_.numberOfAchievementsCompleted() : 0;
    // A dash means that no achievements are known, which includes an unset hook; a 0 means that
    // there are some but none is completed.
    s.lblAchievements->setText(total >= 1 ? number(done) : "-");
  }
  checkForDiscounts();
  if (save) afterSavingUpdate();
}

// Both hooks are optional. The records are stored before the running level is asked to reload.
void ShopViewController::afterSavingUpdate() {
  if (wiring_.c.saveRecords) wiring_.c.saveRecords();
  // The newly equipped bike is ridden at once in a single-player level still running.
  if (screenHooks_.reloadRunningLevel) screenHooks_.reloadRunningLevel();
}

void ShopViewController::updateTracking(const std::string& achievementId, platform::ui::Label* label, bool showMax) {
  if (!label) return;
  // The first pending entry supplies the number; a question mark stands for having none, so that
  // it is not mistaken for 0.
  const auto pending = achievements().getPendingAchievement(achievementId);
  if (pending.empty()) {
    label->setText("?");
    return;
  }
  label->setText(number(showMax ? pending.front()->getMax() : pending.front()->getNumber()));
}

// The classic bike counts as equipped when no use flag is set, so turning it on clears them all
// and saves. update(true) comes back here with false, which does not call update, so the recursion
// ends after one round.
void ShopViewController::toggleClassicBikeSwitch(bool on) {
  if (on) {
    setAllUseItemToNo();
    update(true);
  }
  if (auto& card = screen_.classicBikeCardViewController) {
    card->loadViewIfNeeded();
    // The position comes from the flags, not from the argument: called with false while no bike is
    // equipped, the switch still shows on.
    if (card->bikeSwitch) card->bikeSwitch->setOn(noBikeSelected(), true);
  }
}

// Runs from update and from the one-second timer, so a change in the available gift card shows up
// while the shop stays open.
void ShopViewController::updateGiftCardDiscounts() {
  GiftCardStorage* cards = wiring_.c.giftCards ? wiring_.c.giftCards() : nullptr;
  const std::shared_ptr<GiftCard> card = cards ? cards->getAvailableGiftCard() : nullptr;
  const bool paid = paidEdition();
  // Only the premium bikes take gift cards; every other card keeps its prices as they are.
  for (const char* suffix : {"ghostBike", "kidsMode", "superBike", "ultraBike"}) {
    // Without a gift card the target receives a null card, an empty discounted price and an empty
    // gift id next to its regular price.
    const std::string id = ShopCatalogue::productId(suffix, paid);
    ShopDefaultCardProtocol* target = getControllerRelatedToProductId(id);
    if (!target) continue;
    const auto gift = card ? card->getGiftCardProductIdForProductId(id) : std::nullopt;
    const std::string regular = getPriceForShopIdentifier(id).value_or("");
    const std::string discounted = gift ? getPriceForShopIdentifier(*gift).value_or("") : std::string();
    // The lookup returns the common card interface, while updateItemWithGiftCard is called on the
    // concrete classes: special bikes are BikeCardViewController, the ghost bike an achievement
    // item.
    if (auto* bike = dynamic_cast<BikeCardViewController*>(target)) {
      bike->updateItemWithGiftCard(card, regular, discounted, gift.value_or(""));
    } else if (auto* achievement = dynamic_cast<ShopAchievementItemViewController*>(target)) {
      achievement->updateItemWithGiftCard(card, regular, discounted, gift.value_or(""));
    }
  }
}

void ShopViewController::viewWillAppear(bool animated) {
  ScreenParts& s = screen_;
  if (analytics_) analytics_->shopDisplayed();
  if (s.scrollShopItens) s.scrollShopItens->setContentOffset({0, 0});
  // Must precede update, which hides the no-ads button and labels according to this flag.
  if (paidEdition()) setComprouNoAds(true);
  // Drops the picture from the last appearance, so update shows the placeholder until a new one is
  // available. The request gets this object to answer to.
  s.currentUserImage.reset();
  if (facebook().checkIfUserIsCurrentlyLoggedIn()) facebook().requestCurrentUserInformationWithPicture(false, *this);
  updateCardsPosition();
  update(false);
  for (const auto& c : {s.halloweenController, s.thanksgivingController}) {
    if (c) c->willAppear();
  }
  if (s.lblMultiplayerRetryTitle) s.lblMultiplayerRetryTitle->setText(platform::localized("Multiplayer Retry"));
  if (s.lblMultiplayerRetryDescription) {
    s.lblMultiplayerRetryDescription->setText(platform::localized("Get a second chance on multiplayer"));
  }
  if (s.lblRestoreTitle) s.lblRestoreTitle->setText(platform::localized("Restore In-App"));
  if (s.lblRestoreDescription) s.lblRestoreDescription->setText(platform::localized("Restore bikes you bought"));
  if (s.noAdsLabel1) s.noAdsLabel1->setText(platform::localized("No Ads"));
  checkForDiscounts();
  initializeCampaignsNotifications();
  // Stops a timer left from an earlier appearance; replacing the handle alone could leave the old
  // one repeating with nothing to stop it by.
  if (s.giftCardsTimer) s.giftCardsTimer->invalidate();
  s.giftCardsTimer = platform::RunLoop::main().scheduleTimer(1.0, true, [this](platform::Timer&) { updateGiftCardDiscounts(); });
  BaseViewController::viewWillAppear(animated);
}

// A scheduled scroll takes precedence over the gift-card list. The exchange empties the request,
// so the next appearance does not scroll again.
void ShopViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  if (!pendingAnimationToItem_.empty()) {
    scrollToShopItemWithAchievementGroupIdentifier(std::exchange(pendingAnimationToItem_, std::string()), true);
  } else if (giftCardUsable()) {
    // The list is presented over the shop, which can present only once it is on screen: opened
    // without animation, that is one frame after it was asked to appear.
    showGiftCardsPopUp();
  }
}

// Ends what viewWillAppear began: the two cards' notices, the campaign observers and the timer.
// The observers and the timer hold this pointer, so they must not go on firing once the shop is
// destroyed.
void ShopViewController::viewWillDisappear(bool animated) {
  ScreenParts& s = screen_;
  for (const auto& c : {s.halloweenController, s.thanksgivingController}) {
    if (c) c->willDissapear();
  }
  removeCampaignNotifications();
  if (s.giftCardsTimer) s.giftCardsTimer->invalidate();
  s.giftCardsTimer.reset();
  BaseViewController::viewWillDisappear(animated);
}

// Earlier observers are removed first, so calling this twice does not run checkForDiscounts twice
// for one notification.
void ShopViewController::initializeCampaignsNotifications() {
  removeCampaignNotifications();
  platform::NotificationCenter& c = center();
  for (const char* name : {FRPromoManager::kRunningPromotionAvailable, FRPromoManager::kRunningPromotionExpired}) {
    screen_.campaignObservers.push_back(c.addObserver(this, name, nullptr, [this](const platform::Notification&) {
      checkForDiscounts();
    }));
  }
}

void ShopViewController::removeCampaignNotifications() {
  for (const auto token : screen_.campaignObservers) center().removeObserver(token);
  screen_.campaignObservers.clear();
}

// Only records the target; viewDidAppear does the scrolling, so this has to be called before the
// shop appears. A product without a group leaves the string empty, which means no scroll.
void ShopViewController::scheduleAnimationToItemWithId(const std::string& productId) {
  pendingAnimationToItem_ = getAchievementGroupBasedOnProductId(productId).value_or("");
}

// A group without a card falls back to the running campaigns and picks a special bike whose
// product is promoted. If several match, the last one found wins.
void ShopViewController::scrollToShopItemWithAchievementGroupIdentifier(const std::string& groupId, bool animated) {
  ScreenParts& s = screen_;
  std::shared_ptr<ShopCard> card;
  if (auto it = s.groupCards.find(groupId); it != s.groupCards.end()) card = it->second;
  if (!card) {
    FRPromoManager& promotions = wiring_.c.promotions ? *wiring_.c.promotions : FRPromoManager::getInstance();
    const bool paid = paidEdition();
    for (const auto& campaign : promotions.getRunningCampaings()) {
      for (const char* suffix : {"ultraBike", "superBike", "kidsMode"}) {
        const std::string id = ShopCatalogue::productId(suffix, paid);
        if (campaign->productId() == id && s.specialCards.count(id)) card = s.specialCards[id];
      }
    }
  }
  if (!card || !s.scrollShopItens || !card->isViewLoaded()) return;
  // Centres the card, clamped at the left end: with a view 480 wide, a card centred at 1000 gives
  // offset 760, while one at 100 gives -140 and so 0.
  const double x = card->view().frame().midX() - view().bounds().size.width / 2;
  s.scrollShopItens->setContentOffset({std::max(0.0, x), 0}, animated);
}

// listViewController doubles as the mark that a list is open: while it is set, further calls
// return at once.
void ShopViewController::showGiftCardsPopUp() {
  GiftCardStorage* cards = wiring_.c.giftCards ? wiring_.c.giftCards() : nullptr;
  if (!cards || screen_.listViewController) return;
  // Presented over the shop, so it hears its appearance and plays its entrance: a list only laid
  // over the shop's view stays invisible while its full-screen root takes every touch.
  auto list = std::make_shared<GiftCardListViewController>(cards->giftCards(), [this] {
    // Clears the mark while keeping the list alive through its own dismissal. The callback
    // captures the shop and not the list, so the list does not own itself.
    auto shown = std::exchange(screen_.listViewController, nullptr);
    if (shown && shown->presentingViewController()) shown->dismissViewController(false);
  });
  screen_.listViewController = list;
  list->view().setFrame({{0, 0}, {Utils::getScreenHeight(), Utils::getScreenWidth()}});
  presentViewController(list, false);
}

// Both Easter screens come from the same hook; false asks for this one and true for the egg
// position.
void ShopViewController::showEasterEggWatchVideos() {
  if (screenHooks_.easterEggScreen) presentFading(screenHooks_.easterEggScreen(false));
}

void ShopViewController::showEasterEggEggPosition() {
  if (screenHooks_.easterEggScreen) presentFading(screenHooks_.easterEggScreen(true));
}

// Presents the screen at once but transparent, then fades it in over half a second with touches on
// the shop's view switched off. A null screen returns before that, so the shop is not left
// unresponsive.
void ShopViewController::presentFading(platform::ui::ViewController::Ptr screen) {
  if (!screen) return;
  presentViewController(screen, false);
  screen->view().setAlpha(0);
  view().setUserInteractionEnabled(false);
  // The completion may run after the shop is gone, so it holds a weak pointer; the animation holds
  // the screen itself strongly.
  std::weak_ptr<ViewController> self = weak_from_this();
  platform::ui::Animator::current().animate(0.5, 0, 0, [screen] { screen->view().setAlpha(1); }, [self](bool) {
    if (auto me = self.lock()) me->view().setUserInteractionEnabled(true);
  });
}

void ShopViewController::goBack() { dismissViewController(true); }

// Keep this list in step with the switch below: a type named only here would be reported as
// unavailable there.
bool ShopViewController::isSpecialTimeLimitedBike(int bikeType) {
  return bikeType == 17 || bikeType == 18 || bikeType == 19 || bikeType == 20 || bikeType == 72 || bikeType == 73;
}

// A result of 0 from a window means the bike can be shown; other results count as unavailable. For
// types 72 and 73 a window is built for the call, with a callback reading the purchase flag.
bool ShopViewController::isSpecialTimeLimitedBikeAvailable(int bikeType) const {
  switch (bikeType) {
    case 17: return HalloweenBikeAvailabilityManager::getInstance().isBikeAvailableToShow() == 0;
    case 18: return ThanksgivingBikeAvailabilityManager::getInstance().isBikeAvailableToShow() == 0;
    case 19: return XmasBikeAvailabilityManager::getInstance().isBikeAvailableToShow() == 0;
    case 20: return EasterBikeAvailabilityManager::getInstance().isBikeAvailableToShow() == 0;
    case 72:
      return SpecialBikeAvailabilityManager::managerTouchdown([this] { return comprouTouchdownBike(); }).isBikeAvailableToShow() == 0;
    case 73:
      return SpecialBikeAvailabilityManager::manager4thJuly([this] { return comprou4thJulyBike(); }).isBikeAvailableToShow() == 0;
    default: return false;
  }
}

// The buy buttons share one spinner, moved sideways to the pressed button at its existing height.
// It starts before the purchase request and runs until stopActivityIndicator.
void ShopViewController::buyFromButton(const char* suffix, double indicatorX, const char* event) {
  if (auto& spinner = screen_.activityIndicator) {
    spinner->startAnimating();
    spinner->setCenter({indicatorX, spinner->center().y});
  }
  generalEvent(event);
  requestPurchase(ShopCatalogue::productId(suffix, paidEdition()));
}

// The number is the spinner's horizontal centre. Buttons for the same goods share it: 1245 for the
// fishes and 1515 for the stars.
void ShopViewController::buyNoAds() { buyFromButton("noAds", 1725, "Shop No Ads - clicou unlock"); }
void ShopViewController::buy3Fishes() { buyFromButton("multiplayerretry3", 1245, "Shop Fishes 3  - clicou unlock"); }
void ShopViewController::buy15Fishes() { buyFromButton("multiplayerretry15", 1245, "Shop Fishes 15 - clicou unlock"); }
void ShopViewController::buy50Fishes() { buyFromButton("multiplayerretry50", 1245, "Shop Fish 50 - clicou unlock"); }
void ShopViewController::buyOneStar() { buyFromButton("star", 1515, "Shop Star 1 - clicou unlock"); }
void ShopViewController::buy5Stars() { buyFromButton("stars5", 1515, "Shop Star 5 - clicou unlock"); }
void ShopViewController::buy30Stars() { buyFromButton("stars30", 1515, "Shop Star 30 - clicou unlock"); }

void ShopViewController::stopActivityIndicator() {
  if (screen_.activityIndicator) screen_.activityIndicator->stopAnimating();
}

}  // namespace velkor
