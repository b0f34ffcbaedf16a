// The shop screen on a window driven by a manual clock: the card row and its two orders, the fixed
// panels after the last shown card, the refresh's status texts, and the cards' buy, equip,
// discount, gift-card and locked faces, with purchases over the scripted store.
#include <gtest/gtest.h>

#include "platform/foundation/RunLoop.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/UITestSupport.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "common/NetworkClock.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shop/BikeCardViewController.hpp"
#include "shop/BuyWithGiftCardButtonView.hpp"
#include "social/OrbFacebookManager.hpp"
#include "shop/GiftCard.hpp"
#include "shop/GiftCardListViewController.hpp"
#include "shop/GiftCardStorage.hpp"
#include "shop/ShopAchievementItemViewController.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/ShopSpecialTimeLimitedBikeViewController.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using namespace platform::store;

// Members are built top to bottom and destroyed bottom to top, so each comes after what it
// borrows: defaults before udid, store before queue. The ui member, which holds the window, is
// destroyed last, after the shop and the queue, so the destructor has to detach the root
// controller by hand.
struct ScreenTest : ::testing::Test {
  UITest ui;
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  NetworkClock network{ui.clock, nullptr};
  // The third argument runs a posted block on the spot instead of queueing it, so work the manager
  // hands to it is finished when the call returns.
  AchievementsManager achievements{dir / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {}};
  ScriptedStoreBackend store;
  PaymentQueue queue{store};
  std::unique_ptr<GiftCardStorage> cards;
  std::shared_ptr<ShopViewController> shop = std::make_shared<ShopViewController>();
  std::shared_ptr<platform::ui::ViewController> root = std::make_shared<platform::ui::ViewController>();
  int saves = 0;

  ScreenTest() {
    registerShopInterfaceClasses();
    // Code that reads the process-wide clock must see the same time as the window, or advancing
    // ui.clock would move the animations but not the timers. The destructor clears it again, so a
    // later test does not inherit this clock.
    platform::Clock::setShared(ui.clock);
    ui.clock->setNow(1'000'000);
    achievements.initialize();
    GiftCardStorage::Collaborators g;
    g.environment = GiftCardEnvironment{&network, false, true};
    // This group belongs to the gift-card storage alone. The classic card has an abGroup of its
    // own, which a test below replaces separately.
    g.abGroup = [] { return 2; };
    g.defaults = &defaults;
    g.udid = &udid;
    cards = std::make_unique<GiftCardStorage>(g);
    shop->setAnnouncementCollaborators({ui.window.get(), &achievements, nullptr, nullptr});
    ShopViewController::PurchaseCollaborators c;
    c.paymentQueue = &queue;
    c.backend = &store;
    c.isInGame = [] { return false; };
    c.defaults = &defaults;
    c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    // Counts saves instead of writing any records. Tests compare it with an earlier reading, since
    // wiring and opening the shop may already have added to it.
    c.saveRecords = [this] { ++saves; };
    c.presenter = [this] { return shop.get(); };
    c.giftCards = [this] { return cards.get(); };
    c.addGems = [](std::uint64_t) {};
    c.generalEvent = [](const std::string&) {};
    // One tournament bike stored: the row starts with their card.
    c.festBikeTypes = [] { return std::vector<int>{54}; };
    // Wiring the purchases also sends the product request, so a test can answer it later through
    // store.answerProducts without asking first.
    shop->setPurchaseCollaborators(c);
    shop->reset();
    ui.window->setRootViewController(root);
    run(0.1);
  }
  ~ScreenTest() override {
    // The window would otherwise outlive the payment queue the shop it shows still observes.
    ui.window->setRootViewController(nullptr);
    platform::Clock::setShared(nullptr);
  }

