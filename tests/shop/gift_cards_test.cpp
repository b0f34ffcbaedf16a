// Gift cards on the real encrypted store in a temporary data folder and a settable network clock.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>


#include <gtest/gtest.h>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "common/NetworkClock.hpp"
#include "common/OrbFileSaver.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shop/GiftCard.hpp"
#include "shop/GiftCardStorage.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// The device clock starts at this instant and the storage gets it as the install time, so a test's
// offset from it is the age of the installation in seconds.
constexpr double kInstalled = 700000000.0;
constexpr double kDay = 86400.0;
using platform::PlistValue;
// Cards are withdrawn only when the whole set is owned; a part of it, such as {1, 2, 3}, leaves
// them usable.
const std::vector<int> kAllPremium{0, 1, 2, 3, 14};

// A reminder as the storage sent it. The delay is in seconds from the moment of scheduling, not a
// date.
struct Sent {
  std::string text;
  std::string button;
  double after;
};

// Every call of storage() builds a new object over the same defaults and id, which stands for a
// restart of the program: what the new one knows, it has read back from the store.
class GiftCardsTest : public ::testing::Test {
 protected:
  test::TempDir root;
  std::shared_ptr<platform::ManualClock> device = std::make_shared<platform::ManualClock>(kInstalled);
  NetworkClock clock{device, nullptr};
  platform::UserDefaults defaults{root / "defaults.plist"};
  OrbSecureUDID udid{defaults, [] { return std::optional<std::string>("0F2A-install"); }};
  // Group 2 gets gift cards, groups 0 and 1 do not.
  int group = 2;
  bool dollars = true;
  GiftCardSettings settings;
  std::vector<Sent> sent;

  std::unique_ptr<GiftCardStorage> storage() {
    GiftCardStorage::Collaborators c;
    c.environment = GiftCardEnvironment{&clock, false, dollars};
    // The group and the settings are passed as callbacks that read the fixture's fields, so a test
    // can change them between calls.
    c.abGroup = [this] { return group; };
    c.timeInstalledApp = kInstalled;
    c.settings = [this] { return settings; };
    c.defaults = &defaults;
    c.udid = &udid;
    c.sendNotification = [this](const std::string& text, const std::string& button, double after) {
      sent.push_back({text, button, after});
    };
    return std::make_unique<GiftCardStorage>(std::move(c));
  }
  // Moves the device clock only; an offset set on the network clock is separate and stays.
  void at(double t) { device->setNow(t); }
};

TEST_F(GiftCardsTest, EarnedByTimeOrPositionAndKeptAcrossRestarts) {
  // The time limit is strict: exactly 3 days earn nothing, one second more does. For the position
  // the world counts before the level, so world 3 level 1 is enough although 1 is less than 8.
  struct Case {
    double since;
    int level, world;
    bool earned;
  };
  // The $5 card: more than 3 days after installation, or world 2 level 8, or any later world.
  for (const Case& k : {Case{3 * kDay, 0, 0, false}, Case{3 * kDay + 1, 0, 0, true}, Case{0, 7, 2, false},
                        Case{0, 8, 2, true}, Case{0, 1, 3, true}}) {
    // Each case needs an empty store, because a card saved by an earlier case would turn the next
    // request into one for the $10 card.
    test::TempDir fresh;
    platform::UserDefaults d(fresh / "defaults.plist");
    OrbSecureUDID id(d, [] { return std::optional<std::string>("x"); });
    at(kInstalled + k.since);
    GiftCardStorage::Collaborators c;
    c.environment = GiftCardEnvironment{&clock, false, true};
    c.abGroup = [] { return 2; };
    c.timeInstalledApp = kInstalled;
    // No settings callback is given here, so the limits under test are the built-in ones.
    c.defaults = &d;
    c.udid = &id;
    GiftCardStorage s(std::move(c));
    EXPECT_EQ(s.produceGiftCardAtLevel(k.level, k.world, {}) != nullptr, k.earned)
        << k.since << " s, world " << k.world << " level " << k.level;
  }

  // Ten seconds after installation the time rule cannot apply, so the first card is earned by
  // position alone.
  at(kInstalled + 10);
  auto cards = storage();
  auto five = cards->produceGiftCardAtLevel(8, 2, {0});
  ASSERT_TRUE(five);
  EXPECT_EQ(five->discount(), 5);
  EXPECT_DOUBLE_EQ(five->expirationDate(), kInstalled + 10 + 604800);
  // The $10 card: more than 4 days after the first, or world 3 level 8.
  at(kInstalled + 10 + 4 * kDay);
  // Both conditions are missed by the smallest step: exactly 4 days is not more than 4 days, and
  // level 7 is one short of 8.
  EXPECT_FALSE(cards->produceGiftCardAtLevel(7, 3, {0}));
  at(kInstalled + 10 + 4 * kDay + 1);
  auto ten = cards->produceGiftCardAtLevel(0, 0, {0});
  ASSERT_TRUE(ten);
  EXPECT_EQ(ten->discount(), 10);
  EXPECT_FALSE(cards->produceGiftCardAtLevel(8, 9, {0})) << "a third card never exists";
  EXPECT_EQ(cards->getAvailableGiftCard(), five) << "the $5 card, still valid, goes first";
  // A card works once. The first call marks it used, so the second, with the same product, returns
  // false.
  ASSERT_TRUE(five->useWithProductId("velkorfree.superGift10")) << "either card takes all eight gift products";
  EXPECT_FALSE(five->useWithProductId("velkorfree.superGift10"));

  // The new storage must restore order, state and creation date. With the first card used, the
  // available one is now the $10 card.
  auto again = storage();
  ASSERT_EQ(again->arrayOfGiftCards().size(), 2u);
  EXPECT_EQ(again->arrayOfGiftCards()[0]->giftState(), GiftCard::kUsed);
  EXPECT_DOUBLE_EQ(again->arrayOfGiftCards()[0]->creationDate(), kInstalled + 10);
  EXPECT_EQ(again->arrayOfGiftCards()[1]->discount(), 10);
  EXPECT_EQ(again->getAvailableGiftCard()->discount(), 10);

  // The entry is kept encrypted: read as plain bytes it is no property list.
  EXPECT_FALSE(OrbFileSaver::recoverValueWithKey("GiftCardSaverRecover", false, {defaults, udid}));
}

