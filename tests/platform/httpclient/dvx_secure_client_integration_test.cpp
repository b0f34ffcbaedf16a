/*
 * Runs DVXSecureClient against a local HTTP server that checks the request's OAuth signature and
 * signs its own answers in return. The fixture's handler runs on a server thread, follows the
 * answer mode a test has chosen and records what it saw under a mutex. run() sends one request,
 * turns the run loop until a callback fires and hands back a flat Outcome. The fixture's tests use
 * this for success, the error codes, unenforced mode and the cache. The two tests at the end need
 * no server: they call the static parsing helpers and validate() directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/httpclient/DVXSecureClient.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/crypto/Hmac.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/UrlCache.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/OAuthSignatureCheck.hpp"

namespace velkor {
namespace {

using test::LocalHttpServer;

constexpr const char* kConsumerKey = "velkor";
constexpr const char* kConsumerSecret = "S3cr3tS3cr3tS3cr";
// The secret holds +, /, = and &, which OAuth percent-encodes when it builds the signing key, so a
// client that joined the raw secrets would fail the server's signature check.
const OAuthToken kToken{"token-key", "token+secret/=&", std::nullopt};

// The server signs its answer under the token secret: hash over the payload text, mac over the
// request's signature and that hash.
std::string serverAuthorization(const std::string& requestSignature, const std::string& contentType,
                                const std::string& body, const std::string& tokenSecret) {
  // The text comes from the client's own function, so the server tests show that both sides agree,
  // while PayloadTextAndHeaderParsing pins the exact text.
  const std::string payload = DVXSecureClient::payloadHashForBody(body, contentType);
  const std::string hash = platform::Base64::encode(platform::Hmac::sha1(std::string_view(tokenSecret), payload));
  // The mac covers the Base64 text of the hash, not its raw bytes. Mixing in the request's
  // signature ties the answer to that one request.
  const std::string mac = platform::Base64::encode(
      platform::Hmac::sha1(std::string_view(tokenSecret), std::string_view(requestSignature + "&" + hash)));
  return "Hawk mac=\"" + mac + "\", hash=\"" + hash + "\"";
}

class DVXSecureClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Clock::setShared(clock);
    auto handler = [this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      ++hits;
      const auto check = test::OAuthSignatureCheck::of(req, server.endpoint(), kConsumerSecret, kToken.secret);
      // at() throws on a missing key, so it is reached only after the signature check has passed.
      signatureOk = check.signatureOk && check.oauth.at("oauth_consumer_key") == kConsumerKey;
      oauth = check.oauth;
      form = check.form;
      // A revalidation gets a bare 304 without Server-Authorization, whatever the answer mode is.
      if (!req.get_header_value("If-None-Match").empty()) {
        res.status = 304;
        res.set_header("Etag", "\"v1\"");
        return;
      }
      const std::string body = "{\"items\": [\"bike\"]}";
      const std::string type = "Application/JSON; charset=utf-8";
      res.set_header("Etag", "\"v1\"");
      res.set_header("Cache-Control", "max-age=0");
      if (answer != Answer::Unsigned) {
        // operator[] yields an empty signature when the request carried none, so the server still
        // signs, over "&" and the hash.
        std::string authorization = serverAuthorization(oauth["oauth_signature"], type, body, kToken.secret);
        if (answer == Answer::WrongHash) {
          // The 6 skips the characters of hash=" and lands on the first Base64 character. 'A'
          // becomes 'B' and anything else becomes 'A', so the character is sure to change, while
          // the mac stays the one made over the true hash.
          const auto at = authorization.find("hash=\"") + 6;
          authorization[at] = authorization[at] == 'A' ? 'B' : 'A';
        }
        res.set_header("Server-Authorization", authorization);
      }
      res.set_header("Connection", "close");
      res.set_content(body, type);
    };
    server.server().Post("/api/v1/players/7", handler);
    server.server().Get("/api/v1/players/7", handler);
    server.start();
    client.setAccessToken(kToken);
  }
  void TearDown() override { platform::Clock::setShared(nullptr); }

  struct Outcome {
    bool done = false;
    bool succeeded = false;
    long code = 0;
    std::string domain, body, reason;
  };
  // The callbacks write into this frame's outcome. They come through loop's queue, which runUntil
  // works off on this same thread, so outcome needs no lock.
  Outcome run(platform::HttpRequest request, bool enforce) {
    Outcome outcome;
    auto operation = client.HTTPRequestOperationWithRequest(
        std::move(request), enforce,
        [&](HttpRequestOperation&, const std::string& body) {
          outcome = {true, true, 0, "", body, ""};
        },
        [&](HttpRequestOperation&, const HttpOperationError& error) {
          outcome = {true, false, error.code, error.domain, "", error.localizedFailureReason};
        });
    client.enqueueHTTPRequestOperation(operation);
    EXPECT_TRUE(loop.runUntil([&] { return outcome.done; }, 20));
    return outcome;
  }
  std::string itemsUrl() const { return server.endpoint() + "/api/v1/players/7"; }

  enum class Answer { Signed, WrongHash, Unsigned };
  // Declaration order matters from here on: loop is built from clock, session from cache, and
  // client is given the addresses of session and of loop's queue.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(800000000.0);
  platform::RunLoop loop{clock};
  std::shared_ptr<platform::UrlCache> cache = std::make_shared<platform::UrlCache>(1 << 20, 0, "");
  platform::HttpSession session{cache};
  LocalHttpServer server;
  DVXSecureClient client{"", kConsumerKey, kConsumerSecret, &session, &loop.queue()};
  std::mutex mutex;
  Answer answer = Answer::Signed;
  int hits = 0;
  bool signatureOk = false;
  std::map<std::string, std::string> oauth;
  std::vector<std::pair<std::string, std::string>> form;
};

TEST_F(DVXSecureClientTest, SignedPostWithAFormReachesSuccessWhenTheServerSignedItsAnswer) {
  // The values hold the form's own separators (=, & and +), a space and a non-ASCII letter.
  // Unescaped, "x y&z+ä" would split into two fields at the &.
  const auto request = client.requestWithMethod(
      "POST", itemsUrl(), {{"token", "ab12"}, {"padding", "a=b=="}, {"spaces", "x y&z+ä"}});
  const auto outcome = run(request, true);
  EXPECT_TRUE(outcome.succeeded) << outcome.reason;
  EXPECT_EQ(outcome.body, "{\"items\": [\"bike\"]}");
  std::lock_guard lock(mutex);
  EXPECT_TRUE(signatureOk);
  EXPECT_EQ(form, (std::vector<std::pair<std::string, std::string>>{
                      {"token", "ab12"}, {"padding", "a=b=="}, {"spaces", "x y&z+ä"}}));
  EXPECT_EQ(oauth["oauth_token"], kToken.key);
  // The manual clock counts from the reference date, so the offset must be added to get the Unix
  // seconds that OAuth sends.
  EXPECT_EQ(oauth["oauth_timestamp"], std::to_string(static_cast<long long>(800000000.0 + platform::kReferenceDateUnixOffset)));
}

// The requests are built but not sent. The manual clock stands still between them, so a nonce made
// from the time alone would repeat.
TEST_F(DVXSecureClientTest, NoncesDifferBetweenRequests) {
  const auto a = client.requestWithMethod("GET", itemsUrl(), {});
  const auto b = client.requestWithMethod("GET", itemsUrl(), {});
  const auto nonceOf = [](const platform::HttpRequest& r) {
    // The 6 cuts off "OAuth " with its space, leaving the bare list of fields.
    return DVXSecureClient::parseAuthHeader(r.headers.get("Authorization")->substr(6), true)["oauth_nonce"];
  };
  EXPECT_NE(nonceOf(a), nonceOf(b));
  EXPECT_GE(nonceOf(a).size(), 16u);
}

// The third case shows that a missing token outranks the header checks: the answer is signed, yet
// the code is 3. In the fourth the server does send its header, but without the request's own
// Authorization there is no signature to check it against, which gives code 1.
TEST_F(DVXSecureClientTest, FailedChecksGiveTheirCodes) {
  struct Case {
    const char* name;
    Answer answer;
    bool withToken;
    bool signedRequest;
    long code;
    const char* reason;
  };
  const Case cases[] = {
      {"one wrong character in hash", Answer::WrongHash, true, true, 2, "The server authentication headers are incorrect."},
      {"no Server-Authorization", Answer::Unsigned, true, true, 1, "Mising server authentication headers."},
      {"no access token, whatever the headers", Answer::Signed, false, true, 3, "The access token is nil."},
      {"request without Authorization", Answer::Signed, true, false, 1, "Mising server authentication headers."},
  };
  for (const auto& c : cases) {
    answer = c.answer;
    client.setAccessToken(c.withToken ? std::optional(kToken) : std::nullopt);
    auto request = client.requestWithMethod("POST", itemsUrl(), {{"a", "1"}});
    // Taken out after the request is built, so the rest of it stays as the client made it.
    if (!c.signedRequest) request.headers.remove("Authorization");
    const auto outcome = run(request, true);
    EXPECT_FALSE(outcome.succeeded) << c.name;
    EXPECT_EQ(outcome.domain, DVXSecureClient::kErrorDomain) << c.name;
    EXPECT_EQ(outcome.code, c.code) << c.name;
    EXPECT_EQ(outcome.reason, c.reason) << c.name;
  }
}

TEST_F(DVXSecureClientTest, WithoutEnforcementAnUnsignedAnswerPasses) {
  answer = Answer::Unsigned;
  EXPECT_TRUE(run(client.requestWithMethod("POST", itemsUrl(), {}), false).succeeded);
}

// The three steps build on each other: a rejected answer must leave the cache empty, a verified
// one must fill it, and the last request then lives off that copy.
TEST_F(DVXSecureClientTest, OnlyVerifiedAnswersEnterTheCacheAndCachedOnesAreNotCheckedAgain) {
  answer = Answer::WrongHash;
  EXPECT_EQ(run(client.requestWithMethod("GET", itemsUrl(), {}), true).code, 2);
  EXPECT_FALSE(cache->cachedResponse(itemsUrl()).has_value());

  answer = Answer::Signed;
  EXPECT_TRUE(run(client.requestWithMethod("GET", itemsUrl(), {}), true).succeeded);
  ASSERT_TRUE(cache->cachedResponse(itemsUrl()).has_value());

  // Revalidated (304): served from the cache without the server signing again.
  answer = Answer::Unsigned;
  auto revalidating = client.requestWithMethod("GET", itemsUrl(), {});
  revalidating.cachePolicy = platform::CachePolicy::ReloadRevalidatingCacheData;
  // With enforcement on, a fresh unsigned 200 would fail with code 1. Success with the old body
  // therefore means that the ETag went out, the 304 came back and the kept copy was used.
  const auto outcome = run(revalidating, true);
  EXPECT_TRUE(outcome.succeeded) << outcome.reason;
  EXPECT_EQ(outcome.body, "{\"items\": [\"bike\"]}");
}

TEST(DVXSecureClientParts, PayloadTextAndHeaderParsing) {
  // The type loses its parameters and outer spaces and is lowercased, then a newline and the body
  // follow. A missing type leaves just the newline in front of the body.
  EXPECT_EQ(DVXSecureClient::payloadHashForBody("{}", std::string(" Application/JSON ; charset=UTF-8")),
            "application/json\n{}");
  EXPECT_EQ(DVXSecureClient::payloadHashForBody("", std::nullopt), "\n");

  // Values keep their own = signs, spaces around = and before a comma are dropped, and a piece
  // without = gives no entry. With false, %20 stays as written.
  const auto fields = DVXSecureClient::parseAuthHeader(R"(mac="ab+c==", hash = "x=y=" ,junk, mac2="q%20r")", false);
  EXPECT_EQ(fields.at("mac"), "ab+c==");
  EXPECT_EQ(fields.at("hash"), "x=y=");
  EXPECT_EQ(fields.at("mac2"), "q%20r");
  EXPECT_EQ(fields.count("junk"), 0u);
  // When a name occurs twice, the last value wins.
  EXPECT_EQ(DVXSecureClient::parseAuthHeader(R"(s="a%2Bb+c", s="later")", true).at("s"), "later");
  // A plus must turn into a space before the percent codes are decoded; the other way round, the
  // plus that comes from %2B would be lost too.
  EXPECT_EQ(DVXSecureClient::stringByDecodingURLFormat("a%2Bb+c%C3%A4"), "a+b cä");
}

// The server's hash and mac match this response, so the method name alone causes code 2. The
// second half changes just that name to HMAC-SHA1, and the same response passes.
TEST(DVXSecureClientParts, AnUnknownSignatureMethodIsIncorrect) {
  DVXSecureClient client{"https://example.invalid", kConsumerKey, kConsumerSecret};
  client.setAccessToken(kToken);
  platform::HttpRequest request;
  request.headers.set("Authorization", R"(OAuth oauth_signature="abc", oauth_signature_method="PLAINTEXT")");
  platform::HttpResponse response;
  response.headers.set("Server-Authorization",
                       serverAuthorization("abc", "text/plain", "hi", kToken.secret));
  response.headers.set("Content-Type", "text/plain");
  response.body = "hi";
  const auto error = client.validate(response, request);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->code, 2);

  request.headers.set("Authorization", R"(OAuth oauth_signature="abc", oauth_signature_method="HMAC-SHA1")");
  EXPECT_FALSE(client.validate(response, request).has_value());
}

}  // namespace
}  // namespace velkor
