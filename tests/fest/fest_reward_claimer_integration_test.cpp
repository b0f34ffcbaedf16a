// Collecting a tournament's prize against the local tournaments server: the claim after the rewards
// download, the outcome applied to the player, and the analytics of a prize that completes a bike.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FestServerTest.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestRewardClaimer.hpp"
#include "fest/TournamentsManager.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"

namespace velkor {
namespace {

using test::TournamentsServer;
using Answer = TournamentsServer::Answer;

// What the claim callbacks reported. Either callback sets done but only success sets ok, and a
// retryPrice still at -1 means that no successful reply filled it in.
struct Claimed {
  bool done = false, ok = false;
  std::shared_ptr<ItemProtocol> prize;
  std::vector<std::shared_ptr<FestPart>> used;
  std::shared_ptr<FestBike> completed;
  platform::Json updates;
  long long retryPrice = -1;
  bool adForExtra = false;
};

// Drives a real client, manager and catalogue against the local server, with a recording analytics
// service behind them. Callbacks arrive through the run loop, so each helper runs it until its
// answer is in.
class FestRewardClaimerTest : public test::FestServerTest {
 protected:
  FestRewardClaimerTest() {
    playerId = createPlayer();
    client = std::make_unique<FestClient>(httpClient(), playerId, executor());
    manager = std::make_unique<TournamentsManager>(playerId, client.get(), nullptr);
    FestResourcesFactory::Collaborators f;
    f.defaults = &defaults;
    f.saveBikeTypes = [this](const std::vector<int>&, const FestResourcesFactory&) { ++saves; };
    catalog = std::make_unique<FestResourcesFactory>(platform::Json(items()), nullptr, &vocabulary, f);
    bool loaded = false;
    catalog->refreshPlayerWithClient(*client, [&] { loaded = true; });
    EXPECT_TRUE(loop.runUntil([&] { return loaded; }, 30));
    // Counting starts once the player has loaded, so a test sees only the saves that its own
    // claims cause.
    saves = 0;
  }
  // The manager was given the client as a plain pointer, so it goes first.
  ~FestRewardClaimerTest() override {
    manager.reset();
    client.reset();
  }
  static nlohmann::json items() {
    return TournamentsServer::loadFixture(TournamentsServer::fixtureFolder(), nullptr)->items;
  }
  FestPlayer& player() { return *catalog->player(); }
  /// Joins the tournament with the player's first bike and ends it on the server.
  void joinAndEnd(const std::string& tournament) {
    // Stays empty until one of the two callbacks runs, which lets the loop tell a refused join
    // from one that is still waiting.
    std::optional<bool> joined;
    client->subscribeToTournamentWithId(tournament, player().bikes.begin()->second->bikeType(),
                                        player().bikes.begin()->first,
                                        [&](const platform::Json&) { joined = true; }, [&](long) { joined = false; });
    ASSERT_TRUE(loop.runUntil([&] { return joined.has_value(); }, 30));
    ASSERT_TRUE(*joined);
    server->endTournament(tournament);
  }
  // Runs one claim to its end and returns what it reported. The callbacks write into a local by
  // reference, so the loop has to run here, before the return.
  Claimed claim(const std::string& tournament, bool ads = false) {
    Claimed out;
    auto claimer = FestRewardClaimer::claimerWithManager(*manager, tournament, *catalog, player(), &vocabulary);
    claimer->claimRewardWithAds(
        ads,
        [&out](const std::shared_ptr<ItemProtocol>& prize, const std::vector<std::shared_ptr<FestPart>>& used,
               const std::shared_ptr<FestBike>& completed, const platform::Json& updates, long long price, bool ad) {
          // Filled by position, so the values must keep the order of the fields in Claimed; the
          // two leading trues are done and ok.
          out = {true, true, prize, used, completed, updates, price, ad};
        },
        [&out] { out.done = true; });
    EXPECT_TRUE(loop.runUntil([&] { return out.done; }, 30));
    return out;
  }
  // Shortens each recorded event to "name:detail", so that a test can compare a whole sequence at
  // once. The detail is the Kind parameter if there is one, otherwise Source, otherwise nothing.
  std::vector<std::string> eventKinds() const {
    std::vector<std::string> out;
    for (const auto& e : recorded.events()) {
      const auto kind = e.parameters.find("Kind");
      const auto source = e.parameters.find("Source");
      out.push_back(e.text + ":" + (kind != e.parameters.end() ? kind->second.stringValue()
                                    : source != e.parameters.end() ? source->second.stringValue() : ""));
    }
    return out;
  }

