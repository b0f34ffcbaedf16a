// The rankings' small values: level descriptors and their range keys, ranking entries and their
// stored form, and cheat reports with their one event per replay.
#include <gtest/gtest.h>

#include "common/Utils.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "progress/BikeGrouping.hpp"
#include "rankings/CustomSinglePlayerLevelInfo.hpp"
#include "rankings/RegularSinglePlayerLevelInfo.hpp"
#include "rankings/SPRankingReport.hpp"
#include "rankings/SinglePlayerRankingEntry.hpp"
#include "support/TempDir.hpp"

using namespace velkor;

namespace {

// Tries the bike types 0 to 73 in rising order and returns the lowest one that the grouping puts
// in the asked group, so tests name a group instead of a bike number. If none matches, the test is
// marked as failed but goes on with bike 0: gtest's fatal assertions can't be used in a function
// that returns a value.
int bikeOfGroup(int group) {
  const BikeGrouping grouping;
  for (int bike = 0; bike <= 73; ++bike) {
    if (BikeGrouping_groupTypeForBikeType(grouping, bike) == group) return bike;
  }
  ADD_FAILURE() << "no bike in group " << group;
  return 0;
}

}  // namespace

TEST(RankingLevels, RangeKeysOfBuiltInAndUserLevels) {
  const BikeGrouping grouping;
  const int acrobatic = bikeOfGroup(4);
  const auto regular = RegularSinglePlayerLevelInfo::infoWithWorld(12, 8, acrobatic);
  EXPECT_EQ(regular->rangeKey(), "12_8");
  // The group becomes a third part padded to three digits, so group 4 turns "12_8" into
  // "12_8_004".
  EXPECT_EQ(regular->rangeKeyWithGroup(BikeGrouping_groupTypeForBikeType(grouping, regular->bikeType())), "12_8_004");
  EXPECT_EQ(regular->levelName(), Utils::getWorldName(12) + " level 8");

  // A user level is keyed by its code alone, with no world or level number, while its group suffix
  // follows the same padding: 0 gives "_000" and 29 gives "_029".
  const auto custom = CustomSinglePlayerLevelInfo::infoWithCode("ABCDEF", bikeOfGroup(0));
  EXPECT_EQ(custom->rangeKey(), "ABCDEF");
  EXPECT_EQ(custom->rangeKeyWithGroup(0), "ABCDEF_000");
  EXPECT_EQ(custom->rangeKeyWithGroup(29), "ABCDEF_029");
  EXPECT_EQ(custom->levelName(), "a custom level");

  const auto base = SinglePlayerLevelInfo::infoWithBikeType(3);
  EXPECT_EQ(base->bikeType(), 3);
  // Both calls are wrapped as functions without a result so that one loop can check them. Coming
  // back from ask() is itself the failure, and an exception outside std::logic_error would escape
  // the handler and fail the test too.
  for (const auto& ask : {std::function<void()>([&] { base->levelDesc(); }), std::function<void()>([&] { base->levelName(); })}) {
    try {
      ask();
      ADD_FAILURE() << "the base answered";
    } catch (const std::logic_error& e) {
      EXPECT_STREQ(e.what(), "abstract method called");
    }
  }
}

TEST(RankingEntries, TheStoredFormReadsBackAndWrongKindsReadEmpty) {
  const auto entry = SinglePlayerRankingEntry::entryWithName("Mina Park", "14", 31.25f, "1234");
  EXPECT_EQ(SinglePlayerRankingEntry::entryWithDictionaryRepresentation(entry.dictionaryRepresentation()), entry);
  // 31.25 has an exact binary form, so the float widened to double can be compared without a
  // tolerance.
  EXPECT_EQ(entry.dictionaryRepresentation().at("time").doubleValue(), 31.25);
  EXPECT_EQ(entry.description(), "[Name: Mina Park][Bike: 14][Time: 31.2500]");
  // Each field is read on its own: a number as name and a text as time fall back to "" and 0, the
  // absent bike reads as "", and the valid id is still kept.
  const auto odd = SinglePlayerRankingEntry::entryWithDictionaryRepresentation(
      {{"name", 7}, {"time", "fast"}, {"facebookId", "9"}});
  EXPECT_EQ(odd, SinglePlayerRankingEntry::entryWithName("", "", 0.0f, "9"));
}

TEST(CheatReports, OneEventPerReplayRememberedAcrossRuns) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "defaults.plist");
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics(&defaults, GameAnalytics::BackEnds{&recorded});
  VelkorAnalytics vocabulary(analytics, defaults);
  const int acrobatic = bikeOfGroup(4);

  SPRankingReport report("1234", "3_5", acrobatic, 31.25f, vocabulary, &defaults);
  // The id joins player, range key, padded group and the time with six decimals, so two reports
  // with the same four values are the same replay.
  EXPECT_EQ(report.getReplayId(), "1234_3_5_004_31.250000");
  EXPECT_FALSE(report.alreadyReported());
  report.sendReport();
  report.sendReport();
  // A new report object over the same defaults stands for the next run. It shares no memory with
  // the first, so what it knows about earlier sending comes from the stored record.
  SPRankingReport nextRun("1234", "3_5", acrobatic, 31.25f, vocabulary, &defaults);
  EXPECT_TRUE(nextRun.alreadyReported());
  nextRun.sendReport();
  std::vector<std::string> ids;
  // The recorder may hold other events as well, so only those with the report's text are
  // collected. Three calls to sendReport must leave one id.
  for (const auto& e : recorded.events()) {
    if (e.text == "SPRankingReport") ids.push_back(e.parameters.at("ReplayId").stringValue());
  }
  EXPECT_EQ(ids, std::vector<std::string>{"1234_3_5_004_31.250000"});

  // The time is part of the id, so 30.5 gives "1234_3_5_004_30.500000", which the record doesn't
  // hold yet.
  SPRankingReport faster("1234", "3_5", acrobatic, 30.5f, vocabulary, &defaults);
  EXPECT_FALSE(faster.alreadyReported()) << "a better time is a new replay";
  faster.sendReport();
  const auto record = defaults.dictionary(SPRankingReport::kRecordKey);
  // The record is keyed by replay id with the player's id as the value. The second replay is added
  // beside the first instead of replacing it.
  EXPECT_EQ(record.size(), 2u);
  EXPECT_EQ(record.at("1234_3_5_004_30.500000").stringValue(), "1234");
}
