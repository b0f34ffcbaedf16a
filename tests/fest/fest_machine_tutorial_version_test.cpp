// The small rules of the tournaments' configuration: dotted versions and the update gate, the chest
// machine's file and its offer states, and the tutorial step kept in the user defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestDates.hpp"
#include "fest/FestTutorialManager.hpp"
#include "fest/FestUpdateManager.hpp"
#include "fest/MachineConfiguration.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Checks three small sets of rules, mostly through tables in which each row is one boundary of a
// rule. Versions and machine offers are computed from their input alone, with the time passed in,
// so those tests need no fixture. The tutorial does keep state: each manager reads its step from
// the user defaults when it is built, and the tests build a second manager on the same defaults to
// see what was saved.
TEST(FestVersion, ComparesPartsAsNumbersThenByPartCount) {
  struct Case {
    const char* mine;
    const char* other;
    long long compared;
  };
  // The result is the difference between the first parts that differ, not just a sign: 2.7.1
  // against 2.10 gives 7 - 10 = -3. If all shared parts are equal, the part counts are subtracted:
  // 2.0 against 2.0.1 gives 2 - 3 = -1. A part that is no number counts as 0, so 1.x equals 1.0.
  for (const Case& c : std::vector<Case>{{"1.10", "1.9", 1},
                                         {"2.0", "2.0.1", -1},
                                         {"3.0", "3.0", 0},
                                         {"2.7.1", "2.10", -3},
                                         {"4", "3.9.9", 1},
                                         {"1.x", "1.0", 0}}) {
    EXPECT_EQ(Version(c.mine).compareTo(c.other), c.compared) << c.mine << " against " << c.other;
    // Newer means strictly greater, so equal versions are not newer than each other.
    EXPECT_EQ(Version(c.mine).newerThanVersion(Version(c.other)), c.compared > 0) << c.mine << " against " << c.other;
  }
}

TEST(FestVersion, TheModeOpensUnlessTheRequiredVersionIsNewer) {
  // The required version comes first, the running one second. Swapping them would turn the gate
  // round: 2.6.1 required against 2.6 running asks for an update.
  EXPECT_FALSE(FestUpdateManager::updateRequired("2.6", "2.6"));
  EXPECT_FALSE(FestUpdateManager::updateRequired("2.5.9", "2.6"));
  EXPECT_TRUE(FestUpdateManager::updateRequired("2.6.1", "2.6"));
  EXPECT_TRUE(FestUpdateManager::updateRequired("99.0", "2.6"));
}

platform::Json machineFile(const std::string& text) { return platform::Json::parse(text).value(); }

TEST(FestMachine, ReadsThePriceAndTheNewsItem) {
  using Type = FestMachineOffer::Type;
  struct Case {
    const char* file;
    unsigned long long price;
    bool hasOffer;
    long type;
    const char* descriptor;  // nullptr: none
  };
  // A missing price reads as 0, and a spin_price outside "machine" is ignored. News that is not an
  // object gives no offer at all. An object gives one even if its type is a number or unknown, and
  // then the type is kNone; type names are case sensitive, so "Rarity" is unknown. A descriptor
  // that is not text is dropped while the type is kept.
  const std::vector<Case> cases{
      {R"({"machine": {"spin_price": 30}})", 30, false, Type::kNone, nullptr},
      {R"({"machine": {"spin_price": 30, "news": "text"}})", 30, false, Type::kNone, nullptr},
      {R"({"machine": {"news": {"type": 1, "message": "m"}}})", 0, true, Type::kNone, nullptr},
      {R"({"machine": {"spin_price": 0, "news": {"type": "Rarity"}}})", 0, true, Type::kNone, nullptr},
      {R"({"machine": {"news": {"type": "rarity", "descriptor": "3"}}})", 0, true, Type::kRarity, "3"},
      {R"({"machine": {"news": {"type": "category", "descriptor": 4}}})", 0, true, Type::kCategory, nullptr},
      {R"({"machine": {"news": {"type": "power", "descriptor": "BikePowerTurbo"}}})", 0, true, Type::kPower,
       "BikePowerTurbo"},
      {R"({"spin_price": 10})", 0, false, Type::kNone, nullptr},
  };
  for (const Case& c : cases) {
    const MachineConfiguration machine(machineFile(c.file));
    EXPECT_EQ(machine.spinPrice(), c.price) << c.file;
    // Stops the test on a mismatch, because the checks below go through the offer pointer.
    ASSERT_EQ(machine.offer() != nullptr, c.hasOffer) << c.file;
    if (!c.hasOffer) continue;
    EXPECT_EQ(machine.offer()->type(), c.type) << c.file;
    EXPECT_EQ(machine.offer()->descriptor().has_value(), c.descriptor != nullptr) << c.file;
    if (c.descriptor) {
      EXPECT_EQ(*machine.offer()->descriptor(), c.descriptor);
    }
  }
}

