/*
 * Feeds downloads to the A/B test manager by hand and checks which group a player lands in, what
 * reaches the disk and when a failed request is tried again. Tests that need a manager build a
 * Fixture, which owns everything the manager points to, and get the manager from make(). They
 * choose the draw through nextRandom, pass the text of a file to dataReceived() and read back the
 * group, the events and the posted notifications. The draw is made inside dataReceived(), so
 * nextRandom and setNewUserOfApp() have to be set before it.
 */
#include <gtest/gtest.h>

#include "config/ABTestManagerVelkor.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// A manager with no A/B host (every request answers "nothing" at once), a hand-driven clock and
// a random source that answers the values it is given.
struct Fixture {
  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  // The order of these members matters: the loop is built from the clock, and the channel from the
  // session and the loop.
  platform::RunLoop loop{clock};
  platform::HttpSession session;
  AsyncronousConnection channel{session, loop};
  platform::NotificationCenter center;
  std::vector<std::string> events;
  std::vector<std::string> posted;
  std::uint32_t nextRandom = 0;

  // The observers are added before the manager exists, so that posted also catches the failure of
  // its very first request. The environment holds pointers and lambdas into this fixture, which
  // therefore has to outlive the manager. A second call works on the same directory, as a restart
  // would.
  std::unique_ptr<ABTestManagerVelkor> make() {
    for (const char* name : {kNotificationABTestDownloaded, kNotificationABTestDownloadFailed}) {
      center.addObserver(this, name, nullptr, [this](const platform::Notification& n) { posted.push_back(n.name); });
    }
    ABTestManagerVelkor::Environment e;
    e.channel = &channel;
    e.loop = &loop;
    e.notifications = &center;
    e.documents = dir.path();
    e.address = "";
    e.sendEvent = [this](const std::string& name, const PlistValue::Dictionary& p) {
      events.push_back(name + " v" + std::to_string(p.at("version").intValue()));
    };
    e.random32 = [this] { return nextRandom; };
    return std::make_unique<ABTestManagerVelkor>(e);
  }
  // The 32-bit value that draws r out of 1…100.
  static std::uint32_t drawing(int r) { return static_cast<std::uint32_t>(r) * ((std::uint64_t{1} << 32) / 101); }
};

std::string file(const std::string& tests) { return "{" + tests + "}"; }
std::string test(const char* key, int version, bool reset, const char* percentages) {
  return std::string("\"") + key + "\": {\"version\": " + std::to_string(version) + ", \"reset\": " +
         (reset ? "true" : "false") + ", \"percentage\": {" + percentages + "}}";
}

TEST(ABTestManager, NewUsersAreDrawnReturningUsersGetGroupZeroSilently) {
  Fixture f;
  auto m = f.make();
  m->setNewUserOfApp(true);
  // Group 0 owns the draws 1 to 50 and group 2 owns 51 to 100, so 70 gives group 2.
  f.nextRandom = Fixture::drawing(70);
  m->dataReceived(file(test("kABTest_hard_levels_as_one", 1, false, "\"0\": 50, \"2\": 50")));
  EXPECT_EQ(m->getTestForTestKey("kABTest_hard_levels_as_one"), 2);
  EXPECT_EQ(f.events, std::vector<std::string>{"AB_test: kABTest_hard_levels_as_one ; Group: 2 v1"});

  m->setNewUserOfApp(false);
  // Group 1 owns all hundred draws here, so the 0 below can only come from the player being a
  // returning one.
  m->dataReceived(file(test("kABTest_gift_cards", 3, false, "\"1\": 100")));
  EXPECT_EQ(m->getTestForTestKey("kABTest_gift_cards"), 0);
  EXPECT_EQ(f.events.size(), 1u) << "group 0 of a returning player sends no event";
  EXPECT_EQ(m->getTestForTestKey("kABTest_unknown"), 0);

  // The draws survive a restart.
  auto again = f.make();
  EXPECT_EQ(again->getTestForTestKey("kABTest_hard_levels_as_one"), 2);
}

TEST(ABTestManager, ResetRedrawsOnlyANewerVersion) {
  struct Case {
    int version;
    bool reset;
    int expected;
  };
  // Stored: group 1 at version 2. The next draw would give group 2.
  const Case cases[] = {{2, true, 1}, {3, false, 1}, {3, true, 2}, {1, true, 1}};
  for (const Case& c : cases) {
    Fixture f;
    auto m = f.make();
    m->setNewUserOfApp(true);
    // Draw 10 lies in 1 to 50 and stores group 1; the later draw 90 lies in 51 to 100 and would
    // give group 2.
    f.nextRandom = Fixture::drawing(10);
    m->dataReceived(file(test("t", 2, false, "\"1\": 50, \"2\": 50")));
    ASSERT_EQ(m->getTestForTestKey("t"), 1);
    // The player counts as returning when the second file comes, and {3, true} still redraws: the
    // rule of a silent group 0 concerns tests that have no stored group yet.
    m->setNewUserOfApp(false);
    f.nextRandom = Fixture::drawing(90);
    m->dataReceived(file(test("t", c.version, c.reset, "\"1\": 50, \"2\": 50")));
    EXPECT_EQ(m->getTestForTestKey("t"), c.expected) << c.version << " " << c.reset;
  }
}

