/*
 * Drives FacebookClient against a GraphServer that runs inside the test, from login through Graph
 * calls to closing the session. A request returns at once and its result comes later through a
 * handler, so each test runs the loop until the handler has left its mark and then checks what it
 * recorded. The clients of one test share the fixture's keychain, so a token kept by one client
 * can open a session in the next. The shared confirmation object plays the person who accepts or
 * declines a login or permission request.
 */
#include <gtest/gtest.h>

#include "platform/facebook/FacebookClient.hpp"
#include "platform/net/UrlCache.hpp"
#include "platform/system/Keychain.hpp"
#include "servers/GraphServer.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

using test::GraphServer;

class FacebookClientTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start(); }
  // Copies the current value of account into the settings, so a test that wants a certain account
  // has to set it before calling this. The client holds a pointer to http and must not outlive the
  // fixture.
  std::unique_ptr<FacebookClient> clientFor(const std::string& host) {
    return std::make_unique<FacebookClient>(FacebookClient::Settings{host, "123", account}, keychain, &http, loop,
                                            confirmation);
  }
  // Keeps the states in the order they arrive, but just the latest error: each state change
  // overwrites it, and one without an error empties it.
  struct Opened {
    std::vector<FacebookSessionState> states;
    std::optional<FacebookError> error;
  };
  // The handler refers to opened and stays with the session, which calls it again on later changes
  // such as closing, so opened must live as long as the session can report.
  FacebookSession::StateHandler record(Opened& opened) {
    return [&opened](FacebookSession&, FacebookSessionState state, const std::optional<FacebookError>& error) {
      opened.states.push_back(state);
      opened.error = error;
    };
  }

  // Members are built in this order: the loop takes the clock and the keychain takes a path under
  // dir, so both must come first. The clock stands still at 800000000 unless advanced, so a token
  // set to expire at now + 3600 stays valid for the whole test.
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(800000000.0);
  RunLoop loop{clock};
  test::TempDir dir;
  GraphServer server{*GraphServer::loadFixture(GraphServer::fixtureFolder("few"))};
  HttpSession http{std::make_shared<UrlCache>(0, 0, "")};
  Keychain keychain{dir / "Keychain"};
  std::string account;
  std::shared_ptr<AnswerLoginConfirmation> confirmation = std::make_shared<AnswerLoginConfirmation>(true);
};

TEST_F(FacebookClientTest, ALoginKeepsTheTokenForTheConfiguredAccountAndGraphErrorsCarryTheStatus) {
  account = "Jonas Weber";
  auto client = clientFor(server.host());
  Opened opened;
  // True means that an opening is under way, not that it succeeded; the outcome reaches the
  // handler while the loop runs.
  ASSERT_TRUE(client->openActiveSession({"public_profile", "user_friends"}, true, record(opened)));
  ASSERT_TRUE(loop.runUntil([&] { return !opened.states.empty(); }, 20));
  EXPECT_EQ(opened.states, std::vector<FacebookSessionState>{FacebookSessionState::Open});
  EXPECT_EQ(client->activeSession()->userId(), "200002");
  EXPECT_TRUE(client->activeSession()->hasPermission("user_friends"));
  const auto kept = client->tokenCache().fetch();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->token, GraphServer::tokenFor("200002"));
  EXPECT_GT(kept->expirationDate, clock->now());

  std::optional<FacebookError> error;
  // A separate flag is needed because an empty error is also a valid answer, so error alone cannot
  // show that the handler has run.
  bool answered = false;
  client->startGraphRequest("999999", {{"fields", "name"}}, "GET", [&](const Json&, const std::optional<FacebookError>& e) {
    error = e;
    answered = true;
  });
  ASSERT_TRUE(loop.runUntil([&] { return answered; }, 20));
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code, FacebookError::kGraphError);
  EXPECT_EQ(error->httpStatus, 404);

  // A kept token the host does not know opens the session, and every call answers 401.
  client->tokenCache().cache({"stolen", clock->now() + 3600, clock->now(), {}, ""});
  // This client stands for a later start of the app. It passes false where the login above passed
  // true, and still opens, from the token it finds in the shared keychain.
  auto restarted = clientFor(server.host());
  Opened reopened;
  ASSERT_TRUE(restarted->openActiveSession({}, false, record(reopened)));
  ASSERT_TRUE(loop.runUntil([&] { return !reopened.states.empty(); }, 20));
  // Without this reset the wait below would end at once and the check would read the 404 left by
  // the earlier request.
  answered = false;
  restarted->startGraphRequest("me", {}, "GET", [&](const Json&, const std::optional<FacebookError>& e) {
    error = e;
    answered = true;
  });
  ASSERT_TRUE(loop.runUntil([&] { return answered; }, 20));
  EXPECT_EQ(error->httpStatus, 401);
}

