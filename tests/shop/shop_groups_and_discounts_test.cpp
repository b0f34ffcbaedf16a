// The group refresh that decides which bike groups are worked on, what a grant does with the gift
// cards, and the discount stamps that running campaigns put on the cards, with prices from the
// scripted store.
#include <gtest/gtest.h>

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "common/NetworkClock.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shop/FRPromoManager.hpp"
#include "shop/GiftCard.hpp"
#include "shop/GiftCardStorage.hpp"
#include "shop/ShopDefaultCardProtocol.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {
namespace {

using platform::PlistValue;
using namespace platform::store;

// Checks which bike groups the shop opens, which grants spend a gift card, and what running
// campaigns write on the shop's cards. GroupsTest joins a shop to an achievements manager over a
// temporary folder; DiscountTest adds a promotion manager, a scripted store and recording cards,
// on a clock set by hand. A discount test delivers its campaigns first, then either loads prices,
// whose response starts a pass over the cards, or starts the pass itself. Collaborators are set as
// one struct, so later setup takes the current one, changes some fields and sets it again.
struct GroupsTest : ::testing::Test {
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  AchievementsManager achievements{dir / "achievements.plist", platform::RunLoop::main(),
                                   [](std::function<void()> block) { block(); }, {}};
  ShopViewController shop;
  GroupsTest() {
    achievements.initialize();
    shop.setAnnouncementCollaborators({nullptr, &achievements, nullptr, nullptr});
    ShopViewController::PurchaseCollaborators c;
    c.defaults = &defaults;
    c.addGems = [](std::uint64_t) {};
    c.presenter = [] { return nullptr; };
    shop.setPurchaseCollaborators(c);
  }
  // The id must name an existing group, because the result is used without a null check.
  bool active(const std::string& id) { return achievements.getAchievementGroup(id)->isGroupActiveFlag(); }
  void complete(const std::string& id) {
    // Each achievement gets its own required number, so this completes a group whatever its
    // targets are.
    for (auto& a : achievements.getAchievementGroup(id)->getAllAchievements()) a->setNumber(a->getNumberNecessaryToComplete());
    platform::RunLoop::main().pump();
  }
};

TEST_F(GroupsTest, AtMostThreeBikesInProgressAndBoughtOnesOpenWithoutCounting) {
  shop.updateAchievementsActive();
  EXPECT_TRUE(active("kAchivGroupEasyBike"));
  EXPECT_TRUE(active("kAchivGroupRetroBike"));
  EXPECT_TRUE(active("kAchivGroupAcrobaticBike"));
  EXPECT_FALSE(active("kAchivGroupBronzeBike"));
  EXPECT_FALSE(active("kAchivGroupNinjaBike"));

  // Completing Easy frees one of the three places. Bronze takes it, and Ninja goes on waiting.
  complete("kAchivGroupEasyBike");
  shop.updateAchievementsActive();
  EXPECT_TRUE(active("kAchivGroupBronzeBike"));
  EXPECT_FALSE(active("kAchivGroupNinjaBike"));

  // A bought Gold bike opens its group although three are in progress, and is counted as bought.
  shop.setComprouGoldBike(true);
  shop.updateAchievementsActive();
  EXPECT_TRUE(active("kAchivGroupGoldBike"));
  EXPECT_FALSE(active("kAchivGroupNinjaBike"));
  // The Easy group was completed by achievements and not bought, so it does not add to the count.
  EXPECT_EQ(shop.numberOfBikesBought(), 1);
  EXPECT_EQ(shop.dictionaryOfBikesBought().at("kAchivGroupGoldBike"), "bought");
}

TEST_F(GroupsTest, AGrantOpensTheGroupsAndAPurchaseNotARestoreSpendsAUsableGiftCard) {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  NetworkClock network{clock, nullptr};
  // Set before the card is made, because the card is given the current time.
  clock->setNow(1000);
  auto card = std::make_shared<GiftCard>(GiftCard::kNotUsed, clock->now(), 3600, 5, std::function<void()>{},
                                         GiftCardEnvironment{&network, false, true});
  OrbSecureUDID udid{defaults};
  GiftCardStorage::Collaborators g;
  g.environment = GiftCardEnvironment{&network, false, true};
  g.abGroup = [] { return 2; };
  g.defaults = &defaults;
  g.udid = &udid;
  GiftCardStorage cards(g);
  cards.addGiftCard(card);
  // Starting from the collaborators already set keeps the fixture's defaults, gems and presenter
  // functions in place.
  ShopViewController::PurchaseCollaborators c = shop.purchaseCollaborators();
  c.giftCards = [&cards] { return &cards; };
  shop.setPurchaseCollaborators(c);

  shop.provideContent("velkorfree.ninjabike");
  EXPECT_FALSE(card->isUsed()) << "a product the card is not for leaves it usable";
  // A restore still grants the bike, as the check on comprouMagicNivlo shows, but leaves the card
  // alone.
  shop.restoreProduct("velkorfree.ghostGift10");
  EXPECT_FALSE(card->isUsed()) << "restoring an old gift purchase spends the card in hand";
  EXPECT_TRUE(shop.comprouMagicNivlo());
  // Nothing in this test calls updateAchievementsActive, so the open group shows that a grant
  // refreshes the groups itself.
  EXPECT_TRUE(active("kAchivGroupEasyBike"));

  shop.provideContent("velkorfree.superGift5");
  EXPECT_TRUE(card->isUsed());
  EXPECT_TRUE(shop.comprouSuperNivlo());
}

// A card that records what the discount pass told it.
struct Card : ShopDefaultCardProtocol {
  std::vector<std::string> told;
  void clearDiscount() override { told.push_back("clear"); }
  void setDiscountWithNewPrice(const std::string& n, const std::string& o, const std::string& stamp) override {
    // One entry holds new price, old price and stamp, parted by bars, so a single comparison
    // covers the values and the order of calls.
    told.push_back(n + "|" + o + "|" + stamp);
  }
};

struct DiscountTest : GroupsTest {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  NetworkClock network{clock, nullptr};
  platform::NotificationCenter center;
  // Built from the addresses of network and center, which are therefore declared first. With false
  // the suffix ghostBike matches velkorfree.ghostBike.
  FRPromoManager promos{{{&network, {}}, false, &center}};
  ScriptedStoreBackend store;
  PaymentQueue queue{store};
  Card ghost, super;