  platform::RecordingAnalyticsServiceClient recorded;
  // Sends the events to recorded, which must therefore be declared above it.
  GameAnalytics analytics{&defaults, GameAnalytics::BackEnds{&recorded}};
  VelkorAnalytics vocabulary{analytics, defaults};
  std::string playerId;
  std::unique_ptr<FestClient> client;
  std::unique_ptr<TournamentsManager> manager;
  std::unique_ptr<FestResourcesFactory> catalog;
  int saves = 0;
};

TEST_F(FestRewardClaimerTest, APrizeIsClaimedAfterTheRewardsDownloadAndASecondClaimDownloadsAgain) {
  joinAndEnd("t-sprint");
  const std::size_t itemsBefore = player().usedSlots();
  const int rewardsBefore = server->count("rewards");
  const Claimed first = claim("t-sprint");
  ASSERT_TRUE(first.ok);
  EXPECT_EQ(server->count("rewards"), rewardsBefore + 1) << "the manager knew no reward yet";
  ASSERT_TRUE(first.prize);
  // The count is compared with the server's own record, so the test doesn't depend on which prize
  // was drawn.
  EXPECT_EQ(player().gemsCount(), static_cast<std::uint64_t>(server->player(playerId)["gems_count"].get<long long>()));
  // Parts used up by a completed bike free their slots, so they are taken off the earlier count
  // before checking that the prize filled at least one.
  EXPECT_GT(player().usedSlots(), itemsBefore - first.used.size());
  EXPECT_EQ(first.retryPrice, 10);
  EXPECT_TRUE(first.adForExtra);
  EXPECT_TRUE(first.updates.isObject());
  EXPECT_EQ(saves, 1) << "the player's bikes are stored";
  // A successful claim with a prize removes the manager's entry, which is why the second claim has
  // to download again.
  EXPECT_FALSE(manager->hasRewardForTournamentId("t-sprint"));

  const Claimed second = claim("t-sprint");
  EXPECT_FALSE(second.ok);
  EXPECT_EQ(server->count("rewards"), rewardsBefore + 2) << "the removed entry is downloaded again";
  EXPECT_EQ(server->count("claim_reward"), 1) << "no reward left to claim: nothing is sent";
}

TEST_F(FestRewardClaimerTest, APrizePartThatCompletesABikeIsReportedInOrder) {
  joinAndEnd("t-sprint");
  // Puts the part straight into the player's garage without telling the server; the scripted reply
  // below then names it as consumed.
  player().parts["p-used"] = FestPart::initWithPartId(std::string("p-used"), "front", "1_I");
  player().reservedSlotsCount = 12;
  // Replaces the server's own answer to the next claim. Of the four consumed entries only the
  // first counts: the others are a bare string, a number and an object whose id the player doesn't
  // hold.
  server->answerNext("claim_reward", {{Answer::Body, 200, R"({
      "member_rewards": [{"reward_item": {"type": "part", "bike_id": "1_I", "part_id": "back", "item_id": "p-prize"},
                          "merged_bike": {"type": "bike", "bike_id": "1_I", "item_id": "b-new", "xp": 0},
                          "consumed_items": [{"item_id": "p-used"}, "p-used", 7, {"item_id": "not-held"}]}],
      "updated_gems_count": 77, "updated_reward_retry_price": 15, "updated_ad_for_extra_reward": false,
      "player_updates": {"level": 2}})"}});
  // Empties the recorder of events from the setup and the join, so that the list below holds only
  // those of the claim.
  recorded.take();
  const Claimed c = claim("t-sprint");
  ASSERT_TRUE(c.ok);
  ASSERT_EQ(c.used.size(), 1u) << "only objects naming a part the player holds";
  EXPECT_EQ(*c.used[0]->uid(), "p-used");
  ASSERT_TRUE(c.completed);
  EXPECT_EQ(*c.completed->uid(), "b-new");
  EXPECT_EQ(c.retryPrice, 15);
  EXPECT_FALSE(c.adForExtra);
  EXPECT_EQ(c.updates["level"].intValue(), 2);
  EXPECT_EQ(player().gemsCount(), 77u);
  // The outcome is applied to the player itself and not merely reported: the used part is gone and
  // the merged bike is in the garage.
  EXPECT_FALSE(player().parts.count("p-used"));
  EXPECT_TRUE(player().bikes.count("b-new"));
  // The prize is logged first, then the bike it completes with its slot changes, then the items
  // earned and consumed. There are two ConsumedInCompletion events although only one held part was
  // used.
  EXPECT_EQ(eventKinds(), (std::vector<std::string>{"GarageVar:UseSlot", "ItemVar:Prize", "GotTournamentBike:Completed",
                                                    "GarageVar:UseSlot", "GarageVar:FreeSlot",
                                                    "ItemVar:EarnedInCompletion", "ItemVar:ConsumedInCompletion",
                                                    "ItemVar:ConsumedInCompletion"}));
}

TEST_F(FestRewardClaimerTest, AReplyWithoutAPrizeStillSetsTheRubiesAndSucceedsEmpty) {
  joinAndEnd("t-sprint");
  // One reply has an empty reward list and the other has text where the list should be. Both must
  // be treated as a success without a prize.
  for (const char* body : {R"({"member_rewards": [], "updated_gems_count": 5})",
                           R"({"member_rewards": "none", "updated_gems_count": 5})"}) {
    SCOPED_TRACE(body);
    // Asks for the rewards before each claim, so that the manager has an entry for the tournament
    // to begin with.
    manager->downloadRewardsWithCompletion(nullptr);
    server->answerNext("claim_reward", {{Answer::Body, 200, body}});
    recorded.take();
    const Claimed c = claim("t-sprint");
    ASSERT_TRUE(c.ok);
    EXPECT_FALSE(c.prize);
    EXPECT_TRUE(c.used.empty());
    EXPECT_FALSE(c.completed);
    EXPECT_EQ(player().gemsCount(), 5u);
    // The ruby count changes to 5 without any event, as there is no prize to log.
    EXPECT_TRUE(recorded.events().empty());
    EXPECT_TRUE(manager->hasRewardForTournamentId("t-sprint")) << "no prize object: the entry stays";
  }
}

}  // namespace
}  // namespace velkor