TEST_F(FacebookClientTest, WithTheHostOffOrUnreachableNoLoginOpensASession) {
  // A token kept from an earlier run opens nothing while the host is off.
  FacebookTokenCache(keychain).cache({GraphServer::tokenFor("200001"), clock->now() + 3600, clock->now(), {}, "200001"});
  auto off = clientFor("");
  EXPECT_FALSE(off->isServiceOn());
  EXPECT_FALSE(off->openActiveSession({}, false, {}));
  Opened refused;
  // With false the call above refused through its return value. With true it is accepted, and the
  // refusal arrives as a state change once the loop is pumped.
  ASSERT_TRUE(off->openActiveSession({"public_profile"}, true, record(refused)));
  loop.pump();
  EXPECT_EQ(refused.states, std::vector<FacebookSessionState>{FacebookSessionState::ClosedLoginFailed});
  EXPECT_EQ(refused.error->code, FacebookError::kServiceOff);
  // The service check comes before the confirmation, so nobody is asked about a login that cannot
  // work.
  EXPECT_EQ(confirmation->asked(), 0);
  std::optional<FacebookError> notOpen;
  off->startGraphRequest("me", {}, "GET", [&](const Json&, const std::optional<FacebookError>& e) { notOpen = e; });
  loop.pump();
  ASSERT_TRUE(notOpen);
  EXPECT_EQ(notOpen->code, FacebookError::kSessionNotOpen);

  // The kept token has to go first: it could open a session without contacting the host, and the
  // check for an empty token cache at the end would find it.
  FacebookTokenCache(keychain).clear();
  const std::string gone = server.host();
  server.stop();
  auto unreachable = clientFor(gone);
  Opened failed;
  ASSERT_TRUE(unreachable->openActiveSession({"public_profile"}, true, record(failed)));
  ASSERT_TRUE(loop.runUntil([&] { return !failed.states.empty(); }, 20));
  EXPECT_EQ(failed.states, std::vector<FacebookSessionState>{FacebookSessionState::ClosedLoginFailed});
  // A failure to connect has no HTTP status to report; it shows as a negative urlErrorCode
  // instead.
  EXPECT_LT(failed.error->urlErrorCode, 0);
  EXPECT_FALSE(unreachable->tokenCache().fetch());

  // Plain http to a host that is not this machine is no service at all.
  EXPECT_FALSE(clientFor("http://graph.example.org")->isServiceOn());
}

TEST_F(FacebookClientTest, MorePermissionsAreAskedForAndMayBeDeclined) {
  auto client = clientFor(server.host());
  Opened opened;
  client->openActiveSession({"public_profile"}, true, record(opened));
  ASSERT_TRUE(loop.runUntil([&] { return !opened.states.empty(); }, 20));
  auto session = client->activeSession();
  // Changed after the login has been confirmed, so it affects just the permission request that
  // follows.
  confirmation->setAnswer(false);
  // The outer optional tells whether the handler ran, the inner one whether it got an error. A
  // declined request ends with the outer set and the inner empty: declining is no error, and the
  // missing permission is the sole sign of it.
  std::optional<std::optional<FacebookError>> declined;
  session->requestNewReadPermissions({"user_friends"}, [&](FacebookSession&, const std::optional<FacebookError>& e) { declined = e; });
  ASSERT_TRUE(loop.runUntil([&] { return declined.has_value(); }, 20));
  EXPECT_FALSE(declined->has_value());
  EXPECT_FALSE(session->hasPermission("user_friends"));
  confirmation->setAnswer(true);
  std::optional<std::optional<FacebookError>> granted;
  session->requestNewReadPermissions({"user_friends"}, [&](FacebookSession&, const std::optional<FacebookError>& e) { granted = e; });
  ASSERT_TRUE(loop.runUntil([&] { return granted.has_value(); }, 20));
  EXPECT_TRUE(session->hasPermission("user_friends"));
  // New grants add to the earlier ones and do not replace them.
  EXPECT_TRUE(session->hasPermission("public_profile"));

  // Calls the handler given at opening before it returns, which is why the Closed state can be
  // checked without pumping the loop.
  session->closeAndClearTokenInformation();
  EXPECT_EQ(opened.states.back(), FacebookSessionState::Closed);
  EXPECT_FALSE(client->tokenCache().fetch());
}

}  // namespace
}  // namespace velkor::platform
