// The staging writer over a real local store and the local cloud: what is staged, what goes up,
// and which upload results clear the pending flag.
#include <gtest/gtest.h>

#include "CloudStagingTestbed.hpp"

using namespace velkor;
using test::bestTime;
using test::keysOf;

namespace {

// A writer over its own local table and the test cloud. The writer is built from local, so local
// must be declared first.
struct Writing : test::CloudStaging {
  std::shared_ptr<RDStagingLocalStorage> local = factory->localStorageWithTableNameSuffix("AllBike");
  std::shared_ptr<RDStagingWriter> writer = factory->createWriterWithCriteria(singlePlayerReplaceRule, local, remote);

  // Looks at the player alone: a pending row on any track makes it true.
  bool pending(const std::string& player) {
    for (const auto& r : local->getPending()) {
      if (r.keys.at("player_id") == player) return true;
    }
    return false;
  }
};

}  // namespace

TEST(StagingWriter, AFirstRecordIsStagedUploadedAndLeavesPending) {
  Writing w;
  w.writer->write(bestTime("me", "1_1", 30.5f, "ghost"));
  // The upload runs on the queue, so before settle the row is stored but still marked.
  EXPECT_TRUE(w.pending("me")) << "staged before the upload answers";
  w.settle();
  EXPECT_FALSE(w.pending("me"));
  EXPECT_EQ(w.local->getData(keysOf("me", "1_1"))->data, "ghost");
  EXPECT_EQ(w.cloudTime("me", "1_1"), "30.5");
}

TEST(StagingWriter, AWorseTimeIsNotStagedYetOtherPendingRowsGoUp) {
  Writing w;
  w.writer->write(bestTime("me", "1_1", 30.5f));
  w.settle();
  // Staging alone starts no upload. The slower write below is not stored, 31.0 against 30.5, but
  // it still sends this waiting row up.
  w.writer->stage(bestTime("me", "1_2", 44.0f));
  w.writer->write(bestTime("me", "1_1", 31.0f));
  w.settle();
  EXPECT_EQ(w.local->getData(keysOf("me", "1_1"))->conditionKey, 30.5f);
  EXPECT_EQ(w.cloudTime("me", "1_1"), "30.5");
  EXPECT_EQ(w.cloudTime("me", "1_2"), "44");
  EXPECT_TRUE(w.local->getPending().empty());
  // A flagged row is replaced whatever its time.
  w.writer->write(bestTime("me", "1_3", 10.0f, std::nullopt, "1"));
  // 55.0 is slower than 10.0, yet it replaces the flagged row both locally and in the cloud.
  w.writer->write(bestTime("me", "1_3", 55.0f));
  w.settle();
  EXPECT_EQ(w.local->getData(keysOf("me", "1_3"))->conditionKey, 55.0f);
  EXPECT_EQ(w.cloudTime("me", "1_3"), "55");
}

TEST(StagingWriter, ABetterCloudValueClearsPendingAndOtherFailuresKeepIt) {
  Writing w;
  w.putInCloud(bestTime("me", "1_1", 20.0f));
  // The cloud's 20.0 refuses 25.0. Sending the row again could not succeed, so its pending flag is
  // cleared although nothing was uploaded.
  w.writer->write(bestTime("me", "1_1", 25.0f, "slower ghost"));
  w.settle();
  EXPECT_FALSE(w.pending("me"));
  EXPECT_EQ(w.local->getData(keysOf("me", "1_1"))->data, "slower ghost") << "only the flag changed";
  EXPECT_EQ(w.cloudTime("me", "1_1"), "20");

  w.cutCloud(true);
  w.writer->write(bestTime("me", "2_1", 40.0f));
  w.settle();
  // Row 1_1 was cleared above, so this can only be 2_1. A lost connection says nothing about the
  // cloud's value, so the row waits and goes up with the next write.
  EXPECT_TRUE(w.pending("me"));
  w.cutCloud(false);
  w.writer->write(bestTime("me", "2_2", 41.0f));
  w.settle();
  EXPECT_TRUE(w.local->getPending().empty());
  EXPECT_EQ(w.cloudTime("me", "2_1"), "40");
  EXPECT_EQ(w.cloudTime("me", "2_2"), "41");
}

TEST(StagingWriter, WritingSeveralRecordsMakesOneUploadOfAllPendingRows) {
  Writing w;
  w.queue->suspend();
  w.writer->writeEntries({bestTime("me", "1_1", 30.0f), bestTime("me", "1_2", 31.0f)});
  // An upload after each record would have queued 1 + 2 = 3 tasks.
  EXPECT_EQ(w.queue->pendingCount(), 2u) << "one task per pending row, asked once";
  w.writer->write(bestTime("me", "1_3", 32.0f));
  // The queue is suspended, so the first two rows are still pending: 2 tasks from before plus 3
  // now make 5. Rows 1_1 and 1_2 go up twice, and the repeat must not leave them pending.
  EXPECT_EQ(w.queue->pendingCount(), 5u) << "each write offers every pending row again";
  w.queue->resume();
  w.settle();
  EXPECT_TRUE(w.local->getPending().empty());
}

TEST(StagingWriter, ARecordStagedAgainDuringItsUploadStaysPending) {
  Writing w;
  w.queue->suspend();
  w.writer->write(bestTime("me", "1_1", 30.0f, "first"));
  // Replaces the local row while the upload of 30.0 is still queued. That upload carries the
  // record as it was when written, so the cloud gets 30.
  w.writer->stage(bestTime("me", "1_1", 29.0f, "better"));
  w.queue->resume();
  w.settle();
  ASSERT_TRUE(w.pending("me")) << "the first upload's success must not clear the better row";
  EXPECT_EQ(w.cloudTime("me", "1_1"), "30");
  // Sends the 29.0 that stayed pending; it is lower than the cloud's 30, so it is accepted and the
  // flag can go.
  w.writer->tryUpload();
  w.settle();
  EXPECT_FALSE(w.pending("me"));
}
