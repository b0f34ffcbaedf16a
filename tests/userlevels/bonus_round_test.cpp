// When the bonus round comes up after a finished level, and the analytics of a shown offer.
#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "support/TempDir.hpp"
#include "userlevels/BonusRound.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// Checks the bonus round's rules with a real defaults file, a clock set by hand and a list of two
// thresholds, then the events an offer sends. A threshold is a pair of level and world, in that
// order: {4, 2} is level 4 of world 2. The tests build a fresh manager for nearly every question,
// so what carries over between them is the shown date and count in the shared defaults. Calling
// onPresented() writes both, and the count selects the threshold judged next.
PlistValue::Array defaultThresholds() {
  return {PlistValue(PlistValue::Array{PlistValue(4), PlistValue(2)}), PlistValue(PlistValue::Array{PlistValue(4), PlistValue(4)})};
}

// The clock counts seconds from 2001-01-01 UTC: 8035 days of 86400 plus 43200 make 694267200, noon
// on 2023-01-01, hence the "20230101" expected below. The folder is declared before the defaults
// because their path is built from it.
struct BonusRoundRules : ::testing::Test {
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  // Midday UTC on a Sunday.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(694267200, 0);

  // This helper takes world before level, while the evaluator takes level before world. Both are
  // ints, so a swap would still compile.
  BonusRoundManager manager(int world, int level, std::array<bool, 3> bought = {false, false, false}) {
    BonusRoundRequirementEvaluator::Environment e;
    e.defaults = &defaults;
    e.deviceClock = clock;
    e.calendar = platform::Calendar::utc();
    e.thresholds = defaultThresholds();
    return BonusRoundManager(std::make_shared<BonusRoundRequirementEvaluator>(bought, level, world, e));
  }
};

TEST_F(BonusRoundRules, TheFirstRoundWaitsForLevelFourOfWorldTwoOrAnyLaterWorld) {
  struct Case {
    int world, level;
    bool shown;
  };
  // The world is compared before the level: world 1 level 8 is too early despite its higher level,
  // and world 3 level 1 qualifies despite its lower one. Asking records nothing, or the first true
  // answer would block the later ones by date.
  for (const Case& c : {Case{2, 3, false}, Case{1, 8, false}, Case{2, 4, true}, Case{2, 8, true}, Case{3, 1, true}}) {
    EXPECT_EQ(manager(c.world, c.level).shouldPresent(), c.shown) << "world " << c.world << " level " << c.level;
  }
}

TEST_F(BonusRoundRules, OnceADayByTheDeviceDateThenTheNextThreshold) {
  auto first = manager(2, 4);
  ASSERT_TRUE(first.shouldPresent());
  first.evaluator()->onPresented();
  EXPECT_EQ(defaults.object(BonusRoundRequirementEvaluator::kLastTimeKey).stringValue(), "20230101");
  EXPECT_EQ(defaults.object(BonusRoundRequirementEvaluator::kTimesShownKey).intValue(), 1);
  EXPECT_FALSE(manager(5, 1).shouldPresent()) << "the same device date";

  // A new date lifts the daily limit, and the stored count of 1 now selects {4, 4}.
  clock->setNow(clock->now() + 86400);
  EXPECT_FALSE(manager(3, 1).shouldPresent()) << "judged against world 4 level 4 now";
  EXPECT_FALSE(manager(4, 3).shouldPresent());
  auto second = manager(4, 4);
  ASSERT_TRUE(second.shouldPresent());
  second.evaluator()->onPresented();

  clock->setNow(clock->now() + 86400);
  EXPECT_FALSE(manager(9, 8).shouldPresent()) << "both rounds of the list shown";
  EXPECT_EQ(manager(9, 8).evaluator()->getLevelToShowBonusRound(), -1);
}

TEST_F(BonusRoundRules, OwningAllThreeBikesShowsNothingAndAMalformedDateMatchesNoDay) {
  EXPECT_FALSE(manager(3, 1, {true, true, true}).shouldPresent());
  EXPECT_TRUE(manager(3, 1, {true, false, true}).shouldPresent());
  // The digits are today's date, but stored as an integer rather than a string, so they do not
  // count as today and the round still shows.
  defaults.set(BonusRoundRequirementEvaluator::kLastTimeKey, PlistValue(20230101));
  EXPECT_TRUE(manager(3, 1).shouldPresent());
}

TEST_F(BonusRoundRules, TheLevelDescriptionCountsLevelsFromTheFirst) {
  // A world counts for eight levels: (3, 5) gives 2 * 8 + 4 = 20. The level's own part does not go
  // below 0, so (2, 0) gives 8 and not 7.
  EXPECT_EQ(BonusRoundManager::levelDesc(3, 5), "20");
  EXPECT_EQ(BonusRoundManager::levelDesc(1, 1), "0");
  EXPECT_EQ(BonusRoundManager::levelDesc(0, 0), "0");
  EXPECT_EQ(BonusRoundManager::levelDesc(2, 0), "8");
}

TEST_F(BonusRoundRules, EachOfferStepSendsTheOfferEventWithItsOrderAndPurchases) {
  std::vector<std::pair<std::string, PlistValue::Dictionary>> sent;
  auto send = [&](const std::string& name, const PlistValue::Dictionary& p) { sent.emplace_back(name, p); };
  BonusRoundAnalytics first(defaults, send);
  first.showFromLevelDesc("11");
  first.tryToPurchase();
  first.purchaseSuccessful();
  first.leaveAfterPurchase();
  // The order number lives in the defaults, so a second object on the same defaults continues at
  // 2, while its purchase count starts again at 0.
  BonusRoundAnalytics second(defaults, send);
  second.showFromLevelDesc("27");
  second.tryToLeave();
  second.cancelLeaving();
  second.confirmLeave();
  const char* steps[] = {"Print", "TryPurchase", "PurchaseSuccessful", "LeavePurchased", "Print", "TryLeave",
                         "CancelLeave", "ConfirmLeave"};
  // This has to stop the test on a mismatch, because the loop indexes steps by the number of
  // events sent.
  ASSERT_EQ(sent.size(), std::size(steps));
  for (std::size_t i = 0; i < sent.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(sent[i].first, "Offer");
    const auto& p = sent[i].second;
    EXPECT_EQ(p.at("Step").stringValue(), steps[i]);
    EXPECT_EQ(p.at("Name").stringValue(), "Roulette");
    EXPECT_EQ(p.at("Type").stringValue(), "OneTimeOffer");
    EXPECT_EQ(p.at("Order").intValue(), i < 4 ? 1 : 2);
    EXPECT_EQ(p.at("LevelDesc").stringValue(), i < 4 ? "11" : "27");
    EXPECT_EQ(p.at("Purchases").intValue(), i == 2 || i == 3 ? 1 : 0);
  }
  EXPECT_EQ(defaults.object("RouletteOrder").intValue(), 2);
}

}  // namespace
}  // namespace velkor
