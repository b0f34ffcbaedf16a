// The staging retriever and the factory over a real local store and the local cloud, with the
// network clock set by hand: when the cloud is asked, what its answers replace, and the refresh
// times the retrievers of one factory share.
#include <gtest/gtest.h>

#include "CloudStagingTestbed.hpp"

using namespace velkor;
using test::bestTime;
using test::keysOf;

namespace {

// A retriever over its own local table and the test cloud. The members are initialised in the
// order they are declared, so local must stay above retriever, which is built from it.
struct Reading : test::CloudStaging {
  std::shared_ptr<RDStagingLocalStorage> local = factory->localStorageWithTableNameSuffix("AllBike");
  std::shared_ptr<RDStagingRetriever> retriever =
      factory->createRetrieverWithCriteria(singlePlayerReplaceRule, local, remote);
  // The keys each retrieve asks for; a test may replace them between calls.
  std::vector<RDStagingKeys> friends = {keysOf("a", "1_1"), keysOf("b", "1_1")};

  // What one retrieve led to. If neither flag is set, no callback ran.
  struct Answer {
    bool answered = false;
    bool failed = false;
    std::vector<RDStagingDataStructure> records;
  };
  /// Asks, then notes whether the answer came before the call returned.
  Answer retrieve(bool* atOnce, const std::optional<std::string>& cacheKey = "1_1") {
    // The callbacks write here by reference, so settle must come before the return. It also lets a
    // background refresh finish when the answer came at once, so callers can check the local store
    // straight afterwards.
    Answer answer;
    retriever->retrieveEntries(
        friends,
        [&](const std::vector<RDStagingDataStructure>& r) {
          answer.answered = true;
          answer.records = r;
        },
        [&] { answer.failed = true; }, cacheKey);
    *atOnce = answer.answered;
    settle();
    return answer;
  }
  // Counts the tasks one retrieve puts on the suspended queue: 1 means the cloud is asked, 0 that
  // the cache key's last refresh still holds. Resuming and settling lets that refresh land, so the
  // next call sees its effect. The queue must be empty beforehand, or older tasks would be counted
  // too.
  std::size_t refreshesStarted(const std::optional<std::string>& cacheKey = "1_1") {
    queue->suspend();
    retriever->retrieveEntries(friends, nullptr, nullptr, cacheKey);
    const std::size_t tasks = queue->pendingCount();
    queue->resume();
    settle();
    return tasks;
  }
};

}  // namespace

TEST(StagingRetriever, FewerThanTwoLocalRowsAreRefreshedBeforeTheAnswer) {
  Reading r;
  r.putInCloud(bestTime("a", "1_1", 30.0f, "ghost a"));
  r.putInCloud(bestTime("b", "1_1", 31.0f, "ghost b"));
  // Only one of the two friends has a local row, which is too few to answer from, so the call
  // waits for the cloud.
  r.local->saveAsNotPending(bestTime("a", "1_1", 30.0f));
  bool atOnce = true;
  const auto first = r.retrieve(&atOnce);
  EXPECT_FALSE(atOnce);
  ASSERT_TRUE(first.answered);
  ASSERT_EQ(first.records.size(), 2u);
  EXPECT_EQ(first.records[0].keys, keysOf("a", "1_1")) << "the local row first";
  // The cloud item holds "ghost b", but a refresh downloads metadata, so the expected record has
  // none.
  EXPECT_EQ(first.records[1], bestTime("b", "1_1", 31.0f)) << "the cloud's, without its data";

  // The first call saved b's row locally. That makes two rows, enough to answer before the call
  // returns.
  const auto second = r.retrieve(&atOnce);
  EXPECT_TRUE(atOnce) << "two local rows answer at once";
  EXPECT_EQ(second.records.size(), 2u);
}

// Every count below depends on the refresh before it, since each refresh that starts also restarts
// the 120 seconds.
TEST(StagingRetriever, ARefreshHoldsFor120SecondsOfNetworkTime) {
  Reading r;
  r.local->saveAsNotPending(bestTime("a", "1_1", 30.0f));
  r.local->saveAsNotPending(bestTime("b", "1_1", 31.0f));
  EXPECT_EQ(r.refreshesStarted(), 1u);
  EXPECT_EQ(r.refreshesStarted(), 0u);
  // 119 seconds after the refresh it still holds; 2 more make 121, past the limit, and a new one
  // starts.
  r.device->advance(119);
  EXPECT_EQ(r.refreshesStarted(), 0u);
  r.device->advance(2);
  EXPECT_EQ(r.refreshesStarted(), 1u);
  // The network offset moves the refresh times with it.
  r.clock.setClockOffsetInMs(200000);
  // The device clock has not moved since the last refresh, but the offset of 200000 ms puts
  // network time 200 seconds ahead, more than 120.
  EXPECT_EQ(r.refreshesStarted(), 1u);
  // This call follows a refresh directly, when a remembered key would give 0.
  EXPECT_EQ(r.refreshesStarted(std::nullopt), 1u) << "no cache key, no remembered refresh";
}