  // Moves time in fixed steps and pumps the main run loop after each, so blocks posted by one step
  // run before the next. The 1e-9 keeps rounding in t from adding a step: run(0.1) makes two steps
  // of 0.05. A length that is not a multiple of the step is rounded up, so run(0.12) moves the
  // clock by 0.15.
  void run(double seconds, double step = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += step) {
      ui.step(step);
      platform::RunLoop::main().pump();
    }
  }
  // Waits 0.6 seconds, twelve steps, whether or not the presentation is animated, so callers can
  // read the laid-out screen in both cases.
  void open(bool animated = false) {
    root->presentViewController(shop, animated);
    run(0.6);
  }
  // The card starts at the current manual time and lasts 3600 seconds, far longer than a test here
  // runs the clock. The 5 matches the product velkorfree.superGift5 that the pricing test expects
  // Super to sell under.
  void giveGiftCard() {
    cards->addGiftCard(std::make_shared<GiftCard>(GiftCard::kNotUsed, ui.clock->now(), 3600, 5, std::function<void()>{},
                                                  GiftCardEnvironment{&network, false, true}));
  }
  // The shop keeps ownership; the reference is only borrowed. An unknown suffix makes at() throw,
  // which fails the test, where operator[] would have to insert an empty entry.
  BikeCardViewController& special(const std::string& suffix) {
    return *shop->screenParts().specialCards.at("velkorfree." + suffix);
  }
  // Casting to a reference throws when the group's card has another type, so a wrong card ends the
  // test here and not at a later null access.
  ShopAchievementItemViewController& achievementCard(const std::string& group) {
    return dynamic_cast<ShopAchievementItemViewController&>(*shop->screenParts().groupCards.at(group));
  }
};

TEST_F(ScreenTest, TheRowStartsAtTheStatusPanelWithoutGapsAndAUsableGiftCardPutsThePremiumBikesFirst) {
  open();
  const auto names = shop->shownCardNames();
  // Guards the indexing that follows; the same guard comes before the first four names are copied
  // further down.
  ASSERT_GE(names.size(), 4u);
  EXPECT_EQ(names[0], "Tournament Bikes");
  EXPECT_EQ(std::find(names.begin(), names.end(), "World Tour Bikes"), names.end()) << "no country bike is complete";
  // The classic card is hidden for A/B group 0: the Retro card follows the collections directly.
  EXPECT_EQ(std::find(names.begin(), names.end(), "Standard Bike"), names.end());
  const auto& s = shop->screenParts();
  // Walks the row from the right edge of the status panel. Each card must start at x, and x then
  // grows by its width: with a panel ending at 100 and two cards of 200, the lefts are 100 and 300
  // and the end panel starts at 500. A gap or an overlap fails at the first card it touches.
  double x = s.viewStatus->frame().maxX();
  std::vector<std::pair<double, double>> placed;
  for (const auto& c : s.allShopCards) {
    // Only cards attached to a superview take up room. isViewLoaded is asked first, so a card that
    // was never shown is skipped without touching its view.
    if (c->isViewLoaded() && c->view().superview()) placed.emplace_back(c->view().frame().origin.x, c->view().frame().size.width);
  }
  // The list of cards is not assumed to be in screen order, and the walk below needs them from
  // left to right.
  std::sort(placed.begin(), placed.end());
  for (const auto& [left, width] : placed) {
    EXPECT_DOUBLE_EQ(left, x);
    x += width;
  }
  EXPECT_DOUBLE_EQ(s.viewShopItensInTheEnd->frame().origin.x, x) << "the fixed panels follow the last shown card";
  EXPECT_DOUBLE_EQ(s.scrollShopItens->contentSize().width, s.viewShopItensInTheEnd->frame().maxX());

  // The shop is closed before the gift card is added and then opened again, so the second order is
  // the one an opening builds, not a change to a row already on screen.
  shop->dismissViewController(false);
  run(0.6);
  giveGiftCard();
  open(true);
  const auto gifted = shop->shownCardNames();
  ASSERT_GE(gifted.size(), 4u);
  // Only the first four places are fixed here; whatever follows them may vary with the catalogue.
  EXPECT_EQ(std::vector<std::string>(gifted.begin(), gifted.begin() + 4),
            (std::vector<std::string>{"Ghost Bike", "Super Bike", "Ultra Bike", "Kids Mode"}));
}

