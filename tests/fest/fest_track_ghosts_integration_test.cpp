// Tournament track ghosts against the local cloud table server: which positions are read, the
// round trip of a ghost through the table, the caps on what other players wrote, the 300 s cache
// and a read that gets no answer.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/NetworkClock.hpp"
#include "fest/FestTrack.hpp"
#include "fest/GhostsDynamoCache.hpp"
#include "fest/GhostsDynamoClient.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "progress/DadosCorrida.hpp"
#include "support/CloudTablesTestbed.hpp"

namespace velkor {
namespace {

// Never gives an offset, so the network clock depends on no server and the tests move time by
// hand.
class NoNetwork final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

// Fills only the three fields the ghost code is tested on here: whose rank it is, its position and
// its best time.
TrackRank rank(const std::string& player, std::uint32_t position, double time) {
  TrackRank r;
  r.playerId = player;
  r.trackPosition = position;
  r.bestElapsedTime = time;
  return r;
}

// Builds a ghost whose frames differ only in their first coordinate, 1, 2, 3 and so on. Every
// value is exact in binary, so a trip through text and back can be compared for equality.
DadosCorrida race(float time, int frames = 30, int bike = 40) {
  std::vector<MotoFantasma> f;
  for (int i = 0; i < frames; ++i) f.push_back({{1.0f + static_cast<float>(i), 2.5f}, 0.25f});
  return DadosCorrida(f, time, bike);
}

TEST(FestTrackGhosts, FiveBestPositionsAndFiveDrawnFromTheRest) {
  // A fixed seed makes the draws the same on each run of the test.
  platform::RandomSource seeded(11);
  const FestTrack::Random random = [&](unsigned bound) { return seeded.uniform(bound); };
  // Up to ten positions there is nothing to choose between, so 3 and 6 give every position in
  // order.
  EXPECT_EQ(FestTrack::pickGhostPositionsWithMaxCount(3, random), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(FestTrack::pickGhostPositionsWithMaxCount(6, random), (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
  // Draws repeatedly, as a single draw could miss a repeated or out-of-range position by luck.
  for (int run = 0; run < 20; ++run) {
    const auto taken = FestTrack::pickGhostPositionsWithMaxCount(40, random);
    ASSERT_EQ(taken.size(), 10u);
    EXPECT_EQ(std::vector<std::uint32_t>(taken.begin(), taken.begin() + 5), (std::vector<std::uint32_t>{1, 2, 3, 4, 5}));
    // A set drops duplicates, so a size of 5 proves that the draws differ. Being sorted, it also
    // gives the lowest and highest draw for the range check of 6 to 40.
    const std::set<std::uint32_t> drawn(taken.begin() + 5, taken.end());
    EXPECT_EQ(drawn.size(), 5u) << "no position twice";
    EXPECT_GE(*drawn.begin(), 6u);
    EXPECT_LE(*drawn.rbegin(), 40u);
  }
  // The ranks taken are keyed by player; one without a player id is skipped.
  std::vector<TrackRank> ranking{rank("a", 1, 10), rank("b", 2, 11), rank("", 3, 12)};
  // An empty string would still count as an id that is present; the reset makes it truly absent.
  ranking[2].playerId.reset();
  const auto ranks = FestTrack::ranksByPlayerIdForGhostsWithTrackRanking(ranking, random);
  EXPECT_EQ(ranks.size(), 2u);
  EXPECT_TRUE(ranks.contains("a") && ranks.contains("b"));
}

// Starts from one item that does make a ghost, then spoils a single attribute at a time, so each
// empty result has one cause.
TEST(FestTrackGhosts, ItemsThatCannotBeAGhostGiveEmptyDictionaries) {
  using platform::AttributeValue;
  const std::string packed = DataHelper::getStringFromGZipData(*DataHelper::gzipData(platform::viewOf("[100,250,25]")));
  // 2 MiB of spaces pack into a short string, so only a limit on the inflated size can refuse it.
  const std::string huge = DataHelper::getStringFromGZipData(*DataHelper::gzipData(platform::Bytes(2u << 20, ' ')));
  const platform::Item whole{{"player_id", AttributeValue::string("p")},
                             {"frames", AttributeValue::string(packed)},
                             {"time", AttributeValue::number("41.5")},
                             {"bike", AttributeValue::number("40")}};
  const auto ghost = GhostsDynamoClient::ghostDictionaryWithItem(whole);
  // The frames come back unpacked, while the time keeps the text it had in the table.
  EXPECT_EQ(platform::textOf(ghost["ghost_frames"].dataValue()), "[100,250,25]");
  EXPECT_EQ(ghost["race_time"].stringValue(), "41.5");
  EXPECT_EQ(ghost["player_id"].stringValue(), "p");
  struct Case {
    const char* why;
    std::string attribute;
    // No value means that the attribute is removed from the item instead of replaced.
    std::optional<AttributeValue> value;
  };
  const std::vector<Case> cases{
      {"no bike", "bike", std::nullopt},
      {"no player", "player_id", std::nullopt},
      {"a time of another kind", "time", AttributeValue::string("41.5")},
      {"frames that are not gzip", "frames", AttributeValue::string("plain text")},
      {"frames inflating past 1 MiB", "frames", AttributeValue::string(huge)},
  };
  for (const auto& c : cases) {
    platform::Item item = whole;
    if (c.value) {
      item[c.attribute] = *c.value;
    } else {
      item.erase(c.attribute);
    }
    const auto d = GhostsDynamoClient::ghostDictionaryWithItem(item);
    // Checks the type as well as the emptiness, as the result must be a dictionary with nothing in
    // it and not a value of another kind.
    EXPECT_TRUE(d.is(platform::PlistValue::Type::Dictionary) && d.dictionaryValue().empty()) << c.why;
  }
}

TEST(FestTrackGhosts, ACachedGhostIsUsedOnlyWithinAMillisecondOfTheRanksTime) {
  auto clock = std::make_shared<platform::ManualClock>(1000.0);
  NetworkClock network{clock, std::make_unique<NoNetwork>()};
  // The shared clock is a plain pointer to a local here, so it is set back to null before the test
  // ends.
  NetworkClock::setShared(&network);
  auto& cache = GhostsDynamoCache::sharedInstance();
  // The cache is one object for the whole process and may hold ghosts left by earlier tests.
  cache.ghostCache().clear();
  // 30.25 is exact in float, and 30.25 ± 0.001 lie a millisecond or more away in double.
  cache.cacheGhost(std::make_shared<DadosCorrida>(race(30.25f)), "p");
  // The rank's time moves to either side of the cached 30.25. At 0.0009 s the ghost is still used,
  // and at 0.001 s the player has to be read again.
  for (const auto& [offset, fetched] : std::vector<std::pair<double, bool>>{{0.0009, false}, {-0.0009, false},
                                                                          {0.001, true}, {-0.001, true}}) {
    const std::map<std::string, TrackRank> ranks{{"p", rank("p", 1, 30.25 + offset)}};
    EXPECT_EQ(cache.playersWithoutGhostForRanks(ranks).empty(), !fetched) << offset;
    // A player without a usable ghost keeps an entry in the map with a null ghost, so at() finds
    // the key in both cases.
    EXPECT_EQ(cache.ghostsForTrackRanks(ranks).at("p") != nullptr, !fetched) << offset;
  }
  // One second past the lifetime, the same rank that matched exactly is listed for reading again.
  clock->advance(CachedGhost::kLifetime + 1);
  EXPECT_EQ(cache.playersWithoutGhostForRanks({{"p", rank("p", 1, 30.25)}}), std::vector<std::string>{"p"});
  EXPECT_TRUE(cache.ghostCache().empty()) << "an expired ghost leaves the cache";
  NetworkClock::setShared(nullptr);
}

// Connects a track to the local table server, with completions delivered on the test's run loop.
// The shared clock and cache are set up before each test and cleared after it, because both
// outlive the fixture.
class GhostTableTest : public ::testing::Test {
 protected:
  GhostTableTest() {
    NetworkClock::setShared(&network);
    GhostsDynamoCache::sharedInstance().ghostCache().clear();
    services.clients = cloud.manager.get();
    services.settings = &cloud.settings;
    services.mainQueue = &loop.queue();
  }
  ~GhostTableTest() override {
    GhostsDynamoCache::sharedInstance().ghostCache().clear();
    NetworkClock::setShared(nullptr);
  }
  // Posts a ghost and waits for the answer. It can't be used for a ghost without frames, whose
  // completion is never called.
  bool post(FestTrack& track, const std::string& player, const DadosCorrida& ghost) {
    std::optional<bool> sent;
    track.postGhostWithTournamentId("t1", player, ghost, [&](bool ok) { sent = ok; }, services);
    EXPECT_TRUE(loop.runUntil([&] { return sent.has_value(); }, 30));
    return sent.value_or(false);
  }
  // Returns an optional so that a failed download, false, differs from one that never answered,
  // which stays empty.
  std::optional<bool> download(FestTrack& track, const std::vector<TrackRank>& ranking) {
    std::optional<bool> done;
    track.downloadGhostsWithTournamentId("t1", ranking, [&](bool ok) { done = ok; }, services);
    EXPECT_TRUE(loop.runUntil([&] { return done.has_value(); }, 30));
    return done;
  }
  // Reads the table directly, past the cache. The hash joins the tournament t1 and the track key
  // k1, and a player without an item gives an empty one.
  platform::Item stored(const std::string& player) {
    const auto item = cloud.manager->ddb()->getItem(
        {test::CloudProvisioning::kLapRecordsTable, GhostsDynamoClient::dynamoDBKeyWithHash("t1_k1", player), true, {}});
    return item.value_or(platform::Item{});
  }

  test::CloudTablesTestbed cloud;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000.0);
  // Built from clock, which therefore has to be declared before it.
  NetworkClock network{clock, std::make_unique<NoNetwork>()};
  platform::RunLoop loop;
  GhostsDynamoClient::Collaborators services;
  std::shared_ptr<FestTrack> track = std::make_shared<FestTrack>(1, 2, "k1", "qualifying");
};

TEST_F(GhostTableTest, AGhostWrittenIsReadBackForItsBestTimeAndCachedFor300Seconds) {
  const DadosCorrida mine = race(41.5f);
  ASSERT_TRUE(post(*track, "p1", mine));
  ASSERT_TRUE(post(*track, "p2", race(30.25f, 10, 44)));
  ASSERT_TRUE(post(*track, "p4", race(50.0f, 10)));
  // p4 wrote more frames than a race holds, straight into the table: only a race's worth is read.
  std::string many = "[";
  // The loop includes its upper bound, so it writes exactly one frame more than the cap, at three
  // numbers a frame.
  for (int i = 0; i <= kMaxGhostFrames; ++i) many += std::string(i ? "," : "") + "1,2,3";
  many += "]";
  platform::DynamoDbClient::UpdateItemRequest tooLong{test::CloudProvisioning::kLapRecordsTable,
                                                      GhostsDynamoClient::dynamoDBKeyWithHash("t1_k1", "p4"), {}, {}, ""};
  // Only the frames are replaced; the time and bike that were posted for p4 stay, so the item
  // still makes a ghost.
  tooLong.attributeUpdates["frames"] =
      attributeWithText(DataHelper::getStringFromGZipData(*DataHelper::gzipData(platform::viewOf(many))));
  cloud.manager->ddb()->updateItem(tooLong);

  const auto item = stored("p1");
  ASSERT_EQ(item.at("frames").type, platform::AttributeValue::Type::S);
  EXPECT_EQ(item.at("time").value, "41.5");
  EXPECT_EQ(item.at("bike").value, "40");
  // Undoes the packing by hand, to check that the table holds the very frames that were posted.
  EXPECT_EQ(DataHelper::gzipInflate(*DataHelper::getGZipDataFromString(item.at("frames").value)), mine.dataFrames());

  // p2 has improved since (the new time's upload failed); p3 has no item.
  const std::vector<TrackRank> ranking{rank("p1", 1, 41.5), rank("p2", 2, 29.0), rank("p3", 3, 33.0), rank("p4", 4, 50.0)};
  ASSERT_EQ(download(*track, ranking), true);
  // Only p1 and p4 remain. p2's stored ghost took 30.25 s and doesn't match the best time of 29.0,
  // and p3 was never written. Neither makes the download fail.
  ASSERT_EQ(track->ghosts()->size(), 2u);
  EXPECT_EQ(track->ghosts()->at("p4")->usableFrames(), kMaxGhostFrames);
  const auto& ghost = *track->ghosts()->at("p1");
  EXPECT_EQ(ghost.tempo(), 41.5f);
  EXPECT_EQ(ghost.bikeType(), 40);
  EXPECT_EQ(ghost.dataFrames(), mine.dataFrames());

  // Within 300 s the cached ghost serves even when the table no longer holds it.
  cloud.manager->ddb()->deleteItem({test::CloudProvisioning::kLapRecordsTable,
                                    GhostsDynamoClient::dynamoDBKeyWithHash("t1_k1", "p1"), {}});
  auto other = std::make_shared<FestTrack>(1, 2, "k1", "qualifying");
  ASSERT_EQ(download(*other, ranking), true);
  EXPECT_TRUE(other->ghosts()->contains("p1"));
  // Past 300 s the player is read again and the expired entry leaves the cache; this download
  // still shows the old ghost, which matches the best time, and the next one has none.
  clock->advance(CachedGhost::kLifetime + 1);
  ASSERT_EQ(download(*other, ranking), true);
  EXPECT_TRUE(other->ghosts()->contains("p1"));
  EXPECT_FALSE(GhostsDynamoCache::sharedInstance().ghostCache().contains("p1"));
  ASSERT_EQ(download(*other, ranking), true);
  EXPECT_FALSE(other->ghosts()->contains("p1"));
  // p4 expired along with p1, but its item is still in the table, so it was read and cached again.
  EXPECT_TRUE(other->ghosts()->contains("p4"));
}

TEST_F(GhostTableTest, ARaceWithoutFramesSendsNothingAndAReadWithoutAnswerFails) {
  // Stays false if the completion is never called, which is what posting a race without frames
  // should show.
  bool told = false;
  track->postGhostWithTournamentId("t1", "p1", DadosCorrida(std::vector<MotoFantasma>{}, 10.0f, 40),
                                   [&](bool) { told = true; }, services);
  // A second post that does answer runs the loop, which gives a late completion of the first one
  // the chance to arrive before told is checked.
  ASSERT_TRUE(post(*track, "p2", race(20.0f)));
  EXPECT_FALSE(told);
  EXPECT_TRUE(stored("p1").empty());

  // Points the client at a table that doesn't exist, so the read fails instead of finding nothing.
  cloud.settings.set("lap_records_table", "no_such_table");
  // Begins with an empty but present map, so the missing value at the end proves that the failed
  // download cleared it.
  track->setGhosts(FestTrack::Ghosts{});
  EXPECT_EQ(download(*track, {rank("p2", 1, 20.0)}), false);
  EXPECT_FALSE(track->ghosts().has_value());
}

}  // namespace
}  // namespace velkor
