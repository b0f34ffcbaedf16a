// The random-opponent search: one at a time, its parent and exclusions fixed while it runs, and
// every answer (none included) reaching the parent that asked.
#include <gtest/gtest.h>

#include "multiplayer/flow/RandomGameManager.hpp"

using namespace velkor;

namespace {

// Plays a whole search by hand: the manager calls a request function that only records what it was
// given, and the test later passes in the answer itself. The parent writes its callbacks into one
// list, so their order is checked as well as their content. From the request until the answer the
// manager keeps its parent and exclusions, and the answer frees it for the next search.
struct Parent final : OrbFacebookUsersListViewControllerParent {
  void handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading() override { calls.push_back("loading"); }
  void handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading() override { calls.push_back("loaded"); }
  void handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(const std::optional<OrbFacebookUser>& user,
                                                                                    int result) override {
    calls.push_back("result " + std::to_string(result) + " " + (user ? user->facebookId : std::string("none")));
  }
  std::vector<std::string> calls;
};

}  // namespace

TEST(RandomGameManager, OneSearchAtATimeAnsweredToTheParentThatAsked) {
  std::vector<std::vector<std::string>> requests;
  RandomGameManager random([&](const std::vector<std::string>& avoid, const std::string& me, OrbFacebookManagerEventListener&) {
    requests.push_back(avoid);
    // The asking player's id goes behind the exclusions, so a single comparison covers both
    // arguments.
    requests.back().push_back("by " + me);
  });
  Parent first;
  Parent second;
  random.registerParent(&first);
  random.setFacebooksIdsNotAllowedDuringRandomSelection({"me", "rival"});
  random.doRandomByCurrentUser("me");
  random.doRandomByCurrentUser("me");
  // From here to the answer the manager is waiting, so the second parent and the empty exclusion
  // list are both refused, just as the repeated search was.
  random.registerParent(&second);
  random.setFacebooksIdsNotAllowedDuringRandomSelection({});
  EXPECT_EQ(requests, (std::vector<std::vector<std::string>>{{"me", "rival", "by me"}})) << "no second request";
  EXPECT_EQ(random.parent(), &first);
  EXPECT_EQ(random.excludedIds(), (std::vector<std::string>{"me", "rival"}));

  random.handleReceivedRandomFacebookAppUserInformation(OrbFacebookUser{"777", "Sam", nullptr});
  // One "loading" for two calls shows that the refused search did not reach the parent either. The
  // result comes before "loaded", so the parent still counts as loading when it receives the user.
  EXPECT_EQ(first.calls, (std::vector<std::string>{"loading", "result 0 777", "loaded"}));
  EXPECT_TRUE(second.calls.empty());
  EXPECT_FALSE(random.isWaiting());

  // The same registration that was refused during the search is accepted now that the answer has
  // ended the wait.
  random.registerParent(&second);
  random.doRandomByCurrentUser("me");
  random.handleReceivedRandomFacebookAppUserInformation(std::nullopt);
  EXPECT_EQ(second.calls, (std::vector<std::string>{"loading", "result 0 none", "loaded"})) << "nobody found is result 0 too";
  EXPECT_EQ(requests.size(), 2u);
}