TEST_F(ScreenTest, TheGiftCardListShowsOnceWhicheverWayTheShopOpens) {
  giveGiftCard();
  // Both rounds use the same shop and the same gift card, so the second one also shows that
  // closing the list and the shop left nothing behind that would stop the list from appearing
  // again.
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated);
    open(animated);
    // Holding a shared pointer keeps the list alive after the shop drops it, so the identity check
    // and the cancel call below work on the same object.
    const auto list = shop->screenParts().listViewController;
    ASSERT_TRUE(list);
    // The list is presented over the shop, so its own entrance gets a further 0.6 seconds before
    // its alphas are read.
    run(0.6);
    // Presented over the shop, so its entrance ran: whatever covers the shop can be seen.
    EXPECT_EQ(shop->presentedViewController(), list.get());
    EXPECT_GT(list->viewShadow->alpha(), 0.0);
    EXPECT_EQ(list->viewPopup->alpha(), 1.0);
    shop->showGiftCardsPopUp();
    EXPECT_EQ(shop->screenParts().listViewController, list) << "one list at a time";
    // Its close button takes it off, and the shop is the top screen again.
    list->cancel();
    run(0.6);
    EXPECT_FALSE(shop->presentedViewController());
    EXPECT_FALSE(shop->screenParts().listViewController);
    shop->dismissViewController(false);
    run(0.6);
  }
  // With a card to scroll to, the shop scrolls instead.
  shop->scheduleAnimationToItemWithId("velkorfree.ghostBike");
  open(true);
  EXPECT_FALSE(shop->screenParts().listViewController);
}

TEST_F(ScreenTest, StatusTextsAndNoAchievementsReadAsADash) {
  // Set before opening, so the 7 reaches the stars label through the opening's own refresh.
  shop->setEstrelasBonus(7);
  open();
  const auto& s = shop->screenParts();
  EXPECT_EQ(s.lblAchievements->text(), "-");
  EXPECT_EQ(s.starsLabel->text(), "7");
  EXPECT_EQ(s.fishesLabel->text(), "3");
  EXPECT_EQ(s.lblUserName->text(), "Player");
  // No hooks were set until now, which is why the label read a dash. With 40 achievements and 12
  // completed, the refresh shows the completed count alone.
  ShopViewController::ScreenHooks hooks;
  hooks.numberOfAchievements = [] { return 40; };
  hooks.numberOfAchievementsCompleted = [] { return 12; };
  shop->setScreenHooks(hooks);
  shop->update(false);
  EXPECT_EQ(s.lblAchievements->text(), "12");
}

TEST_F(ScreenTest, ASavingRefreshReloadsTheRunningLevelOnly) {
  open();
  int reloads = 0;
  ShopViewController::ScreenHooks hooks;
  hooks.reloadRunningLevel = [&] { ++reloads; };
  shop->setScreenHooks(hooks);
  shop->update(false);
  EXPECT_EQ(reloads, 0);
  // The count is read just before the saving refresh, so the check is for exactly one more save,
  // however many came earlier.
  const int before = saves;
  shop->update(true);
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(saves, before + 1);
}

