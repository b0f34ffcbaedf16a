// The tournament configuration against the local tournaments server, with the keychain, the
// encrypted store and the user defaults in a temp folder: the player id's two copies, creation,
// deletion, the first id setting up the client and the ruby store, and the device token's
// registration at most once per 7 days.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FestServerTest.hpp"
#include "common/DVXKeyChainWrapper.hpp"
#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestConfigurations.hpp"
#include "platform/store/PaymentQueue.hpp"
#include "platform/store/ScriptedStoreBackend.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "platform/system/Keychain.hpp"
#include "servers/TournamentsServer.hpp"
#include "shop/DVXStoreKit/DVXStoreKit.hpp"

namespace velkor {
namespace {

using test::TournamentsServer;

// Drives a real configuration through its server calls and checks what ends up on the device and
// in the server's request log. The fixture owns the keychain, encrypted store, defaults, clock and
// loop, and make() builds a configuration on top of them, so a second make() in a test behaves
// like a later launch with the same stored data. Nothing arrives by itself: a test starts a call,
// then runs the loop until a callback flag is set or the server has counted enough requests. Seven
// days pass by moving the clock, without waiting.
constexpr double kDay = 24 * 3600;
// The service name the tests use to look up and remove the keychain entry. It has to equal the one
// the configuration writes under, or keychainId() would find nothing after a creation.
constexpr const char* kService = "com.dravix.velkorfree.fest";

// Member order matters here: analytics points at recorded, vocabulary at analytics, and the store
// kit at the queue and its backend, so each is declared after what it uses and destroyed before
// it.
class FestConfigurationsTest : public test::FestServerTest {
 protected:
  FestConfigurationsTest() {
    // Host and credentials come from the running server's own options, and are set before any
    // make(), which hands over a pointer to these settings.
    settings.set("tournaments_host", server->host());
    settings.set("tournaments_consumer_key", server->options().consumerKey);
    settings.set("tournaments_consumer_secret", server->options().consumerSecret);
  }

  // All collaborators are pointers to fixture members or lambdas capturing the fixture, so the
  // result must not outlive the test. Configurations made one after another share every stored
  // value.
  std::unique_ptr<FestConfigurations> make() {
    FestConfigurations::Collaborators c;
    c.defaults = &defaults;
    // Device time and network time are separate sources. The seven day test moves the device clock
    // with setNow.
    c.deviceNow = [this] { return clock->now(); };
    c.networkNow = [this] { return network.currentTime(); };
    c.analytics = &vocabulary;
    c.setUserAttributes = [this](const platform::PlistValue::Dictionary& a) { attributes.push_back(a); };
    c.settings = &settings;
    c.session = &session;
    // Replies are delivered on the loop's queue, so a test sees no callback until it runs the
    // loop.
    c.deliverOn = &loop.queue();
    c.keychain = &keychain;
    c.store = &store;
    c.executor.threads = &threads;
    c.executor.mainQueue = &loop.queue();
    c.executor.clock = &network;
    c.executor.errorEvent = [](const platform::PlistValue::Dictionary&) {};
    c.rubyStore.storeKit = &kit;
    c.rubyStore.timers = &loop;
    c.rubyStore.sendEvent = [](const std::string&, int, const FestEvents::Parameters&) {};
    return std::make_unique<FestConfigurations>(std::move(c));
  }

