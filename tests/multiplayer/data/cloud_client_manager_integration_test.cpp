// The cloud gateway against the token-vending stand-in and the local cloud table: registration,
// tokens, renewal, the problem path and its notices, the wipes, and the transport's rules.
#include <gtest/gtest.h>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "platform/cloud/ClockSkew.hpp"
#include "platform/cloud/CloudErrors.hpp"
#include "servers/TokenVendingServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "support/TempDir.hpp"

using namespace velkor;
using test::TokenVendingServer;

namespace {

// Stands in for the application behind the gateway. The three methods take the mutex, while the
// tests read the two lists directly, so they do so after the gateway call has returned.
class RecordingHost final : public CloudServicesHost {
 public:
  void sendEvent(const std::string& name) override {
    std::lock_guard lock(mutex);
    events.push_back(name);
  }
  void showPopUp(const std::string& title, const std::string& message, bool ok) override {
    std::lock_guard lock(mutex);
    // Title, message and button are joined with bars, so that one string comparison in a test
    // covers all three.
    popups.push_back(title + "|" + message + "|" + (ok ? "OK" : "no OK"));
  }
  std::size_t count(const std::string& event) {
    std::lock_guard lock(mutex);
    return std::count(events.begin(), events.end(), event);
  }
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::string> popups;
};

// Each gateway of a test keeps its keychain in the test's own folder, so a second gateway over
// the same folder is the same installation's next run.
struct Installation {
  // Declared before the keychain, whose initializer builds its path from this folder. Members are
  // destroyed in reverse, so the folder also outlives the keychain.
  test::TempDir dir;
  // The manager gets plain pointers to the keychain, settings, measures and host, and owns none of
  // them. It has to be destroyed before this installation and before the caller's objects.
  std::unique_ptr<AmazonClientManager> manager(platform::ServiceSettings& settings, PerformanceManager& performance,
                                               CloudServicesHost& host) {
    AmazonClientManager::Collaborators c;
    c.keychain = &keychain;
    c.settings = &settings;
    c.performance = &performance;
    auto m = std::make_unique<AmazonClientManager>(c);
    m->setHost(&host);
    return m;
  }
  platform::Keychain keychain{dir / "Keychain"};
};

// The tests hold their managers as locals, so those go before the server, settings and host they
// point to. Calling run() twice gives two gateways over one keychain, which is how a test plays an
// application restart.
class CloudGateway : public testing::Test {
 protected:
  void SetUp() override {
    server.start();
    settings.set("credential_host", server.host());
  }
  std::unique_ptr<AmazonClientManager> run() { return install.manager(settings, performance, host); }

  TokenVendingServer server;
  Installation install;
  platform::ServiceSettings settings;
  PerformanceManager performance;
  RecordingHost host;
};

// Turns a failing ddb() into its error code, after checking the domain and text common to
// validation failures. It returns 0 when ddb() does not throw, so a comparison with -1009 also
// proves that it threw.
int ddbFailureCode(AmazonClientManager& manager,
                   AmazonClientManager::ProblemNotice notice = AmazonClientManager::ProblemNotice::Shown) {
  try {
    manager.ddb(notice);
  } catch (const platform::CloudClientException& e) {
    EXPECT_EQ(e.error()->domain, "Validate credentials");
    EXPECT_STREQ(e.what(), "AWS: error validating credentials");
    return e.code();
  }
  return 0;
}

}  // namespace