TEST_F(ScreenTest, PremiumCardsPriceBuyEquipAndIgnoreDiscountsOnOwnedBikes) {
  open();
  BikeCardViewController& super = special("superBike");
  EXPECT_EQ(super.lblPrice->text(), "Buy it");
  EXPECT_TRUE(super.bikeSwitch->isHidden());

  // Bought on its card: the card flips to its switch, on.
  super.pressedUnlock();
  ASSERT_EQ(store.payments.size(), 1u);
  EXPECT_EQ(store.payments[0]->payment.productIdentifier, "velkorfree.superBike");
  store.report(store.payments[0], TransactionState::Purchased);
  run(0.1);
  EXPECT_TRUE(shop->comprouSuperNivlo());
  EXPECT_FALSE(super.bikeSwitch->isHidden());
  EXPECT_TRUE(super.bikeSwitch->isOn());
  EXPECT_TRUE(super.btnBuy->isHidden());

  // The card is now owned, so the offer must leave promoStamp null; a stamp here would advertise a
  // price for something that can no longer be bought.
  super.setDiscountWithNewPrice("$0.99", "$1.99", "50% OFF");
  EXPECT_FALSE(super.promoStamp) << "no discount on an owned bike";
  // The switch turned off leaves the standard bike in use.
  super.bikeSwitch->setOn(false);
  // The test sets the position and then calls the handler itself, the two halves of a tap on the
  // switch. The handler reads the new position and takes Super out of use.
  super.toggleSwitch();
  EXPECT_FALSE(shop->useSuperNivlo());
  EXPECT_TRUE(shop->noBikeSelected());
}

TEST_F(ScreenTest, AGiftCardBuysItsOwnProductOnlyWhileUsable) {
  open();
  BikeCardViewController& super = special("superBike");
  // This card lasts 100 seconds from now, so the 200-second advance below leaves it expired. It
  // goes straight to the Super card and never enters the storage.
  auto card = std::make_shared<GiftCard>(GiftCard::kNotUsed, ui.clock->now(), 100, 5, std::function<void()>{},
                                         GiftCardEnvironment{&network, false, true});
  super.updateItemWithGiftCard(card, "$4.99", "$2.99", "ignored");
  EXPECT_EQ(super.getProductIdToBuy(), "velkorfree.superGift5");
  // Only the clock moves; no refresh runs in between. The product id must therefore be worked out
  // from the card's validity at the moment of asking, not kept from when the gift card was handed
  // over.
  ui.clock->advance(200);
  EXPECT_EQ(super.getProductIdToBuy(), "velkorfree.superBike") << "an expired card keeps the regular product";
}

TEST_F(ScreenTest, AUsableGiftCardPricesThePremiumBikesOnly) {
  ProductsResponse prices;
  for (const auto& [id, price] : {std::pair<const char*, const char*>{"velkorfree.superBike", "4.99"},
                                  {"velkorfree.superGift5", "2.99"},
                                  {"velkorfree.ghostBike", "1.99"},
                                  {"velkorfree.retrobike", "0.99"}}) {
    // The plain number becomes a price text through the locale, so 4.99 with en_US and USD reads
    // as $4.99 on the button.
    prices.products.push_back(Product{id, price, "en_US@currency=USD", id});
  }
  // The shop asked for its products when its purchases were wired.
  store.answerProducts(prices);
  run(0.1);
  giveGiftCard();
  open(true);
  BikeCardViewController& super = special("superBike");
  ASSERT_TRUE(super.viewButtonGiftCard);
  EXPECT_EQ(super.viewButtonGiftCard->lblGiftCardPrice->text(), "$2.99 +");
  EXPECT_EQ(super.viewButtonGiftCard->lblOldRegularPrice->text(), "$4.99");
  EXPECT_EQ(super.getProductIdToBuy(), "velkorfree.superGift5");
  // The answer holds no gift-card price for Ghost, so only its regular price is checked. Ghost and
  // Retro are found by achievement group, Super by product suffix.
  ASSERT_TRUE(achievementCard("kAchivGroupGhostBike").viewButtonGiftCard);
  EXPECT_EQ(achievementCard("kAchivGroupGhostBike").viewButtonGiftCard->lblOldRegularPrice->text(), "$1.99");
  // Retro's regular price is in the answer, so the absent button cannot be blamed on a missing
  // price.
  EXPECT_FALSE(achievementCard("kAchivGroupRetroBike").viewButtonGiftCard) << "no gift-card product for the Retro bike";
}

