// The local staging store on a real SQLite file: its schema and file, row ids, signed pending rows
// and rows edited outside the game, bound key values, queued writes and refused names.
#include <gtest/gtest.h>

#include "platform/sqlite/Database.hpp"
#include "rankings/RDStagingLocalStorage.hpp"
#include "StagingTestbed.hpp"

using namespace velkor;
using test::bestTime;
using test::keysOf;

namespace {

// Reads the schema through a connection of its own, in the order the objects were created. SQLite
// makes an index for a text primary key by itself and stores no SQL for it; the NULL filter leaves
// that one out.
std::vector<std::string> schemaOf(const std::filesystem::path& file) {
  platform::Database db(file);
  std::vector<std::string> statements;
  auto st = db.prepare("SELECT sql FROM sqlite_master WHERE sql IS NOT NULL ORDER BY rowid");
  while (st.step() == platform::Statement::Step::Row) statements.push_back(st.text(0));
  return statements;
}

// What a player with a database tool would do to a row.
void editFrames(const std::filesystem::path& file, const std::string& table, const std::string& rowId,
                const std::string& frames) {
  platform::Database db(file);
  // Binds the frames as bytes, like a blob, and leaves the row's signature column as it was, so
  // the two no longer agree. A failed assertion here leaves only this helper, not the test that
  // called it.
  ASSERT_TRUE(db.run("UPDATE " + table + " SET frames = ? WHERE id = ?", std::vector<std::uint8_t>(frames.begin(), frames.end()),
                     rowId))
      << db.lastError();
}

}  // namespace

TEST(StagingLocalStore, MakesItsSchemaOnceInAFileOfItsOwn) {
  test::LocalStaging staging;
  const std::string table = std::string(test::kBestTimes) + "AllBike";
  const auto file = RDStagingLocalStorage::databasePathForTable(table, staging.dir / "Documents");
  // Each table has its own database in a folder that starts with a dot, with both names built from
  // the table's name.
  EXPECT_EQ(file, staging.dir / "Documents" / ("." + table + "DB") / (table + "DB.sqlite"));
  {
    // The inner scope closes the store before the file is read through a second connection.
    auto store = staging.open();
    ASSERT_TRUE(store->isUsable());
    EXPECT_EQ(store->schemaVersion(), 1);
    store->saveAsPending(bestTime("1", "1_1", 30.5f));
  }
  // Compared as exact text and in creation order, so a changed column, type or index shows up
  // here: two tables, then three indexes.
  const std::vector<std::string> expected = {
      "CREATE TABLE velkor_single_player_best_times_prodAllBike (id TEXT PRIMARY KEY, player_id TEXT, best_time_id "
      "TEXT, time REAL, frames BLOB, pending INTEGER, signature TEXT, bike TEXT, hacker TEXT)",
      "CREATE TABLE database_info (schema_version INTEGER PRIMARY KEY, last_reset_time INTEGER)",
      "CREATE INDEX idx_velkor_single_player_best_times_prodAllBike_pending on velkor_single_player_best_times_prodAllBike (pending)",
      "CREATE INDEX idx_velkor_single_player_best_times_prodAllBike_player_id on velkor_single_player_best_times_prodAllBike (player_id)",
      "CREATE INDEX idx_velkor_single_player_best_times_prodAllBike_best_time_id on velkor_single_player_best_times_prodAllBike (best_time_id)",
  };
  EXPECT_EQ(schemaOf(file), expected);
  // The next run finds its schema and its row.
  auto again = staging.open();
  EXPECT_EQ(again->schemaVersion(), 1);
  EXPECT_EQ(again->getPending().size(), 1u);
  // Opening again must add nothing: still the five statements, with the row from the first run in
  // place.
  EXPECT_EQ(schemaOf(file).size(), expected.size());
}

TEST(StagingLocalStore, RowIdsFollowTheKeyNamesOrder) {
  test::LocalStaging staging;
  auto store = staging.open();
  // The id joins the values in the order of the key names given to the store. The order inside the
  // map doesn't count, as best_time_id is written first here and still comes second.
  EXPECT_EQ(store->createDatabaseId({{"best_time_id", "1_2"}, {"player_id", "123"}}), "123:1_2");
  // A missing key gives no id at all instead of a partial one, while a key the store doesn't know,
  // as in the next check, is ignored.
  EXPECT_EQ(store->createDatabaseId({{"player_id", "123"}}), std::nullopt);
  EXPECT_EQ(store->createDatabaseId({{"player_id", "123"}, {"best_time_id", "1_2"}, {"other", "x"}}), "123:1_2");
  RDStagingLocalStorage reversed("reversed", {"best_time_id", "player_id"}, "time", "frames", {}, staging.local());
  EXPECT_EQ(reversed.createDatabaseId({{"player_id", "123"}, {"best_time_id", "1_2"}}), "1_2:123");
}

