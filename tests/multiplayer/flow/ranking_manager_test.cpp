// The wins rankings over a scripted cloud read and a queue run by hand: the 60-second rule, the
// friends tab without Facebook, the 100 ids read, missing totals and the order of equal totals, and
// the refreshes asked for by the cached-wins reads.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/flow/RankingManager.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {
namespace {

// Runs the ranking manager with its cloud reads, writes, work queue and clock replaced by fixture
// state that the tests set and inspect. A request hands the delegate the list already held and may
// queue a fetch; running the queue reads the totals and delivers the sorted list. Nothing queued
// happens by itself, so a filled queue means that a fetch was asked for and a recorded read means
// that it ran. Friends arrive by a separate call that stands for Facebook's answer.
struct Facebook final : OrbFacebookManager {
  bool loggedIn = true;
  bool checkIfUserIsCurrentlyLoggedIn() override { return loggedIn; }
};

struct Delegate final : RankingManagerDelegate {
  std::vector<std::vector<RankingUnit>> lists;
  void handleReceiveGeneralRankingList(const std::vector<RankingUnit>& list) override { lists.push_back(list); }
};

std::vector<std::string> ids(const std::vector<RankingUnit>& list) {
  std::vector<std::string> out;
  for (const auto& unit : list) out.push_back(unit.identifier);
  return out;
}

class Rankings : public testing::Test {
 protected:
  RankingManager::Environment environment() {
    RankingManager::Environment e;
    e.facebook = &facebook;
    e.readTotals = [this](const std::vector<std::string>& asked) {
      reads.push_back(asked);
      std::map<std::string, int> found;
      for (const auto& id : asked) {
        // An id without a total is left out of the answer instead of being given 0, which is how a
        // missing total is played.
        if (const auto t = totals.find(id); t != totals.end()) found.insert(*t);
      }
      return std::optional<std::map<std::string, int>>(found);
    };
    e.writeTotal = [this](const std::string& id, int wins) { totals[id] = wins; };
    e.enqueue = [this](std::function<void()> work) { queue.push_back(std::move(work)); };
    // Delivery runs on the spot, so a finished fetch has reached the delegate by the time runQueue
    // returns.
    e.deliver = [](std::function<void()> work) { work(); };
    e.now = [this] { return now; };
    return e;
  }
  /// Runs what waits on the queue, oldest first.
  void runQueue() {
    // The waiting work is moved out first, because a piece of work may queue more; growing the
    // vector during the loop would invalidate its iterators. Anything added meanwhile stays for
    // the next run.
    auto waiting = std::move(queue);
    queue.clear();
    for (auto& work : waiting) work();
  }
  /// Facebook's answer to the friends lookup, in place of its first step (asking Facebook).
  void friendsAnswer(const OrbFacebookUsers& friends) {
    // The queued step that would ask Facebook is dropped, not run; the answer is then given
    // directly, and the work it queues is run.
    queue.clear();
    ranking.handleReceivedCurrentUserFriends(friends);
    runQueue();
  }
  static std::vector<std::shared_ptr<User>> users(const std::vector<std::pair<std::string, std::string>>& list) {
    std::vector<std::shared_ptr<User>> out;
    for (const auto& [id, name] : list) out.push_back(std::make_shared<User>(id, name));
    return out;
  }

