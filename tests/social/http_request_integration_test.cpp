/*
 * Sends real requests through HTTPRequest and an HttpSession to a GraphServer started for each
 * test, and compares what the callback got with the hits the server counted. The server is told to
 * fail, answer short or hang, while timeouts are reached by moving a manual clock and pumping the
 * loop. Hence a test first waits until the server has seen a request, and only then moves the
 * clock.
 */
#include <gtest/gtest.h>

#include "platform/foundation/Clock.hpp"
#include "platform/net/UrlCache.hpp"
#include "servers/GraphServer.hpp"
#include "social/HTTPRequest.hpp"

namespace velkor {
namespace {

using test::GraphServer;

class HTTPRequestTest : public ::testing::Test {
 protected:
  // Counts the calls besides noting the first one, so that a callback that runs twice shows up as
  // calls == 2.
  struct Answer {
    bool called = false;
    int calls = 0;
    std::optional<std::string> data;
    std::optional<platform::FacebookError> error;
  };

  // The callback writes through a reference, so the Answer must live until the request has ended.
  // The returned pointer may be dropped: the escaping test does so and still gets its answer.
  std::shared_ptr<HTTPRequest> start(const std::string& url, Answer& answer) {
    auto request = HTTPRequest::make(session, loop);
    request->httpRequest(url, [&answer](const std::optional<std::string>& data, const std::optional<platform::FacebookError>& error) {
      answer.called = true;
      ++answer.calls;
      answer.data = data;
      answer.error = error;
    });
    return request;
  }
  std::string pictureUrl() const { return server.host() + "/100002/picture?type=square"; }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(800000000.0);
  platform::RunLoop loop{clock};
  // The server goes after the HTTP session, so no kept-alive connection holds up its stop.
  GraphServer server{*GraphServer::loadFixture(GraphServer::fixtureFolder("default"))};
  platform::HttpSession session{std::make_shared<platform::UrlCache>(0, 0, "")};
  void SetUp() override { server.start(); }
  void TearDown() override { server.stop(); }
};

TEST_F(HTTPRequestTest, RetriesOnlyUnavailableAnswersAndKeepsShortBodiesOut) {
  const std::string picture = server.fixture().pictures.at("100002");
  struct Case {
    const char* name;
    int unavailable;
    bool notFound;
    bool shortBody;
    int attempts;
    bool hasData;
    const char* error;
  };
  // Data and error are independent: a 503 or 404 that ends the request gives both, a 2-byte body
  // gives neither. The 404 carries the retry error too, although it was tried only once.
  for (const Case c : {Case{"503 four times", 4, false, false, 4, true, "Exceeded the max number of retries"},
                       Case{"503 then 200", 1, false, false, 2, true, nullptr},
                       Case{"404", 0, true, false, 1, true, "Exceeded the max number of retries"},
                       Case{"2-byte body", 0, false, true, 1, false, nullptr}}) {
    // The server's count runs on through all cases, so each case measures the difference.
    const int before = server.totalHits();
    server.answer503(c.unavailable);
    server.answerNotFound(c.notFound);
    server.answerShortBody(c.shortBody);
    Answer answer;
    auto request = start(pictureUrl(), answer);
    ASSERT_TRUE(loop.runUntil([&] { return answer.called; }, 20)) << c.name;
    EXPECT_EQ(server.totalHits() - before, c.attempts) << c.name;
    EXPECT_EQ(answer.calls, 1) << c.name;
    EXPECT_EQ(answer.data.has_value(), c.hasData) << c.name;
    if (c.error) {
      ASSERT_TRUE(answer.error.has_value()) << c.name;
      EXPECT_EQ(answer.error->domain, c.error) << c.name;
      EXPECT_EQ(answer.error->code, 1) << c.name;
      if (c.notFound) {
        EXPECT_NE(answer.data->find("Not found"), std::string::npos) << "the error body";
      }
    } else {
      EXPECT_FALSE(answer.error.has_value()) << c.name;
      if (c.hasData) {
        EXPECT_EQ(*answer.data, picture) << c.name;
      }
    }
    EXPECT_FALSE(request->isUploading()) << c.name;
  }
}

TEST_F(HTTPRequestTest, AHangingServerIsRetriedAtSixtySecondsAndGivenUpAtNinety) {
  server.hang(true);
  Answer answer;
  auto request = start(pictureUrl(), answer);
  // The clock moves only after the request has arrived, so that the time passes while the server
  // holds it.
  ASSERT_TRUE(loop.runUntil([&] { return server.totalHits() == 1; }, 10));
  clock->advance(59.9);
  loop.pump();
  EXPECT_EQ(request->requestAttempt(), 0);
  // 59.9 + 0.1 reaches the 60 s limit, and the attempt number goes from 0 to 1.
  clock->advance(0.1);
  loop.pump();
  EXPECT_EQ(request->requestAttempt(), 1);
  ASSERT_TRUE(loop.runUntil([&] { return server.totalHits() == 2; }, 10));
  // Now at 89.9 s since the start; the next 0.1 s makes 90 and ends the request.
  clock->advance(29.9);
  loop.pump();
  EXPECT_FALSE(answer.called);
  clock->advance(0.1);
  loop.pump();
  ASSERT_TRUE(answer.called);
  ASSERT_TRUE(answer.error.has_value());
  EXPECT_EQ(answer.error->domain, "Exceeded the max number of retries");
  // The later watchdogs find the request ended.
  clock->advance(120);
  loop.pump();
  EXPECT_EQ(answer.calls, 1);
  server.release();
}

TEST_F(HTTPRequestTest, AddressesAreEscapedAndOnlyAllowedOnesAreOpened) {
  EXPECT_EQ(HTTPRequest::escape("http://127.0.0.1:1/a b/ñ?x=1&y=é#f"), "http://127.0.0.1:1/a%20b/%C3%B1?x=1&y=%C3%A9#f");
  // An existing %20 stays as it is and does not become %2520.
  EXPECT_EQ(HTTPRequest::escape("https://h.example/already%20escaped"), "https://h.example/already%20escaped");

  // The escaped address reaches the server as one path.
  Answer spaced;
  start(server.host() + "/100002 /picture", spaced);
  ASSERT_TRUE(loop.runUntil([&] { return spaced.called; }, 10));
  EXPECT_EQ(server.hits("picture"), 1);

  for (const std::string url : {"", "http://graph.example.org/1/picture"}) {
    Answer refused;
    start(url, refused);
    // The loop has not run since start(), so a refusal has to call back before httpRequest
    // returns.
    EXPECT_TRUE(refused.called) << url;
    ASSERT_TRUE(refused.error.has_value());
    EXPECT_EQ(refused.error->domain, "Problem connection");
  }
}

}  // namespace
}  // namespace velkor