TEST_F(CloudGateway, AFreshInstallRegistersAndFetchesOnceThenReusesWhatItKept) {
  auto table = test::LocalServer::cloudTable();
  auto queue = test::LocalServer::queue();
  test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
  // The table address goes into the settings before run() builds the gateway, and the tables are
  // provisioned earlier still, because the client is put to work on one of them below.
  settings.set("cloud_table_host", table->endpoint());
  {
    auto manager = run();
    const auto ddb = manager->ddb();
    ASSERT_NE(ddb, nullptr);
    EXPECT_NE(manager->sqs(), nullptr);
    EXPECT_EQ(manager->ddb(), ddb) << "the second call makes no request and keeps the client";
    EXPECT_EQ(server.registrations(), 1);
    EXPECT_EQ(server.tokenRequests(), 1);
    // Counted on the client's side as well: after two ddb() calls and one sqs() call, one
    // registration and one token request make 2. Both service clients therefore share one set of
    // credentials.
    EXPECT_EQ(manager->tvm().registrationsSent() + manager->tvm().tokenRequestsSent(), 2);
    // The client works on what the token server issued.
    ddb->putItem({test::CloudProvisioning::kGameSessionsTable,
                  {{"id", platform::AttributeValue::string("1_2")}, {"md5", platform::AttributeValue::string("M")}},
                  {},
                  ""});
    EXPECT_TRUE(ddb->getItem({test::CloudProvisioning::kGameSessionsTable,
                              {{"id", platform::AttributeValue::string("1_2")}, {"md5", platform::AttributeValue::string("M")}},
                              true,
                              {}})
                    .has_value());
    const auto unit = performance.unitFor(AmazonClientManager::kGetDdbMeasure);
    ASSERT_TRUE(unit.has_value());
    // Both ddb() calls are measured, including the one that returned the kept client. The sqs()
    // call between them adds nothing to this measure.
    EXPECT_EQ(unit->numberOfRepetitions(), 2);
  }
  // The first manager was destroyed at the end of the block above, so this one has no client in
  // memory and can only rely on the keychain.
  auto nextRun = run();
  EXPECT_NE(nextRun->ddb(), nullptr);
  EXPECT_EQ(server.registrations(), 1) << "the next run finds its credentials in the keychain";
  EXPECT_EQ(server.tokenRequests(), 1);
  EXPECT_TRUE(host.events.empty());
}

TEST_F(CloudGateway, AFailingServerShowsTheNoticeOnTheFirstAndTwentyFirstProblem) {
  server.setMode(TokenVendingServer::Mode::Fail);
  auto manager = run();
  // A failed sqs() returns null where ddb() throws. It also leaves the problem count alone, so the
  // first ddb() failure below is still problem number 1 and shows the notice.
  EXPECT_EQ(manager->sqs(), nullptr);
  EXPECT_TRUE(host.popups.empty()) << "the queue client shows nothing by itself";
  EXPECT_EQ(ddbFailureCode(*manager), -1009);
  ASSERT_EQ(host.popups.size(), 1u);
  EXPECT_EQ(host.popups[0],
            "Problem connecting|Please check time/date on your device and your internet connection.|OK");
  for (int call = 2; call <= 20; ++call) ddbFailureCode(*manager);
  EXPECT_EQ(host.popups.size(), 1u) << "calls 2 to 20 are silent";
  ddbFailureCode(*manager);
  EXPECT_EQ(host.popups.size(), 2u);
  EXPECT_EQ(host.count(AmazonClientManager::kValidationEvent), 21u);
  // One validation from sqs() and 21 from ddb() make 22 registrations, while the validation event
  // was sent 21 times, for the ddb() failures alone.
  EXPECT_EQ(server.registrations(), 22) << "nothing was stored, so every validation registers again";

  // A handler of the caller's replaces the popup; none restores it.
  int silent = 0;
  manager->setCredentialValidationProblemHandler([&silent] { ++silent; });
  // The count runs on from 21, so these calls are problems 22 to 41. The notice is due at 1, 21,
  // 41 and so on, hence the new handler runs exactly once, on the last call.
  for (int call = 0; call < 20; ++call) ddbFailureCode(*manager);
  EXPECT_EQ(silent, 1);
  manager->setCredentialValidationProblemHandler(nullptr);
  // Problems 42 to 61: the restored popup appears at 61, the third after those at 1 and 21.
  for (int call = 0; call < 20; ++call) ddbFailureCode(*manager);
  EXPECT_EQ(host.popups.size(), 3u);
}

TEST_F(CloudGateway, ASilentCallCountsItsProblemWithoutTheNotice) {
  server.setMode(TokenVendingServer::Mode::Fail);
  auto manager = run();
  // The silent failure takes place 1 in the count, where the notice would have been due. Calls 2
  // to 20 fall in the quiet stretch, and the next popup comes with problem 21.
  EXPECT_EQ(ddbFailureCode(*manager, AmazonClientManager::ProblemNotice::Silent), -1009);
  EXPECT_TRUE(host.popups.empty());
  EXPECT_EQ(host.count(AmazonClientManager::kValidationEvent), 1u);
  EXPECT_EQ(manager->problemCount(), 1);
  // The handler stays in place for everyone else: the 20th problem after the silent one shows it.
  for (int call = 2; call <= 20; ++call) ddbFailureCode(*manager);
  EXPECT_TRUE(host.popups.empty());
  ddbFailureCode(*manager);
  EXPECT_EQ(host.popups.size(), 1u);
}

