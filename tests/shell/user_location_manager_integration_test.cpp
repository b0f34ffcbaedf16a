// The geo-IP locator against a local service, and its retries on a manual clock; the
// connectivity answer for each set of reachability flags.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/net/UrlCache.hpp"
#include "shell/InternetConnectionChecker.hpp"
#include "shell/UserLocationManager.hpp"
#include "support/LocalHttpServer.hpp"

namespace velkor {
namespace {

// Joins the locator to a local server and a manual clock. Each reported region is stored with the
// clock time of its report, so tests can check the values as well as the waits between them.
class UserLocationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The handler reads the answer field at the time of the request, so a test can change the
    // reply without restarting the server.
    server.server().Get(UserLocationManager::kPath, [this](const httplib::Request&, httplib::Response& res) {
      // Ends the connection after each reply, so no request reuses the one before.
      res.set_header("Connection", "close");
      res.set_content(answer, "application/json");
    });
    server.start();
  }
  UserLocationManager locator(std::optional<std::string> url) {
    return UserLocationManager({.connection = &channel,
                                .loop = &loop,
                                .url = std::move(url),
                                .updateWhereisUser = [this](int region) {
                                  reports.emplace_back(clock->monotonic(), region);
                                }});
  }
  bool reported(std::size_t count) {
    // The loop moves the manual clock on from timer to timer, up to this bound of clock time.
    return loop.runUntil([&] { return reports.size() >= count; }, 5000);
  }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(0, 0);
  platform::RunLoop loop{clock};
  platform::HttpSession session{std::make_shared<platform::UrlCache>(0, 0, "")};
  AsyncronousConnection channel{session, loop};
  test::LocalHttpServer server;
  std::string answer;
  std::vector<std::pair<double, int>> reports;
};

// Coordinates count as numbers or as text. Latitude and longitude decide together: 115.86 east
// gives region 1 at -31.95 but region 2 at -30. The last two rows repeat the coordinates of region
// 1 and still report nothing, because the country name is missing or blank.
TEST_F(UserLocationTest, TheAnswerGivesTheRegionAndOnlyACountryMakesItCount) {
  struct Case {
    const char* answer;
    std::optional<int> region;
  };
  const Case cases[] = {
      {R"({"country_name":"Australia","country_code2":"AU","latitude":-33.9,"longitude":151.2})", 2},
      {R"({"country_name":"Australia","country_code2":"AU","latitude":"-31.95","longitude":"115.86"})", 1},
      {R"({"country_name":"Australia","country_code2":"AU","latitude":-30,"longitude":115.86})", 2},
      {R"({"country_code2":"AU","latitude":-31.95,"longitude":115.86, "padding": 1})", std::nullopt},
      {R"({"country_name":"   ","latitude":-31.95,"longitude":115.86})", std::nullopt},
  };
  for (const Case& c : cases) {
    answer = c.answer;
    reports.clear();
    auto l = locator(server.endpoint() + UserLocationManager::kPath);
    l.requestLocation();
    // Waits for the request to end and then runs what is still queued. Without this, the cases
    // that expect no report would pass merely by looking too early.
    loop.runUntil([&] { return !channel.connection(); }, 20);
    loop.pump();
    if (c.region) {
      ASSERT_EQ(reports.size(), 1u) << c.answer;
      EXPECT_EQ(reports[0].second, *c.region) << c.answer;
    } else {
      EXPECT_TRUE(reports.empty()) << c.answer;
    }
  }
}

// The wait starts at 2 seconds and doubles up to 512; the next step would be 1024, so it stops at
// 600 and stays there.
TEST_F(UserLocationTest, FailuresReportNoRegionAndRetryEverLessOften) {
  auto l = locator(std::string());  // the service is off: every request fails at once
  l.requestLocation();
  // Twelve reports give eleven gaps, 2222 seconds in all, which fits in the 5000 that the wait
  // allows. The manual clock jumps over them, so the test does not really wait.
  ASSERT_TRUE(reported(12));
  std::vector<double> gaps;
  for (std::size_t i = 1; i < 12; ++i) gaps.push_back(reports[i].first - reports[i - 1].first);
  EXPECT_EQ(gaps, (std::vector<double>{2, 4, 8, 16, 32, 64, 128, 256, 512, 600, 600}));
  for (const auto& [at, region] : reports) EXPECT_EQ(region, 0);
}

// Reachable is needed in every case. If a connection must first be set up, it has to come up on
// demand or on traffic without intervention, unless the route is cellular, which counts even when
// intervention is required.
TEST(InternetConnectionChecker, ReachableCountsOnlyWithoutAConnectionToSetUpByHand) {
  using F = platform::ReachabilityFlags;
  struct Case {
    const char* name;
    std::optional<F> flags;
    bool expected;
  };
  const Case cases[] = {
      {"the flags cannot be read", std::nullopt, false},
      {"not reachable", F{}, false},
      {"reachable, nothing to set up", F{.reachable = true}, true},
      {"on demand without intervention", F{.reachable = true, .connectionRequired = true, .connectionOnDemand = true}, true},
      {"on traffic", F{.reachable = true, .connectionRequired = true, .connectionOnTraffic = true}, true},
      {"needs intervention, no cellular route",
       F{.reachable = true, .connectionRequired = true, .connectionOnDemand = true, .interventionRequired = true}, false},
      {"needs intervention over cellular",
       F{.reachable = true, .connectionRequired = true, .interventionRequired = true, .isWWAN = true}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(InternetConnectionChecker::hasConnectivity(c.flags), c.expected) << c.name;

  // The call without arguments takes its flags from this override. The override is static and
  // would carry over into later tests, so it is reset at the end; the checks between are EXPECTs,
  // so a failed one does not skip the reset.
  platform::Reachability::setOverride(std::nullopt);
  EXPECT_FALSE(InternetConnectionChecker::hasConnectivity());
  platform::Reachability::setOverride(F{.reachable = true});
  EXPECT_TRUE(InternetConnectionChecker::hasConnectivity());
  platform::Reachability::reset();
}

}  // namespace
}  // namespace velkor
