// The three tournament lists and the rewards downloaded from the local tournaments server, joining
// and claiming.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/NetworkClock.hpp"
#include "common/OrbFileSaver.hpp"
#include "common/OrbSecureUDID.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestConfigurations.hpp"
#include "fest/TournamentsManager.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "servers/TournamentsServer.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {
using test::TournamentsServer;
using Answer = TournamentsServer::Answer;

// Runs a real TournamentsManager and FestClient over HTTP against an in-process tournaments
// server. The fixture creates a player on that server first, because client and manager are both
// built with the id it answers. One manual clock drives the device, the run loop and, shifted to
// Unix time, the server, so both sides agree on which tournaments are open. Requests finish only
// while the run loop turns, so each helper starts one and then runs the loop until a callback has
// fired.
constexpr double kNow = 800000000.0;

// Answers that no offset could be measured, so the network clock gets no correction from outside
// and the tests need no time server.
class NoNetwork final : public NetworkTimeSource {
 public:
  std::optional<std::int32_t> measureOffsetMs() override { return std::nullopt; }
};

class TournamentsManagerTest : public ::testing::Test {
 protected:
  // The order matters: the shared clocks and settings are in place before anything that may read
  // them, and the server is started before its host is asked for.
  TournamentsManagerTest() {
    platform::Clock::setShared(clock);
    NetworkClock::setShared(&network);
    platform::ServiceSettings::setShared(std::make_shared<platform::ServiceSettings>());
    server = std::make_unique<TournamentsServer>(*TournamentsServer::loadFixture(TournamentsServer::fixtureFolder(), nullptr));
    // The manual clock counts seconds from the platform's reference date while the server wants
    // Unix time, hence the added offset. The lambda holds its own share of the clock.
    server->setClock([c = clock] { return c->now() + platform::kReferenceDateUnixOffset; });
    server->start();
    auto http = std::make_shared<DVXSecureClient>(server->host(), server->options().consumerKey,
                                                  server->options().consumerSecret, &session, &loop.queue());
    bool made = false;
    // Both callbacks set the flag, so a refused creation ends the wait at once instead of using up
    // the 30 seconds; the player id then stays empty.
    FestClient::createPlayerWithName(
        "Rider", std::nullopt, http.get(),
        [&](const platform::Json& p) {
          playerId = p["id"].stringValue();
          made = true;
        },
        [&](long) { made = true; });
    EXPECT_TRUE(loop.runUntil([&] { return made; }, 30));
    FestTokenizedExecutor::Collaborators c;
    c.threads = &threads;
    c.mainQueue = &loop.queue();
    c.store = &store;
    c.clock = &network;
    client = std::make_unique<FestClient>(http, playerId, c);
    FestTournamentNotifications::Collaborators n;
    n.defaults = &defaults;
    n.now = [this] { return clock->now(); };
    // A constant in place of a random draw keeps the reminders the same from run to run.
    n.random = [] { return 0u; };
    notifications = std::make_unique<FestTournamentNotifications>(n);
    manager = std::make_unique<TournamentsManager>(playerId, client.get(), notifications.get());
  }
  // The manager goes before the client it points to. The shared pointers are cleared here because
  // the clock and network objects behind them are members, destroyed after this body.
  ~TournamentsManagerTest() override {
    manager.reset();
    client.reset();
    server->stop();
    platform::ServiceSettings::setShared(nullptr);
    NetworkClock::setShared(nullptr);
    platform::Clock::setShared(nullptr);
  }
  // Empty means that the completion never ran, which a comparison with true or false also reports
  // as a failure.
  std::optional<bool> download() {
    std::optional<bool> result;
    manager->downloadTournamentsWithCompletion([&](bool ok) { result = ok; });
    EXPECT_TRUE(loop.runUntil([&] { return result.has_value(); }, 30));
    return result;
  }
  std::string firstBikeId() {
    std::string id;
    bool done = false;
    client->playerWithSuccess(
        [&](const platform::Json& p) {
          id = p["slots"].at(0)["item_id"].stringValue();
          done = true;
        },
        [&](long) { done = true; });
    EXPECT_TRUE(loop.runUntil([&] { return done; }, 30));
    return id;
  }
  // An absent list and an empty one both give an empty vector, so a test that cares about the
  // difference must look at the optional itself.
  static std::vector<std::string> ids(const std::optional<TournamentsManager::List>& list) {
    std::vector<std::string> out;
    if (list) {
      for (const auto& d : *list) out.push_back(d->uid);
    }
    return out;
  }

