/*
 * Checks the event's bikes, the machines that draw their parts, and the schedule that promotes one
 * country's bike. Bikes live in a table shared by the whole process, so the fixture points that
 * table at a temporary store and reloads it around each test. Machines take from the table the
 * parts whose weight lies in a window and draw one by weight, with a promoted bike's share raised
 * by a multiplier. The promotion manager chooses the bike by counting fixed slots back from the
 * final date, and its answer also depends on which parts are owned.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "TimeZoneScope.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "support/WorldCupTestEnvironment.hpp"
#include "worldcup/EggMachine.hpp"
#include "worldcup/MachinesPromotionManager.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupUtils.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// The store must be set before `restoreAll()`, which reads the owned flags from it. The destructor
// detaches the store and reloads, so parts owned in one test do not leak into the next through the
// shared table; `world` is still alive at that point.
struct BikesTest : ::testing::Test {
  test::WorldCupTestEnvironment world{800000000.0};
  BikesTest() {
    WorldCupBike::useStore(world.store());
    WorldCupBike::restoreAll();
  }
  ~BikesTest() override {
    WorldCupBike::useStore(std::nullopt);
    WorldCupBike::restoreAll();
  }
  // `parts` are places in `partsByRarity()`, 0 being the rarest. `partPicked` also stores the
  // flag, so it outlives a reload, unlike a bare `setHasPart`. The country must be a valid key, as
  // the lookup gives null otherwise.
  static void own(const std::string& country, std::initializer_list<int> parts) {
    WorldCupBike* bike = WorldCupBike::bikeWithCountry(country);
    for (int p : parts) bike->partPicked(*bike->partsByRarity()[p]);
  }
};

TEST(WorldCupRarity, DefaultGroupsAndTheirEdges) {
  // The pairs probe the edges of the default groups: 16668 is still rarity 1 and 16667 already 2.
  // 0 and 66668 lie outside all of them and fall to 5.
  const std::pair<std::uint32_t, int> cases[] = {{66667, 1}, {16668, 1}, {16667, 2}, {2222, 3}, {250, 4},
                                                 {125, 5},   {50, 5},    {1, 5},     {0, 5},    {66668, 5}};
  for (const auto& [likelihood, rarity] : cases) {
    EXPECT_EQ(WorldCupUtils::getRarityBasedOnLikelihood(likelihood), rarity) << likelihood;
  }
  EXPECT_EQ(WorldCupUtils::getRarityBasedOnLikelihood(7, {}), 1) << "no groups";
  EXPECT_EQ(WorldCupUtils::getRarityBasedOnLikelihood(7, {{10, 20}}), 2) << "in no group: one past the groups";
  // The parentheses matter: this is seven copies of the group 0 to 5. 100 is in none of them, so
  // one past the groups would be 8, which is capped at 5.
  const WorldCupUtils::RarityGroups seven(7, {0, 5});
  EXPECT_EQ(WorldCupUtils::getRarityBasedOnLikelihood(100, seven), 5) << "never above 5";
  // Compared as signed 32-bit numbers: a likelihood past 2^31 is negative.
  EXPECT_EQ(WorldCupUtils::getRarityBasedOnLikelihood(0x80000000u, {{-2147483648LL, -1}}), 1);
}

TEST_F(BikesTest, RaritiesOwnershipAndItsStorage) {
  WorldCupBike* usa = WorldCupBike::bikeWithCountry("United States");
  ASSERT_NE(usa, nullptr);
  EXPECT_EQ(WorldCupBike::bikeWithCountry("England"), nullptr) << "a printable name is no key";
  EXPECT_EQ(usa->rarity(), 5);
  EXPECT_EQ(WorldCupBike::bikeWithCountry("Japan")->rarity(), 1);
  own("United States", {0, 1});
  // The weights 50, 125, 167 and 167 have rarities 5, 5, 4 and 4, so with the first two owned the
  // rarest part still locked is a 4.
  EXPECT_EQ(usa->maxLockedRarity(), 4);
  own("United States", {2, 3});
  EXPECT_TRUE(usa->complete());
  // A complete bike has no locked part left and answers 1, not 0.
  EXPECT_EQ(usa->maxLockedRarity(), 1);
  own("Japan", {0, 1, 2, 3});
  own("Brazil", {2});
  // Brazil, with a single part, adds no entry.
  EXPECT_EQ(WorldCupBike::bikeTypesCompleted(), (std::vector<int>{22, 30}));
  const auto ordered = WorldCupBike::bikesOrderedByPartsCount();
  EXPECT_EQ(ordered[0]->countryKey(), "United States");
  EXPECT_EQ(ordered[1]->countryKey(), "Japan");
  // One part does not move a bike up: Brazil owns one here, yet the United Kingdom, with none,
  // stands third.
  EXPECT_EQ(ordered[2]->countryKey(), "United Kingdom") << "the rest keep the event's order";

  // A restart reads exactly the stored flags.
  WorldCupBike::bikeWithCountry("Brazil")->partsByRarity()[0]->setHasPart(true);  // in memory only
  WorldCupBike::restoreAll();
  std::vector<bool> brazil;
  for (const auto& p : WorldCupBike::bikeWithCountry("Brazil")->partsByRarity()) brazil.push_back(p->hasPart());
  EXPECT_EQ(brazil, (std::vector<bool>{false, false, true, false}));
  EXPECT_TRUE(WorldCupBike::bikeWithCountry("Japan")->complete());

  // A short stored list owns what it names; anything else owns nothing.
  OrbFileSaver::saveValue(PlistValue(PlistValue::Array{true, true}), "WorldCupBike Parts Italy", true, world.store());
  // The value is a text, not a list, so nothing is owned and Spain answers with the rarity of its
  // rarest part.
  OrbFileSaver::saveValue(PlistValue("yes"), "WorldCupBike Parts Spain", true, world.store());
  WorldCupBike::restoreAll();
  const auto& italy = WorldCupBike::bikeWithCountry("Italy")->partsByRarity();
  EXPECT_TRUE(italy[0]->hasPart() && italy[1]->hasPart() && !italy[2]->hasPart() && !italy[3]->hasPart());
  EXPECT_EQ(WorldCupBike::bikeWithCountry("Spain")->maxLockedRarity(), 2);
}

TEST_F(BikesTest, PartsNamesPicturesAndTheirDictionaryForm) {
  WorldCupBike* uk = WorldCupBike::bikeWithCountry("United Kingdom");
  const BikePart& back = *uk->partsByRarity()[3];
  EXPECT_EQ(back.fullName(), "United Kingdom_Back");
  EXPECT_EQ(back.rarity(), 3);
  // The first flag selects the "motot2" picture and the second the "hd" one.
  EXPECT_EQ(back.imageName(false, false), "motot_United Kingdom.png");
  EXPECT_EQ(back.imageName(true, false), "motot2_United Kingdom.png");
  EXPECT_EQ(back.imageName(false, true), "motot_hd_United Kingdom.png");
  EXPECT_EQ(uk->printableName(), "England");
  EXPECT_EQ(uk->printableDescriptionText(), "Almost as fast as the Super Bike");
  EXPECT_EQ(WorldCupBike::bikeWithCountry("Spain")->printableDescriptionText(), "");
  const auto again = BikePart::partWithDictionary(back.serialize());
  ASSERT_NE(again, nullptr);
  // Same object, not an equal copy: the dictionary form only names a country and a place, and the
  // part is looked up in the shared table, so changes to its owned flag are seen everywhere.
  EXPECT_EQ(again.get(), uk->partsByRarity()[3].get());
  BikePart other(uk, 1, 3, true);
  EXPECT_TRUE(other == back) << "same country and place, whatever is owned";
  EXPECT_FALSE(BikePart(uk, 1, 2, false) == back);
  // Places run from 0 to 3, so 4 is the first one out of range.
  PlistValue::Dictionary bad{{"country", PlistValue("United Kingdom")}, {"rarityRelative", PlistValue(4)}};
  EXPECT_EQ(BikePart::partWithDictionary(PlistValue(bad)), nullptr);
}

TEST(WorldCupLikelihoods, TheRemoteTableIsUsedOnlyWhenWhole) {
  PlistValue::Array good;
  // Rows carry no country name and are matched by position. The last number marks the row: Japan's
  // 16 is 4 + 12, so it takes the thirteenth row.
  for (int i = 0; i < 13; ++i) good.push_back(PlistValue(PlistValue::Array{1, 2, 3, 4 + i}));
  EXPECT_EQ(WorldCupBike::likelihoodsByCountryNames(PlistValue(good))["Japan"], (WorldCupBike::Likelihoods{1, 2, 3, 16}));
  const WorldCupBike::Likelihoods builtInUsa{50, 125, 167, 167};
  // Each case works on a fresh copy of the good table with one row spoiled, so a single bad entry
  // has to be enough to bring back the built-in weights.
  auto withEntry = [&](PlistValue entry) {
    PlistValue::Array a = good;
    a[5] = std::move(entry);
    return PlistValue(a);
  };
  const PlistValue broken[] = {
      PlistValue(PlistValue::Array(good.begin(), good.end() - 1)),    // twelve countries
      withEntry(PlistValue(PlistValue::Array{1, 2, 3})),              // three numbers
      withEntry(PlistValue(PlistValue::Array{1, 2, -3, 4})),          // a negative weight
      withEntry(PlistValue(PlistValue::Array{1, 2, "x", 4})),         // not a number
      withEntry(PlistValue(PlistValue::Array{1, 2, 3, 5000000000LL})),  // past 32 bits
      withEntry(PlistValue(7)),
      PlistValue("wcp"),
  };
  for (const PlistValue& remote : broken) {
    EXPECT_EQ(WorldCupBike::likelihoodsByCountryNames(remote)["United States"], builtInUsa);
  }
}

TEST(WorldCupImages, AnImageViewTakesTheImagesProportionsAroundItsCentre) {
  auto wide = std::make_shared<platform::ui::Image>(platform::Bitmap(200, 100), 1);
  platform::ui::ImageView view(platform::ui::Rect(10, 20, 40, 40));
  WorldCupUtils::setImageWithRightProportionToImageView(wide, view);
  // The height stays 40 and the width becomes 40 × 200 / 100 = 80. The centre stays at x = 30, so
  // the left edge moves from 10 to −10.
  EXPECT_EQ(view.frame(), platform::ui::Rect(-10, 20, 80, 40));
  EXPECT_EQ(view.image(), wide);
}

// --- Machines ----------------------------------------------------------------------------------

struct MachinesTest : BikesTest {
  std::uint32_t random = 0;
  EggMachine::RandomSource source() {
    // The machine reads `random` through the fixture at draw time, so a test can change the next
    // draw after the machine is built; the machine must not outlive the fixture.
    return [this] { return random; };
  }
  // The share of all 32-bit random values whose draw gives a part of `country`, found by the
  // boundaries of the parts' runs (the draw walks the pool in order, so each part takes one run).
  double share(const EggMachine& machine, const WorldCupBike* promoted, const std::string& country) {
    const auto& pool = machine.partsPool();
    auto indexAt = [&](std::uint64_t r) {
      random = static_cast<std::uint32_t>(r);
      const auto part = machine.pickPartWithDoubleChanceBike(promoted);
      // A part outside the pool would give the pool's size, which is no valid index below, so
      // `share` needs a machine whose pool is not empty.
      return static_cast<std::size_t>(std::find(pool.begin(), pool.end(), part) - pool.begin());
    };
    std::uint64_t hits = 0;
    std::uint64_t start = 0;
    // `start` is 64 bits wide so that it can reach 2^32 and end the loop; a 32-bit counter would
    // wrap to 0.
    while (start <= 0xFFFFFFFFull) {
      const std::size_t index = indexAt(start);
      std::uint64_t lo = start, hi = 0x100000000ull;  // first value after the run in [lo, hi)
      // Binary search in which `lo` always lies in the current run and `hi` always past it. It
      // takes at most 32 draws per run instead of trying four billion values. `hi` may start at
      // 2^32 because that value is never drawn, only the midpoints below it.
      while (hi - lo > 1) {
        const std::uint64_t mid = lo + (hi - lo) / 2;
        (indexAt(mid) == index ? lo : hi) = mid;
      }
      // The run is [start, hi), so its length needs no + 1.
      if (pool[index]->country() == country) hits += hi - start;
      start = hi;
    }
    return static_cast<double>(hits) / 4294967296.0;
  }
};

TEST_F(MachinesTest, PoolsFollowTheWindows) {
  auto coin = EggMachine::createCEMWithChanceMultiplier(2, source());
  auto gem = EggMachine::createREMWithChanceMultiplier(2, source());
  auto sum = [](const EggMachine& m) {
    std::uint64_t s = 0;
    for (const auto& p : m.partsPool()) s += p->likelihoodAbsolute();
    return s;
  };
  EXPECT_EQ(coin->partsPool().size(), 39u);
  EXPECT_EQ(sum(*coin), 1046421u);
  EXPECT_EQ(gem->partsPool().size(), 26u);
  EXPECT_EQ(sum(*gem), 18874u);
  // `minRarity()` is not the smaller number on both machines: the coin machine answers 3 and 5,
  // the gem machine 5 and 3. Code that compares the two must not assume an order.
  EXPECT_EQ(coin->minRarity(), 3);
  EXPECT_EQ(coin->maxRarity(), 5);
  EXPECT_EQ(gem->minRarity(), 5);
  EXPECT_EQ(gem->maxRarity(), 3);
  // 0xFFFFFFFF has more bits than a float holds and rounds up to 2^32, so a draw can land exactly
  // on the total weight and must still give a part.
  EXPECT_EQ(EggMachine::randomFloat(0xFFFFFFFFu), 1.0f) << "single precision reaches 1";
}

// With J the promoted bike's weight, R the rest and m the multiplier, the expected share is m·J ÷
// (R + (m − 1)·J), which needs a factor of m·R ÷ (R − J) on the bike's weights. For m = 2 the
// divisor is the plain total, so the share exactly doubles: 509 of 18874 becomes 1018 of 18874.
TEST_F(MachinesTest, ThePromotedBikeTakesTheMultipliersShare) {
  auto gem = EggMachine::createREMWithChanceMultiplier(2, source());
  const WorldCupBike* usa = WorldCupBike::bikeWithCountry("United States");
  EXPECT_NEAR(share(*gem, nullptr, "United States"), 509.0 / 18874, 1e-6);
  EXPECT_NEAR(share(*gem, usa, "United States"), 1018.0 / 18874, 1e-6);
  auto coin = EggMachine::createCEMWithChanceMultiplier(2, source());
  const WorldCupBike* japan = WorldCupBike::bikeWithCountry("Japan");
  EXPECT_NEAR(share(*coin, nullptr, "Japan"), 266668.0 / 1046421, 1e-6);
  EXPECT_NEAR(share(*coin, japan, "Japan"), 2 * 266668.0 / 1046421, 1e-6);
  auto coin4 = EggMachine::createCEMWithChanceMultiplier(4, source());
  // Here the share falls short of four times the plain one, which would be above 1: 1066672 ÷
  // 1579757 is about 0.675, against 0.255 without promotion.
  EXPECT_NEAR(share(*coin4, japan, "Japan"), 4 * 266668.0 / (779753 + 3 * 266668.0), 1e-6);
}

TEST_F(MachinesTest, AWeightTheFactorCannotRaiseDrawsWithoutPromotion) {
  // The United States' suit alone in the window: the rest weighs nothing, k would be 0 ÷ −50.
  EggMachine suitOnly(1, 50, 2, source());
  ASSERT_EQ(suitOnly.partsPool().size(), 1u);
  const WorldCupBike* usa = WorldCupBike::bikeWithCountry("United States");
  // The lowest, a middle and the highest random value, so both ends of the draw are covered too.
  for (std::uint32_t r : {0u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    random = r;
    EXPECT_EQ(suitOnly.pickPartWithDoubleChanceBike(usa), suitOnly.partsPool()[0]);
  }
  // The Netherlands' back (5556) outweighs Australia's (4167): the factor would be negative.
  EggMachine heavy(4167, 5556, 2, source());
  // Both weights sit on the edges of the window, so the size of 2 shows that the window includes
  // its ends. The factor would be 2 × 4167 ÷ (4167 − 5556) = −6, and the draw uses the plain
  // weights instead.
  ASSERT_EQ(heavy.partsPool().size(), 2u);
  const WorldCupBike* netherlands = WorldCupBike::bikeWithCountry("Netherlands");
  EXPECT_NEAR(share(heavy, netherlands, "Netherlands"), 5556.0 / 9723, 1e-6);
  // A window whose lower end is above its upper end holds no part, and a draw from an empty pool
  // gives null.
  EggMachine empty(1, 0, 2, source());
  EXPECT_EQ(empty.pickPartWithDoubleChanceBike(netherlands), nullptr);
}

struct PromotionTest : BikesTest {
  test::TimeZoneScope zone{"America/New_York"};
  // The managers read this through a lambda, so setting it moves the current promotion without
  // building a new one.
  double now = 0;
  static constexpr double kHour = 3600;
  double finalDate() {
    platform::DateComponents c;
    c.year = 2026;
    c.month = 3;
    c.day = 20;
    c.hour = 18;
    return *platform::Calendar::local().date(c);
  }
  MachinesPromotionManager make(std::vector<std::string> order) {
    // 24 is the slot length in hours; 2 is the ordinary multiplier and 4 the one for the Fourth of
    // July.
    return MachinesPromotionManager(finalDate(), 24, std::move(order), {[this] { return now; }, 2, 4});
  }
  static std::vector<std::string> defaultOrder() {
    return {"United States", "Japan", "Netherlands", "Brazil", "France", "Germany", "United Kingdom",
            "Belgium", "Spain", "Australia", "Mexico", "France", "Italy", "Argentina"};
  }
};

TEST_F(PromotionTest, SlotsCountBackFromTheEnd) {
  // The first four slots back from the end are fixed, whatever the list says: United States,
  // United Kingdom, Brazil, Australia. From the fifth on, the slot number indexes the list and
  // wraps round: 121 hours is slot 5, Germany, and 337 hours is slot 14, which wraps to entry 0.
  // The final instant still belongs to slot 0.
  const MachinesPromotionManager m = make(defaultOrder());
  const double f = finalDate();
  const std::pair<double, std::optional<std::string>> cases[] = {
      {f - 1 * kHour, "United States"},  {f - 25 * kHour, "United Kingdom"}, {f - 49 * kHour, "Brazil"},
      {f - 73 * kHour, "Australia"},     {f - 97 * kHour, "France"},         {f - 121 * kHour, "Germany"},
      {f - 337 * kHour, "United States"}, {f, "United States"},             {f + 1, std::nullopt}};
  for (const auto& [date, country] : cases) {
    EXPECT_EQ(m.getCurrentCountryPromotionForDate(date), country) << (f - date) / kHour << " h before the end";
  }
  now = f - 25.5 * kHour;
  // 25.5 hours before the end lies in the slot that closes 24 hours before it, so 1.5 hours, or
  // 5400 s, are left.
  EXPECT_NEAR(m.timeLeftOnPromotion(), 5400, 1e-3);
  EXPECT_FLOAT_EQ(m.getPromotionSlotForDate(now), 25.5f / 24);
  EXPECT_EQ(m.getSlotSizeInSeconds(), 86400);
  EXPECT_EQ(m.getChanceMultiplier(), 2);
  // No order: nothing from the fifth slot back.
  const MachinesPromotionManager none = make({});
  EXPECT_EQ(none.getCurrentCountryPromotionForDate(f - 97 * kHour), std::nullopt);
  EXPECT_EQ(none.getCurrentCountryPromotionForDate(f - 73 * kHour), "Australia");
}

TEST_F(PromotionTest, TheFourthOfJulyPromotesTheUnitedStatesFourfold) {
  platform::DateComponents c;
  c.year = 2026;
  c.month = 7;
  c.day = 4;
  c.hour = 0;
  c.minute = 30;
  const double july4 = *platform::Calendar::local().date(c);
  // Thirty days put this moment in slot 30, which the list would give to the Netherlands, and 23
  // hours later in slot 29, Japan. An answer of United States can therefore only come from the
  // holiday.
  const MachinesPromotionManager m(july4 + 30 * 86400, 24, defaultOrder(), {[this] { return now; }, 2, 4});
  now = july4;
  EXPECT_EQ(m.getCurrentCountryPromotion(), "United States");
  EXPECT_EQ(m.getChanceMultiplier(), 4);
  // 23:30 local time, still the fourth; an hour later the date has changed.
  now = july4 + 23 * kHour;
  EXPECT_EQ(m.getCurrentCountryPromotion(), "United States");
  now = july4 + 24 * kHour;
  EXPECT_EQ(m.getChanceMultiplier(), 2);
  EXPECT_NE(m.getCurrentCountryPromotion(), "United States") << "the 5th of July is an ordinary slot";
}

TEST_F(PromotionTest, TheGemMachineCarriesThePromotionWhileARarePartIsMissing) {
  const MachinesPromotionManager m = make(defaultOrder());
  now = finalDate() - 49 * kHour;  // Brazil: rarities 4, 4, 3, 3
  EXPECT_TRUE(m.isOnRareMachine());
  own("Brazil", {0, 1, 2, 3});
  EXPECT_FALSE(m.isOnRareMachine());
  now = finalDate() - 121 * kHour;  // Germany: 3, 2, 1, 1
  own("Germany", {0});
  // The part just owned was Germany's only one of rarity 3, so rarity 3 is the lowest that keeps
  // the promotion on the gem machine.
  EXPECT_FALSE(m.isOnRareMachine()) << "only rarity 1 and 2 parts missing";
  now = finalDate() + 1;
  EXPECT_FALSE(m.isOnRareMachine()) << "nothing promoted";
}

TEST_F(PromotionTest, TheFactoryEndsThePromotionsWithTheEvent) {
  auto manager = world.manager(false);
  manager->updateFinalDate(world.clock->now() + 50 * kHour);
  const double at = world.clock->now();
  // Without an availability manager there is no final date to count back from, and the factory
  // gives null.
  EXPECT_EQ(WorldCupMachinesPromotionFactory(nullptr, [at] { return at; }).createMachinesPromotionManager(), nullptr);
  auto m = WorldCupMachinesPromotionFactory(manager.get(), [at] { return at; }).createMachinesPromotionManager();
  ASSERT_NE(m, nullptr);
  EXPECT_DOUBLE_EQ(m->finalPromotionDate(), at + 50 * kHour);
  EXPECT_EQ(m->slotSizeInHours(), 24);
  EXPECT_EQ(m->orderOfPromotionPerCountry(), defaultOrder());
  // 50 hours before the end is 50 ÷ 24 = 2.08, so slot 2, one of the fixed four.
  EXPECT_EQ(m->getCurrentCountryPromotionForDate(at), "Brazil");
}

}  // namespace
}  // namespace velkor
