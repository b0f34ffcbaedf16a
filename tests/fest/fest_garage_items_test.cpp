// Garage items and the tournaments player as the server's objects make them: star categories,
// image names, item equality, the owned set, slots, gas and rubies, fame updates and spins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/NetworkClock.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/OwnedBikesCatalog.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Builds bikes, parts and players from JSON text like the server's and checks how they read
// missing, mistyped and hostile values. The first two tests need no player: they cover single
// items and the set of owned types. The player tests start from one base object, to which slots()
// adds bikes and parts with predictable ids, and then follow gas, gems and slots through spending,
// updates and spins. Observers record the changes, so the tests see each notification as well as
// the final value.
platform::Json json(const std::string& text) { return platform::Json::parse(text).value(); }

TEST(FestGarageItems, CategoriesImagesAndIds) {
  struct Case {
    std::string bikeType;
    int category;
  };
  // The category is the number before the first underscore. Zero, a letter or an empty type falls
  // back to 1, and bikes and parts have to agree on this.
  for (const auto& c : std::vector<Case>{{"3_A_S", 3}, {"5_R_A_G_S", 5}, {"9_X", 9}, {"0_X", 1}, {"1_R", 1},
                                          {"A_B", 1}, {"", 1}}) {
    EXPECT_EQ(FestBike::initWithId("i", c.bikeType, 0)->category(), c.category) << c.bikeType;
    EXPECT_EQ(FestPart::initWithPartId("p", "front", c.bikeType)->category(), c.category) << c.bikeType;
  }
  const auto part = FestPart::partWithDictionary(json(R"({"type": "part", "item_id": "p1", "bike_id": "4_R_G_S", "part_id": "front"})"));
  EXPECT_EQ(part->category(), 4);
  // The name is the bike type, an underscore and the part id; for a bike the last piece is "bike".
  EXPECT_EQ(part->imageName(), "4_R_G_S_front");
  EXPECT_EQ(part->bikeType(), "4_R_G_S");
  EXPECT_EQ(FestBike::imageForType("3_A_S"), "3_A_S_bike");
  // Image names come from catalogue strings a server sends: nothing that could leave the folder.
  for (const std::string bad : {"../x", "a/b", "a..b", "", "a b"}) {
    EXPECT_EQ(FestBike::imageForType(bad), "") << bad;
    EXPECT_EQ(FestPart::imageForType("front", bad), "") << bad;
    // Either half of a part's name can spoil it: a bad part id gives an empty name even when the
    // bike type is good.
    EXPECT_EQ(FestPart::imageForType(bad, "3_A_S"), "") << bad;
  }

  const auto bare = FestBike::bikeWithDictionary(json(R"({"type": "bike", "bike_id": "3_A_S"})"));
  EXPECT_EQ(bare->xp(), 0u);
  EXPECT_FALSE(bare->uid());
  EXPECT_EQ(festBike_type(bare.get()), "3_A_S");
  EXPECT_EQ(festBike_type(nullptr), std::nullopt);
  // A value of another kind reads as missing.
  const auto odd = FestBike::bikeWithDictionary(json(R"({"item_id": 5, "bike_id": null, "xp": "12"})"));
  // The numeric id is not turned into text; the item simply has no id, and the null type reads as
  // an empty string.
  EXPECT_FALSE(odd->uid());
  EXPECT_EQ(odd->type(), "");

  const auto a = FestBike::initWithId("same", "3_A_S", 10);
  const auto b = FestBike::initWithId("same", "4_R_G_S", 900);
  const auto p = FestPart::initWithPartId("same", "front", "3_A_S");
  // Equality looks at the id alone: type and xp differ here. The hashes must then match too, or
  // hashed containers would treat equal items as different.
  EXPECT_TRUE(a->isEqual(*b));
  EXPECT_EQ(a->hash(), b->hash());
  // A bike and a part with the same id are different items, checked from both sides because each
  // class has its own isEqual.
  EXPECT_FALSE(a->isEqual(*p));
  EXPECT_FALSE(p->isEqual(*a));
  const auto noId1 = FestBike::initWithId(std::nullopt, "3_A_S", 0);
  const auto noId2 = FestBike::initWithId(std::nullopt, "3_A_S", 0);
  EXPECT_FALSE(noId1->isEqual(*noId2));
  // An item without an id is not even equal to itself, so a search by isEqual cannot find it.
  EXPECT_FALSE(noId1->isEqual(*noId1));
}