  DiscountTest() {
    clock->setNow(100000);
    ShopViewController::PurchaseCollaborators c = shop.purchaseCollaborators();
    c.promotions = &promos;
    c.backend = &store;
    c.paymentQueue = &queue;
    c.isInGame = [] { return false; };
    shop.setPurchaseCollaborators(c);
    // The two cards are registered in different ways, one under an achievement group and one under
    // a product id, so both paths of the discount pass are covered.
    shop.setAchievementCard("kAchivGroupGhostBike", &ghost);
    shop.setSpecialBikeCard("velkorfree.superBike", &super);
  }
  // The two times are seconds relative to now: -10 and 1000 make a campaign that began ten seconds
  // ago. The start has to be negative for it to run, since a campaign is not running at its
  // initial instant.
  void campaigns(std::vector<std::tuple<std::string, double, double, double>> list) {
    PlistValue::Array all;
    for (const auto& [suffix, from, to, discount] : list) {
      auto at = [this](double dt) {
        // Formatted in UTC because the promotion manager reads its dates as GMT; local time would
        // shift the window by the machine's offset.
        return platform::DateFormatter("yyyy/MM/dd HH:mm:ss", platform::TimeZoneKind::Utc).format(clock->now() + dt);
      };
      PlistValue::Dictionary d;
      d["initialDate"] = PlistValue(at(from));
      d["finalDate"] = PlistValue(at(to));
      d["productIdSuffix"] = PlistValue(suffix);
      d["stampText"] = PlistValue("SALE");
      d["exactDiscount"] = PlistValue(discount);
      all.push_back(PlistValue(std::move(d)));
    }
    promos.setValues(PlistValue(std::move(all)), FRPromoManager::kRemoteKey);
  }
  void prices(std::vector<std::pair<std::string, std::string>> list) {
    ProductsResponse r;
    for (const auto& [id, price] : list) r.products.push_back(Product{id, price, "en_US@currency=USD", id});
    shop.requestProductData();
    store.answerProducts(r);
    // The response reaches the shop through the main loop, so the discount pass has run once this
    // is empty.
    while (platform::RunLoop::main().pump() > 0) {
    }
  }
};

TEST_F(DiscountTest, OldPricesComeFromTheSinglePrecisionRemainder) {
  struct Case {
    double price;
    float discount;
    double old;
  };
  // The old price is the price divided by what the discount leaves: 1.99 / 0.5 = 3.98 and 0.99 /
  // 0.6 = 1.65. A float cannot hold 0.6 exactly, so the bare quotient would miss 1.65; the result
  // has to be brought to whole cents.
  for (const Case& c : {Case{1.99, 0.5f, 3.98}, Case{0.99, 0.4f, 1.65}, Case{4.99, 0.0f, 4.99}}) {
    EXPECT_DOUBLE_EQ(ShopViewController::oldPriceBeforeDiscount(c.price, c.discount), c.old) << c.price << " " << c.discount;
  }
}

TEST_F(DiscountTest, AProductResponseStampsTheCardsOfRunningCampaigns) {
  campaigns({{"ghostBike", -10, 1000, 0.5}, {"superBike", -10, 1000, 0.4}});
  // The catalogue's dearest product bounds the old prices shown.
  prices({{"velkorfree.ghostBike", "1.99"}, {"velkorfree.superBike", "0.99"}, {"velkorfree.stars30", "9.99"}});
  EXPECT_EQ(ghost.told, (std::vector<std::string>{"clear", "$1.99|$3.98|SALE"}));
  // No clear comes first here: the pass clears the achievement card before stamping, but not the
  // special bike card.
  EXPECT_EQ(super.told, (std::vector<std::string>{"$0.99|$1.65|SALE"}));
}

TEST_F(DiscountTest, NoOldPriceDearerThanAnythingTheStoreSells) {
  campaigns({{"ghostBike", -10, 1000, 0.9999999}, {"superBike", -10, 1000, 0.75}});
  // The dearest product, at 19.99, is the ceiling. 2.99 / 0.25 = 11.96 stays below it, while 4.99
  // divided by about 0.0000001 runs into the tens of millions, so that card gets no stamp at all.
  prices({{"velkorfree.ghostBike", "4.99"}, {"velkorfree.superBike", "2.99"}, {"velkorfree.stars30", "19.99"}});
  EXPECT_EQ(ghost.told, std::vector<std::string>{"clear"}) << "a 99.99999% discount is no price of this bike";
  EXPECT_EQ(super.told, (std::vector<std::string>{"$2.99|$11.96|SALE"}));
}

TEST_F(DiscountTest, WithoutAPriceTheStampSaysBuyItAndAnEndedCampaignLosesIt) {
  campaigns({{"ghostBike", -10, 5, 0.5}});
  // No prices were loaded, so the pass is started directly and the texts Buy it and off stand in
  // for the two prices.
  shop.checkForDiscounts();
  EXPECT_EQ(ghost.told, (std::vector<std::string>{"clear", "Buy it|off|SALE"}));
  ghost.told.clear();
  // Ten seconds on, the campaign that had five left is over, so the card is cleared and not
  // stamped again.
  clock->advance(10);
  shop.checkForDiscounts();
  EXPECT_EQ(ghost.told, std::vector<std::string>{"clear"});
}

TEST_F(DiscountTest, AResponseWithoutProductsRunsNoPass) {
  campaigns({{"ghostBike", -10, 1000, 0.5}});
  prices({});
  // Not even a clear arrives, so cards keep the stamps they had when a response brings no
  // products.
  EXPECT_TRUE(ghost.told.empty());
}

}  // namespace
}  // namespace velkor::test
