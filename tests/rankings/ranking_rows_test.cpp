// The best-times rows a single-player ranking writes and reads back: the row of a result, a row
// as a recorded race (damaged or oversized frames read as none), the better of two rows and the
// row as a ranking line.
#include <gtest/gtest.h>

#include "multiplayer/data/DataHelper.hpp"
#include "progress/DadosCorrida.hpp"
#include "rankings/SinglePlayerRanking.hpp"

using namespace velkor;

namespace {

// Frames lie 0.5 apart, and their second coordinate runs from 2 to 8 and starts again every seven
// frames. These values are exact in a float, so packing and unpacking need not round them.
DadosCorrida raceOf(int frames, float time, int bike) {
  std::vector<MotoFantasma> ghost;
  for (int i = 0; i < frames; ++i) ghost.push_back({{i * 0.5f, 2.0f + static_cast<float>(i % 7)}, 0.25f});
  return DadosCorrida(ghost, time, bike);
}

// The time and the frames are optional so that a test can build incomplete rows; the key always
// has both parts, with the player replaceable.
RDStagingDataStructure row(std::optional<float> time, std::map<std::string, std::string> metadata,
                           std::optional<std::string> frames = std::nullopt, const std::string& player = "p") {
  return RDStagingDataStructure::entryWithKeys({{"player_id", player}, {"best_time_id", "1_1"}}, time, std::move(frames),
                                               std::move(metadata));
}

}  // namespace

TEST(RankingRows, AResultsRowCarriesItsFramesOnlyWhenAsked) {
  const DadosCorrida race = raceOf(300, 31.25f, 14);
  // With no race the time and bike come from the arguments alone and the row has no data. The bike
  // is kept as text in the metadata, next to a "hacker" mark of "0".
  const auto allBikes = SinglePlayerRanking::entryWithRace(nullptr, 31.25f, 14, "1234", "3_5");
  EXPECT_EQ(allBikes, RDStagingDataStructure::entryWithKeys({{"player_id", "1234"}, {"best_time_id", "3_5"}}, 31.25f,
                                                            std::nullopt, {{"bike", "14"}, {"hacker", "0"}}));
  const auto sameBike = SinglePlayerRanking::entryWithRace(&race, 31.25f, 14, "1234", "3_5_002");
  ASSERT_TRUE(sameBike.data.has_value());
  // Reads the row back through the same class: all 300 frames, the time and the bike must survive
  // the packing into text.
  const auto back = SinglePlayerRanking::dadosCorridaFromEntry(sameBike);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->nbFrames(), 300);
  EXPECT_EQ(back->tempo(), 31.25f);
  EXPECT_EQ(back->bikeType(), 14);
  // The category has three digits even for bike 0, which gives "000" and not "0" or an empty
  // string.
  EXPECT_EQ(SinglePlayerRanking::categoryStringFromBike(0), "000");
}

TEST(RankingRows, RowsOfTheWrongKindsReadAsMissingValues) {
  EXPECT_EQ(SinglePlayerRanking::dadosCorridaFromEntry(std::nullopt), nullptr);
  // 2 << 20 bytes is 2 MiB, twice the limit. One repeated byte packs into a short text, so a check
  // of the packed length alone would let it through; the limit has to hold while unpacking.
  const platform::Bytes huge(2u << 20, '1');
  const std::string oversized = DataHelper::getStringFromGZipData(*DataHelper::gzipData(huge));
  struct Case {
    const char* what;
    RDStagingDataStructure row;
    int frames;
    float time;
    int bike;
  };
  const std::vector<Case> cases = {
      {"no time, no bike, no frames", row(std::nullopt, {}), 0, 120.0f, 0},
      {"frames that are no gzip", row(30.0f, {{"bike", "5"}}, "not a ghost"), 0, 30.0f, 5},
      {"frames beyond a text of bytes", row(30.0f, {{"bike", "5"}}, "\xe2\x82\xac"), 0, 30.0f, 5},
      {"frames that unpack beyond 1 MiB", row(30.0f, {{"bike", "x"}}, oversized), 0, 30.0f, 0},
  };
  // A damaged part costs only itself. Unreadable frames give a race with 0 frames that keeps its
  // time of 30.0, a missing time becomes 120.0, and a missing or non-numeric bike such as "x"
  // becomes 0. Only a missing row gives a null race.
  for (const auto& c : cases) {
    const auto race = SinglePlayerRanking::dadosCorridaFromEntry(c.row);
    ASSERT_NE(race, nullptr) << c.what;
    EXPECT_EQ(race->nbFrames(), c.frames) << c.what;
    EXPECT_EQ(race->tempo(), c.time) << c.what;
    EXPECT_EQ(race->bikeType(), c.bike) << c.what;
  }
}

TEST(RankingRows, TheBetterRowAndTheRankingLine) {
  const auto guest = row(31.5f, {{"bike", "4"}}, std::nullopt, "guest");
  const auto facebook = row(30.2f, {{"bike", "4"}}, std::nullopt, "fb");
  // The lower time, 30.2 against 31.5, wins in either argument order.
  EXPECT_EQ(SinglePlayerRanking::bestBetween(facebook, guest), facebook);
  EXPECT_EQ(SinglePlayerRanking::bestBetween(guest, facebook), facebook);
  // On a tie the argument order decides, so callers choose which row survives by passing it
  // second.
  const auto equal = row(30.2f, {{"bike", "4"}}, std::nullopt, "guest");
  EXPECT_EQ(SinglePlayerRanking::bestBetween(facebook, equal), equal) << "equal times give the second";
  EXPECT_EQ(SinglePlayerRanking::bestBetween(std::nullopt, guest), guest);
  EXPECT_EQ(SinglePlayerRanking::bestBetween(guest, std::nullopt), guest);

  EXPECT_TRUE(SinglePlayerRanking::validEntry(guest));
  // A row counts only with a non-empty bike and a non-empty player id; an empty text is treated
  // like a missing one.
  EXPECT_FALSE(SinglePlayerRanking::validEntry(row(30.0f, {})));
  EXPECT_FALSE(SinglePlayerRanking::validEntry(row(30.0f, {{"bike", ""}})));
  EXPECT_FALSE(SinglePlayerRanking::validEntry(row(30.0f, {{"bike", "4"}}, std::nullopt, "")));

  const std::vector<User> users = {User("fb", "Mina Park"), User("other", "Olaf")};
  // The name is found by matching the row's player id with the users' ids and is shortened to
  // "Mina P.". An id that is not among them still gives a line, with an empty name, and a missing
  // time reads as 120.0.
  EXPECT_EQ(SinglePlayerRanking::rankingEntryFromDataStructure(facebook, users),
            SinglePlayerRankingEntry::entryWithName("Mina P.", "4", 30.2f, "fb"));
  EXPECT_EQ(SinglePlayerRanking::rankingEntryFromDataStructure(row(std::nullopt, {{"bike", "4"}}, std::nullopt, "stranger"), users),
            SinglePlayerRankingEntry::entryWithName("", "4", 120.0f, "stranger"));
}
