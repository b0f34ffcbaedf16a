// A guest's move to Facebook against the local cloud: a Facebook player with games keeps them and
// nothing is moved, one without games receives the guest's, and every failure logs the same guest
// in again.
#include <gtest/gtest.h>

#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/GuestToFacebookHelper.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "progress/Achievement.hpp"
#include "support/MultiplayerClient.hpp"

using namespace velkor;

namespace {

// Login and user requests are counted and otherwise ignored, the error handler included. The tests
// deliver Facebook's answers by calling the helper's handlers, which lets them choose success or
// failure at each step.
struct Facebook final : OrbFacebookManager {
  void performLoginForced(bool, ErrorHandler) override { ++logins; }
  void requestCurrentUserInformationWithPicture(bool, OrbFacebookManagerEventListener&) override { ++userRequests; }
  void requestCurrentUserFriendsThatHaveTheAppWithPictures(bool, OrbFacebookManagerEventListener&, double) override {}
  void performLogout() override {}
  int logins = 0;
  int userRequests = 0;
};

class GuestToFacebook : public testing::Test {
 protected:
  // The guest logs in first because each test starts from a guest's session. The flow and the game
  // manager point at each other, so the manager is built with the flow's address and the flow
  // receives the manager afterwards.
  GuestToFacebook() {
    guests.logIn();
    GameLevelManager::Environment e;
    e.syncronizer = client.sync.get();
    e.flow = &flow;
    e.facebook = &facebook;
    e.configuration = &client.configuration;
    e.guests = &guests;
    e.queues = &client.queues;
    e.mainQueue = &main;
    e.pendingAchievements = [](const std::string&) { return std::vector<std::shared_ptr<Achievement>>{}; };
    levels = std::make_unique<GameLevelManager>(std::move(e));
    flow.setEnvironment({.games = levels.get(), .facebook = &facebook, .configuration = &client.configuration,
                         .guests = &guests, .removeCachedGifts = [] {}, .makeFriendPicker = {}});
  }
  // The client is a parameter so that a test can send the move through an offline one, while
  // guest, flow and Facebook double remain the same.
  std::unique_ptr<GuestToFacebookHelper> helper(test::MultiplayerClient& through) {
    return std::make_unique<GuestToFacebookHelper>(
        GuestToFacebookHelper::Environment{through.sync.get(), &facebook, &guests, &flow});
  }
  /// Runs `call` on the main queue, then waits for the answers it caused and for the requests
  /// those answers made (each hop goes server, main queue, server again).
  void onMain(test::MultiplayerClient& through, const std::function<void()>& call) {
    main.sync(call);
    for (int hop = 0; hop < 3; ++hop) {
      through.sync->waitUntilIdle();
      main.sync([] {});
    }
  }
  // The last two calls, or fewer if fewer were made: of five calls the fourth and fifth, of one
  // call just that one. The minimum keeps the iterator from going before the beginning.
  std::vector<std::string> ending() const {
    auto calls = flow.calls();
    return {calls.end() - std::min<std::ptrdiff_t>(2, calls.size()), calls.end()};
  }

  test::CloudTablesTestbed cloud;
  platform::SerialQueue main{"test.main"};
  test::MultiplayerClient client{cloud, main, false};
  DynamoUserDao users{CloudTablesCollaborators{cloud.manager.get(), &cloud.settings, &cloud.performance, {},
                                               client.store.get(), &client.configuration}};
  MultiplayerFlowManager flow;
  Facebook facebook;
  std::unique_ptr<GameLevelManager> levels;
  GuestManager guests{GuestManager::Collaborators{client.dir / "Documents", [] { return std::string("dev1"); },
                                                  [] { return std::nullopt; }}};
};

}  // namespace