// Stands in for a logged-in player. The user information is delivered inside the request itself,
// before it returns, while picture requests are only recorded. The test can then hand over
// pictures in the order and with the ids it wants.
struct OneFacebookPlayer : OrbFacebookManager {
  std::vector<std::vector<std::string>> picturesAsked;
  bool checkIfUserIsCurrentlyLoggedIn() override { return true; }
  void requestCurrentUserInformationWithPicture(bool, OrbFacebookManagerEventListener& listener) override {
    listener.handleReceivedCurrentUserInformation(OrbFacebookUser{"fb-7", "Rita", nullptr});
  }
  void requestPicturesForUsers(const std::vector<std::string>& ids, OrbFacebookManagerEventListener&) override {
    picturesAsked.push_back(ids);
  }
};

TEST_F(ScreenTest, OnlyThePictureOfThePlayerAskedForReplacesTheAvatar) {
  OneFacebookPlayer facebook;
  ShopViewController::ScreenHooks hooks;
  hooks.facebook = &facebook;
  hooks.playerName = [] { return std::string("Rita"); };
  shop->setScreenHooks(hooks);
  open();
  // Exactly one request, for exactly one player: the id comes from the user information received
  // during opening.
  ASSERT_EQ(facebook.picturesAsked, (std::vector<std::vector<std::string>>{{"fb-7"}}));
  EXPECT_EQ(shop->screenParts().lblUserName->text(), "Rita");
  const auto avatar = shop->screenParts().imgPlayerStatus->image();
  const auto picture = std::make_shared<platform::ui::Image>(platform::Bitmap(8, 8), 1.0);
  // The picture for another id is not shown, but it still ends the wait. The right picture that
  // follows is then ignored as well, so the avatar stays the same object.
  shop->handleReceivedPicture(picture, "fb-other");
  shop->handleReceivedPicture(picture, "fb-7");
  EXPECT_EQ(shop->screenParts().imgPlayerStatus->image(), avatar) << "the wait ended with the other player's picture";

  // Disappearing and appearing again starts a new wait, and the picture that was turned away
  // before is now accepted for the same id.
  shop->viewWillDisappear(false);
  shop->viewWillAppear(false);
  shop->handleReceivedPicture(picture, "fb-7");
  EXPECT_EQ(shop->screenParts().imgPlayerStatus->image(), picture);
}

TEST_F(ScreenTest, TheClassicSwitchCannotBeTurnedOffWhileNothingElseIsInUse) {
  open();
  auto& classic = *shop->screenParts().classicBikeCardViewController;
  // The group is read when the card is asked, so replacing the function after opening is enough to
  // make shouldShowCard answer true.
  classic.abGroup = [] { return 2; };
  EXPECT_TRUE(classic.shouldShowCard());
  classic.bikeSwitch->setOn(false);
  // With no other bike in use, the handler puts the switch back on; otherwise the player would be
  // left with no bike chosen at all.
  classic.toggleClassicBike(false);
  EXPECT_TRUE(classic.bikeSwitch->isOn());
  // Ninja is made owned before it is put to use. Using it turns the classic switch off without a
  // tap, and turning classic on again takes Ninja out of use: one bike at a time, in both
  // directions.
  shop->setComprouNinjaBike(true);
  shop->shouldUseItem("kAchivGroupNinjaBike", true);
  EXPECT_FALSE(classic.bikeSwitch->isOn());
  classic.toggleClassicBike(true);
  EXPECT_TRUE(classic.bikeSwitch->isOn());
  EXPECT_FALSE(shop->useNinjaBike());
}