TEST(FestGarageItems, TheOwnedSetKeepsEarlierTypesAndAddsEachTypeOnce) {
  const OwnedBikesCatalog::Bikes bikes = {FestBike::initWithId("1", "3_A_S", 0), FestBike::initWithId("2", "3_A_S", 5),
                                          FestBike::initWithId("3", "4_R_G_S", 0)};
  // No earlier set is given, so the result comes from the bikes alone; the two bikes of type 3_A_S
  // count once.
  EXPECT_EQ(OwnedBikesCatalog(bikes, std::nullopt).ownedBikes(), (std::set<std::string>{"3_A_S", "4_R_G_S"}));
  EXPECT_EQ(OwnedBikesCatalog(bikes, std::set<std::string>{"2_A_S"}).ownedBikes(),
            (std::set<std::string>{"2_A_S", "3_A_S", "4_R_G_S"}));
  EXPECT_EQ(OwnedBikesCatalog::setWithBikes({}), std::set<std::string>{});
}

class FestPlayerTest : public ::testing::Test {
 protected:
  std::shared_ptr<FestPlayer> player(const std::string& extra = "") {
    // The extra text is placed just before the closing brace, so it must begin with a comma, as
    // the text from slots() does.
    return FestPlayer::festPlayerFromDictionary(json(R"({"id": "me", "gems_count": 100, "reserved_slots_count": 10,
      "extra_reserved_slot_price_map": [{"size": 5, "price": 50}], "extra_turn_price": 10, "stamina": 4,
      "full_stamina_price": 20, "stamina_max_capacity": 10, "next_stamina_releases_at": "2026-01-01T00:00:00.000Z",
      "stamina_full_at": null, "fame_points": 30, "fame_level": 2)" + extra + "}"));
  }
  static std::string slots(int bikes, int parts) {
    std::string s = R"(, "slots": [)";
    // Bikes come first and the index runs on into the parts: slots(3, 2) makes b0 to b2, then p3
    // and p4. The xp falls from 50 by one per bike, so the last bike has the least.
    for (int i = 0; i < bikes + parts; ++i) {
      if (i) s += ",";
      s += i < bikes ? R"({"type": "bike", "bike_id": "3_A_S", "xp": )" + std::to_string(50 - i) + R"(, "item_id": "b)" + std::to_string(i) + "\"}"
                     : R"({"type": "helmet?", "bike_id": "3_A_S", "part_id": "suit", "item_id": "p)" + std::to_string(i) + "\"}";
    }
    return s + "]";
  }
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  GameAnalytics analytics{&defaults};
  VelkorAnalytics velkorAnalytics{analytics, defaults};
};

TEST_F(FestPlayerTest, ReadsTheServersPlayer) {
  const auto p = player(slots(3, 2));
  EXPECT_EQ(p->uid, "me");
  EXPECT_EQ(p->gemsCount(), 100u);
  EXPECT_EQ(p->bikes.size(), 3u);
  EXPECT_EQ(p->parts.size(), 2u);  // any type but "bike" is a part
  EXPECT_TRUE(p->nextStaminaReleasesAt);
  EXPECT_FALSE(p->staminaFullAt);
  EXPECT_EQ(p->priceForSlots(5), 50);
  // Only sizes listed in the price map have a price; an unlisted size gives 0.
  EXPECT_EQ(p->priceForSlots(7), 0);
  // The three bikes have 50, 49 and 48 xp, so b2 is the lowest.
  EXPECT_EQ(p->minXpBikeOfType("3_A_S")->uid(), "b2");
  EXPECT_EQ(p->minXpBikeOfType("9_X"), nullptr);
  EXPECT_TRUE(p->canConsumeBikes({"b0"}));
  EXPECT_FALSE(p->canConsumeBikes({"b0", "b1"}));
  EXPECT_TRUE(player(slots(1, 0))->canConsumeBikes({"b0", "b1", "b2"}));
}