TEST_F(GiftCardsTest, EveryPremiumBikeOwnedStoresTheCardWithdrawn) {
  at(kInstalled + 4 * kDay);
  auto cards = storage();
  // The caller gets no card, yet one is stored. It takes the place of the $5 card, so the next one
  // earned is the $10 card.
  EXPECT_FALSE(cards->produceGiftCardAtLevel(0, 0, kAllPremium));
  ASSERT_EQ(cards->arrayOfGiftCards().size(), 1u);
  EXPECT_EQ(cards->arrayOfGiftCards()[0]->giftState(), GiftCard::kWithdrawn);
  EXPECT_EQ(storage()->arrayOfGiftCards()[0]->giftState(), GiftCard::kWithdrawn) << "saved withdrawn";

  // A usable card is withdrawn once the last premium bike is bought.
  at(kInstalled + 9 * kDay);
  // Five days after the withdrawn card the 4-day limit is passed. Bikes 0 and 14 are not owned
  // here, so the card is usable.
  auto ten = cards->produceGiftCardAtLevel(0, 0, {1, 2, 3});
  ASSERT_TRUE(ten);
  cards->updateGiftCardsAvailability({1, 2, 3});
  EXPECT_FALSE(ten->isExpired());
  cards->updateGiftCardsAvailability(kAllPremium);
  EXPECT_TRUE(ten->isExpired());
  // The withdrawal is read back from a new storage, so the update itself must have saved it.
  EXPECT_EQ(storage()->arrayOfGiftCards()[1]->giftState(), GiftCard::kWithdrawn);
}

TEST_F(GiftCardsTest, TimeRules) {
  // Created at +100 with a life of 1000 seconds, so it is valid from +100 to +1100, both ends
  // included.
  GiftCard card(GiftCard::kNotUsed, kInstalled + 100, 1000, 5, {}, {&clock, false, true});
  at(kInstalled + 99);
  EXPECT_TRUE(card.isExpired()) << "created after now: the clock was set back";
  EXPECT_EQ(card.remainingTime(), 0);
  EXPECT_EQ(card.getRemainingTimeString(), "EXPIRED");
  at(kInstalled + 100 + 1000);
  EXPECT_FALSE(card.isExpired()) << "the expiry instant itself is still valid";
  at(kInstalled + 150);
  // 1100 - 150 leaves 950 seconds, which is 15 minutes and 50 seconds.
  EXPECT_DOUBLE_EQ(card.remainingTime(), 950);
  EXPECT_EQ(card.getRemainingTimeString(), "15m 50s");
  // The network offset counts.
  clock.setClockOffsetInMs(2000000);
  EXPECT_TRUE(card.isExpired());
}

// With a single entry there is no level to compare with, so even world 22 earns nothing and only
// the 3 days count.
TEST_F(GiftCardsTest, OneEntryRequirementGoesByTimeOnly) {
  settings.requirement5 = {2};
  at(kInstalled + 10);
  auto cards = storage();
  EXPECT_FALSE(cards->produceGiftCardAtLevel(8, 22, {}));
  at(kInstalled + 3 * kDay + 1);
  EXPECT_TRUE(cards->produceGiftCardAtLevel(0, 0, {}));
}

