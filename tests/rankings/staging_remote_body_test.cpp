// The remote staging store's request forms, without a server: the conditional update's body and
// the split of many keys into batches.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "common/NetworkClock.hpp"
#include "rankings/RDStagingRemoteStorage.hpp"
#include "StagingTestbed.hpp"

using namespace velkor;
using nlohmann::json;
using test::bestTime;

namespace {

// Builds request texts without sending any, which is why the store gets null for the services
// these tests don't need. The clock takes the device time and the store takes the clock's address,
// so the three must stay in this order.
struct RemoteBodies {
  // 100.25 s after the reference date, plus a network offset of 5 s.
  std::shared_ptr<platform::ManualClock> device = std::make_shared<platform::ManualClock>(100.25);
  NetworkClock clock{device, nullptr};
  RDStagingRemoteStorage store{test::kBestTimes,
                               {"player_id", "best_time_id"},
                               "time",
                               "frames",
                               {"bike", "hacker"},
                               std::make_shared<platform::SerialQueue>("test.remote.bodies"),
                               {nullptr, &clock, nullptr}};
  RemoteBodies() { clock.setClockOffsetInMs(5000); }

  // Parsing the text lets the tests compare content without regard to the order of members. A
  // refused record gives a null json.
  json body(const RDStagingDataStructure& record, const RDStagingRemoteStorage::Fields& fields = std::nullopt) {
    const auto text = store.marshal(record, fields);
    return text ? json::parse(*text) : json();
  }
};

}  // namespace

TEST(StagingRemoteBody, AFullUploadSetsEveryAttributeUnderTheTimeCondition) {
  RemoteBodies bodies;
  // The reference date, the start of 2001 in UTC, is 978307200 s after the Unix epoch. Adding
  // 100.25 and 5 gives 978307305.25 s, written as whole milliseconds.
  EXPECT_EQ(bodies.store.timestamp(), "978307305250");
  // Attributes are numbered in the order time, frames, metadata, timestamp. They go by
  // placeholders because DynamoDB reserves words such as time and timestamp. The condition lets
  // the write through if the stored row is flagged, has no time or is strictly slower: a stored
  // 45.0 gives way to 40.2, a stored 40.2 doesn't.
  const json expected = {
      {"TableName", test::kBestTimes},
      {"Key", {{"player_id", {{"S", "123"}}}, {"best_time_id", {{"S", "1_2"}}}}},
      {"UpdateExpression", "set #n1 = :val1, #n2 = :val2, #n3 = :val3, #n4 = :val4, #n5 = :val5"},
      {"ExpressionAttributeNames",
       {{"#n1", "time"}, {"#n2", "frames"}, {"#n3", "bike"}, {"#n4", "hacker"}, {"#n5", "timestamp"}, {"#hacker", "hacker"}}},
      {"ExpressionAttributeValues",
       {{":val1", {{"N", "40.2"}}},
        {":val2", {{"S", "packed ghost"}}},
        {":val3", {{"S", "4"}}},
        {":val4", {{"S", "0"}}},
        {":val5", {{"S", "978307305250"}}},
        {":hackerval", {{"S", "1"}}}}},
      {"ConditionExpression", "#hacker = :hackerval or attribute_not_exists(#n1) or #n1 > :val1"},
  };
  EXPECT_EQ(bodies.body(bestTime("123", "1_2", 40.2f, "packed ghost")), expected);
}

TEST(StagingRemoteBody, FieldsChooseTheAttributesAndOnlyTheTimeBringsTheCondition) {
  RemoteBodies bodies;
  const auto record = bestTime("123", "1_2", 41.5f, "packed ghost", "1");
  // Asking for the flag alone still adds the timestamp. Without the time there is nothing to
  // compare, so the update carries no condition and applies whatever time is stored.
  const json flagOnly = bodies.body(record, std::set<std::string>{"hacker"});
  EXPECT_EQ(flagOnly["UpdateExpression"], "set #n1 = :val1, #n2 = :val2");
  EXPECT_EQ(flagOnly["ExpressionAttributeNames"], (json{{"#n1", "hacker"}, {"#n2", "timestamp"}}));
  EXPECT_EQ(flagOnly["ExpressionAttributeValues"], (json{{":val1", {{"S", "1"}}}, {":val2", {{"S", "978307305250"}}}}));
  EXPECT_FALSE(flagOnly.contains("ConditionExpression"));

  // No data: the time is still #n1, the metadata follow it.
  const json noData = bodies.body(bestTime("123", "1_2", 41.5f));
  EXPECT_EQ(noData["UpdateExpression"], "set #n1 = :val1, #n2 = :val2, #n3 = :val3, #n4 = :val4");
  EXPECT_EQ(noData["ExpressionAttributeValues"][":val1"], (json{{"N", "41.5"}}));
  EXPECT_EQ(noData["ConditionExpression"], "#hacker = :hackerval or attribute_not_exists(#n1) or #n1 > :val1");
}

TEST(StagingRemoteBody, ARecordWithoutKeysOrTimeMakesNoRequest) {
  RemoteBodies bodies;
  // Without keys there is no row to address, and without a time a full upload has nothing to
  // compare. Both give no body at all.
  EXPECT_EQ(bodies.store.marshal(RDStagingDataStructure::entryWithKeys({}, 30.0f, std::nullopt, {}), std::nullopt),
            std::nullopt);
  EXPECT_EQ(bodies.store.marshal(
                RDStagingDataStructure::entryWithKeys(test::keysOf("1", "1_1"), std::nullopt, "ghost", {}), std::nullopt),
            std::nullopt);
  EXPECT_FALSE(isRDStagingEntryDataValid({}, 1.0f));
  // A time of zero counts as present; only a missing one makes the entry invalid.
  EXPECT_TRUE(isRDStagingEntryDataValid(test::keysOf("1", "1_1"), 0.0f));
}

TEST(StagingRemoteBody, KeysGoInBatchesOfAHundredInTheirOrder) {
  // 250 keys give batches of 100, 100 and 50. The first key of the second batch and the last of
  // the third show that none is lost, repeated or moved.
  std::vector<RDStagingKeys> keys;
  for (int i = 0; i < 250; ++i) keys.push_back(test::keysOf(std::to_string(i), "1_1"));
  const auto chunks = RDStagingRemoteStorage::keysPerRequest(keys);
  ASSERT_EQ(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].size(), 100u);
  EXPECT_EQ(chunks[1].size(), 100u);
  EXPECT_EQ(chunks[2].size(), 50u);
  EXPECT_EQ(chunks[1].front().at("player_id"), "100");
  EXPECT_EQ(chunks[2].back().at("player_id"), "249");
  // Exactly 100 keys fill one batch and must not leave an empty second one; no keys make no batch.
  EXPECT_EQ(RDStagingRemoteStorage::keysPerRequest({keys.begin(), keys.begin() + 100}).size(), 1u);
  EXPECT_TRUE(RDStagingRemoteStorage::keysPerRequest({}).empty());
}