TEST_F(CloudGateway, ExceptionsWipeOnlyForCredentialProblems) {
  auto manager = run();
  ASSERT_TRUE(manager->validateCredentials()->wasSuccessful());
  const std::string uid = *manager->keychain().getUidForDevice();

  // An error with a domain of its own and code -1001 is a connection matter, so the stored
  // credentials stay usable.
  manager->exceptionHappened(platform::CloudClientException("timed out", platform::CloudClientException::Error{"NSURLErrorDomain", -1001}));
  EXPECT_FALSE(manager->keychain().areCredentialsExpired()) << "a time-out wipes nothing";
  // Service exceptions send their own event but neither wipe the credentials nor add to the
  // problem count checked at the end.
  manager->exceptionHappened(platform::CloudServiceException("ProvisionedThroughputExceededException", "slow down", 400));
  EXPECT_EQ(host.count(AmazonClientManager::kServiceExceptionEvent), 1u);
  EXPECT_FALSE(manager->keychain().areCredentialsExpired());
  manager->exceptionHappened(std::runtime_error("something else"));
  EXPECT_FALSE(manager->keychain().areCredentialsExpired());

  // The two shapes treated as credential problems are an error with an empty domain and code -1,
  // and a client exception carrying no error at all.
  for (const auto& credentialProblem :
       {platform::CloudClientException("refused", platform::CloudClientException::Error{"", -1}),
        platform::CloudClientException("no error")}) {
    // Each round needs valid credentials to lose. The first round still has those fetched above,
    // and the second has to renew what the first one wiped, which brings the token requests to 2.
    ASSERT_TRUE(manager->validateCredentials()->wasSuccessful());
    manager->exceptionHappened(credentialProblem);
    EXPECT_TRUE(manager->keychain().areCredentialsExpired()) << credentialProblem.what();
    EXPECT_EQ(manager->keychain().getUidForDevice(), uid) << "the device stays registered";
  }
  EXPECT_EQ(server.registrations(), 1);
  EXPECT_EQ(server.tokenRequests(), 2) << "the second problem is met after one renewal";
  EXPECT_EQ(manager->problemCount(), 2);
}

TEST_F(CloudGateway, CleaningCredentialsRegistersANewDevice) {
  auto manager = run();
  ASSERT_TRUE(manager->validateCredentials()->wasSuccessful());
  const auto first = manager->keychain().getUidForDevice();
  // Unlike the wipe after a credential problem, this one also forgets the device id, so the next
  // validation has to register. The server keeps the old device and ends up with two.
  manager->clearAllKeychainCredentials();
  EXPECT_EQ(manager->keychain().getUidForDevice(), std::nullopt);
  ASSERT_TRUE(manager->validateCredentials()->wasSuccessful());
  EXPECT_EQ(server.registrations(), 2);
  EXPECT_NE(manager->keychain().getUidForDevice(), first);
  EXPECT_EQ(server.devices().size(), 2u);
}

TEST_F(CloudGateway, TokenServerAnswers) {
  // The code is the one the gateway reports, not the HTTP status: a 404 from the server comes out
  // as 500. The last field tells whether usable credentials are left in the keychain afterwards.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    int code;
    bool stored;
  };
  const Case cases[] = {
      {"a redirect that ends under 400", [&] { server.setRedirectRegistrations(true); }, 200, true},
      {"404", [&] { server.setStatus(404); }, 500, false},
      {"garbage instead of a token", [&] { server.setMode(TokenVendingServer::Mode::Garbage); }, 400, false},
      // The original would hand out no client here; it is a failed validation instead.
      {"credentials that expire within the margin", [&] { server.setMode(TokenVendingServer::Mode::ShortExpiry); }, 500,
       false},
  };
  // The server is shared by the cases, so its three switches go back to normal before each one
  // arranges its own answer.
  for (const auto& c : cases) {
    server.setRedirectRegistrations(false);
    server.setStatus(0);
    server.setMode(TokenVendingServer::Mode::Normal);
    c.arrange();
    // A new installation per case starts with an empty keychain. Otherwise the credentials stored
    // by the redirect case would answer for those after it.
    Installation fresh;
    auto manager = fresh.manager(settings, performance, host);
    const auto result = manager->validateCredentials();
    EXPECT_EQ(result->code, c.code) << c.what;
    EXPECT_EQ(manager->keychain().getCredentialsFromKeyChain().has_value(), c.stored) << c.what;
    EXPECT_EQ(manager->sqs() != nullptr, c.stored) << c.what;
  }
}