TEST_F(GiftCardsTest, GroupsZeroAndOneGiveNothingAndKeepWhatIsStored) {
  at(kInstalled + 4 * kDay);
  // The card is earned and saved while the group is still 2; the storages made below find it in
  // the store.
  ASSERT_TRUE(storage()->produceGiftCardAtLevel(0, 0, {}));
  for (int g : {0, 1}) {
    group = g;
    auto cards = storage();
    // giftCards() goes by the group and shows nothing, while arrayOfGiftCards() still holds the
    // stored card.
    EXPECT_TRUE(cards->giftCards().empty()) << g;
    EXPECT_FALSE(cards->getAvailableGiftCard()) << g;
    // Twenty days are beyond every time limit, so only the group can be the cause of the refusal.
    at(kInstalled + 20 * kDay);
    EXPECT_FALSE(cards->produceGiftCardAtLevel(8, 9, {})) << g;
    cards->scheduleNotificationsWithCurrentBikes({});
    EXPECT_TRUE(sent.empty()) << "no reminders of cards that never come, group " << g;
    EXPECT_EQ(cards->arrayOfGiftCards().size(), 1u) << g;
  }
  group = 2;
  // Puts the clock back to one day after the card was made, well inside its life of 7 days.
  at(kInstalled + 5 * kDay);
  EXPECT_EQ(storage()->giftCards().size(), 1u) << "the stored card is back with the group";
}

TEST_F(GiftCardsTest, ChangedLifeSpanMovesTheExpiryOfAStoredCard) {
  at(kInstalled + 4 * kDay);
  ASSERT_TRUE(storage()->produceGiftCardAtLevel(0, 0, {}));
  // The expiry is worked out from the creation date and the current settings, so a stored card
  // moves from 7 days to one hour after its creation.
  settings.expire5 = 3600;
  auto card = storage()->arrayOfGiftCards().at(0);
  EXPECT_DOUBLE_EQ(card->expirationDate(), kInstalled + 4 * kDay + 3600);
}

TEST_F(GiftCardsTest, RemindersAtTheirDatesOnlyWhenAhead) {
  // No card yet: "earned" reminders at install + give5 and install + give5 + give10.
  at(kInstalled + 100);
  storage()->scheduleNotificationsWithCurrentBikes({});
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text,
            "Congratulations! You've just earned a 5 DOLLAR gift card to use in the Shop. Don't let it expire!");
  EXPECT_EQ(sent[0].button, "Claim");
  // Delays are the reminder's date less the current time: 259200 - 100 is 259100 seconds, and for
  // the second card 604800 - 100 is 604700.
  EXPECT_DOUBLE_EQ(sent[0].after, 259200 - 100);
  EXPECT_DOUBLE_EQ(sent[1].after, 259200 + 345600 - 100);
  EXPECT_EQ(sent[1].text,
            "Congratulations! You've just earned a 10 DOLLAR gift card to use in the Shop. Don't let it expire!");

  // The $5 card earned: its expiry reminder two hours before, the $10 one after its give time.
  sent.clear();
  dollars = false;
  auto cards = storage();
  at(kInstalled + 3 * kDay + 1);
  ASSERT_TRUE(cards->produceGiftCardAtLevel(0, 0, {}));
  cards->scheduleNotificationsWithCurrentBikes({});
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text, "You're wasting MONEY! You have only a couple of hours before your GIFT CARD expires!");
  // The card was made at this very moment, so its expiry is 604800 seconds away and the reminder
  // 597600.
  EXPECT_DOUBLE_EQ(sent[0].after, 604800 - 7200);
  EXPECT_EQ(sent[1].text,
            "Congratulations! You've just earned a double GIFT CARD to use as money in the Shop. Don't let it "
            "expire!");
  // This delay runs from the expiry of the first card: 604800 + 345600 is 950400 seconds from now.
  EXPECT_DOUBLE_EQ(sent[1].after, 604800 + 345600);

  // Past dates are not scheduled; nothing at all once every premium bike is owned.
  sent.clear();
  // 7000 seconds before the expiry, the reminder due at 7200 before it is 200 seconds in the past,
  // so only the one for the $10 card is left.
  at(kInstalled + 3 * kDay + 1 + 604800 - 7000);
  cards->scheduleNotificationsWithCurrentBikes({});
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].text.find("double GIFT CARD"), std::string::npos);
  sent.clear();
  cards->scheduleNotificationsWithCurrentBikes(kAllPremium);
  EXPECT_TRUE(sent.empty());
}