TEST_F(FestPlayerTest, SlotsAndGas) {
  // With 10 reserved slots, 10 items do not yet count as full; the eleventh does.
  EXPECT_FALSE(player(slots(4, 6))->slotsFull());
  EXPECT_TRUE(player(slots(5, 6))->slotsFull());
  auto empty = FestPlayer::festPlayerFromDictionary(json("{}"));
  // The maximum is missing here, and the share is 0 instead of a division by zero.
  EXPECT_EQ(empty->staminaPercentage(), 0.0f);

  auto p = player();
  EXPECT_FLOAT_EQ(p->staminaPercentage(), 0.4f);
  std::vector<std::pair<std::uint64_t, std::uint64_t>> gas;
  std::vector<std::uint64_t> gems;
  p->addStaminaObserver([&](std::uint64_t now, std::uint64_t before) { gas.emplace_back(now, before); });
  const int gemsWatch = p->addGemsObserver([&](std::uint64_t now) { gems.push_back(now); });
  // A fee of 5 exceeds the 4 units of gas left.
  EXPECT_FALSE(p->canAffordTournamentWithFee(5));
  p->spendStaminaWithFee(9);  // a stale count never wraps around
  EXPECT_EQ(p->stamina(), 0u);
  p->spendGemsForFillingStamina(&velkorAnalytics);
  p->fillStamina();
  EXPECT_TRUE(p->staminaFull());
  EXPECT_FALSE(p->nextStaminaReleasesAt);
  // Each pair holds the new value, then the old one: from 4 down to 0, then from 0 up to the
  // maximum of 10.
  EXPECT_EQ(gas, (std::vector<std::pair<std::uint64_t, std::uint64_t>>{{0, 4}, {10, 0}}));
  p->removeObserver(gemsWatch);
  p->setGemsCount(5);
  // The price of 20 exceeds the 5 gems left, so the unsigned count stops at 0. The call also has
  // to work without analytics.
  p->spendGemsForFillingStamina(nullptr);
  EXPECT_EQ(p->gemsCount(), 0u);
  // Holds just the 80 left from 100 after paying 20; the observer was removed before the later
  // changes.
  EXPECT_EQ(gems, std::vector<std::uint64_t>{80});
}

TEST_F(FestPlayerTest, FameUpdatesAndSpins) {
  auto p = player();
  // Each list holds the old value and the new one, and the second is taken. The level rises in
  // this update, and the gas is full afterwards.
  p->updateXP(json(R"({"fame_points": [40, 120], "fame_level": [7, 8], "gems_count": [90, 95]})"), &velkorAnalytics);
  EXPECT_EQ(p->xp, 120);
  EXPECT_EQ(p->level, 8);
  EXPECT_TRUE(p->staminaFull());
  EXPECT_EQ(p->gemsCount(), 95u);
  auto q = player();
  q->updateXP(json(R"({"fame_points": 7, "fame_level": 9})"), nullptr);  // not lists: ignored
  EXPECT_EQ(q->level, 2);
  EXPECT_EQ(q->stamina(), 4u);
  q->updateWithDictionary(json(R"({"gems_count": 3})"));
  EXPECT_EQ(q->gemsCount(), 3u);
  // A partial update changes only the fields it contains; the reserved slots keep their 10.
  EXPECT_EQ(q->reservedSlotsCount, 10);

  // The last missing part completes a bike: the merged bike comes in, the parts it used go.
  auto s = player(slots(0, 3));
  const auto won = FestPart::initWithPartId("p9", "front", "3_A_S");
  const auto merged = FestBike::initWithId("m1", "3_A_S", 0);
  // The spin costs 30 of the 100 gems and adds a reserved slot, 10 to 11. The won part p9 goes
  // into the merged bike and is not stored, so no parts are left.
  s->onSpinChestWithEarnedItem(won, merged, {"p0", "p1", "p2"}, 30, &velkorAnalytics);
  EXPECT_EQ(s->gemsCount(), 70u);
  EXPECT_EQ(s->reservedSlotsCount, 11);
  EXPECT_EQ(s->parts.size(), 0u);
  ASSERT_EQ(s->bikes.size(), 1u);
  EXPECT_EQ(s->bikes.begin()->first, "m1");
  // Items are stored under their id, so one without an id has no key to go under.
  s->earnedItem(FestPart::initWithPartId(std::nullopt, "back", "3_A_S"), nullptr, {});  // no id: not stored
  EXPECT_EQ(s->parts.size(), 0u);
  const auto copy = s->copy();
  // Compares the pointers: the copy has its own maps but shares the bike objects with the
  // original.
  EXPECT_EQ(copy->bikes.at("m1"), s->bikes.at("m1"));
}

}  // namespace
}  // namespace velkor