TEST(StagingLocalStore, APendingRowEditedOutsideTheGameIsIgnored) {
  test::LocalStaging staging;
  auto store = staging.open();
  const auto table = store->tableName();
  store->saveAsPending(bestTime("1", "1_1", 30.5f, "ghost-of-one"));
  store->saveAsNotPending(bestTime("2", "1_1", 31.5f, "ghost-of-two"));
  // A row without a ghost, to show that the signature doesn't depend on there being data.
  store->saveAsPending(bestTime("3", "1_1", 32.5f, std::nullopt));
  ASSERT_EQ(store->getNotPending().size(), 1u);
  ASSERT_EQ(store->getPending().size(), 2u);
  ASSERT_EQ(store->getData(keysOf("1", "1_1"))->data, "ghost-of-one");

  const auto file = RDStagingLocalStorage::databasePathForTable(table, staging.dir / "Documents");
  // The same edit is made to a pending and to an uploaded row. Only the pending one disappears
  // from reads: the signature is what a row waiting for upload is checked by, and the not-pending
  // row is returned with its edited frames.
  editFrames(file, table, "1:1_1", "faster-ghost");
  editFrames(file, table, "2:1_1", "edited-but-uploaded");
  EXPECT_EQ(store->getData(keysOf("1", "1_1")), std::nullopt);
  EXPECT_EQ(store->getMetadata(keysOf("1", "1_1")), std::nullopt);
  const auto pending = store->getPending();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].keys, keysOf("3", "1_1")) << "a pending row without data is signed too";
  EXPECT_EQ(store->getData(keysOf("2", "1_1"))->data, "edited-but-uploaded");

  // Of the four asked for, row 1 is refused for its edit and row 4 never existed, so rows 2 and 3
  // come back.
  const auto found = store->getDatas({keysOf("1", "1_1"), keysOf("2", "1_1"), keysOf("3", "1_1"), keysOf("4", "1_1")});
  EXPECT_EQ(found.size(), 2u);
  // An empty list of keys finds nothing; it doesn't mean every row.
  EXPECT_TRUE(store->getDatas({}).empty());
}

TEST(StagingLocalStore, ARowSignedByAnotherInstallCountsAsEdited) {
  test::LocalStaging staging;
  staging.open()->saveAsPending(bestTime("1", "1_1", 30.5f, "ghost"));
  test::TempDir otherRoot;
  platform::Keychain otherKeychain(otherRoot / "Keychain");
  // Opens the same database file with another keychain, so the rows are the same but the signing
  // secret differs.
  auto other = staging.open(std::string(test::kBestTimes) + "AllBike", &otherKeychain);
  EXPECT_TRUE(other->getPending().empty());
  EXPECT_EQ(other->getData(keysOf("1", "1_1")), std::nullopt);
  // Closes the second store before the first install opens the file again.
  other.reset();
  // The install's own next run keeps its secret.
  auto own = staging.open();
  // The row is still there in full: the other install's reads passed over it without deleting or
  // signing it again.
  ASSERT_EQ(own->getPending().size(), 1u);
  EXPECT_EQ(own->getPending()[0], bestTime("1", "1_1", 30.5f, "ghost"));
}