TEST(CloudGatewayHosts, OffOrPlainRemoteFailsAtOnceWithoutARequest) {
  Installation install;
  platform::ServiceSettings settings;  // every host off
  PerformanceManager performance;
  RecordingHost host;
  auto manager = install.manager(settings, performance, host);
  EXPECT_EQ(manager->validateCredentials()->code, 500);
  EXPECT_EQ(ddbFailureCode(*manager), -1009);
  // With the host off, validation ends before the client sends, or counts, any request.
  EXPECT_EQ(manager->tvm().registrationsSent(), 0);

  // A host that is set but answers nobody fails as fast as the connection is refused.
  platform::ServiceSettings unreachable;
  // A free port on this machine has no listener, so the connection is refused. The attempt still
  // counts as one registration sent, although no device id comes of it.
  unreachable.set("credential_host", "http://127.0.0.1:" + std::to_string(test::LocalServer::freePort()));
  Installation other;
  auto refused = other.manager(unreachable, performance, host);
  EXPECT_EQ(refused->validateCredentials()->code, 500);
  EXPECT_EQ(refused->tvm().registrationsSent(), 1);
  EXPECT_EQ(refused->keychain().getUidForDevice(), std::nullopt);

  // Plain http to a host that is not this machine would carry the device key in clear: refused
  // by the transport before anything is sent.
  AmazonTVMClient plain("http://tvm.example.org", false, manager->keychain());
  EXPECT_EQ(plain.anonymousRegister()->code, 500);
  EXPECT_EQ(manager->keychain().getUidForDevice(), std::nullopt);
}

TEST(CloudGatewayTls, TrustsTheServerOnlyThroughTheAuthoritySetting) {
  TokenVendingServer server(nullptr, test::LocalHttpServer::Tls::SelfSigned);
  server.start();
  PerformanceManager performance;
  RecordingHost host;
  for (bool trusted : {false, true}) {
    auto shared = std::make_shared<platform::ServiceSettings>();
    if (trusted) shared->set("ca_file", server.certificateFile().string());
    // The authority file is set in the shared settings, not in those handed to the gateway, and
    // has to be in place before the gateway connects.
    platform::ServiceSettings::setShared(shared);
    platform::ServiceSettings settings;
    settings.set("credential_host", server.host());
    Installation install;
    auto manager = install.manager(settings, performance, host);
    EXPECT_EQ(manager->validateCredentials()->code, trusted ? 200 : 500) << (trusted ? "trusted" : "untrusted");
  }
  // The shared settings outlive this test, so they are put back before other tests use them.
  platform::ServiceSettings::resetShared();
  EXPECT_EQ(server.registrations(), 1) << "without the authority the connection ends before the request";
}

TEST_F(CloudGateway, NoSecretReachesTheOutputOrTheEvents) {
  // The capture starts before the gateway exists, so anything printed while it is built or
  // registers is searched too.
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  auto manager = run();
  ASSERT_TRUE(manager->validateCredentials()->wasSuccessful());
  manager->clearCredentials();
  server.setMode(TokenVendingServer::Mode::Fail);
  // The credentials are wiped but the registration stays, so ddb() has to ask for a token again
  // and fails. This brings the error text, the event and the popup into the search as well.
  manager->keychain().wipeCredentialsFromKeyChain();
  ddbFailureCode(*manager);
  const std::string output = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  std::string events;
  for (const auto& e : host.events) events += e + "\n";
  for (const auto& p : host.popups) events += p + "\n";
  // Besides the device id, its key and the access key, the list holds request words and a header
  // name, so that a logged request would be noticed even without its values.
  const std::string secrets[] = {*manager->keychain().getUidForDevice(), *manager->keychain().getKeyForDevice(),
                                 server.lastAccessKey(), "registerdevice", "gettoken", "Authorization"};
  for (const auto& secret : secrets) {
    EXPECT_EQ(output.find(secret), std::string::npos) << secret;
    EXPECT_EQ(events.find(secret), std::string::npos) << secret;
  }
}

TEST_F(CloudGateway, TheTokenTimestampSubtractsTheMeasuredClockSkew) {
  // A device clock measured an hour ahead of the services' signs an hour-old timestamp, which the
  // server refuses; measured right, the same installation is served.
  platform::ClockSkew::set(3600);
  auto manager = run();
  EXPECT_EQ(manager->validateCredentials()->code, 500);
  // Only the token request carries the stale timestamp to a refusal. The registration before it
  // succeeded and was stored, so the retry needs just a token.
  EXPECT_EQ(server.refusals(), 1);
  platform::ClockSkew::set(0);
  EXPECT_EQ(manager->validateCredentials()->code, 200);
  EXPECT_EQ(server.registrations(), 1) << "the registration of the first try was kept";
}
