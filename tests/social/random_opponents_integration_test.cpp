/*
 * Runs the random-opponent manager against a real queue on a local server: it draws other players'
 * ids from the queue and puts the player's own id in. Limits on both directions depend on a manual
 * clock and on counters kept in a property list in a temporary folder. Sends may still be under
 * way when a draw returns, so the tests call waitUntilSendsAreDone() before they look for an
 * advertisement in the queue.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"
#include "support/LocalServer.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using test::LocalServer;
using test::TempDir;

using platform::SqsClient;
using Manager = OrbFacebookRandomAppUserRequestManager;

// The start of each test's clock; saved dates are compared with it exactly.
constexpr double kStart = 800000000.0;
const platform::CloudCredentials kCredentials{"LOCALACCESSKEY", "local-secret-key", ""};

// One queue server for the suite; each test gets a queue of its own.
class RandomOpponents : public testing::Test {
 protected:
  // The suite owns the server through a raw static pointer, which TearDownTestSuite deletes once
  // the last test has run.
  static void SetUpTestSuite() { server_ = LocalServer::queue().release(); }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    sqs_ = std::make_shared<SqsClient>(server_->endpoint(), "us-east-1", kCredentials);
    // Queue names are at most 80 characters: the test's name goes in as a number.
    const std::string name = std::string("velkor_random_facebook_ids_prod_") +
                             std::to_string(std::hash<std::string>{}(
                                 testing::UnitTest::GetInstance()->current_test_info()->name()) % 1000000007);
    url_ = sqs_->call("CreateQueue", {{"QueueName", name}})["QueueUrl"];
  }

  // Each manager made here shares the test's queue, clock and folder, so a second one finds the
  // first one's counter file, as after a restart.
  std::unique_ptr<Manager> manager() {
    Manager::Collaborators c;
    c.sqs = [this] {
      // Counts how often the manager asks for its client, which shows the number of tries.
      ++clientUses_;
      return std::shared_ptr<const SqsClient>(sqs_);
    };
    c.queueUrl = [this] { return url_; };
    c.clock = clock_;
    c.documents = dir_.path();
    return std::make_unique<Manager>(c);
  }

  /// Messages in the queue, those received and not yet visible again included.
  int held() const {
    const auto answer = sqs_->call("GetQueueAttributes", {{"QueueUrl", url_}, {"AttributeNames", {"All"}}});
    const auto& a = answer["Attributes"];
    // The local queue counts the received ones among the approximate number too.
    return std::stoi(a["ApproximateNumberOfMessages"].get<std::string>());
  }

  // Takes out what is visible now, in the order received. Each message is deleted, or it would
  // turn up again later; one received earlier and still invisible is not returned.
  std::vector<std::string> drain() {
    std::vector<std::string> bodies;
    while (auto m = sqs_->receiveMessage(url_)) {
      bodies.push_back(m->body);
      sqs_->deleteMessage(url_, m->receiptHandle);
    }
    return bodies;
  }

  static LocalServer* server_;
  TempDir dir_;
  std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>(kStart);
  std::shared_ptr<SqsClient> sqs_;
  std::string url_;
  std::atomic<int> clientUses_{0};
};

LocalServer* RandomOpponents::server_ = nullptr;

TEST_F(RandomOpponents, AnEmptyQueueTakesFiveTriesAndTheOwnIdIsStillAdvertised) {
  auto m = manager();
  EXPECT_EQ(m->getRandomFacebookAppUserIdNotIn({}, std::nullopt), std::nullopt);
  // The client is asked for once per try. No own id was given, so no send adds to the count.
  EXPECT_EQ(clientUses_, Manager::kReceiveAttempts);
  EXPECT_FALSE(std::filesystem::exists(m->randomAppUserRequestInfoFilePath())) << "no own id: nothing saved";
  EXPECT_TRUE(drain().empty()) << "no own id: nothing advertised";

  EXPECT_EQ(m->getRandomFacebookAppUserIdNotIn({}, std::string("100001")), std::nullopt);
  m->waitUntilSendsAreDone();
  EXPECT_EQ(drain(), std::vector<std::string>{"100001"});
  // The first save writes all three dates, those never set being now.
  const auto saved = platform::PropertyList::readFile(m->randomAppUserRequestInfoFilePath());
  ASSERT_TRUE(saved);
  for (const char* key : {"dateWhenLastFacebookWasSentToRandomIdsQueue", "dateWhenLastRandomQueueActivePeriodWasStarted",
                          "dateWhenLastRandomQueueRetrievingPeriodWasStarted"}) {
    // The clock has not moved yet, so "now" is still the start time.
    EXPECT_EQ((*saved)[key].dateValue().seconds, kStart) << key;
  }
  EXPECT_EQ((*saved)["randomEventsRetrievedInCurrentRandomQueueRetrieveingPeriod"].type(),
            platform::PlistValue::Type::Integer);

  // Within 60 s and nothing drawn: no second advertisement; after 60 s there is one.
  clock_->advance(30);
  m->getRandomFacebookAppUserIdNotIn({}, std::string("100001"));
  m->waitUntilSendsAreDone();
  EXPECT_TRUE(drain().empty());
  clock_->advance(31);
  m->getRandomFacebookAppUserIdNotIn({}, std::string("100001"));
  m->waitUntilSendsAreDone();
  EXPECT_EQ(drain(), std::vector<std::string>{"100001"});
}

TEST_F(RandomOpponents, ADrawnIdIsTakenOutAndReplacedAvoidedAndUnusableBodiesAreNot) {
  auto m = manager();
  sqs_->sendMessage(url_, "100002");
  EXPECT_EQ(m->getRandomFacebookAppUserIdNotIn({"100002"}, std::nullopt), std::nullopt);
  // The avoided message has been received and is invisible for now; held() counts it all the same.
  EXPECT_EQ(held(), 1) << "avoided: left in the queue";

  // Another player's body that is no id of ours is deleted, so that it cannot block the queue.
  for (const std::string& bad : std::vector<std::string>{"10 OR 1=1", "b../../etc", std::string(80, '7'), "x123"}) {
    sqs_->sendMessage(url_, bad);
    EXPECT_EQ(m->getRandomFacebookAppUserIdNotIn({}, std::nullopt), std::nullopt) << bad;
    // The one message is the avoided 100002 from above; the bad body has gone. The calls pass no
    // ids to avoid, so 100002 would be drawn here if it were visible again.
    EXPECT_EQ(held(), 1) << bad;
  }
  // Neither an avoided id nor a deleted body uses up one of the day's draws.
  EXPECT_EQ(m->randomEventsRetrievedInCurrentRandomQueueRetrievingPeriod(), 0);

  // Advertised a moment ago; a drawn id is still replaced by the own one.
  m->getRandomFacebookAppUserIdNotIn({}, std::string("b-device-1"));
  m->waitUntilSendsAreDone();
  drain();
  // An id may also be a "b" followed by letters, digits and hyphens; "x123" above was refused.
  sqs_->sendMessage(url_, "bA1B2-c3");
  EXPECT_EQ(m->getRandomFacebookAppUserIdNotIn({}, std::string("b-device-1")), "bA1B2-c3");
  m->waitUntilSendsAreDone();
  EXPECT_EQ(drain(), std::vector<std::string>{"b-device-1"});
  EXPECT_EQ(m->randomEventsRetrievedInCurrentRandomQueueRetrievingPeriod(), 1);
}

TEST_F(RandomOpponents, TheSeventhAdvertisementOfAPeriodGoesOnlyInPlaceOfADrawnId) {
  auto m = manager();
  // The first advertisement is not counted; six more are, 61 s apart.
  const std::vector<std::string> me{"100001"};
  for (int i = 0; i < 7; ++i) {
    // The own id is in the list to avoid, so the copies piling up in the queue are not drawn and
    // no replacement disturbs the count.
    m->getRandomFacebookAppUserIdNotIn(me, me[0]);
    EXPECT_EQ(*m->dateWhenLastFacebookWasSentToRandomIdsQueue(), clock_->now()) << i;
    clock_->advance(61);
  }
  EXPECT_EQ(m->randomEventsSentInCurrentRandomQueueActivePeriod(), Manager::maxRandomEventsToBeSentInOneActivePeriod);
  const double last = *m->dateWhenLastFacebookWasSentToRandomIdsQueue();
  // 61 s have passed since the last one, so only the used-up allowance of six can hold this
  // advertisement back. The unchanged date shows that nothing was sent.
  m->getRandomFacebookAppUserIdNotIn(me, me[0]);
  EXPECT_EQ(*m->dateWhenLastFacebookWasSentToRandomIdsQueue(), last) << "the seventh is not sent";
  m->waitUntilSendsAreDone();
  sqs_->sendMessage(url_, "100009");
  clock_->advance(61);
  // The own ids still visible are avoided; the try that meets the other player's takes it.
  EXPECT_EQ(m->getRandomFacebookAppUserIdNotIn(me, me[0]), "100009");
  EXPECT_EQ(m->randomEventsSentInCurrentRandomQueueActivePeriod(), 6) << "a replacement is not counted";
  EXPECT_EQ(*m->dateWhenLastFacebookWasSentToRandomIdsQueue(), clock_->now()) << "advertised in its place";
}

TEST_F(RandomOpponents, FiveDrawsCloseTheDayUntilItsPeriodIsOverAndTheCountersSurviveARestart) {
  auto m = manager();
  EXPECT_TRUE(m->isUserAllowedToGetUser());
  for (int i = 0; i < 5; ++i) {
    sqs_->sendMessage(url_, "10000" + std::to_string(i));
    // The check asks only that some id came. The list to avoid is empty, so the own 100099, put in
    // by an earlier round, may be drawn as well.
    EXPECT_TRUE(m->getRandomFacebookAppUserIdNotIn({}, std::string("100099")));
    clock_->advance(1000);
  }
  EXPECT_FALSE(m->isUserAllowedToGetUser());
  // The first manager is gone before the second is made, so the counters can come only from the
  // file.
  m.reset();
  auto again = manager();
  EXPECT_FALSE(again->isUserAllowedToGetUser()) << "read back from the file";
  // The period counts from the first draw, at kStart; the later draws, up to 4000 s on, do not
  // move it. At exactly kPeriod the day is still closed, and one second later it is open.
  clock_->setNow(kStart + Manager::kPeriod);
  EXPECT_FALSE(again->isUserAllowedToGetUser());
  clock_->setNow(kStart + Manager::kPeriod + 1);
  EXPECT_TRUE(again->isUserAllowedToGetUser());
}

TEST_F(RandomOpponents, ACounterFileOfTheWrongKindsStartsAfresh) {
  const auto file = dir_.path() / Manager::kFileName;
  // The first content does not parse at all; the second is a valid list whose root is an array
  // where a dictionary is expected.
  for (const auto& content : {std::string("not a property list"),
                              std::string("<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>")}) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // manager reads it.
    std::ofstream(file) << content;
    auto m = manager();
    EXPECT_FALSE(m->dateWhenLastRandomQueueRetrievingPeriodWasStarted());
    EXPECT_TRUE(m->isUserAllowedToGetUser());
  }
  platform::PlistValue::Dictionary d;
  // A count stored as text and a date stored as a number are each taken as missing: the count
  // reads 0, not 5.
  d["randomEventsRetrievedInCurrentRandomQueueRetrieveingPeriod"] = std::string("5");
  d["dateWhenLastRandomQueueRetrievingPeriodWasStarted"] = 12;
  ASSERT_TRUE(platform::PropertyList::writeFile(file, platform::PlistValue(d), platform::PropertyList::Format::Xml));
  auto m = manager();
  EXPECT_EQ(m->randomEventsRetrievedInCurrentRandomQueueRetrievingPeriod(), 0);
  EXPECT_FALSE(m->dateWhenLastRandomQueueRetrievingPeriodWasStarted());
}

TEST_F(RandomOpponents, WithoutAQueueAddressOrClientNobodyIsFound) {
  Manager::Collaborators c;
  c.sqs = [] { return std::shared_ptr<const SqsClient>(); };
  c.queueUrl = [this] { return url_; };
  c.clock = clock_;
  c.documents = dir_.path();
  Manager noClient(c);
  EXPECT_EQ(noClient.getRandomFacebookAppUserIdNotIn({}, std::string("100001")), std::nullopt);
  c.sqs = [this] { return std::shared_ptr<const SqsClient>(sqs_); };
  c.queueUrl = [] { return std::string(); };
  Manager noQueue(c);
  sqs_->sendMessage(url_, "100002");
  EXPECT_EQ(noQueue.getRandomFacebookAppUserIdNotIn({}, std::string("100001")), std::nullopt);
  noClient.waitUntilSendsAreDone();
  noQueue.waitUntilSendsAreDone();
  // Only the test's own message is there: neither manager drew it, and neither added 100001.
  EXPECT_EQ(drain(), std::vector<std::string>{"100002"});
}

}  // namespace
}  // namespace velkor
