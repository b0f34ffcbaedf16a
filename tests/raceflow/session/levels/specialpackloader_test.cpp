/*
 * Checks how special pack tracks are found, decoded and given their star times. The loader picks
 * track bytes by world and level, or a fallback track when there are none, then decodes them and
 * sets the id and times. The one-star time is 60 in every load tested here, while the two-star and
 * three-star times come from a table where it has a value and otherwise from the track's own
 * header. The tests decode the same bytes through LevelImporter to learn the header's values and
 * compare them with the loaded level.
 */
#include "raceflow/session/SpecialPackLoader.hpp"

#include <gtest/gtest.h>

#include "race/levels/SpecialPackTracks.hpp"
#include "common/NSStringConversion.hpp"
#include "userlevels/LevelImporter.hpp"

namespace velkor {
namespace {

// The times stored in the track's own header, before the loader replaces them.
LevelData headerOf(int world, int level) {
  const auto read = LevelImporter::levelFromData(SpecialPackLoader::getDataForTrackByWorld(world, level));
  EXPECT_TRUE(read);
  return *read.value();
}

TEST(SpecialPackLoader, EveryPackLevelLoadsARaceableTrack) {
  const int packWorlds[] = {11, 12, 15, 16, 17, 18, 19, 20, 21, 22};
  for (int world : packWorlds) {
    for (int level = 1; level <= 8; ++level) {
      SCOPED_TRACE(testing::Message() << "world " << world << " level " << level);
      const std::vector<std::uint8_t> bytes = SpecialPackLoader::getDataForTrackByWorld(world, level);
      ASSERT_GE(bytes.size(), 56u);
      // The data is 40 bytes followed by whole blocks of 16, so 56 is the smallest size with one
      // block. A cut track fails here before it is decoded.
      EXPECT_EQ((bytes.size() - 40) % 16, 0u);
      EXPECT_EQ(bytes[7], 4);  // the version the carried tracks have
      const auto level_data = SpecialPackLoader::loadTrackForWorld(world, level);
      ASSERT_NE(level_data, nullptr);
      ASSERT_LE(level_data->numberOfBoards(), kMaxPlanks);
      // The finish flag stands at the left end of the last board, which is 10 long. The index
      // needs at least one board.
      const Tabua& last = level_data->boards()[level_data->numberOfBoards() - 1];
      EXPECT_EQ(level_data->finishFlagPosition().x, last.x1);
      EXPECT_EQ(level_data->finishFlagPosition().y, last.y1);
      EXPECT_NEAR(last.x2 - last.x1, 10.0f, 1e-4f);  // far from the origin x + 10 rounds
      EXPECT_EQ(level_data->oneStarTime(), 60.0f);
      EXPECT_LE(level_data->threeStarTime(), level_data->twoStarTime());
      EXPECT_LE(level_data->twoStarTime(), level_data->oneStarTime());
      EXPECT_EQ(level_data->levelId(), SpecialPackLoader::createTrackIdByWorld(world, level));
    }
  }
  EXPECT_EQ(headerOf(15, 1).numberOfBoards(), 229);  // the fallback
}

// The two times are replaced separately. 11/1 has only a three-star value, so its two-star time
// stays the header's; 15/8 has neither and 19/7 has both.
TEST(SpecialPackLoader, ATableCellReplacesOnlyTheTimeItGives) {
  const LevelData header = headerOf(11, 1);
  const auto w11 = SpecialPackLoader::loadTrackForWorld(11, 1);
  EXPECT_EQ(w11->oneStarTime(), 60.0f);
  EXPECT_EQ(w11->threeStarTime(), 17.5f);
  EXPECT_EQ(w11->twoStarTime(), header.twoStarTime());

  const LevelData header158 = headerOf(15, 8);
  const auto w15 = SpecialPackLoader::loadTrackForWorld(15, 8);
  EXPECT_EQ(w15->oneStarTime(), 60.0f);
  EXPECT_EQ(w15->twoStarTime(), header158.twoStarTime());
  EXPECT_EQ(w15->threeStarTime(), header158.threeStarTime());

  const auto w19 = SpecialPackLoader::loadTrackForWorld(19, 7);
  EXPECT_EQ(w19->twoStarTime(), 34.06f);
  EXPECT_EQ(w19->threeStarTime(), 26.98f);
}

TEST(SpecialPackLoader, WorldsAndLevelsWithoutATrackGetTheFallback) {
  const std::vector<std::uint8_t> fallback =
      NSStringConversion::decodeFromHexadecimal(specialPackFallbackTrackText());
  // 15/1 is a pack level that uses the fallback track; the others lie outside the pack worlds or
  // outside levels 1 to 8. 15/2 below shows that the rest of world 15 is not affected.
  for (auto [world, level] : {std::pair{15, 1}, {13, 1}, {16, 0}, {16, 9}, {1, 1}, {23, 2}, {-4, 3}}) {
    EXPECT_EQ(SpecialPackLoader::getDataForTrackByWorld(world, level), fallback) << world << "/" << level;
  }
  EXPECT_NE(SpecialPackLoader::getDataForTrackByWorld(15, 2), fallback);

  const LevelData header = headerOf(13, 1);
  const auto w15 = SpecialPackLoader::loadTrackForWorld(15, 1);
  const auto w13 = SpecialPackLoader::loadTrackForWorld(13, 1);
  EXPECT_EQ(w15->levelId(), "w15_l01");
  EXPECT_EQ(w13->levelId(), "w13_l01");
  // The track and the times are looked up separately: 15/1 races the fallback track but still gets
  // 17.0 from the table, while 13/1 on the same track keeps the header's time.
  EXPECT_EQ(w15->threeStarTime(), 17.0f);
  EXPECT_EQ(w13->threeStarTime(), header.threeStarTime());
  EXPECT_EQ(w13->twoStarTime(), header.twoStarTime());
  EXPECT_EQ(w13->oneStarTime(), 60.0f);

  // The levels just outside 1 to 8 must not pick up a time from a neighbouring table entry.
  for (int level : {0, 9}) {
    const auto outside = SpecialPackLoader::loadTrackForWorld(16, level);
    EXPECT_EQ(outside->oneStarTime(), 60.0f);
    EXPECT_EQ(outside->twoStarTime(), header.twoStarTime());
    EXPECT_EQ(outside->threeStarTime(), header.threeStarTime());
  }
}

// Two digits are a minimum: 5 is padded to 05, and 100 is written in full.
TEST(SpecialPackLoader, TrackIdsHaveTwoDigits) {
  EXPECT_EQ(SpecialPackLoader::createTrackIdByWorld(20, 5), "w20_l05");
  EXPECT_EQ(SpecialPackLoader::createTrackIdByWorld(11, 3), "w11_l03");
  EXPECT_EQ(SpecialPackLoader::createTrackIdByWorld(100, 12), "w100_l12");
}

// The loaded level can be changed by its owner, so a shared object would carry the 1.0 and the new
// id into the next race of that track.
TEST(SpecialPackLoader, EachLoadIsAFreshCopy) {
  const auto first = SpecialPackLoader::loadTrackForWorld(12, 4);
  first->setThreeStarTime(1.0f);
  first->setLevelId("changed");
  const auto second = SpecialPackLoader::loadTrackForWorld(12, 4);
  EXPECT_EQ(second->threeStarTime(), 15.5f);
  EXPECT_EQ(second->levelId(), "w12_l04");
}

}  // namespace
}  // namespace velkor