TEST(StagingLocalStore, KeyValuesAreBoundWhateverTheyHold) {
  test::LocalStaging staging;
  auto store = staging.open();
  // Holds both kinds of quote, a statement end and a comment mark. Pasted into the SQL text, it
  // would break the statement or change what it matches.
  const std::string tricky = "O'Brien\" OR 1=1; --";
  store->saveAsPending(bestTime(tricky, "1_1", 29.0f, "it's a ghost"));
  store->saveAsPending(bestTime("plain", "1_1", 28.0f));
  const auto found = store->getData(keysOf(tricky, "1_1"));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->data, "it's a ghost");
  EXPECT_EQ(store->getDatas({keysOf("O'Brien", "1_1")}).size(), 0u);
  // Deleting goes by the keys, so the time of 0 given here need not match the stored 29.0.
  store->deleteEntry(bestTime(tricky, "1_1", 0));
  EXPECT_EQ(store->getData(keysOf(tricky, "1_1")), std::nullopt);
  EXPECT_EQ(store->getPending().size(), 1u) << "the delete touched its own row only";

  // "a:b" with "c" and "a" with "b:c" both join to the row id "a:b:c". The lookup must therefore
  // compare the key columns too, or it would return another player's row.
  store->saveAsPending(bestTime("a:b", "c", 27.0f));
  EXPECT_EQ(store->getData(keysOf("a", "b:c")), std::nullopt) << "the same row id with other keys";
  EXPECT_EQ(store->getDatas({{{"player_id", "plain"}}}).size(), 1u) << "a partial key set matches its columns";
}

TEST(StagingLocalStore, QueuedWritesAreSeenByTheNextRead) {
  test::LocalStaging staging;
  auto store = staging.open();
  // No wait is needed between a write and a read: reads must take in the writes queued ahead of
  // them.
  store->saveAsNotPending(bestTime("1", "1_1", 30.5f, "ghost"));
  const auto metadata = store->getMetadata(keysOf("1", "1_1"));
  ASSERT_TRUE(metadata.has_value());
  EXPECT_EQ(metadata->conditionKey, 30.5f);
  // The row was saved with a ghost, so the empty data shows that a metadata read leaves the frames
  // out.
  EXPECT_EQ(metadata->data, std::nullopt);
  EXPECT_EQ(metadata->additionalMetadata.at("bike"), "4");

  store->saveAsPending(bestTime("2", "1_1", 31.0f));
  store->saveAsPending(bestTime("3", "1_1", 32.0f));
  // Marks rows by keys alone, whatever they hold. The count of three below includes row 1, which
  // was never pending.
  store->markEntriesAsNotPending({keysOf("2", "1_1"), keysOf("3", "1_1")});
  EXPECT_TRUE(store->getPending().empty());
  EXPECT_EQ(store->getNotPending().size(), 3u);
}

TEST(StagingLocalStore, ClearingIfUnchangedKeepsARowStagedAgain) {
  test::LocalStaging staging;
  auto store = staging.open();
  const auto first = bestTime("1", "1_1", 30.5f, "first");
  const auto better = bestTime("1", "1_1", 29.5f, "better");
  store->saveAsPending(first);
  store->saveAsPending(better);
  // Acts out an upload of the first result that ends after a better one was staged under the same
  // keys. Clearing by keys alone would mark 29.5 as uploaded although it never went up, so the
  // content is compared and the row stays pending.
  store->markAsNotPendingIfUnchanged(first);
  ASSERT_EQ(store->getPending().size(), 1u);
  store->markAsNotPendingIfUnchanged(better);
  EXPECT_TRUE(store->getPending().empty());
}

TEST(StagingLocalStore, NamesOutsideLettersDigitsAndUnderscoreAreRefused) {
  test::LocalStaging staging;
  // SQLite can bind values but not table or column names. These go into the statement text, so the
  // store checks them before use.
  for (const std::string table : {"best; DROP TABLE x", "best times", "", "best\"x"}) {
    auto store = staging.open(table);
    // A refused name still yields a store object. It does nothing: the write below is dropped and
    // the read comes back empty, so callers need no special case.
    EXPECT_FALSE(store->isUsable()) << table;
    store->saveAsPending(bestTime("1", "1_1", 30.5f));
    EXPECT_TRUE(store->getPending().empty()) << table;
  }
  // One bad key name makes the whole store unusable although the table name is fine. The check
  // comes before the file work, so no folder is left behind.
  RDStagingLocalStorage badColumn("good", {"player_id", "best time"}, "time", "frames", {}, staging.local());
  EXPECT_FALSE(badColumn.isUsable());
  std::error_code error;
  // The overload with an error code reports trouble through it instead of throwing.
  EXPECT_FALSE(std::filesystem::exists(staging.dir / "Documents" / ".goodDB", error));
  EXPECT_TRUE(RDStagingLocalStorage::isValidName("velkor_single_player_best_times_prodLoggedOutAllBike"));
}