  // Declaration order is a dependency order: the defaults live in the folder, the store refers to
  // defaults and udid, and the network clock and loop share the manual clock.
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  OrbFileSaver::Backing store{defaults, udid};
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
  NetworkClock network{clock, std::make_unique<NoNetwork>()};
  platform::RunLoop loop{clock};
  platform::HttpSession session;
  GameThreadManager threads;
  std::unique_ptr<TournamentsServer> server;
  std::unique_ptr<FestClient> client;
  std::unique_ptr<FestTournamentNotifications> notifications;
  std::unique_ptr<TournamentsManager> manager;
  std::string playerId;
};

TEST_F(TournamentsManagerTest, JoiningMovesATournamentToTheActiveListAndItsReminders) {
  ASSERT_EQ(download(), true);
  EXPECT_EQ(ids(manager->available()), (std::vector<std::string>{"t-special", "t-open", "t-sprint", "t-weekend", "t-power"}));
  EXPECT_TRUE(manager->active()->empty());
  EXPECT_TRUE(manager->unclaimed()->empty());

  // Index 2 is t-sprint in the order checked above; the uid check after joining guards that
  // position.
  auto sprint = manager->available()->at(2);
  EXPECT_FALSE(sprint->userJoined);
  EXPECT_EQ(sprint->staminaFee, 1u);
  bool joined = false;
  sprint->subscribeWithFestClient(*client, "1_I", firstBikeId(), [&] { joined = true; }, [&](long s) { FAIL() << s; });
  ASSERT_TRUE(loop.runUntil([&] { return joined; }, 30));
  EXPECT_EQ(sprint->uid, "t-sprint");

  // Without dropping the cached lists, the next download could answer with those from before the
  // join.
  client->invalidateCacheGroup(kFestCacheTournamentLists);
  ASSERT_EQ(download(), true);
  ASSERT_EQ(ids(manager->active()), std::vector<std::string>{"t-sprint"});
  EXPECT_TRUE(manager->active()->at(0)->userJoined);
  const auto entered = manager->activeTournaments();
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].bikeInUseId, manager->active()->at(0)->bikeInUseId);
  EXPECT_FALSE(entered[0].bikeInUseId.empty());
  ASSERT_EQ(notifications->groups().size(), 1u);
  EXPECT_EQ(notifications->groups()[0].names, std::vector<std::string>{manager->active()->at(0)->name});

  server->endTournament("t-sprint");
  client->invalidateCacheGroup(kFestCacheTournamentLists);
  ASSERT_EQ(download(), true);
  EXPECT_EQ(ids(manager->unclaimed()), std::vector<std::string>{"t-sprint"});
  EXPECT_TRUE(manager->hasRewardForTournamentId("t-sprint"));
  // Three states: empty while waiting, true from the success callback, false from the failure
  // callback.
  std::optional<bool> claimed;
  manager->claimRewardWithAds(false, "t-sprint", [&](const platform::Json&) { claimed = true; }, [&] { claimed = false; });
  ASSERT_TRUE(loop.runUntil([&] { return claimed.has_value(); }, 30));
  EXPECT_TRUE(*claimed);
  const int sent = server->count("claim_reward");
  manager->removeReward("t-sprint");
  // The loop is not run after this claim, so the failure callback must fire inside the call
  // itself, and the unchanged request count shows that nothing was sent.
  claimed.reset();
  manager->claimRewardWithAds(false, "t-sprint", nullptr, [&] { claimed = false; });
  EXPECT_EQ(claimed, false) << "without a reward id it fails at once";
  EXPECT_EQ(server->count("claim_reward"), sent);
}

TEST_F(TournamentsManagerTest, OneFailedListFailsTheDownloadAndKeepsTheOthers) {
  server->answerNext("tournament_list", {{Answer::Status, 500, ""}});
  ASSERT_EQ(download(), false);
  // The single 500 goes to whichever list request arrives first, so the test counts the lists
  // present (1 + 1 + 0 = 2) rather than naming the missing one.
  int present = 0;
  for (const auto* list : {&manager->available(), &manager->active(), &manager->unclaimed()}) {
    present += list->has_value();
  }
  EXPECT_EQ(present, 2);
}

}  // namespace
}  // namespace velkor
