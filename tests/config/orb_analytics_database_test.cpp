/*
 * Exercises OrbAnalyticsDatabase on real SQLite files in a temporary directory, with a pasteboard
 * kept beside them. The fixture supplies the folders, opens a store and looks at its columns
 * through a second connection. Several tests prepare the file on disk first, as an old schema, a
 * misplaced store, plain text or an oversized file, and then open the store and check what it made
 * of it. A test that rewrites or resizes the file first releases the store that holds it open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "config/OrbAnalyticsDatabase.hpp"
#include "platform/sqlite/Database.hpp"
#include "platform/system/Pasteboard.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

class OrbAnalyticsDatabaseTest : public ::testing::Test {
 protected:
  // The order matters: the store lives under the first folder, and one left under the second is
  // moved there when the store opens.
  OrbAnalyticsDatabase::Folders folders() const { return {dir / "Application Support", dir / "Caches"}; }
  std::unique_ptr<OrbAnalyticsDatabase> open() { return std::make_unique<OrbAnalyticsDatabase>(folders(), &pasteboard); }
  // Has to match the path the store builds from the first folder, because tests create, resize and
  // overwrite this file directly.
  std::filesystem::path file() const { return dir / "Application Support" / ".orbanalytics" / "orbanalytics.sqlite"; }
  bool hasColumn(const std::string& column) {
    platform::Database db(file());
    platform::Statement st = db.prepare("SELECT name FROM pragma_table_info('orb_analytics_info')");
    while (st.step() == platform::Statement::Step::Row) {
      if (st.text(0) == column) return true;
    }
    return false;
  }

  // Declared before the pasteboard, whose initializer uses it. Members are built in this order and
  // destroyed in reverse, so the directory outlives the pasteboard.
  test::TempDir dir;
  platform::Pasteboard pasteboard{dir / "Pasteboards"};
};

TEST_F(OrbAnalyticsDatabaseTest, AFreshStoreEndsAtTheCurrentSchemaWithoutAnInstallId) {
  auto store = open();
  ASSERT_TRUE(store->isOpen()) << store->lastError();
  EXPECT_TRUE(store->isNew());
  EXPECT_EQ(store->schemaVersion(), 12);
  EXPECT_FALSE(hasColumn("install_id"));
  EXPECT_TRUE(hasColumn("custom_d9"));
  EXPECT_TRUE(hasColumn("fb_attribution"));
  EXPECT_FALSE(store->installId());
  store.reset();
  EXPECT_FALSE(open()->isNew()) << "opening again finds the store";
}

TEST_F(OrbAnalyticsDatabaseTest, AVersionOneStoreGainsAnInstallIdAndTheLaterColumns) {
  // SQLite creates a missing file but not its folder, and no store has been opened yet to make
  // one.
  std::filesystem::create_directories(file().parent_path());
  {
    // Closed at the end of the block, before the store opens and migrates the same file.
    platform::Database old(file());
    ASSERT_TRUE(old.exec(
        "CREATE TABLE upload_headers (sequence_number INTEGER PRIMARY KEY, blob_string TEXT);"
        "CREATE TABLE events (event_id INTEGER PRIMARY KEY AUTOINCREMENT, upload_header INTEGER, blob_string TEXT NOT NULL);"
        "CREATE TABLE orb_analytics_info (schema_version INTEGER PRIMARY KEY, last_upload_number INTEGER, "
        "last_session_number INTEGER, opt_out BOOLEAN, last_close_event INTEGER, last_flow_event INTEGER, "
        "last_session_start REAL);"
        "INSERT INTO orb_analytics_info VALUES (1, 4, 7, 0, NULL, NULL, 12.5);"
        "INSERT INTO events (blob_string) VALUES ('{\"dt\":\"e\"}\n');"));
  }
  // Filled before the store opens, so that a read during the migration would show up in the last
  // check.
  pasteboard.setString("fb_app_attribution", "campaign=old");
  auto store = open();
  EXPECT_FALSE(store->isNew());
  EXPECT_EQ(store->schemaVersion(), 12);
  ASSERT_TRUE(store->installId());
  EXPECT_EQ(store->installId()->size(), 36u);
  for (const char* column : {"custom_d0", "custom_d3", "app_key", "queued_close_event_blob", "custom_d9"}) {
    EXPECT_TRUE(hasColumn(column)) << column;
  }
  // 12.5 is the last value of the row inserted above: the migration adds columns and keeps the
  // data already there.
  EXPECT_DOUBLE_EQ(store->lastSessionStartTimestamp(), 12.5);
  EXPECT_EQ(store->eventCount(), 1);
  EXPECT_FALSE(store->facebookAttributionFromDb()) << "an existing store never reads the pasteboard";
}

TEST_F(OrbAnalyticsDatabaseTest, ANewStoreKeepsThePasteboardsAttribution) {
  pasteboard.setString("fb_app_attribution", "campaign=spring&x=1");
  EXPECT_EQ(open()->facebookAttributionFromDb(), "campaign=spring&x=1");
}

TEST_F(OrbAnalyticsDatabaseTest, AStoreLeftInTheCachesIsMovedAndAnUnreadableFileReplaced) {
  // Passing the caches as the first folder makes the next line create a real store in the place to
  // move from. It is a temporary, so its file is closed before the move.
  std::filesystem::create_directories(dir / "Caches" / ".orbanalytics");
  { OrbAnalyticsDatabase({dir / "Caches", dir / "elsewhere"}, &pasteboard).updateAppKey("moved-key"); }
  auto store = open();
  EXPECT_EQ(store->appKey(), "moved-key");
  EXPECT_FALSE(std::filesystem::exists(dir / "Caches" / ".orbanalytics"));
  store.reset();

  std::filesystem::resize_file(file(), 0);
  { std::ofstream(file(), std::ios::binary) << "this is not a database, only text that fills its header"; }
  // A SQLite file begins with a fixed signature that this text lacks, so version 12 is reached
  // only with a new file in its place.
  EXPECT_EQ(open()->schemaVersion(), 12);
}

TEST_F(OrbAnalyticsDatabaseTest, CustomDimensionsAndTheCloseSlot) {
  auto store = open();
  // The slots run from 0 to 9, as the columns custom_d0 to custom_d9 do, so 10 is the first index
  // refused.
  EXPECT_FALSE(store->setCustomDimension(10, "x"));
  EXPECT_TRUE(store->setCustomDimension(4, "say \"hi\"; DROP TABLE events"));
  EXPECT_EQ(store->customDimension(4), "say \"hi\"; DROP TABLE events");
  EXPECT_TRUE(store->setCustomDimension(4, std::nullopt));
  EXPECT_FALSE(store->customDimension(4));
  EXPECT_FALSE(store->customDimension(10));

  EXPECT_TRUE(store->queueCloseEventWithBlobString("{\"dt\":\"c\"}\n"));
  // Taking the record empties the slot, which is why the second call returns nothing.
  EXPECT_EQ(store->dequeueCloseEventBlobString(), "{\"dt\":\"c\"}\n");
  EXPECT_FALSE(store->dequeueCloseEventBlobString());
}

TEST_F(OrbAnalyticsDatabaseTest, StagingOrdersBatchesAndDeletingKeepsLaterRecords) {
  auto store = open();
  std::int32_t n = 0;
  ASSERT_TRUE(store->incrementLastUploadNumber(&n));
  EXPECT_EQ(n, 1);
  store->addEventWithBlobString("a\n");
  store->addFlowEventWithBlobString("b\n");
  std::int64_t row = 0;
  // The sequence number becomes the header's row, which staging then uses to tie the waiting
  // events to this header.
  ASSERT_TRUE(store->addHeaderWithSequenceNumber(7, "h7\n", &row));
  EXPECT_EQ(row, 7);
  ASSERT_TRUE(store->stageEventsForUpload(row));
  EXPECT_EQ(store->unstagedEventCount(), 0);
  store->addEventWithBlobString("c\n");
  ASSERT_TRUE(store->addHeaderWithSequenceNumber(3, "h3\n", &row));
  ASSERT_TRUE(store->stageEventsForUpload(row));
  // Batches follow the sequence number, not the order of insertion: 3 with its event c comes
  // before 7 with a and b. Inside a batch the events keep their own order.
  EXPECT_EQ(store->uploadBlobString(), "h3\nc\nh7\na\nb\n");

  // Tied to no header, so the deletion spares it, and the upload text then holds it without a
  // header line.
  store->addEventWithBlobString("later\n");
  ASSERT_TRUE(store->deleteUploadedData());
  EXPECT_EQ(store->eventCount(), 1);
  EXPECT_EQ(store->unstagedEventCount(), 1);
  EXPECT_EQ(store->uploadBlobString(), "later\n");
}

TEST_F(OrbAnalyticsDatabaseTest, RemovingTheLastCloseAndFlowRecords) {
  auto store = open();
  store->addEventWithBlobString("open\n");
  store->addCloseEventWithBlobString("close\n");
  store->addFlowEventWithBlobString("flow\n");
  // Stored after the close and flow records, so removing simply the two newest rows would take the
  // wrong ones. Four records less those two leaves two.
  store->addEventWithBlobString("event\n");
  ASSERT_TRUE(store->removeLastCloseAndFlowEvents());
  EXPECT_EQ(store->eventCount(), 2);
}

TEST_F(OrbAnalyticsDatabaseTest, IdentifiersAreKeptWithAnyTextAsIs) {
  auto store = open();
  EXPECT_FALSE(store->identifiers());
  EXPECT_TRUE(store->setValueForIdentifier("email", "o'neil@example.org"));
  EXPECT_TRUE(store->setValueForIdentifier("email", "x'); DELETE FROM events; --"));
  EXPECT_TRUE(store->setValueForIdentifier("empty", ""));
  EXPECT_EQ(store->valueForIdentifier("email"), "x'); DELETE FROM events; --");
  // The address was set twice under one key and the second value replaced the first, so one entry
  // remains.
  const auto ids = store->identifiers();
  ASSERT_TRUE(ids);
  EXPECT_EQ(ids->size(), 1u) << "an empty value is not an identifier";
  EXPECT_TRUE(store->deleteIdentifer("email"));
  EXPECT_FALSE(store->valueForIdentifier("email"));
}

TEST_F(OrbAnalyticsDatabaseTest, VacuumOnlyAboveTheLimit) {
  auto store = open();
  store.reset();
  // Padded to exactly the limit, which must not trigger a vacuum: the size stays as it is. One
  // byte more, further down, does.
  std::filesystem::resize_file(file(), OrbAnalyticsDatabase::kVacuumSize);
  store = open();
  ASSERT_TRUE(store->vacuumIfRequired());
  EXPECT_EQ(store->databaseSize(), OrbAnalyticsDatabase::kVacuumSize);
  store.reset();
  std::filesystem::resize_file(file(), OrbAnalyticsDatabase::kVacuumSize + 1);
  store = open();
  ASSERT_TRUE(store->vacuumIfRequired());
  // A vacuum rewrites the file with only the pages in use, so the padding goes while the schema
  // stays.
  EXPECT_LT(store->databaseSize(), 100000u);
  EXPECT_EQ(store->schemaVersion(), 12);
}

}  // namespace
}  // namespace velkor