  /// A player made through the configuration; its id.
  std::string create(FestConfigurations& fest, const std::string& name = "Rider") {
    std::optional<std::string> id;
    bool done = false;
    // Success and failure both set done, so a refused creation ends the wait at once and shows up
    // as a missing id, not as a 30 second timeout.
    fest.createPlayerWithName(name, std::nullopt, [&](const platform::Json& p) { id = p["id"].stringValue(), done = true; },
                              [&](long) { done = true; });
    EXPECT_TRUE(loop.runUntil([&] { return done; }, 30));
    EXPECT_TRUE(id);
    return id.value_or("");
  }
  std::optional<std::string> keychainId() {
    int status = 0;
    return DVXKeyChainWrapper::stringDataFromKeyChainKey(FestConfigurations::kPlayerIdKey, kService, &status, keychain);
  }
  std::optional<std::string> encryptedId() {
    const auto v = OrbFileSaver::recoverValueWithKey(FestConfigurations::kPlayerIdKey, true, store);
    // A stored value of another kind counts as no id, so stringValue() is read only from text.
    if (!v || !v->is(platform::PlistValue::Type::String)) return std::nullopt;
    return v->stringValue();
  }
  bool hasEvent(const std::string& prefix) const {
    for (const auto& name : recorded.eventNames()) {
      // Searching backwards from position 0 can match only at the start of the name, which makes
      // this a prefix test.
      if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
  }
  /// Runs until the server has taken `n` device registrations (or a while has passed) and the
  /// replies are in.
  void settle(int registrations) {
    // The result of the wait is ignored, so running into the 10 seconds is no failure here;
    // callers check the count themselves.
    loop.runUntil([&] { return server->count("apns_device") >= registrations; }, 10);
    // The condition is never true, so this runs the loop for a full second. The count rises when a
    // request arrives, before its reply is handled, and a surplus request also gets time to show
    // up.
    loop.runUntil([] { return false; }, 1);
  }

  platform::Keychain keychain{dir / "Keychain"};
  platform::ServiceSettings settings;
  platform::RecordingAnalyticsServiceClient recorded;
  GameAnalytics analytics{&defaults, GameAnalytics::BackEnds{&recorded}};
  VelkorAnalytics vocabulary{analytics, defaults};
  std::vector<platform::PlistValue::Dictionary> attributes;
  platform::store::ScriptedStoreBackend storeBackend;
  platform::store::PaymentQueue queue{storeBackend};
  DVXStoreKit kit{DVXStoreKit::Collaborators{&queue, &storeBackend, &loop, [](auto&&...) {}, {}}};
};

TEST_F(FestConfigurationsTest, CreationStoresBothCopiesAndTheFirstIdSetsUpTheClientAndTheRubyStore) {
  auto fest = make();
  EXPECT_FALSE(fest->client());
  const std::string id = create(*fest);
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(fest->playerId(), id);
  ASSERT_TRUE(fest->client());
  EXPECT_EQ(fest->client()->playerId(), id);
  ASSERT_TRUE(fest->rubyStore());
  EXPECT_EQ(keychainId(), id);
  EXPECT_EQ(encryptedId(), id);
  // Exactly one entry: the attributes are sent once for the new id, not once per stored copy.
  ASSERT_EQ(attributes.size(), 1u);
  EXPECT_EQ(attributes[0].at("trnID").stringValue(), id);
  EXPECT_TRUE(hasEvent("TourneyUserCreated"));

  // A second id without clearing keeps the client of the first.
  FestClient* first = fest->client();
  fest->setPlayerId(std::string("someone-else"));
  EXPECT_EQ(fest->client(), first);
  EXPECT_EQ(fest->client()->playerId(), id);

  // Closing the hub clears the id; the next opening restores it and makes a new client.
  fest->setIsFestOpen(true);
  // Closing drops the id from memory but leaves the stored copies. The restored id is the created
  // one and not "someone-else", so setPlayerId had not replaced what is stored.
  fest->setIsFestOpen(false);
  EXPECT_FALSE(fest->playerId());
  EXPECT_EQ(fest->restorePlayerId(), id);
  EXPECT_EQ(fest->client()->playerId(), id);
}

TEST_F(FestConfigurationsTest, ACreationReplyWithoutATextIdFailsWithMinusOne) {
  auto fest = make();
  // One id is a number and the other is absent. The status is 201 in both cases, so the failure
  // comes from the body alone.
  for (const char* body : {R"({"player": {"id": 7, "name": "Rider"}})", R"({"player": {"name": "Rider"}})"}) {
    server->answerNext("create_player", {{TournamentsServer::Answer::Body, 201, body}});
    // Starts at 0, so a failure callback that did not run cannot pass for the expected -1.
    long code = 0;
    bool done = false;
    fest->createPlayerWithName("Rider", std::nullopt, [&](const platform::Json&) { done = true; },
                               [&](long c) { code = c, done = true; });
    ASSERT_TRUE(loop.runUntil([&] { return done; }, 30));
    EXPECT_EQ(code, -1) << body;
    EXPECT_FALSE(fest->playerId());
    EXPECT_FALSE(keychainId());
  }
}

TEST_F(FestConfigurationsTest, AKeychainThatLostTheIdIsMendedFromTheEncryptedCopy) {
  std::string id;
  {
    auto fest = make();
    id = create(*fest);
  }
  // Only the keychain copy goes; the encrypted one stays and is the sole source for the restore
  // below. The first configuration is already destroyed, so its memory cannot help.
  DVXKeyChainWrapper::removeKeyChainStringForKey(FestConfigurations::kPlayerIdKey, kService, keychain);
  // Takes out the creation's events, so the event looked for below stems from the restore.
  recorded.take();
  // The analytics report a lost id only for a player who had tournament bikes.
  defaults.set("BikeInfoSerializer_PlayerBikes", platform::PlistValue(platform::PlistValue::Array{}));
  auto fest = make();
  EXPECT_EQ(fest->restorePlayerId(), id);
  EXPECT_TRUE(fest->client());
  EXPECT_EQ(keychainId(), id) << "the keychain is written again";
  EXPECT_TRUE(hasEvent("KeychainReadFailedForOldTourneyUser")) << "the read failure is reported";

  // With the id in memory nothing is read again.
  DVXKeyChainWrapper::removeKeyChainStringForKey(FestConfigurations::kPlayerIdKey, kService, keychain);
  EXPECT_EQ(fest->restorePlayerId(), id);
  EXPECT_FALSE(keychainId());

  // Nothing anywhere: no player, nothing made.
  defaults.remove(FestConfigurations::kPlayerIdKey);
  // Both stored copies are gone by now, and a new configuration has no id in memory either.
  auto fresh = make();
  EXPECT_FALSE(fresh->restorePlayerId());
  EXPECT_FALSE(fresh->client());
}

TEST_F(FestConfigurationsTest, DeletingThePlayerLeavesNoTraceOnTheDevice) {
  auto fest = make();
  // The token is scheduled before there is a player; it is held back and goes out once the
  // creation supplies an id.
  fest->schedulePushToken("0a1b2c");
  const std::string id = create(*fest);
  settle(1);
  // Shows that tokens and registration record exist before the deletion; without this the checks
  // for their absence would prove nothing.
  ASSERT_TRUE(OrbFileSaver::recoverValueWithKey(FestTokenizedExecutor::kTokensKey, true, store));
  ASSERT_TRUE(OrbFileSaver::recoverValueWithKey(FestConfigurations::kPushTokenKey, true, store));
  fest->deletePlayer();
  EXPECT_FALSE(fest->playerId());
  EXPECT_FALSE(fest->client());
  EXPECT_FALSE(keychainId());
  EXPECT_FALSE(defaults.object(FestConfigurations::kPlayerIdKey).is(platform::PlistValue::Type::Data));
  EXPECT_TRUE(defaults.object(FestConfigurations::kPlayerIdKey).is(platform::PlistValue::Type::None));
  EXPECT_FALSE(OrbFileSaver::recoverValueWithKey(FestTokenizedExecutor::kTokensKey, true, store));
  EXPECT_FALSE(OrbFileSaver::recoverValueWithKey(FestConfigurations::kPushTokenKey, true, store));
  EXPECT_FALSE(make()->restorePlayerId());
}

TEST_F(FestConfigurationsTest, TheDeviceTokenIsRegisteredAtMostOncePerSevenDaysForTheSameToken) {
  std::string id;
  {
    auto fest = make();
    fest->schedulePushToken("not hex!");
    EXPECT_FALSE(fest->pushTokenToSend()) << "only hexadecimal text is a device token";
    fest->schedulePushToken("0aff33");
    id = create(*fest);
    settle(1);
    ASSERT_EQ(server->count("apns_device"), 1);
    const auto sent = server->requests("apns_device")[0];
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_NE(sent.target.find("/players/" + id + "/apns_devices/0aff33"), std::string::npos) << sent.target;
    const auto body = nlohmann::json::parse(sent.body);
    EXPECT_EQ(body["apns_device"]["bundle_id"], "com.dravix.velkorfree");
    EXPECT_EQ(body["apns_device"]["environment"], "production");
    // A registration that succeeded leaves no token pending.
    EXPECT_FALSE(fest->pushTokenToSend());
  }
  struct Step {
    const char* what;
    double after;  // seconds since the registration
    const char* token;
    int registrations;
  };
  // Counts are running totals and each time is measured from kNow, so the order matters. On day 6
  // "0aff33" is still covered and the count stays 1; "beef" differs and makes it 2, with its own
  // record from day 6. Day 13 plus one second is just over 7 days after that, which makes 3.
  for (const Step& s : std::vector<Step>{{"6 days later, the same token", 6 * kDay, "0aff33", 1},
                                         {"6 days later, a new token", 6 * kDay, "beef", 2},
                                         {"7 days after that, the same token", 13 * kDay + 1, "beef", 3}}) {
    SCOPED_TRACE(s.what);
    clock->setNow(kNow + s.after);
    auto fest = make();
    fest->schedulePushToken(s.token);
    fest->restorePlayerId();
    // In the first step the count is already 1, so the wait ends at once and only the extra second
    // could reveal an unwanted request.
    settle(s.registrations);
    EXPECT_EQ(server->count("apns_device"), s.registrations);
  }
  EXPECT_NE(server->requests("apns_device").back().target.find("/apns_devices/beef"), std::string::npos);

  // A record of another kind reads as none.
  defaults.set(FestConfigurations::kPushTokenKey, platform::PlistValue("beef"));
  // The clock has not moved since "beef" was registered, so a readable record would suppress this
  // request. Plain text in its place does not, and the count reaches 4.
  auto fest = make();
  fest->schedulePushToken("beef");
  fest->restorePlayerId();
  settle(4);
  EXPECT_EQ(server->count("apns_device"), 4);
}

TEST_F(FestConfigurationsTest, AFailedRegistrationLeavesTheTokenPending) {
  auto fest = make();
  const std::string id = create(*fest);
  // Only the next registration gets the 503. The server counts it all the same, so settle(1) waits
  // for the refused request and settle(2) for the repeated one.
  server->answerNext("apns_device", {{TournamentsServer::Answer::Status, 503, ""}});
  fest->schedulePushToken("abcd");
  fest->setupClient();
  settle(1);
  EXPECT_EQ(fest->pushTokenToSend(), "abcd");
  // The token is still pending, so setting up the client again sends it without another
  // schedulePushToken.
  fest->setupClient();
  settle(2);
  EXPECT_FALSE(fest->pushTokenToSend());
}

}  // namespace
}  // namespace velkor