TEST_F(GuestToFacebook, AFacebookPlayerWithGamesKeepsThemAndNothingIsMoved) {
  // Writes straight to the local cloud, past the client under test, so that Facebook player 555
  // already has a game when the helper looks.
  ASSERT_EQ(users.associateOpponent("555", "someone"), 0);
  auto move = helper(client);
  // The move takes three steps, each started by the answer to the one before: the forced login,
  // the request for the user's information, and the look at that user's games. The tests must keep
  // this order.
  onMain(client, [&] { move->migrateGuestAccountToFacebookWithErrorHandler({}); });
  EXPECT_EQ(facebook.logins, 1);
  EXPECT_EQ(flow.loadingText(), "Checking with facebook");
  EXPECT_EQ(flow.calls()[1], "logout");
  onMain(client, [&] { move->handleFinishedLoginProcedureWithSuccess(true); });
  EXPECT_EQ(facebook.userRequests, 1);
  onMain(client, [&] { move->handleReceivedCurrentUserInformation(OrbFacebookUser{"555", "Fay", nullptr}); });
  // The answer is about the Facebook player's games: true for 555, who was given one above, and
  // false for 556 in the next test.
  EXPECT_EQ(move->guestHasGames(), true);
  // Three outcomes are kept apart: empty when no move was tried, true when it worked and false
  // when it failed.
  EXPECT_EQ(move->migrationSucceeded(), std::nullopt) << "nothing moved";
  EXPECT_EQ(ending(), (std::vector<std::string>{"start multiplayer 0", "call main controller"}));
  EXPECT_EQ(flow.loadingCount(), 0);
}

TEST_F(GuestToFacebook, AFacebookPlayerWithoutGamesReceivesTheGuests) {
  auto move = helper(client);
  onMain(client, [&] { move->migrateGuestAccountToFacebookWithErrorHandler({}); });
  onMain(client, [&] { move->handleFinishedLoginProcedureWithSuccess(true); });
  // Nothing was stored for 556, so the helper goes on to the move itself, and only then starts the
  // mode with login type 0, as it does for a player who keeps existing games.
  onMain(client, [&] { move->handleReceivedCurrentUserInformation(OrbFacebookUser{"556", "Gil", nullptr}); });
  EXPECT_EQ(move->guestHasGames(), false);
  EXPECT_EQ(move->migrationSucceeded(), true);
  EXPECT_EQ(ending(), (std::vector<std::string>{"start multiplayer 0", "call main controller"}));
}

TEST_F(GuestToFacebook, EveryFailureLogsTheSameGuestInAgain) {
  const auto guestId = guests.getGuestId();
  // The id is built from the device's "dev1", so logging in again on this device gives the same
  // guest. The checks below rely on that.
  ASSERT_EQ(guestId, "bdev1");
  {
    auto move = helper(client);
    onMain(client, [&] { move->migrateGuestAccountToFacebookWithErrorHandler({}); });
    guests.logOut();  // as the mode's logout does
    // The login itself fails, so no user is requested and the mode starts again with login type 1,
    // the guest's.
    onMain(client, [&] { move->handleFinishedLoginProcedureWithSuccess(false); });
    EXPECT_EQ(guests.getGuestId(), guestId);
    EXPECT_EQ(ending(), (std::vector<std::string>{"start multiplayer 1", "call main controller"}));
  }
  {
    // Forgets the first scenario's calls, so that `ending` cannot pick them up.
    flow.clearCalls();
    // This client cannot reach the cloud. The Facebook login succeeds and the failure comes only
    // at the server, after the guest has been logged out, so the helper has to restore the guest
    // and report the problem.
    test::MultiplayerClient offline{cloud, main, true};
    auto move = helper(offline);
    onMain(offline, [&] { move->migrateGuestAccountToFacebookWithErrorHandler({}); });
    guests.logOut();
    onMain(offline, [&] { move->handleFinishedLoginProcedureWithSuccess(true); });
    onMain(offline, [&] { move->handleReceivedCurrentUserInformation(OrbFacebookUser{"557", "Hal", nullptr}); });
    EXPECT_EQ(move->migrationSucceeded(), false);
    EXPECT_EQ(guests.getGuestId(), guestId);
    EXPECT_EQ(ending(), (std::vector<std::string>{"call main controller", "popup Problem"}));
  }
}