TEST(FestMachine, AnOfferWaitsUntilItsStartIsPastAndEndsAtItsExpiry) {
  using State = FestMachineOffer::State;
  // The present is a fixed instant read by the date parser itself, so the cases do not depend on
  // the day they run.
  const double now = *FestDates::dateWithISOMessage("2026-06-01T12:00:00.000+0000");
  struct Case {
    const char* news;
    State state;
  };
  // Without a readable start the offer waits, even if an expiry is given. Without an expiry a
  // started offer stays live. News without a type is NoOffer although its start is past. The dates
  // use both +0000 and Z for the zone, and both have to be read.
  const std::vector<Case> cases{
      {R"({"type": "rarity", "message": "Rare week"})", State::Waiting},
      {R"({"type": "rarity", "starts_at": null, "expires_at": "2026-06-02T00:00:00.000+0000"})", State::Waiting},
      {R"({"type": "rarity", "starts_at": "2026-06-02T00:00:00.000+0000"})", State::Waiting},
      {R"({"type": "rarity", "starts_at": "2026-05-01T00:00:00.000+0000"})", State::Live},
      {R"({"type": "power", "starts_at": "2026-05-01T00:00:00.000Z", "expires_at": "2026-06-02T00:00:00.000Z"})",
       State::Live},
      {R"({"type": "category", "starts_at": "2026-05-01T00:00:00.000Z", "expires_at": "2026-05-31T00:00:00.000Z"})",
       State::Over},
      {R"({"type": "category", "starts_at": "yesterday"})", State::Waiting},
      {R"({"message": "Plain news", "starts_at": "2026-05-01T00:00:00.000Z"})", State::NoOffer},
  };
  for (const Case& c : cases) {
    const auto offer = FestMachineOffer::offerWithDictionary(machineFile(c.news));
    ASSERT_TRUE(offer) << c.news;
    EXPECT_EQ(offer->stateAt(now), c.state) << c.news;
  }
}

class FestTutorialTest : public ::testing::Test {
 protected:
  // Counts the calls, so a test can tell one notification per step from two or none.
  struct Observer : FestTutorialObserver {
    int calls = 0;
    void onTutorialStepIncreased() override { ++calls; }
  };

  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics{&defaults, GameAnalytics::BackEnds{&recorded}};
  VelkorAnalytics vocabulary{analytics, defaults};
};

TEST_F(FestTutorialTest, AFreshInstallIsFinishedAndANewPlayerWalksTheStepsToTheEnd) {
  FestTutorialManager fresh(&vocabulary, &defaults);
  // 101 is the step of a finished tutorial. With nothing stored the manager starts there, so a
  // walk through the steps has to begin with reset().
  EXPECT_EQ(fresh.currentStep(), 101u);
  EXPECT_FALSE(fresh.isOnTutorial());

  fresh.reset();
  EXPECT_TRUE(fresh.isOnTutorial());
  // Step 0 belongs to the tutorial but shows no popups yet.
  EXPECT_FALSE(fresh.shouldShowTutorialPopups());
  EXPECT_TRUE(recorded.events().empty()) << "a reset reports nothing";

  Observer observer;
  FestTutorialManager tutorial(&vocabulary, &defaults);
  tutorial.addObserver(&observer);
  // Adding the same observer again has no effect: five steps below give 5 calls, not 10.
  tutorial.addObserver(&observer);
  EXPECT_EQ(tutorial.currentStep(), 0u) << "read back from the defaults";
  std::vector<bool> popups;
  for (int i = 0; i < 5; ++i) {
    tutorial.increaseStep();
    popups.push_back(tutorial.shouldShowTutorialPopups());
  }
  EXPECT_EQ(tutorial.currentStep(), 5u);
  // The answers follow steps 1 to 5, so popups belong to steps 1 and 2 only.
  EXPECT_EQ(popups, (std::vector<bool>{true, true, false, false, false}));
  EXPECT_EQ(observer.calls, 5);
  EXPECT_FALSE(recorded.events().empty()) << "each step is reported";

  // The step after 5 is not 6: it jumps to 101.
  tutorial.increaseStep();
  EXPECT_EQ(tutorial.currentStep(), 101u);
  EXPECT_EQ(observer.calls, 5) << "the end tells no observer";
  tutorial.increaseStep();
  EXPECT_EQ(tutorial.currentStep(), 101u) << "a finished tutorial stays finished";
  // A manager without analytics reads the same saved step, so the end has been stored.
  EXPECT_EQ(FestTutorialManager(nullptr, &defaults).currentStep(), 101u);

  tutorial.reset();
  // Goes from step 0 to the finished state at once and saves it, without telling the observer.
  tutorial.bypassTutorial();
  EXPECT_EQ(observer.calls, 5);
  EXPECT_EQ(FestTutorialManager(nullptr, &defaults).currentStep(), 101u);
}

TEST_F(FestTutorialTest, AStoredValueNoStepCouldBeReadsAsFinished) {
  // Text is rejected even though "3" looks like a valid step, and so is a negative number. Both
  // read as finished, so a damaged value does not send a player back into the tutorial.
  for (const platform::PlistValue& stored : {platform::PlistValue("3"), platform::PlistValue(-4)}) {
    defaults.set(FestTutorialManager::kDefaultsKey, stored);
    EXPECT_EQ(FestTutorialManager(nullptr, &defaults).currentStep(), 101u);
  }
}

}  // namespace
}  // namespace velkor
