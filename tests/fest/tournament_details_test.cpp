// A tournament's details as the server sends them: members first, names carried to standings and
// ranks, values of the wrong kind read as defaults, local attempt counts, and the end on the
// network-corrected clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/NetworkClock.hpp"
#include "fest/FestDates.hpp"
#include "fest/TournamentDetails.hpp"
#include "platform/foundation/Clock.hpp"

namespace velkor {
namespace {

// A fixed time in seconds. The tests depend on distances from it, not on the value itself.
constexpr double kNow = 800000000.0;

// Reports that no offset could be measured, so the correction in the network clock is the one a
// test sets by hand.
class NoNetwork final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

platform::Json json(const std::string& text) { return platform::Json::parse(text).value(); }

class TournamentDetailsTest : public ::testing::Test {
 protected:
  // Expires 60 seconds after kNow. Broken entries are mixed in on purpose: a number among the
  // tracks, a member without an id, a text among the standings, and numbers sent as texts.
  std::shared_ptr<TournamentDetails> details() {
    return TournamentDetails::tournamentDetailsWithDictionary(json(R"({
      "id": "t1", "expires_at": ")" + FestDates::isoMessageWithDate(kNow + 60) + R"(",
      "course_info": {"tracks": [{"id": "k1", "type": "qualifying", "world": 2, "level": 5}, 7],
                      "rewards": [{"type": "bike", "bike_id": "3_A_S"}, {"type": "part", "bike_id": "3_A_S", "part_id": "suit"}]},
      "members": [{"player_id": "me", "player_name": "Mina", "bike_descriptor": {"bike_id": "3_A_S", "item_id": "b1"},
                   "qualifying_progress": [{"track_id": "k1", "max_qualifying_attempts": 3, "published_qualifying_attempts": 1}]},
                  {"player_name": "nobody"}],
      "standings": [{"player_id": "other", "position": 1, "points": "9", "fame_points": "42", "reward_eligible": 1},
                    {"player_id": "me", "position": 2, "time_sum": 81.5, "reward_probability": 0.5}, "junk"],
      "track_rankings": {"k1": [{"player_id": "me", "track_position": "3", "track_points": 10, "best_elapsed_time": 40.25, "started": 1}]}
    })"), &network);
  }
  // Must stay declared before network, which is constructed from it; members are initialised in
  // declaration order.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock network{clock, std::make_unique<NoNetwork>()};
};

TEST_F(TournamentDetailsTest, ReadsTheServersTournament) {
  const auto d = details();
  EXPECT_EQ(d->uid(), "t1");
  ASSERT_EQ(d->tracks().size(), 1u);  // a track that is not an object is left out
  EXPECT_EQ(d->tracks()[0]->world(), 2u);
  EXPECT_EQ(festTrack_level(d->tracks()[0].get()), 5u);
  // The free function accepts a null track and answers 0.
  EXPECT_EQ(festTrack_level(nullptr), 0u);
  EXPECT_EQ(d->rewards().size(), 2u);
  EXPECT_EQ(d->members().size(), 1u);  // no player id, no member
  EXPECT_EQ(*d->bikeForPlayerId("me")->uid(), "b1");

  ASSERT_EQ(d->standings().size(), 2u);
  const auto& other = d->standings()[0];
  EXPECT_FALSE(other.playerName);  // not a member
  EXPECT_EQ(other.points, 0);      // a text where a number belongs
  EXPECT_EQ(other.xp, 42);         // fame points read whatever their kind
  EXPECT_TRUE(other.rewardEligible);
  // The standing itself carries no name; "Mina" is looked up among the members by player id.
  EXPECT_EQ(d->standingForPlayer("me")->playerName, "Mina");
  EXPECT_EQ(d->positionForPlayer("me"), 2);
  // Standings count from 1, so 0 can stand for a player who has none.
  EXPECT_EQ(d->positionForPlayer("ghost"), 0);
  EXPECT_FLOAT_EQ(d->standingForPlayer("me")->rewardProbability, 0.5f);

  const auto& rank = d->trackRankings().at("k1").at(0);
  // The position was sent as the text "3", so it reads as the default 0, while the numeric points
  // beside it are kept.
  EXPECT_EQ(rank.trackPosition, 0u);
  EXPECT_EQ(rank.trackPoints, 10u);
  EXPECT_EQ(rank.playerName, "Mina");
  EXPECT_TRUE(rank.hasEverRaced);
  // The best time is 40.25. A difference of 0.0009 still matches and 0.0011 does not, so the
  // tolerance lies at about a thousandth of a second.
  EXPECT_TRUE(rank.matchesGhostWithTime(40.2509));
  EXPECT_FALSE(rank.matchesGhostWithTime(40.2511));
}

TEST_F(TournamentDetailsTest, AttemptsCountLocallyAndTheEndFollowsTheNetworkClock) {
  auto d = details();
  d->incrementPublishedAttemptsForPlayerId("me", "k1");
  d->incrementMaxAttemptsForPlayerId("me", "k1");
  // A track without progress is ignored and gets no entry, as the null result below shows.
  d->incrementMaxAttemptsForPlayerId("me", "nope");
  // The server sent 1 published of 3 allowed; one local step on each gives 2 of 4.
  EXPECT_EQ(d->progressInfoForPlayerId("me", "k1")->publishedQualifyingAttempts, 2u);
  EXPECT_EQ(d->progressInfoForPlayerId("me", "k1")->maxQualifyingAttempts, 4u);
  EXPECT_EQ(d->progressInfoForPlayerId("me", "nope"), nullptr);

  EXPECT_FALSE(d->finished());
  // 61000 ms puts the corrected time at kNow + 61, one second past the expiry at kNow + 60.
  network.setClockOffsetInMs(61000);  // the device clock has not moved
  EXPECT_TRUE(d->finished());

  d->setDirty();
  // An update replaces the whole content and does not merge: members absent from the dictionary
  // are gone. Without an expiry date the tournament is not finished, although the clock is still
  // 61 seconds ahead. The dirty mark survives.
  d->updateWithDictionary(json(R"({"id": "t1"})"));
  EXPECT_TRUE(d->dirty());
  EXPECT_TRUE(d->members().empty());
  EXPECT_FALSE(d->finished());
}

}  // namespace
}  // namespace velkor