TEST_F(ScreenTest, EachAchievementCardShowsThePictureOfItsFace) {
  open();
  // Compares pictures by name, and gives "none" for a missing one so that a failure prints a
  // readable word and no null pointer is followed.
  const auto picture = [&](const char* group) {
    const auto image = achievementCard(group).shopImage->image();
    return image ? image->name() : std::string("none");
  };
  EXPECT_EQ(picture("kAchivGroupRetroBike"), "shop_retro") << "an active group";
  EXPECT_EQ(picture("kAchivGroupGoldBike"), "shop_1ouroA") << "a locked one";
  shop->setComprouGoldBike(true);
  // Setting ownership alone is not relied on to change the face; the refresh picks the new
  // picture, shop_1ouro in place of the locked shop_1ouroA.
  shop->update(false);
  EXPECT_EQ(picture("kAchivGroupGoldBike"), "shop_1ouro") << "bought, its own picture is read now";
}

TEST_F(ScreenTest, LockedCardsSayHowManyBikesAreStillToWin) {
  open();
  auto& card = achievementCard("kAchivGroupGoldBike");
  const auto group = achievements.getAchievementGroup("kAchivGroupGoldBike");
  const std::size_t pending = group->getWhichAchievementsPendingToCompleteToUnlockThis().size();
  ASSERT_GE(pending, 3u) << "the fixture needs a group that waits for several others";
  struct Case {
    std::size_t bought;
    const char* text;
  };
  // Bought bikes of the pending groups count as won.
  std::map<std::string, std::string> boughtGroups;
  const auto before = group->getWhichAchievementsPendingToCompleteToUnlockThis();
  // Marks the leading groups as bought and leaves the last three: with five pending, indexes 0 and
  // 1 are marked. Writing i + 3 < size avoids size - 3, which would wrap to a huge unsigned number
  // for fewer than three. Three left must read as "Win 1 more", so the number shown is two less
  // than the groups still open.
  for (std::size_t i = 0; i + 3 < before.size(); ++i) boughtGroups[before[i]->getGroupId()] = "bought";
  card.dictionaryOfBikesBoughtBasedOnAchievementGroup = boughtGroups;
  card.updateLockedText();
  EXPECT_EQ(card.lblLockedText->text(), "Win 1 more\nbike\nto reveal\nthis one");
  boughtGroups.erase(boughtGroups.begin());
  card.dictionaryOfBikesBoughtBasedOnAchievementGroup = boughtGroups;
  card.updateLockedText();
  if (before.size() > 3) {
    EXPECT_EQ(card.lblLockedText->text(), "Win 2 more\nbikes\nto reveal\nthis one");
  }
  // With none left to win there is no number to show, and the text falls back to the form without
  // one.
  for (const auto& g : before) boughtGroups[g->getGroupId()] = "bought";
  card.dictionaryOfBikesBoughtBasedOnAchievementGroup = boughtGroups;
  card.updateLockedText();
  EXPECT_EQ(card.lblLockedText->text(), "Win more\nbikes\nto reveal\nthis one");
}

TEST_F(ScreenTest, ALikeCountsAtOnceAndTheCardRefreshesThreeSecondsLater) {
  open();
  auto& girl = achievementCard("kAchivGroupEasyBike");
  const auto likes = achievements.getPendingAchievement("kAchivLikeVelkorPage");
  if (likes.empty()) GTEST_SKIP() << "the catalogue has no like achievement pending";
  const int before = likes.front()->getNumber();
  // A marker that no refresh would write. As long as it is still there, the card has not been
  // refreshed.
  girl.lblAchievement[0]->setText("stale");
  girl.goToFacebookVelkorPage();
  // Checked before any time passes, so the like has to be counted inside the call and not by the
  // delayed refresh.
  EXPECT_EQ(likes.front()->getNumber(), before + 1);
  // The two runs bracket the delay: 2.9 seconds is still too early, and the next 0.2 bring the
  // total to 3.1, just past three seconds.
  run(2.9);
  EXPECT_EQ(girl.lblAchievement[0]->text(), "stale");
  run(0.2);
  EXPECT_NE(girl.lblAchievement[0]->text(), "stale");
}

