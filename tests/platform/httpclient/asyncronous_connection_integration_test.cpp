/*
 * Runs the connection against a local HTTP server and records the order in which its delegate is
 * called. A request starts at once, but its answer arrives only while the run loop is pumped, so
 * tests pump until a final callback appears. The clock is moved by hand, which lets the
 * sixty-second watchdog be tested without waiting. Handlers and tests share the hit counter, which
 * shows how many tries reached the server.
 */
#include <gtest/gtest.h>

#include <atomic>

#include <nlohmann/json.hpp>

#include "platform/httpclient/AsyncronousConnection.hpp"
#include "platform/net/UrlCache.hpp"
#include "support/Gate.hpp"
#include "support/LocalHttpServer.hpp"

namespace velkor {
namespace {

using test::LocalHttpServer;

struct RecordingDelegate final : AsyncronousConnectionDelegate {
  std::vector<std::string> calls;
  std::optional<std::string> data;
  void dataReceived(const std::optional<std::string>& d) override {
    // A missing body is recorded under a different name from a present one, so the call list alone
    // tells a 304 or a too-short body from real data.
    calls.push_back(d ? "data" : "data:nil");
    data = d;
  }
  void eTagReceived(const std::string& tag) override { calls.push_back("etag:" + tag); }
  void responseLocationReceived(const std::string& location) override { calls.push_back("location:" + location); }
  void noInformationReturned() override { calls.push_back("none"); }
};

class AsyncronousConnectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server.server();
    s.Get("/ab.json", [this](const httplib::Request& req, httplib::Response& res) {
      ++hits;
      // The tag is set before the 304 branch, so both kinds of answer carry it and the delegate
      // hears of it both times.
      res.set_header("Etag", "\"e1\"");
      if (req.get_header_value("If-None-Match") == "\"e1\"") {
        res.status = 304;
        return;
      }
      res.set_content("{\"k\": 1234}", "application/json");
    });
    s.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.status = 404;
      res.set_content("no such file here", "text/plain");
    });
    s.Get("/ten", [](const httplib::Request&, httplib::Response& res) { res.set_content("0123456789", "text/plain"); });
    s.Get("/eleven", [](const httplib::Request&, httplib::Response& res) { res.set_content("0123456789A", "text/plain"); });
    s.Get("/flaky", [this](const httplib::Request&, httplib::Response& res) {
      // With the limit at 3, tries 1 to 3 get a 503 and try 4 gets the text.
      if (++hits <= failuresBeforeSuccess) {
        res.status = 503;
        return;
      }
      res.set_content("finally here", "text/plain");
    });
    s.Post("/shorten", [this](const httplib::Request& req, httplib::Response& res) {
      postedBody = req.body;
      postedType = req.get_header_value("Content-Type");
      res.status = 201;
      res.set_header("Location", "https://short.example/xyz");
    });
    s.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      // Holds the answer back until the gate opens or the wait runs out, so the client sees a
      // request that was accepted but not answered.
      release.waitFor(30);
      res.set_content("too late for anyone", "text/plain");
    });
    server.start();
  }
  void TearDown() override {
    // The gate opens before the server stops, or a handler still waiting in /hang would hold up
    // the shutdown.
    release.open();
    server.stop();
  }
  bool answered(RecordingDelegate& d) {
    // An entity tag is only a first callback with the data call still to come, so waiting goes on
    // while the latest entry starts with it. False means no final callback came within the limit.
    return loop.runUntil([&] { return !d.calls.empty() && d.calls.back().rfind("etag:", 0) != 0; }, 20);
  }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>();
  // The channel below is built from loop and session and must be declared after them; members are
  // destroyed in reverse, so it also goes first.
  platform::RunLoop loop{clock};
  platform::HttpSession session{std::make_shared<platform::UrlCache>(0, 0, "")};
  AsyncronousConnection channel{session, loop};
  LocalHttpServer server;
  test::Gate release;
  // Atomic because the server's handlers count on their own threads while the test reads and
  // resets it.
  std::atomic<int> hits{0};
  int failuresBeforeSuccess = 3;
  std::string postedBody, postedType;
};

TEST_F(AsyncronousConnectionTest, EntityTagThenDataAndA304GivesNoData) {
  RecordingDelegate first;
  channel.httpRequest(server.endpoint() + "/ab.json", std::nullopt, &first);
  ASSERT_TRUE(answered(first));
  EXPECT_EQ(first.calls, (std::vector<std::string>{"etag:\"e1\"", "data"}));
  EXPECT_EQ(first.data, "{\"k\": 1234}");

  RecordingDelegate second;
  // Sending the tag from the first answer makes the server reply 304, which reaches the delegate
  // as a tag followed by no data.
  channel.httpRequest(server.endpoint() + "/ab.json", "\"e1\"", &second);
  ASSERT_TRUE(answered(second));
  EXPECT_EQ(second.calls, (std::vector<std::string>{"etag:\"e1\"", "data:nil"}));
  EXPECT_FALSE(channel.isUploading());
}

