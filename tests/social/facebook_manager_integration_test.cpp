/*
 * Drives the Facebook manager over the test world's session and server, with a scripted draw in
 * place of the random choice of a player. Requests go in through the manager and their results
 * reach recorder listeners, in several cases only once the loop has been pumped. Random lookups
 * run beside the loop and can be held at a gate, which makes a timeout or two overlapping lookups
 * repeatable. Much of what is checked is who gets an answer and how often: login listeners are
 * answered once and then forgotten, and a later lookup takes over from an earlier one.
 */
#include <gtest/gtest.h>

#include "social/FacebookTestWorld.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"
#include "support/Gate.hpp"

namespace velkor {
namespace {

using test::Gate;

struct Recorder : OrbFacebookManagerEventListener {
  std::vector<bool> logins;
  // Two levels of absence: an empty vector means that no answer has come, while an entry without a
  // value is the answer "nobody".
  std::vector<std::optional<OrbFacebookUser>> randoms;
  std::vector<OrbFacebookUsers> friends;
  std::optional<OrbFacebookUser> current;
  void handleFinishedLoginProcedureWithSuccess(bool success) override { logins.push_back(success); }
  void handleReceivedRandomFacebookAppUserInformation(const std::optional<OrbFacebookUser>& user) override {
    randoms.push_back(user);
  }
  void handleReceivedCurrentUserFriends(const OrbFacebookUsers& f) override { friends.push_back(f); }
  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override { current = user; }
};

// Differs from Recorder only in having the logout callback, which decides whether a listener stays
// registered after a logout.
struct LogoutRecorder : Recorder {
  int logouts = 0;
  void handleFinishedLogoutProcedureWithSuccess(bool) override { ++logouts; }
};

// A draw that answers what the test scripts, after a gate when one is set.
struct ScriptedDraw : OrbFacebookRandomAppUserRequestManager {
  using OrbFacebookRandomAppUserRequestManager::OrbFacebookRandomAppUserRequestManager;
  std::vector<std::optional<std::string>> answers;
  Gate* gate = nullptr;
  std::mutex mutex;
  std::optional<std::string> getRandomFacebookAppUserIdNotIn(const std::vector<std::string>&,
                                                              const std::optional<std::string>&) override {
    // The wait comes before the lock, so two lookups can stand at the gate together. Once it
    // opens, whichever locks first takes the front answer, and an empty list stands for a draw
    // that finds nobody.
    if (gate) gate->waitFor(20);
    std::lock_guard lock(mutex);
    auto answer = answers.empty() ? std::nullopt : answers.front();
    if (!answers.empty()) answers.erase(answers.begin());
    return answer;
  }
};

// The manager over the test world's session and a scripted draw.
class FacebookManagerTest : public testing::Test {
 protected:
  // The draw has to exist before the manager, which receives it as a plain pointer.
  FacebookManagerTest() {
    OrbFacebookRandomAppUserRequestManager::Collaborators r;
    r.clock = world.clock;
    r.documents = world.dir.path();
    random = std::make_unique<ScriptedDraw>(r);
    makeManager();
  }
  ~FacebookManagerTest() override {
    // The order counts: a lookup still held at the gate would keep the wait below from ending, and
    // whatever the lookups left on the loop must run while the manager is still alive.
    if (gate.isOpen() == false) gate.open();
    manager->waitUntilLookupsAreDone();
    world.loop.pump();
  }

  // A test that makes a new session has to call this again, because the manager is given the
  // session as a plain pointer when it is built.
  void makeManager() {
    OrbFacebookManager::Collaborators c;
    c.session = world.session.get();
    c.loop = &world.loop;
    c.notifications = &world.notifications;
    c.random = random.get();
    c.facebookAppId = [] { return std::string("123"); };
    c.paidEdition = [] { return false; };
    manager = std::make_unique<OrbFacebookManager>(c);
  }

  // The condition is never true, so the loop runs for the whole time. It gives an unwanted second
  // answer the chance to arrive before the counts are checked.
  void pump() { world.loop.runUntil([] { return false; }, 0.2); }
  void lookup(Recorder& r, double seconds = 60) {
    manager->requestRandomFacebookAppUserWithUserIdNotIn({}, false, r, std::string("100001"), seconds);
  }