TEST_F(ScreenTest, AClosedHolidayWindowShowsItsMessageAndRefusesToSell) {
  open();
  // The settings function answers true for the expired flag and false for any other name, so
  // expiry is the one reason this bike can be unavailable.
  auto closed = std::make_shared<SpecialBikeAvailabilityManager>(
      SpecialBikeAvailabilityManager::managerTouchdown({}, SpecialBikeAvailabilityManager::Settings{
                                                               [](const std::string& name) {
                                                                 return platform::PlistValue(name == "isTouchdownBikeExpired");
                                                               },
                                                               {}, &network}));
  ShopSpecialTimeLimitedBikeViewController card(closed, "kAchivGroupTouchdownBike", "ShopTouchdownBikeViewController");
  // This card is built outside the shop's row, so its delegate and achievements are supplied by
  // hand before update uses them. The delegate is also what the alert is later presented over.
  card.setShopDelegate(shop.get());
  card.setAchievements(&achievements);
  card.update(false, false, 0, {}, std::nullopt);
  EXPECT_FALSE(card.viewWithBikeProblemMessage->isHidden());
  EXPECT_EQ(card.lblMessage->text(), "Bike is no longer available.");
  card.pressedUnlock();
  // Gives the alert time to appear, and would also let a wrongly placed payment reach the store
  // before the empty list is checked.
  run(0.5);
  EXPECT_TRUE(store.payments.empty());
  // The cast gives null both when nothing is presented and when something other than an alert is,
  // so one assertion covers the two.
  auto* alert = dynamic_cast<platform::ui::AlertController*>(shop->presentedViewController());
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "Bike Unavailable");
}

}  // namespace
}  // namespace velkor::test

namespace velkor::test {
namespace {

// Every holiday card is titled with its bike's name, in the phone's interface file and the tablet's.
TEST_F(ScreenTest, EachHolidayCardIsTitledWithItsBike) {
  const platform::ui::Screen previous = platform::ui::Screen::main();
  const std::pair<const char*, std::string> cards[] = {
      {"ShopHalloweenBikeViewController", "Halloween Bike"}, {"ShopThanksgivingBikeViewController", "Thanksgiving Bike"},
      {"ShopXmasBikeViewController", "Santa's Bike"},         {"ShopEasterBikeViewController", "Easter Bike"},
      {"ShopTouchdownBikeViewController", "Touchdown Bike"},  {"Shop4thJulyBikeViewController", "Liberty Bike"}};
  for (const platform::ui::Screen& screen : {platform::ui::Screen::fourInchPhone(), platform::ui::Screen::tablet()}) {
    // Set before the card is created, because the main screen decides whether the phone's or the
    // tablet's interface file is loaded.
    platform::ui::Screen::setMain(screen);
    for (const auto& [file, name] : cards) {
      // The six cards share one achievement group and have no availability manager, so the
      // differing titles can only come from their interface files.
      ShopSpecialTimeLimitedBikeViewController card(nullptr, "kAchivGroupTouchdownBike", file);
      card.setAchievements(&achievements);
      card.loadViewIfNeeded();
      ASSERT_TRUE(card.shopTitle) << file;
      EXPECT_EQ(card.shopTitle->text(), name) << file << (screen.idiom() == platform::ui::UserInterfaceIdiom::Pad ? " (tablet)" : "");
    }
  }
  platform::ui::Screen::setMain(previous);
}

// The picture of a player without one fills the status panel's square picture slot (a wide
// picture there read as a switch beside the name).
TEST(DefaultPlayerPicture, IsSquare) {
  const auto picture = platform::ui::Image::named("VKMulti_barra-avatar.png");
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->size().width, picture->size().height);
}

}  // namespace
}  // namespace velkor::test
