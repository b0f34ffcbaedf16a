// The remote staging store against the local cloud table and our token server: the conditional
// update's outcomes, single and batch reads, and failures without credentials.
#include <gtest/gtest.h>

#include "CloudStagingTestbed.hpp"

using namespace velkor;
using test::bestTime;
using test::keysOf;

namespace {

// What one upload reported: how many times the success callback ran, and the reasons given to the
// failure callback in order.
struct Outcome {
  int uploaded = 0;
  std::vector<std::string> reasons;
};

// Uploads one record and waits for its result. Both callbacks hold a reference to the local
// outcome, so settle has to run them before the function returns.
Outcome upload(test::CloudStaging& s, const RDStagingDataStructure& record) {
  Outcome outcome;
  s.remote->uploadData({record}, [&](const RDStagingDataStructure&) { ++outcome.uploaded; },
                       [&](const RDStagingDataStructure&, const std::string& reason) { outcome.reasons.push_back(reason); });
  s.settle();
  return outcome;
}

}  // namespace

TEST(StagingRemoteStore, OnlyALowerTimeOrAFlaggedItemIsOverwritten) {
  test::CloudStaging s;
  struct Case {
    const char* player;
    float stored;
    const char* storedFlag;
    float uploaded;
    bool succeeds;
    const char* timeAfter;
  };
  // The same 41.5 meets three stored items: 40.2 is lower, so the upload is refused; 42.0 is
  // higher, so it passes; 30.0 is lower too, but its flag "1" lets the upload through.
  const std::vector<Case> cases = {
      {"slower", 40.2f, "0", 41.5f, false, "40.2"},
      {"faster", 42.0f, "0", 41.5f, true, "41.5"},
      {"flagged", 30.0f, "1", 41.5f, true, "41.5"},
  };
  for (const auto& c : cases) {
    // The stored item is seeded through the same conditional upload, which succeeds because the
    // player has no item yet. Each case has its own player, so no case sees another's item.
    EXPECT_EQ(upload(s, bestTime(c.player, "1_1", c.stored, "stored ghost", c.storedFlag)).uploaded, 1) << c.player;
    const Outcome outcome = upload(s, bestTime(c.player, "1_1", c.uploaded, "new ghost"));
    if (c.succeeds) {
      EXPECT_EQ(outcome.uploaded, 1) << c.player;
      EXPECT_TRUE(outcome.reasons.empty()) << c.player;
    } else {
      EXPECT_EQ(outcome.uploaded, 0) << c.player;
      EXPECT_EQ(outcome.reasons, std::vector<std::string>{"ConditionalCheckFailedException"}) << c.player;
    }
    EXPECT_EQ(s.cloudTime(c.player, "1_1"), c.timeAfter) << c.player;
  }
  // A flag-only upload needs no condition and sets the flag and the time of the upload.
  s.device->advance(60);
  // The set names the attributes to send, so the 99.0 in the record must not reach the cloud; the
  // time is still 40.2 below. Under the usual condition 99.0 against 40.2 would have been refused.
  s.remote->uploadData({bestTime("slower", "1_1", 99.0f, std::nullopt, "1")}, std::set<std::string>{"hacker"}, nullptr,
                       nullptr);
  s.settle();
  const auto item = s.cloudItem("slower", "1_1");
  ASSERT_TRUE(item.has_value());
  EXPECT_EQ(item->at("hacker").value, "1");
  EXPECT_EQ(item->at("time").value, "40.2");
  // Holds because the clock is not moved between the upload and this line. The 60 seconds added
  // before the upload tell its timestamp from the one left by the seeding.
  EXPECT_EQ(item->at("timestamp").value, s.remote->timestamp());
}