TEST(ABTestManager, PercentagesSummingToEightyLeaveTheRestInGroupZeroWithoutAnEvent) {
  // The shares are laid end to end: group 0 has 1 to 30, group 1 has 31 to 80, and 81 to 100
  // belong to no share. The draws 80 and 81 stand on either side of that edge.
  for (const auto& [r, group, events] : {std::tuple{80, 1, 1u}, std::tuple{81, 0, 0u}, std::tuple{100, 0, 0u}}) {
    Fixture f;
    auto m = f.make();
    m->setNewUserOfApp(true);
    f.nextRandom = Fixture::drawing(r);
    m->dataReceived(file(test("t", 1, false, "\"0\": 30, \"1\": 50")));
    EXPECT_EQ(m->getTestForTestKey("t"), group) << r;
    EXPECT_EQ(f.events.size(), events) << r;
  }
}

TEST(ABTestManager, AFileOfTheWrongShapeChangesNothingOnDisk) {
  Fixture f;
  auto m = f.make();
  m->setNewUserOfApp(true);
  f.nextRandom = Fixture::drawing(1);
  // Drops the failure of the manager's first request, so that the count at the end covers just the
  // four dataReceived() calls.
  f.posted.clear();
  m->eTagReceived("\"e9\"");
  // The valid entry comes first and "b" is a number where an object is needed. Neither the draw
  // nor the ETag may be saved then: with a stored ETag, a server could answer that nothing has
  // changed and not send the file again.
  m->dataReceived(file(test("a", 1, false, "\"1\": 100") + ", \"b\": 5"));
  EXPECT_EQ(m->getTestForTestKey("a"), 1) << "the draw made before the bad entry stays in memory";
  EXPECT_FALSE(std::filesystem::exists(m->storeFile()));
  EXPECT_FALSE(m->eTagSaved());
  m->dataReceived(std::string("not json at all"));
  m->dataReceived(std::nullopt);
  // Nested far past the readers' limit: refused as damaged, not a stack overflow.
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "{\"percentage\":";
  m->dataReceived(deep + "1" + std::string(20000, '}'));
  EXPECT_FALSE(std::filesystem::exists(m->storeFile()));
  // The notification tells that an answer came, not that it could be used: all four bad ones post
  // it.
  EXPECT_EQ(f.posted, std::vector<std::string>(4, kNotificationABTestDownloaded));
}

TEST(ABTestManager, FailuresRetryAfterDoublingDelaysUpToTenMinutes) {
  Fixture f;
  auto m = f.make();  // the first request fails at once: no host
  std::vector<double> retries;
  double last = 0;
  // The first request has already failed at time 0, so the loop waits for the second failure
  // onwards.
  std::size_t failures = 1;
  while (retries.size() < 11) {
    ASSERT_TRUE(f.loop.runUntil([&] { return f.posted.size() > failures; }, 1000));
    retries.push_back(f.clock->monotonic() - last);
    last = f.clock->monotonic();
    failures = f.posted.size();
  }
  // The delay doubles from 2 to 512 seconds; the next step would be 1024 and is cut to 600. The
  // limit of 1000 seconds in runUntil() leaves room for that longest wait.
  EXPECT_EQ(retries, (std::vector<double>{2, 4, 8, 16, 32, 64, 128, 256, 512, 600, 600}));
  for (const auto& name : f.posted) EXPECT_EQ(name, kNotificationABTestDownloadFailed);
}

TEST(ABTestManager, UniformDrawRejectsOutOfRangeValues) {
  // By the division in drawing(), 0 lies in bucket 0 and 0xFFFFFFFF in bucket 101, which starts at
  // 4294967228. Both are outside 1 to 100, so each is thrown away and a fresh value is taken,
  // which makes three calls in all.
  std::vector<std::uint32_t> values = {0, 0xFFFFFFFFu, Fixture::drawing(42)};
  std::size_t next = 0;
  EXPECT_EQ(ABTestManagerVelkor::getARandomNumber(100, [&] { return values[next++]; }), 42);
  EXPECT_EQ(next, 3u);
}

}  // namespace
}  // namespace velkor
