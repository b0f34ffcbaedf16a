/*
 * Runs the cached Facebook session against the test world's Graph server, cache, defaults and
 * clock. Login, silent reopening and token migration come first, then the reads that choose
 * between cache and network by the age of a row: a young row is answered alone, an older one is
 * answered and refreshed in the background, and an expired one sends the request to the network.
 * Calls written with DVXFacebookSession:: go past the caching subclass to the base class. Tests
 * pump the loop until a count is reached, and pump again where a second answer would be wrong.
 */
#include <gtest/gtest.h>

#include "social/DVXFacebookUtils.hpp"
#include "social/FacebookTestWorld.hpp"

namespace velkor {
namespace {

using test::kDay;
using test::kFacebookTestNow;
using Error = DVXFacebookSession::Error;

// Collects the answers to one request for users. The count is kept beside the last answer so that
// a completion called twice is noticed.
struct UsersAnswer {
  int calls = 0;
  std::optional<DVXFacebookUserList> users;
  Error error;
  std::vector<std::string> ids() const {
    std::vector<std::string> out;
    // No list and an empty list both give an empty result here, so a test that needs the
    // difference looks at users itself.
    if (users) {
      for (const auto& u : *users) out.push_back(u->profileId());
    }
    return out;
  }
  DVXFacebookSession::UsersCompletion completion() {
    // Captures this object's address: the answer must stay in place until the request is over,
    // even when the test has stopped waiting.
    return [this](const std::optional<DVXFacebookUserList>& u, const Error& e) {
      ++calls;
      users = u;
      error = e;
    };
  }
};

class FacebookSessionTest : public ::testing::Test {
 protected:
  test::FacebookTestWorld world;
  // Looks the session up on each call, because makeSession puts another one in its place and a
  // reference kept from before would dangle.
  DVXFacebookSessionWithCache& session() { return *world.session; }
};

TEST_F(FacebookSessionTest, WithoutASavedTokenASilentOpenDoesNothingAndRequestsAreNotOpened) {
  bool answered = false;
  session().openSessionWithAllowLoginUI(false, {"public_profile"}, "123", "paid",
                                        [&](bool, const Error&) { answered = true; });
  session().openSessionWithAllowLoginUI(false, {"public_profile"}, [&](bool, const Error&) { answered = true; });
  // Silence cannot be waited for, so the loop runs out its time on a condition that is never true
  // before the checks that nothing happened.
  world.loop.runUntil([] { return false; }, 1);
  EXPECT_FALSE(answered);
  EXPECT_EQ(world.confirmation->asked(), 0);
  EXPECT_EQ(world.server.totalHits(), 0);

  int notOpened = 0;
  // Calls the base class version directly; the caching one may answer from stored rows.
  session().DVXFacebookSession::requestCurrentUserNameAndIdWithCompletionHandler(
      [&](auto, auto, auto, const Error& e) { notOpened += e && e->domain == "Session is not opened." && e->code == 1; });
  session().requestUserFriendsThatHaveTheapp(true, false, {}, [&](auto, const Error& e) {
    notOpened += e && e->domain == "Session is not opened.";
  });
  session().requestAppRequestToCurrentUserWithCompletionHandler([&](auto, const Error& e) { notOpened += e.has_value(); });
  session().deleteAppRequestWithId("3001_100001", [&](const Error& e) { notOpened += e.has_value(); });
  EXPECT_EQ(notOpened, 4) << "answered at once, on the calling thread";
  bool permissionAnswered = false;
  session().requestFriendsPermissionWithSuccess([&] { permissionAnswered = true; }, [&](bool) { permissionAnswered = true; });
  world.loop.runUntil([] { return false; }, 1);
  // Without a session neither of the two callbacks runs, so a caller cannot count on hearing back
  // from this request.
  EXPECT_FALSE(permissionAnswered);
}

TEST_F(FacebookSessionTest, ALoginOpensTheSessionAndASavedTokenReopensItWithoutTheNetwork) {
  int posted = 0;
  world.notifications.addObserver(this, FBSessionStateChangedNotification, nullptr, [&](const auto&) { ++posted; });
  world.logIn();
  EXPECT_EQ(world.confirmation->asked(), 1);
  EXPECT_EQ(*session().loggedUserId(), "100001");
  EXPECT_EQ(*session().loggedUserEmail(), "rita@example.org");
  EXPECT_TRUE(session().hasFriendsPermission());
  // The login, with the player's data that it fetches, posts the state change once.
  EXPECT_EQ(posted, 1);
  ASSERT_TRUE(session().fbFrictionlessCache);
  // The cache object exists as soon as the session is open, but its recipients arrive with a later
  // answer, hence the wait.
  ASSERT_TRUE(world.pumpUntil([&] { return session().fbFrictionlessCache->isFrictionlessRecipient("100002"); }));

  bool again = false;
  session().openSessionWithAllowLoginUI(false, {}, [&](bool open, const Error& e) { again = open && !e; });
  EXPECT_TRUE(world.pumpUntil([&] { return again; })) << "already open: YES at once";

  // A restart: the kept token opens the session silently; the player's id comes back from the defaults.
  world.makeSession(world.server.host());
  const int logins = world.server.hits("login");
  bool reopened = false;
  session().openSessionWithAllowLoginUI(false, {"public_profile", "user_friends", "email"}, "123", "paid",
                                        [&](bool open, const Error&) { reopened = open; });
  ASSERT_TRUE(world.pumpUntil([&] { return reopened; }));
  // Reopening must not reach the login endpoint: the count is the same as before the restart.
  EXPECT_EQ(world.server.hits("login"), logins);
  EXPECT_EQ(world.client->activeSession()->urlSchemeSuffix(), "paid");
  EXPECT_EQ(*session().loggedUserId(), "100001");
  // The app id and the suffix given at the opening make up the scheme: "fb", "123" and "paid" give
  // fb123paid. A link with another scheme is refused, which leaves it to other handlers.
  EXPECT_TRUE(session().handleOpenURL("fb123paid://authorize"));
  EXPECT_FALSE(session().handleOpenURL("velkor://track/ABCDEF"));

  // Unlike a restart, closing removes the kept token and the stored player id along with the
  // session, so a later silent open has nothing to work with.
  session().closeSession();
  world.pumpUntil([&] { return !session().isSessionOpen(); });
  EXPECT_FALSE(session().loggedUserId());
  EXPECT_FALSE(world.defaults.contains("FBUserLoggedId"));
  EXPECT_FALSE(session().fbFrictionlessCache);
  EXPECT_FALSE(world.client->tokenCache().fetch());
  // The handler refers to a local counter, so it has to be removed before the test returns.
  world.notifications.removeObserver(this);
}

TEST_F(FacebookSessionTest, ADeclinedLoginOpensNothing) {
  world.confirmation->setAnswer(false);
  std::optional<bool> opened;
  session().openSessionWithAllowLoginUI(true, {"public_profile"}, [&](bool open, const Error&) { opened = open; });
  ASSERT_TRUE(world.pumpUntil([&] { return opened.has_value(); }));
  EXPECT_FALSE(*opened);
  // The player is asked before the server is, so a refusal ends the login without a request and
  // leaves no token.
  EXPECT_EQ(world.server.hits("login"), 0);
  EXPECT_FALSE(world.client->tokenCache().fetch());
}

TEST_F(FacebookSessionTest, TheOldTokenMigratesOnlyWhileItIsValid) {
  world.defaults.set("FBAccessTokenKey", platform::PlistValue(test::GraphServer::tokenFor("100001")));
  // One second past its expiry, the old token is not taken over.
  world.defaults.set("FBExpirationDateKey", platform::PlistValue(platform::PlistValue::Date{kFacebookTestNow - 1}));
  session().migrateToSDK3_1();
  world.loop.runUntil([] { return false; }, 1);
  // The old keys are removed even though the token was of no use, so the migration is not tried
  // again with it at the next start.
  EXPECT_FALSE(world.defaults.contains("FBAccessTokenKey"));
  EXPECT_FALSE(world.defaults.contains("FBExpirationDateKey"));
  EXPECT_FALSE(world.client->tokenCache().fetch());
  EXPECT_FALSE(session().isSessionOpen());

  // Both keys have to be set again, because the first migration deleted them.
  world.defaults.set("FBAccessTokenKey", platform::PlistValue(test::GraphServer::tokenFor("100001")));
  world.defaults.set("FBExpirationDateKey", platform::PlistValue(platform::PlistValue::Date{kFacebookTestNow + kDay}));
  session().migrateToSDK3_1();
  ASSERT_TRUE(world.pumpUntil([&] { return session().isSessionOpen(); }));
  EXPECT_FALSE(world.defaults.contains("FBAccessTokenKey"));
  EXPECT_EQ(world.server.hits("login"), 0);
  // The migrated token is the player's: the Graph host takes it.
  UsersAnswer friends;
  session().requestUserFriendsThatHaveTheapp(false, true, {}, friends.completion());
  ASSERT_TRUE(world.pumpUntil([&] { return friends.calls == 1; }));
  EXPECT_GE(friends.ids().size(), 21u);
}

TEST_F(FacebookSessionTest, UsersByIdLeaveOutFailedAndUnsafeIds) {
  world.logIn();
  // Taken after the login, so that the difference below counts this request alone.
  const int before = world.server.hits("user");
  UsersAnswer answer;
  session().DVXFacebookSession::requestFBUserInformationById({"100002", "999999", "100003", "../me", "1 OR 1"},
                                                             answer.completion());
  ASSERT_TRUE(world.pumpUntil([&] { return answer.calls == 1; }));
  EXPECT_FALSE(answer.error);
  auto ids = answer.ids();
  // The base class fetches each id by itself, so the test does not rely on the order in which the
  // answers are put together.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"100002", "100003"}));
  // The three requests are for 100002, 100003 and 999999, the last of which fails and is left out
  // without an error. The two strings that are not ids are dropped before anything is sent.
  EXPECT_EQ(world.server.hits("user") - before, 3) << "no request for an id that is not one";

  UsersAnswer none;
  session().DVXFacebookSession::requestFBUserInformationById({}, none.completion());
  // No pumping here: an empty list of ids is answered with an error inside the call.
  ASSERT_EQ(none.calls, 1);
  EXPECT_EQ(none.error->domain, "No users requested");

  bool deleted = false;
  session().deleteAppRequestWithId("3001_100001", [&](const Error& e) { deleted = !e; });
  ASSERT_TRUE(world.pumpUntil([&] { return deleted; }));
  std::optional<platform::FacebookError> refused;
  // The path hidden in this id makes it malformed. It is refused before a request is sent, so the
  // delete count stays at the one for 3001.
  session().deleteAppRequestWithId("3002_100001/../me", [&](const Error& e) { refused = e; });
  ASSERT_TRUE(world.pumpUntil([&] { return refused.has_value(); }));
  EXPECT_EQ(world.server.hits("delete"), 1);
  std::optional<platform::Json> requests;
  session().requestAppRequestToCurrentUserWithCompletionHandler([&](const platform::Json& r, const Error&) { requests = r; });
  ASSERT_TRUE(world.pumpUntil([&] { return requests.has_value(); }));
  ASSERT_EQ((*requests)["data"].size(), 1u);
  // Request 3002 is still on the server, which confirms that the refused id deleted nothing.
  EXPECT_EQ((*requests)["data"].at(0)["id"].stringValue(), "3002_100001");
}

TEST_F(FacebookSessionTest, TheLoggedUserComesFromTheCacheByAge) {
  world.logIn();
  // Changed on the server alone, so the name in an answer tells where it came from: "Rita Ramos"
  // from the cached row, "Rita Renamed" from the network.
  world.server.renameUser("100001", "Rita Renamed");
  struct Case {
    double age;
    const char* answered;
    int requests;  // to "me", the answer's or the background refresh's
    bool rowRenewed;
  };
  // At 2 days the row is answered and nothing is asked. At 4 days the old name is still the
  // answer, but one request renews the row behind it. At 8 days the row is too old to show, so the
  // answer waits for that one request.
  for (const Case c : {Case{2 * kDay, "Rita Ramos", 0, false}, Case{4 * kDay, "Rita Ramos", 1, true},
                       Case{8 * kDay, "Rita Renamed", 1, true}}) {
    world.storeUserAged("100001", "Rita Ramos", c.age);
    const int before = world.server.hits("me");
    int calls = 0;
    std::optional<std::string> name;
    session().requestCurrentUserNameAndIdWithCompletionHandler(
        [&](const std::optional<std::string>&, const std::optional<std::string>& n, const Error&) {
          ++calls;
          name = n;
        });
    // Waits for the answer, the request count and the row together, since a background refresh
    // ends after the completion has been called.
    ASSERT_TRUE(world.pumpUntil([&] {
      const auto row = world.cache.getUserInDatabaseById("100001");
      return calls == 1 && world.server.hits("me") - before == c.requests && row &&
             (row->name() == "Rita Renamed") == c.rowRenewed;
    })) << c.age;
    world.loop.runUntil([] { return false; }, 0.5);
    // Checked after more time on the loop: the refresh updates the row but must not call the
    // completion a second time.
    EXPECT_EQ(calls, 1) << c.age;
    EXPECT_EQ(name, c.answered) << c.age;
    EXPECT_EQ(world.server.hits("me") - before, c.requests) << c.age;
  }
}

TEST_F(FacebookSessionTest, FriendsComeFromTheCacheAndTheNetworkAtMostEveryFifteenSeconds) {
  world.logIn();
  // A first request with an empty cache and no network: one failure.
  world.server.answer503(1000);
  UsersAnswer offline;
  session().requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(offline.completion());
  // With nothing cached to show, the network's failure has to reach the caller. When a cached list
  // has already been answered, a failed refresh is kept quiet instead, as the next test shows.
  ASSERT_TRUE(world.pumpUntil([&] { return offline.calls == 1; }));
  EXPECT_FALSE(offline.users);
  ASSERT_TRUE(offline.error);
  EXPECT_EQ(offline.error->httpStatus, 503);
  world.server.answer503(0);

  // Online: the network's list, stored; the next request within 15 s is the cache's alone.
  UsersAnswer first;
  session().requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(first.completion());
  ASSERT_TRUE(world.pumpUntil([&] { return first.calls == 1; }));
  ASSERT_TRUE(first.users);
  EXPECT_GE(first.users->size(), 21u);
  // Storing the list may go on after the answer. Waiting here makes the request count final and
  // lets the next request find all the rows.
  world.session->waitUntilQueuesAreIdle();
  const int requests = world.server.hits("me/friends");
  // 10 seconds is inside the 15 second limit, so the next request must not reach the server.
  world.clock->advance(10);
  UsersAnswer cached;
  session().requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(cached.completion());
  ASSERT_TRUE(world.pumpUntil([&] { return cached.calls == 1; }));
  world.session->waitUntilQueuesAreIdle();
  EXPECT_EQ(world.server.hits("me/friends"), requests);
  std::vector<std::string> names;
  for (const auto& u : *cached.users) names.push_back(u->name());
  // The cached list comes back ordered by name.
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(names.size(), first.users->size());

  // An expired friend is left out and its row deleted; the other list keeps its own flag.
  world.storeUserAged("100003", "Ava Bell", 8 * kDay);
  // A server that does not reply cannot answer in the cache's place, nor bring back the expired
  // row before the checks are done.
  world.server.hang(true);
  // Together with the 10 seconds above, 30 have passed since the last network list, so the 15
  // second limit no longer holds back a refresh.
  world.clock->advance(20);
  UsersAnswer pruned;
  session().requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(pruned.completion());
  ASSERT_TRUE(world.pumpUntil([&] { return pruned.calls == 1; }));
  EXPECT_EQ(pruned.users->size(), first.users->size() - 1);
  const auto prunedIds = pruned.ids();
  EXPECT_EQ(std::count(prunedIds.begin(), prunedIds.end(), "100003"), 0);
  // The caller is answered before the row is sure to be deleted, so the deletion is waited for
  // separately.
  ASSERT_TRUE(world.pumpUntil([&] { return !world.cache.getUserInDatabaseById("100003"); }));
  world.server.release();

  UsersAnswer withoutApp;
  session().requestCachedOrderedUserFriends(false, withoutApp.completion());
  ASSERT_TRUE(world.pumpUntil([&] { return withoutApp.calls == 1; }));
  // The friends stored above carry the flag for having the app, so the list of those without it
  // stays empty.
  EXPECT_TRUE(withoutApp.users->empty());
}

TEST_F(FacebookSessionTest, FriendsOfACachedListAnswerOfflineAtOnce) {
  world.logIn();
  world.storeUserAged("100002", "Owen Hart", 0);
  // Both rows are needed: the friendship gives the id and the flag, the user's row gives the name,
  // and a friend without the latter is left out of the list.
  world.cache.insertUserInDatabaseById("100001", "100002", true);
  world.makeSession(world.server.host());
  bool reopened = false;
  session().openSessionWithAllowLoginUI(false, {}, [&](bool open, const Error&) { reopened = open; });
  ASSERT_TRUE(world.pumpUntil([&] { return reopened; }));
  // From here on a request can only fail, so an answer with a user in it has to come from the two
  // rows stored above.
  world.server.stop();
  UsersAnswer answer;
  session().requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(answer.completion());
  ASSERT_TRUE(world.pumpUntil([&] { return answer.calls == 1; }));
  EXPECT_EQ(answer.ids(), std::vector<std::string>{"100002"});
  world.session->waitUntilQueuesAreIdle();
  world.loop.runUntil([] { return false; }, 0.5);
  EXPECT_EQ(answer.calls, 1) << "the failed refresh stays silent";
}

TEST_F(FacebookSessionTest, UsersByIdAnswerFreshAndRenewAtOnceThenTheFetched) {
  world.logIn();
  // The stored names differ from the server's "Owen Hart" and "Ava Bell", so each name shows which
  // side it came from. 100002 is fresh at 1 day, 100003 is due for renewal at 4 days, and 100004
  // is not stored at all.
  world.storeUserAged("100002", "Owen Cached", 1 * kDay);
  world.storeUserAged("100003", "Ava Cached", 4 * kDay);
  UsersAnswer answer;
  session().requestFBUserInformationById({"100002", "100003", "100004"}, answer.completion());
  ASSERT_TRUE(world.pumpUntil([&] { return answer.calls == 1; }));
  EXPECT_FALSE(answer.error);
  // One answer holds all three: it waits for the missing user to be fetched and puts the cached
  // ones before it.
  EXPECT_EQ(answer.ids(), (std::vector<std::string>{"100002", "100003", "100004"}));
  // Still the cached name, because a row due for renewal is good enough to answer with.
  EXPECT_EQ((*answer.users)[1]->name(), "Ava Cached");
  EXPECT_EQ((*answer.users)[2]->name(), "Liam Cole");
  // The renew-state user is refreshed by a second, silent request; the fresh one is not asked for.
  ASSERT_TRUE(world.pumpUntil([&] { return world.cache.getUserInDatabaseById("100003")->name() == "Ava Bell"; }));
  // The server does not know this name, so finding it unchanged proves that the fresh row was not
  // fetched again.
  EXPECT_EQ(world.cache.getUserInDatabaseById("100002")->name(), "Owen Cached");
  EXPECT_EQ(world.cache.getUserInDatabaseById("100004")->name(), "Liam Cole");
}

TEST_F(FacebookSessionTest, PicturesAreCachedRenewedAndDroppedWhenAnExpiredOneCannotBeFetched) {
  world.logIn();
  struct PictureAnswer {
    int calls = 0;
    std::shared_ptr<platform::ui::Image> image;
    Error error;
  };
  // The completion keeps a reference to the given answer, so each one is declared outside and
  // lives until the test ends.
  auto ask = [&](const std::string& id, PictureAnswer& a) {
    session().requestUserSquarePictureByFBId(id, [&a](const std::shared_ptr<platform::ui::Image>& image,
                                                       const std::string&, const Error& e) {
      ++a.calls;
      a.image = image;
      a.error = e;
    });
  };
  PictureAnswer fetched;
  ask("100002", fetched);
  ASSERT_TRUE(world.pumpUntil([&] { return fetched.calls == 1; }));
  ASSERT_TRUE(fetched.image);
  EXPECT_EQ(fetched.image->size().width, 50);
  // The picture is stored separately from the answer, so the row may appear a little later.
  ASSERT_TRUE(world.pumpUntil([&] { return world.cache.getUserImageInDatabaseById("100002") != nullptr; }));
  const int fetches = world.server.hits("picture");

  // 4 days old: answered from the cache, then renewed in the background.
  world.clock->advance(4 * kDay);
  PictureAnswer renewed;
  ask("100002", renewed);
  ASSERT_TRUE(world.pumpUntil([&] {
    // A time stamp equal to the current clock shows that the row was written again after the 4
    // days were added.
    const auto row = world.cache.getUserImageInDatabaseById("100002");
    return renewed.calls == 1 && row && row->updatedAt() == world.clock->now();
  }));
  EXPECT_EQ(world.server.hits("picture"), fetches + 1);
  world.loop.runUntil([] { return false; }, 0.5);
  EXPECT_EQ(renewed.calls, 1);

  // 8 days old and the fetch fails: (nil, id, error), the row is gone.
  world.clock->advance(8 * kDay);
  world.server.answerNotFound(true);
  PictureAnswer failed;
  ask("100002", failed);
  ASSERT_TRUE(world.pumpUntil([&] { return failed.calls == 1; }));
  EXPECT_FALSE(failed.image);
  ASSERT_TRUE(failed.error);
  // The caller sees that the retries ran out, not the server's own "not found".
  EXPECT_EQ(failed.error->domain, "Exceeded the max number of retries");
  // An expired picture is dropped instead of being used as a fallback, and its row is already gone
  // when the answer arrives.
  EXPECT_FALSE(world.cache.getUserImageInDatabaseById("100002"));

  // A body that is not a picture gives none, without an error; an id that is not one asks nothing.
  world.server.answerNotFound(false);
  world.server.answerShortBody(true);
  PictureAnswer notAnImage, unsafe;
  ask("100004", notAnImage);
  ask("../me", unsafe);
  ASSERT_TRUE(world.pumpUntil([&] { return notAnImage.calls == 1 && unsafe.calls == 1; }));
  EXPECT_FALSE(notAnImage.image);
  // The fetch itself worked, so there is no error although there is no picture. Callers must test
  // the picture and not rely on the error alone.
  EXPECT_FALSE(notAnImage.error);
  EXPECT_TRUE(unsafe.error);
}

}  // namespace
}  // namespace velkor