TEST(StagingRetriever, AFailedRefreshAnswersTheLocalRows) {
  Reading r;
  r.local->saveAsNotPending(bestTime("a", "1_1", 30.0f));
  r.cutCloud(true);
  bool atOnce = true;
  // One local row is below the two needed, so the retriever waits for the refresh, and falls back
  // on that row when the refresh fails.
  const auto withLocal = r.retrieve(&atOnce);
  EXPECT_TRUE(withLocal.answered);
  ASSERT_EQ(withLocal.records.size(), 1u);
  // A failed refresh is not remembered, so the next call with this key asks the cloud again.
  EXPECT_FALSE(r.retriever->cached("1_1"));

  // Player c has no local row either. With nothing to fall back on, the failure callback runs
  // instead of a success with an empty list.
  r.friends = {keysOf("c", "1_1")};
  const auto nothing = r.retrieve(&atOnce);
  EXPECT_FALSE(nothing.answered);
  EXPECT_TRUE(nothing.failed);
}

// For a the cloud's 35.0 beats the pending 40.0; for b the pending 20.0 beats the cloud's 25.0.
TEST(StagingRetriever, ALowerCloudTimeReplacesAPendingRowAndAHigherOneLeavesIt) {
  Reading r;
  r.putInCloud(bestTime("a", "1_1", 35.0f, "cloud ghost a"));
  r.putInCloud(bestTime("b", "1_1", 25.0f, "cloud ghost b"));
  r.local->saveAsPending(bestTime("a", "1_1", 40.0f, "local ghost a"));
  r.local->saveAsPending(bestTime("b", "1_1", 20.0f, "local ghost b"));
  bool atOnce = false;
  r.retrieve(&atOnce);
  // Two local rows answer before the refresh, so its effect has to be read from the store and not
  // from the answer.
  ASSERT_TRUE(atOnce);
  ASSERT_TRUE(r.retriever->cached("1_1")) << "the background refresh has landed";
  const auto a = r.local->getData(keysOf("a", "1_1"));
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(a->conditionKey, 35.0f);
  // The whole row is replaced, so "local ghost a" goes with the time it belonged to.
  EXPECT_EQ(a->data, std::nullopt) << "the cloud's metadata carry no ghost";
  const auto pending = r.local->getPending();
  // Row a has lost its pending flag, as its value now comes from the cloud. Row b keeps its flag
  // and its ghost, and can still be uploaded.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0], bestTime("b", "1_1", 20.0f, "local ghost b"));
}

TEST(StagingRetriever, ARecordsDataComesFromTheCloudWhenMissingOrForced) {
  Reading r;
  r.putInCloud(bestTime("a", "1_1", 30.0f, "cloud ghost"));
  r.local->saveAsNotPending(bestTime("a", "1_1", 30.0f, "local ghost"));
  r.local->saveAsNotPending(bestTime("b", "1_1", 30.0f));
  struct Case {
    const char* player;
    bool forced;
    bool atOnce;
    std::optional<std::string> data;
    std::optional<int> code;
  };
  // The order matters: the forced download replaces a's local row, so the case that expects "local
  // ghost" must come first. Player b has a row without data and no cloud item, hence the code 0.
  const std::vector<Case> cases = {
      {"a", false, true, "local ghost", std::nullopt},
      {"a", true, false, "cloud ghost", std::nullopt},
      {"b", false, false, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    std::optional<std::string> data;
    std::optional<int> code;
    bool answered = false;
    r.retriever->getData(
        keysOf(c.player, "1_1"), c.forced,
        [&](const RDStagingDataStructure& record) {
          data = record.data;
          answered = true;
        },
        [&](int failure) {
          code = failure;
          answered = true;
        });
    // Checked before settle, which tells an answer from the local store from one that needed the
    // cloud.
    EXPECT_EQ(answered, c.atOnce) << c.player << (c.forced ? " forced" : "");
    r.settle();
    EXPECT_EQ(data, c.data) << c.player;
    EXPECT_EQ(code, c.code) << c.player;
  }
  EXPECT_EQ(r.local->getData(keysOf("a", "1_1"))->data, "cloud ghost") << "the download replaced the local row";
  EXPECT_EQ(r.local->getData(keysOf("b", "1_1"))->data, std::nullopt) << "a failed download leaves the row";
}

TEST(StagingFactory, MakesOneFilePerTableAndSharesRefreshTimes) {
  Reading r;
  const auto documents = r.staging.dir / "Documents";
  const std::string allBike = std::string(test::kBestTimes) + "AllBike";
  EXPECT_EQ(r.local->tableName(), allBike);
  EXPECT_TRUE(std::filesystem::exists(RDStagingLocalStorage::databasePathForTable(allBike, documents)));
  auto sameBike = r.factory->localStorageWithTableNameSuffix("SameBike");
  // Cutting the 7 characters of "AllBike" leaves the common table name, to which the other suffix
  // is added.
  EXPECT_TRUE(std::filesystem::exists(RDStagingLocalStorage::databasePathForTable(allBike.substr(0, allBike.size() - 7) + "SameBike", documents)));
  sameBike->saveAsPending(bestTime("a", "1_1", 30.0f));
  EXPECT_TRUE(r.local->getPending().empty()) << "each table keeps its own rows";

  // This retriever works on another local table, so a refresh time it shares with the first can't
  // come from the rows.
  auto other = r.factory->createRetrieverWithCriteria(singlePlayerReplaceRule, sameBike, r.remote);
  r.local->saveAsNotPending(bestTime("a", "1_1", 30.0f));
  r.local->saveAsNotPending(bestTime("b", "1_1", 31.0f));
  // The first retriever does the refresh under "shared", and the second then reports the key as
  // cached. After 121 seconds it has expired for the second as well.
  EXPECT_EQ(r.refreshesStarted("shared"), 1u);
  EXPECT_TRUE(other->cached("shared"));
  r.device->advance(121);
  EXPECT_FALSE(other->cached("shared"));
}
