/*
 * Sends push token uploads over HTTP to a local server and checks the path, signature and fields
 * that arrive, then checks the locale, region and time-zone texts without a server. The request
 * handler runs on the server's thread and records what it saw under a mutex. The test thread pumps
 * the run loop until enough requests are counted, then takes the same mutex before reading the
 * record. A test that depends on the locale must set it before the upload, since the fields come
 * from the environment.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>

#include "platform/foundation/RunLoop.hpp"
#include "shell/PushTokenClient.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/OAuthSignatureCheck.hpp"

namespace velkor {
namespace {

// The client signs with this through its settings and the handler verifies with it, so both sides
// must use the same constant.
constexpr const char* kSecret = "A1f7C8v4E5h8X5n1";

// Sets LC_ALL for one test and puts it back.
class ScopedLocale {
 public:
  explicit ScopedLocale(const char* value) {
    // The old value is copied into a string because setenv may invalidate the pointer getenv
    // returned.
    if (const char* old = std::getenv("LC_ALL")) old_ = old;
    setenv("LC_ALL", value, 1);
  }
  ~ScopedLocale() {
    // An empty optional means the variable did not exist, which is restored by removing it, not by
    // setting it to empty text.
    if (old_) {
      setenv("LC_ALL", old_->c_str(), 1);
    } else {
      unsetenv("LC_ALL");
    }
  }

 private:
  std::optional<std::string> old_;
};

class PushTokenClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both editions' paths are accepted and the one used is recorded. A request to any other path
    // is not counted, so the test would fail in received.
    server.server().Post(R"(/apps/(velkorfree|velkorpro)/notifiers/apns/device)",
                         [this](const httplib::Request& req, httplib::Response& res) {
                           std::lock_guard lock(mutex);
                           path = req.path;
                           check = test::OAuthSignatureCheck::of(req, server.endpoint(), kSecret, "");
                           // Counted under the same lock as the path and the check, so whoever
                           // sees the new count also sees the request's details.
                           ++hits;
                           res.set_header("Connection", "close");
                           res.status = status;
                         });
    server.start();
    settings.set("push_token_host", server.endpoint());
    settings.set("push_token_secret", kSecret);
  }
  // Keeps the loop running while it waits and locks only for each look at the count, so the
  // handler is not blocked. Returns false if the limit passes first.
  bool received(int count) {
    return loop.runUntil([&] {
      std::lock_guard lock(mutex);
      return hits >= count;
    }, 20);
  }

  platform::RunLoop loop;
  platform::HttpSession session;
  test::LocalHttpServer server;
  platform::ServiceSettings settings;
  std::mutex mutex;
  int hits = 0;
  int status = 201;
  std::string path;
  test::OAuthSignatureCheck check;
};

TEST_F(PushTokenClientTest, UploadsTheTokenWithTheDeviceFieldsSignedForTheConsumer) {
  ScopedLocale locale("en_US.UTF-8");
  // No variable keeps the client, so the upload has to go through without the caller holding on to
  // it.
  PushTokenClient::initWithUserID("100042", false, settings, &session, &loop.queue())->uploadToken("0a1bff");
  ASSERT_TRUE(received(1));
  std::lock_guard lock(mutex);
  EXPECT_EQ(path, "/apps/velkorfree/notifiers/apns/device");
  EXPECT_TRUE(check.signatureOk);
  EXPECT_EQ(check.oauth["oauth_consumer_key"], "velkor");
  // The request is signed for the consumer alone, so no user token may appear among the OAuth
  // parameters.
  EXPECT_EQ(check.oauth.count("oauth_token"), 0u);
  EXPECT_EQ(check.field("token"), "0a1bff");
  EXPECT_EQ(check.field("user_id"), "100042");
  EXPECT_EQ(check.field("locale"), "en");
  EXPECT_EQ(check.field("region"), "US");
  EXPECT_EQ(check.field("tz"), PushTokenClient::timeZone());
}

TEST_F(PushTokenClientTest, ALocaleWithoutRegionSendsNoRegionAndThePaidEditionItsOwnPath) {
  ScopedLocale locale("pt");
  PushTokenClient::initWithUserID("guest-9", true, settings, &session, &loop.queue())->uploadToken("beef");
  ASSERT_TRUE(received(1));
  std::lock_guard lock(mutex);
  EXPECT_EQ(path, "/apps/velkorpro/notifiers/apns/device");
  EXPECT_EQ(check.field("locale"), "pt");
  // The field must be absent altogether, not sent empty.
  EXPECT_FALSE(check.hasField("region"));
}

TEST_F(PushTokenClientTest, FailuresAreSilentAndAServerLeftOffGetsNothing) {
  status = 500;
  PushTokenClient::initWithUserID("1", false, settings, &session, &loop.queue())->uploadToken("aa");
  ASSERT_TRUE(received(1));
  // The server has the request, but its answer may still be on the way: the failed upload must end
  // before the count below can show that a client with no host starts nothing.
  ASSERT_TRUE(loop.runUntil([&] { return session.runningCount() == 0; }, 10.0));

  platform::ServiceSettings off;
  auto client = PushTokenClient::initWithUserID("1", false, off, &session, &loop.queue());
  EXPECT_FALSE(client->requestForToken("aa").has_value());
  client->uploadToken("aa");
  EXPECT_EQ(session.runningCount(), 0u);
}

TEST(PushTokenClientFields, LocaleRegionAndTimeZoneTexts) {
  struct Case {
    const char* identifier;
    const char* locale;
    std::optional<std::string> region;
  };
  // The locale is the text before the first underscore, and the region is the next part up to
  // another underscore, a dot or an at sign. So zh_Hant_TW gives Hant, not TW, and
  // de_DE.UTF-8@euro gives DE.
  for (const Case& c : {Case{"en_US", "en", "US"}, Case{"pt", "pt", std::nullopt},
                        Case{"zh_Hant_TW", "zh", "Hant"}, Case{"de_DE.UTF-8@euro", "de", "DE"}}) {
    EXPECT_EQ(PushTokenClient::localeOf(c.identifier), c.locale) << c.identifier;
    EXPECT_EQ(PushTokenClient::regionOf(c.identifier), c.region) << c.identifier;
  }
  // The offset is in seconds: 5 * 3600 + 1800 is 19800, written +05:30, while zero gives plain GMT
  // with no offset.
  EXPECT_EQ(PushTokenClient::timeZoneOf(-3 * 3600), "GMT-03:00");
  EXPECT_EQ(PushTokenClient::timeZoneOf(5 * 3600 + 1800), "GMT+05:30");
  EXPECT_EQ(PushTokenClient::timeZoneOf(0), "GMT");
}

}  // namespace
}  // namespace velkor