TEST(StagingRemoteStore, ReadsOneItemWithItsDataOrFailsWithZero) {
  test::CloudStaging s;
  upload(s, bestTime("1", "2_3", 33.25f, "the ghost"));
  std::optional<RDStagingDataStructure> found;
  std::vector<int> codes;
  s.remote->downloadDataWithKey(keysOf("1", "2_3"), [&](const RDStagingDataStructure& r) { found = r; },
                                [&](int code) { codes.push_back(code); });
  s.remote->downloadDataWithKey(keysOf("1", "9_9"), [&](const RDStagingDataStructure& r) { found = r; },
                                [&](int code) { codes.push_back(code); });
  s.settle();
  // Both reads share the callbacks: the missing key must not touch the record found, and the
  // present key must not add a code.
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, bestTime("1", "2_3", 33.25f, "the ghost"));
  EXPECT_EQ(codes, std::vector<int>{0});
}

TEST(StagingRemoteStore, MetadataOfManyKeysComesOnceAfterTheLastBatch) {
  test::CloudStaging s;
  // At the service's limit of 100 keys a batch, 250 keys make batches 0-99, 100-199 and 200-249.
  // Players 5, 150 and 249 put one stored item in each, so a lost batch would show as a missing
  // record.
  for (const char* player : {"5", "150", "249"}) upload(s, bestTime(player, "1_1", 50.0f, "ghost"));
  std::vector<RDStagingKeys> keys;
  for (int i = 0; i < 250; ++i) keys.push_back(keysOf(std::to_string(i), "1_1"));
  int successes = 0;
  int failures = 0;
  std::vector<RDStagingDataStructure> records;
  // With the queue suspended the batch calls stay pending and can be counted before any of them
  // runs.
  s.queue->suspend();
  s.remote->downloadMetadataWithKeys(
      keys,
      [&](const std::vector<RDStagingDataStructure>& r) {
        ++successes;
        records = r;
      },
      [&](int) { ++failures; });
  EXPECT_EQ(s.queue->pendingCount(), 3u) << "one call per batch";
  s.queue->resume();
  s.settle();
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(failures, 0);
  ASSERT_EQ(records.size(), 3u);
  for (const auto& r : records) {
    EXPECT_EQ(r.data, std::nullopt);
    EXPECT_EQ(r.conditionKey, 50.0f);
    EXPECT_EQ(r.additionalMetadata.at("bike"), "4");
  }

  // A second batch the service refuses (a key asked twice) fails the whole read once.
  keys[150] = keys[120];
  // keys[150] now repeats keys[120], and both lie in the second batch. The other two batches hold
  // no repeated key, yet their records must not be handed over as a partial success.
  successes = failures = 0;
  std::vector<int> codes;
  s.remote->downloadMetadataWithKeys(keys, [&](const std::vector<RDStagingDataStructure>&) { ++successes; },
                                     [&](int code) { codes.push_back(code); });
  s.settle();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(codes, std::vector<int>{0});

  // Starts false and is checked without a settle, so the callback must have run, with an empty
  // list, before the call returned.
  bool emptyAnswered = false;
  s.remote->downloadMetadataWithKeys({}, [&](const std::vector<RDStagingDataStructure>& r) { emptyAnswered = r.empty(); },
                                     nullptr);
  EXPECT_TRUE(emptyAnswered) << "no keys answer at once";
}

TEST(StagingRemoteStore, WithoutCredentialsEveryCallFailsAndNothingIsShown) {
  test::CloudStaging s;
  int notices = 0;
  s.cloud.manager->setCredentialValidationProblemHandler([&] { ++notices; });
  s.cloud.tokens.setMode(test::TokenVendingServer::Mode::Fail);
  // The failed token request reaches the uploader as a reason string, while the two reads below
  // get a number, and not the 0 that stands for a missing item.
  EXPECT_EQ(upload(s, bestTime("1", "1_1", 30.0f)).reasons, std::vector<std::string>{"Internal Error"});
  std::vector<int> codes;
  s.remote->downloadDataWithKey(keysOf("1", "1_1"), nullptr, [&](int code) { codes.push_back(code); });
  s.remote->downloadMetadataWithKeys({keysOf("1", "1_1")}, nullptr, [&](int code) { codes.push_back(code); });
  s.settle();
  EXPECT_EQ(codes, (std::vector<int>{-1009, -1009}));
  EXPECT_EQ(notices, 0);
  // One upload and two reads make three problems, though the handler set above was never called.
  EXPECT_EQ(s.cloud.manager->problemCount(), 3) << "the problems are still counted";
}