TEST_F(GiftCardsTest, RemoteDurationsOutOfRangeKeepTheBuiltInValues) {
  // Negative, zero, huge, not a number and plain text are all refused, and so is 400 days, which
  // means that a long but finite span has an upper limit too.
  for (const PlistValue& bad : {PlistValue(-100), PlistValue(0), PlistValue(1e300), PlistValue(400.0 * kDay),
                                PlistValue(std::nan("")), PlistValue("soon")}) {
    SCOPED_TRACE(bad.doubleValue());
    PlistValue::Dictionary params;
    for (const char* key : {"gftc_5_give", "gftc_5_expire", "gftc_10_give", "gftc_10_expire"}) params[key] = bad;
    settings = GiftCardSettings::fromRemote(PlistValue(params), PlistValue(), PlistValue());
    EXPECT_EQ(settings.give5, 259200);
    EXPECT_EQ(settings.expire5, 604800);
    EXPECT_EQ(settings.give10, 345600);
    EXPECT_EQ(settings.expire10, 172800);
    // So a card earned now is not expired at once and both its reminders are due.
    sent.clear();
    // A store for each bad value, so that every round starts without a card and earns the $5 one.
    test::TempDir fresh;
    platform::UserDefaults own(fresh / "defaults.plist");
    GiftCardStorage::Collaborators c;
    c.environment = GiftCardEnvironment{&clock, false, true};
    c.abGroup = [] { return 2; };
    c.timeInstalledApp = kInstalled;
    c.settings = [this] { return settings; };
    c.defaults = &own;
    c.udid = &udid;
    c.sendNotification = [this](const std::string& text, const std::string& button, double after) {
      sent.push_back({text, button, after});
    };
    GiftCardStorage cards(std::move(c));
    at(kInstalled + 3 * kDay + 1);
    const auto card = cards.produceGiftCardAtLevel(0, 0, {});
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->isExpired());
    cards.scheduleNotificationsWithCurrentBikes({});
    // One reminder is for the expiry of this card, the other for earning the next.
    EXPECT_EQ(sent.size(), 2u);
  }
  // A value in range is still taken over, so the checks above do not pass merely because remote
  // values are ignored.
  PlistValue::Dictionary params{{"gftc_5_expire", PlistValue(3600)}};
  EXPECT_EQ(GiftCardSettings::fromRemote(PlistValue(params), PlistValue(), PlistValue()).expire5, 3600);
}

// The gift id is made from the regular one by putting Gift and the amount in place of Bike:
// superBike on a $5 card gives superGift5. There is none for a bike without a gift product, nor
// for an id whose prefix belongs to the other edition.
TEST_F(GiftCardsTest, ProductIdsAndPictures) {
  using Row = std::tuple<int, bool, std::string, std::optional<std::string>, std::string>;
  for (const auto& [discount, paid, regular, gift, picture] :
       {Row{5, false, "velkorfree.superBike", "velkorfree.superGift5", "5bucks"},
        Row{10, true, "velkorpaid.ultraBike", "velkorpaid.ultraGift10", "10bucks"},
        Row{5, false, "velkorfree.retroBike", std::nullopt, "5bucks"},
        Row{10, false, "velkorpaid.ghostBike", std::nullopt, "10bucks"}}) {
    // A card created at 0 with a life of 1 second has long expired; ids and pictures do not depend
    // on that.
    GiftCard card(GiftCard::kNotUsed, 0, 1, discount, {}, {&clock, paid, true});
    EXPECT_EQ(card.getGiftCardProductIdForProductId(regular), gift) << regular;
    EXPECT_EQ(card.imageFileName(), picture);
  }
  // The last argument is the dollars flag; when it is false, other pictures are used for the same
  // amounts.
  GiftCard euros5(GiftCard::kNotUsed, 0, 1, 5, {}, {&clock, false, false});
  GiftCard euros10(GiftCard::kNotUsed, 0, 1, 10, {}, {&clock, false, false});
  EXPECT_EQ(euros5.imageFileName(), "Sbucks");
  EXPECT_EQ(euros10.imageFileName(), "SSbucks");
  // The list of a $5 card runs from a Gift5 to a Gift10 product, so it is not limited to the
  // card's own amount.
  const auto ids = euros5.giftCardProductIds();
  ASSERT_EQ(ids.size(), 8u);
  EXPECT_EQ(ids.front(), "velkorfree.ghostGift5");
  EXPECT_EQ(ids.back(), "velkorfree.ultraGift10");
  EXPECT_FALSE(euros5.useWithProductId("velkorfree.superBike")) << "a regular product uses no card";
}

}  // namespace
}  // namespace velkor