TEST_F(AsyncronousConnectionTest, BodiesShorterThanElevenBytesAreNoData) {
  // The bodies are 10 and 11 bytes long, one on each side of the limit.
  for (const auto& [path, expected] : {std::pair{"/ten", "data:nil"}, std::pair{"/eleven", "data"}}) {
    RecordingDelegate d;
    channel.httpRequest(server.endpoint() + path, &d);
    ASSERT_TRUE(answered(d)) << path;
    EXPECT_EQ(d.calls, std::vector<std::string>{expected}) << path;
  }
}

TEST_F(AsyncronousConnectionTest, ASecondRequestWhileOneRunsIsRefusedAtOnce) {
  RecordingDelegate first, second;
  channel.httpRequest(server.endpoint() + "/ab.json", &first);
  channel.httpRequest(server.endpoint() + "/eleven", &second);
  // The loop has not been pumped yet, so the refusal was delivered inside the second call itself.
  EXPECT_EQ(second.calls, std::vector<std::string>{"none"});
  ASSERT_TRUE(answered(first));
  EXPECT_EQ(first.calls.back(), "data");
  // Still one call after the first request has finished: the refused request was dropped, not
  // queued.
  EXPECT_EQ(second.calls.size(), 1u);
}

TEST_F(AsyncronousConnectionTest, ServerErrorsAreRetriedThreeTimes) {
  RecordingDelegate d;
  channel.httpRequest(server.endpoint() + "/flaky", &d);
  ASSERT_TRUE(answered(d));
  EXPECT_EQ(d.calls, std::vector<std::string>{"data"});
  EXPECT_EQ(d.data, "finally here");
  // One first try and three retries make four, and the fourth succeeds.
  EXPECT_EQ(hits.load(), 4);

  hits = 0;
  // Four failures use up all the tries, so the server is hit four times again but the delegate
  // gets only the final refusal.
  failuresBeforeSuccess = 4;
  RecordingDelegate gaveUp;
  channel.httpRequest(server.endpoint() + "/flaky", &gaveUp);
  ASSERT_TRUE(answered(gaveUp));
  EXPECT_EQ(gaveUp.calls, std::vector<std::string>{"none"});
  EXPECT_EQ(hits.load(), 4);

  // A missing file is a failed try like any 4xx: tried four times too.
  hits = 0;
  RecordingDelegate missing;
  channel.httpRequest(server.endpoint() + "/missing", &missing);
  ASSERT_TRUE(answered(missing));
  EXPECT_EQ(missing.calls, std::vector<std::string>{"none"});
  EXPECT_EQ(hits.load(), 4);
}

TEST_F(AsyncronousConnectionTest, PostSendsValidJsonAndReportsOnlyTheLocation) {
  RecordingDelegate d;
  // The quotes and the backslash would break a body pasted together without escaping, so parsing
  // it back proves that they were escaped.
  channel.httpRequestPost(server.endpoint() + "/shorten", "velkor://game?name=\"Ann\"\\x", &d);
  ASSERT_TRUE(answered(d));
  EXPECT_EQ(d.calls, std::vector<std::string>{"location:https://short.example/xyz"});
  EXPECT_EQ(postedType, "application/json");
  const auto parsed = nlohmann::json::parse(postedBody);
  EXPECT_EQ(parsed, (nlohmann::json{{"url", "velkor://game?name=\"Ann\"\\x"}}));
}

TEST_F(AsyncronousConnectionTest, TheWatchdogCancelsAHangingTryAfterSixtySeconds) {
  RecordingDelegate d;
  channel.httpRequest(server.endpoint() + "/hang", &d);
  for (int attempt = 1; attempt <= 4; ++attempt) {
    // The clock may move only once the server has this try; the hit count also proves that the
    // previous timeout led to a new request.
    ASSERT_TRUE(loop.runUntil([&] { return hits.load() == attempt; }, 10)) << attempt;
    // At 59.9 seconds the try must still be running, and the further 0.1 brings it to the 60 at
    // which it is cancelled. Four rounds cover the first try and its three retries.
    clock->advance(59.9);
    loop.pump();
    EXPECT_TRUE(d.calls.empty());
    clock->advance(0.1);
    loop.pump();
  }
  EXPECT_EQ(d.calls, std::vector<std::string>{"none"});
  EXPECT_FALSE(channel.connection());
}

TEST_F(AsyncronousConnectionTest, AnAddressThatCannotBeOpenedAnswersAtOnceWithoutRetrying) {
  for (const std::string url : {"", "http://files.example.org/ab.json"}) {
    RecordingDelegate d;
    channel.httpRequest(url, &d);
    // Nothing pumps the loop here, so the answer must come from within httpRequest, and a single
    // entry shows that no retry was scheduled.
    EXPECT_EQ(d.calls, std::vector<std::string>{"none"}) << url;
    EXPECT_FALSE(channel.isUploading());
  }
}

}  // namespace
}  // namespace velkor