  Facebook facebook;
  std::map<std::string, int> totals;
  std::vector<std::vector<std::string>> reads;
  std::vector<std::function<void()>> queue;
  double now = 1000;
  // Declared after the state that its environment points to and its lambdas use, so that state is
  // built first and outlives it.
  RankingManager ranking{environment()};
  Delegate screen;
};

TEST_F(Rankings, ASecondOpeningWithinAMinuteShowsTheFirstListAndFetchesNothing) {
  totals = {{"a", 3}, {"b", 5}};
  ranking.setAllUserPlayingGames(users({{"a", "Ann"}, {"b", "Bob"}}));
  ranking.requestGeneralRankingList(&screen, "me", RankingManager::kAllGamesUsers);
  ASSERT_EQ(screen.lists.size(), 1u);
  EXPECT_TRUE(screen.lists[0].empty()) << "what the manager holds comes at once";
  runQueue();
  ASSERT_EQ(screen.lists.size(), 2u);
  EXPECT_EQ(ids(screen.lists[1]), (std::vector<std::string>{"b", "a"}));

  // The first fetch was at 1000. At 1060 exactly 60 seconds have passed and nothing is fetched; at
  // 1061 the rule lets a new one through.
  now += 60;
  ranking.requestGeneralRankingList(&screen, "me", RankingManager::kAllGamesUsers);
  EXPECT_EQ(ids(screen.lists.back()), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(queue.empty()) << "no second fetch within 60 s";
  now += 1;
  ranking.requestGeneralRankingList(&screen, "me", RankingManager::kAllGamesUsers);
  EXPECT_EQ(queue.size(), 1u);
  // The new fetch is only queued and has not run, so the one read is still the first.
  EXPECT_EQ(reads.size(), 1u);
}

TEST_F(Rankings, WithoutFacebookOnlyTheGamesTabFetches) {
  facebook.loggedIn = false;
  ranking.requestGeneralRankingList(&screen, "me", RankingManager::kFriends);
  EXPECT_TRUE(queue.empty());
  ranking.requestGeneralRankingList(&screen, "me", RankingManager::kAllGamesUsers);
  EXPECT_EQ(queue.size(), 1u);
  // Both tabs got the held list at once, fetch or no fetch. The friends request a moment earlier
  // did not hold back the games tab.
  EXPECT_EQ(screen.lists.size(), 2u);
}

TEST_F(Rankings, AtMostAHundredIdsAreReadAndMissingTotalsAreLeftOutEqualTotalsByName) {
  std::vector<std::pair<std::string, std::string>> people;
  for (int i = 0; i < 120; ++i) {
    const std::string id = "u" + std::to_string(i);
    people.emplace_back(id, "Player " + std::to_string(i));
    totals[id] = 1;
  }
  // The two leaders share 9 wins, and Zed is given before Amy, so only sorting by name can put Amy
  // first.
  people[0].second = "Zed";
  people[1].second = "Amy";
  totals["u0"] = 9;
  totals["u1"] = 9;
  // This id lies among the first 100, so it is asked for and then dropped for want of a total: 100
  // - 1 = 99 units.
  totals.erase("u2");
  ranking.setAllUserPlayingGames(users(people));
  ranking.requestGeneralRankingList(&screen, "me", RankingManager::kAllGamesUsers);
  runQueue();
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].size(), 100u);
  // The cut keeps the first 100 in the order given, u0 to u99; the 20 after them are not asked
  // for.
  EXPECT_EQ(reads[0].back(), "u99");
  const auto list = screen.lists.back();
  EXPECT_EQ(list.size(), 99u) << "the 100 read, less the one without a total";
  EXPECT_EQ(list[0].name, "Amy");
  EXPECT_EQ(list[1].name, "Zed");
  for (const auto& unit : list) EXPECT_NE(unit.identifier, "u2");
}

TEST_F(Rankings, TheFifthAndTenthCachedReadsAskForARefresh) {
  totals = {{"f", 7}};
  ranking.requestGeneralRankingList(&screen, "me", RankingManager::kFriends);
  friendsAnswer({{"f", OrbFacebookUser{"f", "Fay", nullptr}}});
  ASSERT_EQ(ids(screen.lists.back()), (std::vector<std::string>{"f"}));
  std::vector<int> roundsRefreshed;
  for (int call = 1; call <= 10; ++call) {
    // Each round moves past the 60 seconds, so that only the read count decides whether a refresh
    // is asked for.
    now += 61;
    EXPECT_EQ(ranking.getCachedPlayerWins("f", "me"), 7);
    EXPECT_EQ(ranking.getCachedPlayerWins("nobody", "me"), -1) << "every read counts";
    if (!queue.empty()) {
      roundsRefreshed.push_back(call);
      // Answering at once empties the queue again, so a refresh seen in a later round is a new
      // one.
      friendsAnswer({{"f", OrbFacebookUser{"f", "Fay", nullptr}}});
    }
  }
  // Two reads a round: the 5th read is in round 3, the 10th ends round 5, the 15th round 8, the 20th round 10.
  EXPECT_EQ(roundsRefreshed, (std::vector<int>{3, 5, 8, 10}));
}

TEST_F(Rankings, AnEmptyFriendsListAsksForARefreshOnEveryRead) {
  ranking.getCachedPlayerWins("f", "me");
  // One read is enough here, while a filled list waits for its fifth.
  EXPECT_EQ(queue.size(), 1u);
}

TEST_F(Rankings, ANegativeTotalIsKeptAsZeroOutOfVersionAndTheOwnTotalIsWritten) {
  // The value is raised from -4 to 0, and the flag alone still tells it from a real zero.
  const RankingUnit unit("a", "Ann", -4);
  EXPECT_EQ(unit.value, 0);
  EXPECT_FALSE(unit.isInRightVersion);
  ranking.updateRankingForId("me", 12);
  // The write goes through the queue like the reads, so the total is not there until the queue has
  // run.
  runQueue();
  EXPECT_EQ(totals["me"], 12);
}

}  // namespace
}  // namespace velkor