  // The manager is declared last and so destroyed first, while the world and the draw that it
  // points to still exist.
  test::FacebookTestWorld world;
  Gate gate;
  std::unique_ptr<ScriptedDraw> random;
  std::unique_ptr<OrbFacebookManager> manager;
};

TEST_F(FacebookManagerTest, LoginAnswersEveryListenerOnceAndEmptiesTheList) {
  Recorder a, b;
  LogoutRecorder c;
  manager->registerAuthenticationEventListener(a);
  manager->registerAuthenticationEventListener(b);
  manager->registerAuthenticationEventListener(c);
  manager->registerAuthenticationEventListener(a);
  EXPECT_EQ(manager->authenticationEventListenerCount(), 3u) << "no duplicates";
  manager->performLoginForced(true);
  ASSERT_TRUE(world.pumpUntil([&] { return !a.logins.empty(); }));
  EXPECT_EQ(a.logins, std::vector<bool>{true});
  EXPECT_EQ(c.logins, std::vector<bool>{true});
  // Answering empties the list, so a listener that wants to hear about the next login has to
  // register again, as b does below.
  EXPECT_EQ(manager->authenticationEventListenerCount(), 0u);
  EXPECT_TRUE(manager->checkIfUserIsCurrentlyLoggedIn());
  // The session watch has the cache learn the player.
  ASSERT_TRUE(world.pumpUntil([&] { return world.session->loggedUserId().has_value(); }));

  // Already open: YES at once, nothing opened.
  const int logins = world.server.hits("login");
  manager->registerAuthenticationEventListener(b);
  manager->performLoginForced(false);
  // There is no pumping in between: with an open session the answer comes inside the call. The
  // first true is from the forced login above.
  EXPECT_EQ(b.logins, (std::vector<bool>{true, true}));
  EXPECT_EQ(world.server.hits("login"), logins);

  // A logout keeps exactly the listeners without the logout callback.
  manager->registerAuthenticationEventListener(a);
  manager->registerAuthenticationEventListener(c);
  manager->performLogout();
  EXPECT_EQ(c.logouts, 1);
  EXPECT_EQ(manager->authenticationEventListenerCount(), 1u);
  EXPECT_FALSE(manager->checkIfUserIsCurrentlyLoggedIn());
  manager->deregisterAuthenticationEventListener(a);
  EXPECT_EQ(manager->authenticationEventListenerCount(), 0u);
}

TEST_F(FacebookManagerTest, ARefusedAccountExplainsItselfOnlyToAForcedLogin) {
  world.makeSession(world.server.host(), "nobody");
  makeManager();
  // The forced attempt goes first. Its refusal leaves no token behind, so the silent attempt that
  // follows has nothing to open a session with.
  for (const bool forced : {true, false}) {
    Recorder r;
    std::vector<std::string> explained;
    manager->registerAuthenticationEventListener(r);
    manager->performLoginForced(forced, [&](const std::string& title, const std::string& message) {
      explained = {title, message};
    });
    if (!forced) {
      // Silent and without a saved token: the session never answers, the listener stays.
      pump();
      EXPECT_TRUE(r.logins.empty());
      EXPECT_EQ(manager->authenticationEventListenerCount(), 1u);
      manager->deregisterAuthenticationEventListener(r);
      continue;
    }
    ASSERT_TRUE(world.pumpUntil([&] { return !r.logins.empty(); }));
    EXPECT_EQ(r.logins, std::vector<bool>{false});
    EXPECT_EQ(explained, (std::vector<std::string>{"Want to log in with Facebook?",
                                                   "Go to iOS Settings > Facebook > Turn Velkor on"}));
  }
  // The host unreachable: the network explanation.
  world.server.stop();
  world.makeSession(world.server.host());
  // Built again so that it uses the session just made for the stopped server.
  makeManager();
  Recorder r;
  std::string title;
  manager->registerAuthenticationEventListener(r);
  manager->performLoginForced(true, [&](const std::string& t, const std::string&) { title = t; });
  ASSERT_TRUE(world.pumpUntil([&] { return !r.logins.empty(); }));
  EXPECT_EQ(title, "Facebook");
}

TEST_F(FacebookManagerTest, AListenerGoneBeforeTheAnswerIsNotCalled) {
  auto gone = std::make_unique<Recorder>();
  manager->registerAuthenticationEventListener(*gone);
  manager->performLoginForced(true);
  // The listener is destroyed while it is registered and the login is under way. Its registration
  // has to end with it, since a call through a remembered address would touch freed memory.
  gone.reset();
  Recorder stays;
  manager->registerAuthenticationEventListener(stays);
  // This listener joined after the login had started and is still answered. Its answer also marks
  // the point at which the destroyed one would have been called.
  ASSERT_TRUE(world.pumpUntil([&] { return !stays.logins.empty(); }));
}

TEST_F(FacebookManagerTest, FriendsAndTheCurrentPlayerComeAsUsersWithoutPictures) {
  world.logIn();
  Recorder r;
  manager->requestCurrentUserInformationWithPicture(true, r);
  manager->requestCurrentUserFriendsThatHaveTheAppWithPictures(true, r);
  ASSERT_TRUE(world.pumpUntil([&] { return r.current && !r.friends.empty(); }));
  EXPECT_EQ(r.current->facebookId, "100001");
  EXPECT_EQ(r.current->name, "Rita Ramos");
  // The request asked for a picture, yet the user is delivered without one, so listeners must
  // accept a null picture.
  EXPECT_FALSE(r.current->squarePicture);
  ASSERT_FALSE(r.friends[0].empty());
  // The map's key has to be the same id that the user carries.
  for (const auto& [id, user] : r.friends[0]) EXPECT_EQ(user.facebookId, id);

  manager->requestCurrentUserFriendsWithPictures(false, 3, r);
  pump();
  EXPECT_EQ(r.friends.size(), 1u) << "type 3 never answers";
  EXPECT_TRUE(manager->getCachedUserInformationForUserId("100001"));
}

TEST_F(FacebookManagerTest, ARandomLookupAnswersNobodyAGuestOrAFacebookUser) {
  world.logIn();
  struct Case {
    std::optional<std::string> drawn;
    std::optional<std::string> id;
    std::string name;  // "Guest_" for a fresh guest name
  };
  // No draw and an empty id both mean nobody. An id that is not a Facebook number becomes a guest
  // who keeps that id. "999999" has the form of a Facebook id but brings back no user, so it falls
  // back to a guest as well.
  for (const Case& c : {Case{std::nullopt, std::nullopt, ""}, Case{std::string(), std::nullopt, ""},
                        Case{std::string("b1234-abcd"), std::string("b1234-abcd"), "Guest_"},
                        Case{std::string("100002"), std::string("100002"), "Owen Hart"},
                        Case{std::string("999999"), std::string("999999"), "Guest_"}}) {
    SCOPED_TRACE(c.drawn.value_or("(none)"));
    random->answers = {c.drawn};
    Recorder r;
    lookup(r);
    ASSERT_TRUE(world.pumpUntil([&] { return !r.randoms.empty(); }));
    pump();
    ASSERT_EQ(r.randoms.size(), 1u);
    EXPECT_EQ(r.randoms[0].has_value(), c.id.has_value());
    if (!c.id) continue;
    EXPECT_EQ(r.randoms[0]->facebookId, *c.id);
    // Searching backwards from position 0 is a test for a prefix, so "Guest_" matches whatever the
    // fresh guest name ends with.
    EXPECT_EQ(r.randoms[0]->name.rfind(c.name, 0), 0u) << r.randoms[0]->name;
  }
}

TEST_F(FacebookManagerTest, ASlowLookupAnswersNobodyOnceAtTheTimeOut) {
  random->gate = &gate;
  random->answers = {std::string("b1")};
  Recorder r;
  lookup(r, 5);
  // The limit is 5 seconds on the test clock: after 4 nothing may have come, and after 4 + 2 = 6
  // the listener is told "nobody".
  world.clock->advance(4);
  pump();
  EXPECT_TRUE(r.randoms.empty());
  world.clock->advance(2);
  ASSERT_TRUE(world.pumpUntil([&] { return !r.randoms.empty(); }));
  // The draw now returns "b1" too late. The count below must stay at one, so the late result is
  // dropped and does not follow the timeout.
  gate.open();
  manager->waitUntilLookupsAreDone();
  pump();
  ASSERT_EQ(r.randoms.size(), 1u);
  EXPECT_FALSE(r.randoms[0]);
}

TEST_F(FacebookManagerTest, ASecondLookupTakesThePlaceOfTheFirst) {
  random->gate = &gate;
  random->answers = {std::string("b1"), std::string("b2")};
  Recorder first, second;
  lookup(first);
  // Takes over as the one listener for random lookups. The first result to arrive, "b1", goes to
  // it, and "b2" then finds nobody waiting.
  lookup(second);
  gate.open();
  manager->waitUntilLookupsAreDone();
  pump();
  EXPECT_TRUE(first.randoms.empty());
  ASSERT_EQ(second.randoms.size(), 1u);
  EXPECT_EQ(second.randoms[0]->facebookId, "b1") << "results are not matched to lookups";
}

TEST(FacebookManagerNames, AdjustAndSort) {
  // Keeps the first and the last word, so "John Paul Smith" loses its middle name, and a double
  // space does not leave an empty word behind.
  for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
           {"Ann", "Ann"}, {"John Paul Smith", "John Smith"}, {"John  Smith", "John Smith"}, {"", ""}}) {
    EXPECT_EQ(OrbFacebookManager::adjustUserName(in), out) << in;
  }
  const OrbFacebookUsers users{{"1", {"1", "", nullptr}}, {"2", {"2", "bob", nullptr}}, {"3", {"3", "Ann", nullptr}},
                               {"4", {"4", "Carl", nullptr}}};
  // Upper and lower case are ignored: a plain byte comparison would put "bob" after "Carl". The
  // user without a name goes to the end.
  EXPECT_EQ(OrbFacebookManager::getSortedIdsByNameFromUsers(users), (std::vector<std::string>{"3", "2", "4", "1"}));
  const OrbFacebookUser named{"5", "Zed", nullptr}, unnamed{"6", "", nullptr};
  // A missing user compares like one without a name: a named user comes before it, and an unnamed
  // one is its equal.
  EXPECT_LT(named.compareByName(nullptr), 0);
  EXPECT_EQ(unnamed.compareByName(nullptr), 0);
  EXPECT_EQ(unnamed.compareByName(&unnamed), 0);
}

}  // namespace
}  // namespace velkor
