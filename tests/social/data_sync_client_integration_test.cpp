// The data sync client against our data API server: token exchanges shared by waiting callers,
// their retries on the manual clock, the item read and add, a refused token, and the archive.
#include <gtest/gtest.h>

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/net/UrlCache.hpp"
#include "servers/DataApiServer.hpp"
#include "social/OrbDataSyncClient.hpp"

namespace velkor::test {
namespace {

struct DataSyncClientTest : ::testing::Test {
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(800000000.0);
  platform::RunLoop loop{clock};
  DataApiServer server;
  platform::HttpSession http{std::make_shared<platform::UrlCache>(0, 0, "")};
  std::shared_ptr<DVXSecureClient> signedClient;
  std::shared_ptr<OrbDataSyncClient> client = OrbDataSyncClient::initWithUserId("200001");

  DataSyncClientTest() {
    server.start();
    signedClient = std::make_shared<DVXSecureClient>(server.host(), DataApiServer::kConsumerKey,
                                                     DataApiServer::kConsumerSecret, &http, &loop.queue());
    signedClient->setClock(clock);
    client->setRunLoop(&loop);
  }
  bool pumpUntil(const std::function<bool()>& done, double seconds = 20) { return loop.runUntil(done, seconds); }

  std::optional<platform::Json> read() {
    std::optional<platform::Json> items;
    bool answered = false;
    client->requestItemsWithClient(
        signedClient,
        [&](const std::optional<platform::Json>& answer) {
          items = answer;
          answered = true;
        },
        [&] { answered = true; });
    EXPECT_TRUE(pumpUntil([&] { return answered; }));
    return items;
  }
};

TEST_F(DataSyncClientTest, TwoCallersWithoutTokensShareOneExchangeOfEachAndBothGoOn) {
  server.setCollection("200001", "bikes", {"ninja"});
  int answers = 0;
  std::optional<bool> added;
  client->requestItemsWithClient(signedClient, [&](const auto&) { ++answers; }, [] {});
  client->addItems({"hog", "retro"}, "bikes", signedClient, [&](bool ok) { added = ok; });
  EXPECT_TRUE(client->pendingRequestToken());
  ASSERT_TRUE(pumpUntil([&] { return answers == 1 && added.has_value(); }));
  EXPECT_TRUE(*added);
  EXPECT_EQ(server.hits("request_token"), 1);
  EXPECT_EQ(server.hits("access_token"), 1);
  EXPECT_EQ(server.refusals(), 0) << "every request was signed as the server checks it";
  EXPECT_FALSE(client->pendingRequestToken());
  // The "p" list: the collection, then the items in the order given.
  ASSERT_EQ(server.addBodies().size(), 1u);
  EXPECT_EQ(server.addBodies()[0], nlohmann::json::parse(R"({"o":{"c":"sadd","p":["bikes","hog","retro"]}})"));
  EXPECT_EQ(server.collections("200001")["bikes"], (std::set<std::string>{"hog", "ninja", "retro"}));

  // Valid tokens are kept: the next read makes no exchange; an expired access token is renewed.
  const auto items = read();
  ASSERT_TRUE(items && items->isObject());
  EXPECT_EQ((*items)["bikes"].size(), 3u);
  EXPECT_EQ(server.hits("access_token"), 1);
  clock->advance(3601);
  (void)read();
  EXPECT_EQ(server.hits("request_token"), 2) << "the request token expired with the access token";
  EXPECT_EQ(server.hits("read"), 3);
}

TEST_F(DataSyncClientTest, ThreeFailedExchangesFailTheReadFortyFiveSecondsAfterTheFirstFailure) {
  server.failExchanges(3);
  bool failed = false;
  double failedAt = 0;
  // The clock stands still while a transfer is under way, so the first failure comes at this time.
  const double firstFailure = clock->now();
  client->requestItemsWithClient(signedClient, [](const auto&) { FAIL() << "no tokens, no read"; }, [&] {
    failed = true;
    failedAt = clock->now();
  });
  ASSERT_TRUE(pumpUntil([&] { return failed; }, 120));
  EXPECT_EQ(server.hits("request_token"), 3);
  EXPECT_EQ(server.hits("access_token"), 0);
  EXPECT_EQ(server.hits("read"), 0);
  EXPECT_NEAR(failedAt - firstFailure, 45.0, 0.05);
  EXPECT_FALSE(client->requestToken());
}

TEST_F(DataSyncClientTest, ARefusedTokenOnAReadClearsBothAndTheNextReadExchangesAgain) {
  (void)read();
  ASSERT_TRUE(client->accessToken());
  server.answerUnauthorized(1);
  EXPECT_FALSE(read());
  EXPECT_FALSE(client->accessToken());
  EXPECT_FALSE(client->requestToken());
  EXPECT_TRUE(read());
  EXPECT_EQ(server.hits("request_token"), 2);
}

TEST_F(DataSyncClientTest, AnswersWithoutAValidServerSignatureFailAndKeepTheTokens) {
  (void)read();
  server.answerWrongHash(true);
  EXPECT_FALSE(read());
  std::optional<bool> added;
  client->addItems({"hog"}, "bikes", signedClient, [&](bool ok) { added = ok; });
  ASSERT_TRUE(pumpUntil([&] { return added.has_value(); }));
  EXPECT_FALSE(*added);
  server.answerWrongHash(false);
  server.answerWithoutSignature(true);
  EXPECT_FALSE(read());
  EXPECT_TRUE(client->accessToken()) << "a signature failure is not a refused token";
  EXPECT_EQ(server.hits("access_token"), 1);
}

TEST_F(DataSyncClientTest, ARestoredArchiveKeepsTheUserAndTokensButNoExchange) {
  (void)read();
  const auto bytes = platform::KeyedArchiver::archivedData(client);
  ASSERT_TRUE(bytes);
  auto restored = platform::KeyedUnarchiver::unarchive<OrbDataSyncClient>(bytes.value(), OrbDataSyncClient::allowedClasses());
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored.value()->userId(), "200001");
  EXPECT_EQ(restored.value()->accessToken(), client->accessToken());
  EXPECT_EQ(restored.value()->requestToken(), client->requestToken());
  EXPECT_TRUE(restored.value()->accessToken()->expiry.has_value());
  EXPECT_FALSE(restored.value()->pendingRequestToken());
  // Only its own class is read back.
  EXPECT_FALSE(platform::KeyedUnarchiver::unarchive<OrbDataSyncClient>(bytes.value(), {}));
}

}  // namespace
}  // namespace velkor::test
