// Overtake pushes against the local queue server: compared with the last fetched ranking of its
// kind, passing the leader sends the leader one message, read back from the push queue; the same
// text waits 300 s of device time before it goes again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "rankings/SPRankingNotificationSender.hpp"
#include "rankings/SPRankingNotifications.hpp"
#include "support/CloudTablesTestbed.hpp"

using namespace velkor;

namespace {

using Entries = std::vector<SinglePlayerRankingEntry>;

// Takes the id first, while `entryWithName` takes it last. The bike is "4" in every entry, so only
// names, times and order differ between rankings.
SinglePlayerRankingEntry entry(const std::string& id, const std::string& name, float time) {
  return SinglePlayerRankingEntry::entryWithName(name, "4", time, id);
}

// One instance stands for one device: its defaults, clock and sender outlive the single fetches,
// so a later fetch meets what an earlier one left. `sender` holds pointers to the clock, the
// cloud's parts and the queue, so it must stay declared after them; members are destroyed in
// reverse order, the sender first.
struct Pushes {
  test::CloudTablesTestbed cloud;
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  platform::ManualClock clock{1000.0};
  platform::SerialQueue sending{"test.overtake.pushes"};
  SPRankingNotificationSender sender{{&clock, cloud.manager.get(), &cloud.settings, &sending}};

  void fetched(const std::string& rankingName, const Entries& ranking) {
    // Each fetch builds a new notifications object, so the previous ranking can only come back
    // through `defaults`.
    SPRankingNotifications(std::string("me"), "Me Myself", "Nivlo level 3", rankingName, sender, &defaults)
        .rankingUpdated(ranking);
    // The empty task runs after the work already on the serial queue, so a push started by this
    // fetch is finished before `received()` looks for it.
    sending.sync([] {});
  }
  std::vector<nlohmann::json> received() {
    std::vector<nlohmann::json> messages;
    // Reads until the queue is empty and deletes each message, so the next call returns only
    // pushes sent since this one.
    while (auto m = cloud.manager->sqs()->receiveMessage(cloud.queues.pushQueueUrl)) {
      messages.push_back(nlohmann::json::parse(m->body));
      cloud.manager->sqs()->deleteMessage(cloud.queues.pushQueueUrl, m->receiptHandle);
    }
    return messages;
  }
};

}  // namespace

TEST(OvertakePushes, PassingTheLeaderPushesToTheLeaderOnceIn300Seconds) {
  Pushes p;
  const Entries before = {entry("B", "Bea", 30.0f), entry("me", "Me", 31.0f)};
  const Entries after = {entry("me", "Me", 29.0f), entry("B", "Bea", 30.0f)};
  p.fetched("AllBike", before);
  EXPECT_TRUE(p.received().empty()) << "the first fetch only stores";
  EXPECT_EQ(p.defaults.array("SinglePlayerCurrentRankingAllBike").size(), 2u);

  p.fetched("AllBike", after);
  const auto messages = p.received();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], (nlohmann::json{{"fu", "B"}, {"fn", "Bea"}, {"sn", "Me"}, {"mt", "friendRanking"},
                                         {"ln", "Nivlo level 3"}}));

  // The same overtake again: within 300 s nothing, after them once more.
  for (const double wait : {0.0, 300.0, 1.0}) {
    // The waits add up: the first push went at 1000 s, and these rounds run at 1000, 1300 and 1301
    // s. Exactly 300 s is still too early. The refused tries at 1000 and 1300 s must not restart
    // the wait, or the round at 1301 s would send nothing.
    p.clock.advance(wait);
    // Puts B back in the lead in the stored ranking; without it the next fetch would find the
    // player already leading and nobody passed.
    p.fetched("AllBike", before);
    p.fetched("AllBike", after);
    EXPECT_EQ(p.received().size(), wait == 1.0 ? 1u : 0u) << "after " << wait << " s more";
  }
}

TEST(OvertakePushes, NoPushWithoutAPassedLeader) {
  Pushes p;
  struct Case {
    const char* what;
    Entries stored;
    Entries fetched;
  };
  const std::vector<Case> cases = {
      {"already the leader", {entry("me", "Me", 29.0f), entry("B", "Bea", 30.0f)}, {entry("me", "Me", 28.0f), entry("B", "Bea", 30.0f)}},
      {"the leader is not listed", {entry("C", "Cy", 20.0f), entry("me", "Me", 31.0f)}, {entry("me", "Me", 29.0f), entry("B", "Bea", 30.0f)}},
      {"still behind", {entry("B", "Bea", 30.0f), entry("me", "Me", 31.0f)}, {entry("B", "Bea", 30.0f), entry("me", "Me", 30.5f)}},
      {"not in the new ranking", {entry("B", "Bea", 30.0f), entry("me", "Me", 31.0f)}, {entry("B", "Bea", 30.0f)}},
  };
  for (const auto& c : cases) {
    // The cases share one stored ranking, so storing a case's first list is also compared with the
    // previous case's last one. None of those first lists after the first case has the player
    // leading, so these steps send nothing either.
    p.fetched("SameBike", c.stored);
    p.fetched("SameBike", c.fetched);
    EXPECT_TRUE(p.received().empty()) << c.what;
  }
  // Each ranking name keeps its own last ranking.
  p.fetched("SameBike", {entry("me", "Me", 28.0f)});
  // Leaves B leading under "AllBike" while "SameBike" has the player alone at the top. Were the
  // two kept together, the next fetch would look like passing B, from 31.0 to 29.0 against 30.0,
  // and would push.
  p.fetched("AllBike", {entry("B", "Bea", 30.0f), entry("me", "Me", 31.0f)});
  p.fetched("SameBike", {entry("me", "Me", 29.0f), entry("B", "Bea", 30.0f)});
  EXPECT_TRUE(p.received().empty());
}
