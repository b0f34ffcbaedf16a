/*
 * Runs the local database against real SQLite files in a temporary folder, from the first opening
 * through upgrades to recovery. Opening does the heavy work: it moves a file left in Documents,
 * puts an unusable one aside and raises the schema step by step to version 3. Several tests
 * prepare or inspect the file over a second, direct connection, so that the result does not depend
 * on the class under test. The rest cover game rows, upload ids and the lock that holds back
 * background statements during a race.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "platform/sqlite/Database.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

namespace fs = std::filesystem;
using platform::Bytes;

// Each test has its own directory, which must outlive the databases opened in it; declare the
// Folders before them. open() can be called repeatedly and reaches the same file each time, which
// stands in for a restart.
struct Folders {
  test::TempDir dir;
  MultiplayerLocalDB::Folders folders{dir / "Documents", dir / "Library" / "Caches"};
  fs::path file() const { return folders.caches / ".multiplayerDB" / "multiplayerDB.sqlite"; }
  std::unique_ptr<MultiplayerLocalDB> open() const { return std::make_unique<MultiplayerLocalDB>(folders); }
};

// A database file as the first version of the game left it, with one cached game.
void writeVersionOneFile(const fs::path& file, bool timestampAlreadyThere = false) {
  // SQLite creates a missing file but not the folders above it.
  fs::create_directories(file.parent_path());
  platform::Database db(file);
  // The optional timestamp column is the one that the upgrade adds. With it already present,
  // adding it fails, which gives a test a predictable failed upgrade.
  ASSERT_TRUE(db.exec(std::string("CREATE TABLE game_history (game_id TEXT PRIMARY KEY, facebookId TEXT NOT NULL, "
                                  "blob_string TEXT NOT NULL") +
                      (timestampAlreadyThere ? ", timestamp REAL)" : ")")));
  ASSERT_TRUE(db.exec("CREATE TABLE pending_uploads (id INTEGER PRIMARY KEY, facebookId TEXT NOT NULL, "
                      "blob_string BLOB NOT NULL)"));
  ASSERT_TRUE(db.exec("CREATE TABLE multiplayer_info (schema_version INTEGER PRIMARY KEY)"));
  ASSERT_TRUE(db.exec("INSERT INTO multiplayer_info VALUES (1)"));
  ASSERT_TRUE(db.run("INSERT INTO game_history (game_id, facebookId, blob_string) VALUES (?, ?, ?)", "1_2", "1",
                     "{\"old\":true}"));
}

std::set<std::string> indexesOf(const fs::path& file) {
  platform::Database db(file);
  // SQLite makes an index of its own for the TEXT primary key and records it with a null sql. The
  // last condition leaves that one out, so only indexes created by a statement are compared.
  platform::Statement st = db.prepare("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'game_history' "
                                      "AND sql IS NOT NULL");
  std::set<std::string> names;
  while (st.step() == platform::Statement::Step::Row) names.insert(st.text(0));
  return names;
}

TEST(MultiplayerLocalDB, AFreshInstallReachesTheLastVersionInOneStartAndKeepsItsRows) {
  Folders f;
  {
    // The inner scope closes the database before the file is inspected and opened again. The
    // second opening finds version 3 and must neither repeat the upgrade steps nor lose the row.
    auto db = f.open();
    ASSERT_TRUE(db->isOpen());
    EXPECT_EQ(db->schemaVersion(), 3);
    EXPECT_EQ(db->MultiplayerLocalDBPath(), f.file());
    EXPECT_TRUE(db->insertNewGameById("10_20", "{}", "10", 123.5));
  }
  EXPECT_EQ(indexesOf(f.file()), (std::set<std::string>{"facebookIdIndex", "gameIdIndex"}));
  auto again = f.open();
  EXPECT_EQ(again->schemaVersion(), 3);
  EXPECT_DOUBLE_EQ(again->selectUploadDate("10_20"), 123.5);
}

TEST(MultiplayerLocalDB, AVersionOneFileGainsTheTimestampAndBothIndexes) {
  Folders f;
  writeVersionOneFile(f.file());
  auto db = f.open();
  EXPECT_EQ(db->schemaVersion(), 3);
  EXPECT_EQ(indexesOf(f.file()), (std::set<std::string>{"facebookIdIndex", "gameIdIndex"}));
  // Starts at -1 so that the 0.0 expected below must have been written by the read.
  double time = -1;
  EXPECT_EQ(db->selectGameById("1_2", &time), "{\"old\":true}");
  EXPECT_EQ(time, 0.0) << "an old row has no timestamp: it counts as expired";
  // Rows are stamped by user, so the upgraded row becomes usable again without its blob being
  // rewritten.
  EXPECT_TRUE(db->updateTimeByUser("1", 50.0));
  EXPECT_DOUBLE_EQ(db->selectUploadDate("1_2"), 50.0);
}

// The version is raised together with the step it belongs to. A rolled-back step leaves the file
// at version 1, so a later start can try again from there, and the games in it remain readable
// meanwhile.
TEST(MultiplayerLocalDB, AFailedUpgradeRollsBackAndKeepsItsVersion) {
  Folders f;
  writeVersionOneFile(f.file(), /*timestampAlreadyThere=*/true);  // the column cannot be added again
  auto db = f.open();
  EXPECT_EQ(db->schemaVersion(), 1);
  EXPECT_TRUE(indexesOf(f.file()).empty()) << "no later step runs after a failed one";
  EXPECT_EQ(db->selectGameById("1_2", nullptr), "{\"old\":true}");
}

TEST(MultiplayerLocalDB, GameRowsAreReadAndDeletedByBoundValues) {
  Folders f;
  auto db = f.open();
  {
    // Written in one transaction beside the class: a write of its own waits for the disk.
    platform::Database direct(f.file());
    ASSERT_TRUE(direct.exec("BEGIN"));
    for (int i = 0; i < 120; ++i) {
      ASSERT_TRUE(direct.run("INSERT INTO game_history VALUES (?, ?, ?, ?)", "a_" + std::to_string(i), "a", "blob", 1.0));
    }
    ASSERT_TRUE(direct.exec("COMMIT"));
  }
  // 120 rows are stored, but one read returns at most 100.
  EXPECT_EQ(db->selectAllGamesUserId("a").size(), 100u);

  ASSERT_TRUE(db->deleteGameByNotIds({}));
  EXPECT_TRUE(db->selectAllGamesUserId("a").empty()) << "an empty list deletes every game";

  // The ids hold quotes, the wildcards % and _, and a piece of SQL. Pasted into a statement they
  // would break it or match too much: as a pattern, "a%_b" would also match "a_b" and so keep a
  // row that has to go. Bound as values, exactly the three listed ids stay and the other four are
  // deleted.
  const std::vector<std::string> ids = {"1_2", "o'brien_3", "x\"y", "a%_b", "12_34", "a_b", "') OR 1=1 --"};
  for (const auto& id : ids) ASSERT_TRUE(db->insertNewGameById(id, "blob of " + id, "u", 2.0));
  ASSERT_TRUE(db->deleteGameByNotIds({"o'brien_3", "a%_b", "') OR 1=1 --"}));
  std::set<std::string> left;
  for (const auto& blob : db->selectAllGamesUserId("u")) left.insert(blob);
  EXPECT_EQ(left, (std::set<std::string>{"blob of o'brien_3", "blob of a%_b", "blob of ') OR 1=1 --"}));

  ASSERT_TRUE(db->insertNewGameById("12_34", "x", "u", 2.0));
  ASSERT_TRUE(db->deleteGameById("12_34"));
  // A marker value: it shows that a read without a row does not touch the caller's variable, so
  // callers must set a default themselves.
  double time = 7.0;
  EXPECT_EQ(db->selectGameById("12_34", &time), "");
  EXPECT_EQ(time, 7.0) << "no row: the time is left as it was";
  EXPECT_EQ(db->selectUploadDate("12_34"), 0.0);
}

// The next id is the largest one plus 1, not a running counter. Rows 1 to 3 are written, row 3 is
// deleted, and 3 is given out again; with an empty table the count restarts at 1. An id kept from
// a deleted row may therefore later name a different write.
TEST(MultiplayerLocalDB, UploadIdsFollowTheLargestAndComeBackInOrderForTheirUserOnly) {
  Folders f;
  auto db = f.open();
  EXPECT_EQ(db->selectNextUploadId(), 1);
  for (const char* user : {"a", "b", "a"}) ASSERT_TRUE(db->insertPendingUploadWithBlob(Bytes{1, 0, 2}, user));
  // Despite its name, the call takes the row id.
  ASSERT_TRUE(db->deleteUploadByBlobString(3));
  EXPECT_EQ(db->selectNextUploadId(), 3);
  ASSERT_TRUE(db->insertPendingUploadWithBlob(Bytes{9}, "a"));
  ASSERT_TRUE(db->updatePendingUploadWithBlob(Bytes{7, 7}, 1));

  std::vector<Bytes> blobs;
  std::vector<int> ids;
  // The two lists run in parallel: blobs[i] belongs to ids[i]. Row 2 belongs to "b" and is left
  // out.
  db->selectAllPendingUploadsList(blobs, ids, "a");
  EXPECT_EQ(ids, (std::vector<int>{1, 3}));
  EXPECT_EQ(blobs, (std::vector<Bytes>{{7, 7}, {9}}));

  for (int id : {1, 2, 3}) ASSERT_TRUE(db->deleteUploadByBlobString(id));
  EXPECT_EQ(db->selectNextUploadId(), 1);
}

// isGoingToGame() holds the database lock for the thread that calls it. That thread can go on
// using the database, while statements from other threads wait until isGoingBackToMenu().
TEST(MultiplayerLocalDB, DuringARaceBackgroundStatementsWaitWhileTheMainThreadGoesOn) {
  Folders f;
  auto db = f.open();
  GameThreadManager threads;
  threads.setDatabaseLock(db.get());
  threads.isGoingToGame();
  std::atomic<bool> written{false};
  std::thread background([&] {
    db->insertNewGameById("b_1", "from the queue", "b", 1.0);
    written = true;
  });
  // The main thread still reaches the database during its race.
  EXPECT_TRUE(db->insertNewGameById("m_1", "from the race", "m", 1.0));
  // The pause gives the background thread time to reach the lock. If it starts later than that,
  // the check still passes, so a slow machine cannot make this test fail.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(written.load()) << "a background write went through during the race";
  // This has to come before join(): the background thread is waiting for the lock, and joining
  // first would wait forever.
  threads.isGoingBackToMenu();
  background.join();
  EXPECT_TRUE(written.load());
  EXPECT_EQ(db->selectGameById("b_1", nullptr), "from the queue");
  threads.setDatabaseLock(nullptr);
}

// The move comes before the upgrade within one opening: the version 1 file ends up in the caches
// with its game intact and already at version 3.
TEST(MultiplayerLocalDB, ADatabaseLeftInDocumentsIsMovedToTheCachesAndOpened) {
  Folders f;
  writeVersionOneFile(f.folders.documents / ".multiplayerDB" / "multiplayerDB.sqlite");
  auto db = f.open();
  EXPECT_FALSE(fs::exists(f.folders.documents / ".multiplayerDB"));
  EXPECT_TRUE(fs::exists(f.file()));
  EXPECT_EQ(db->selectGameById("1_2", nullptr), "{\"old\":true}");
  EXPECT_EQ(db->schemaVersion(), 3);
}

// The outbox of a database that cannot be used is kept for recovery, never deleted.
TEST(MultiplayerLocalDB, AnUnusableDatabaseIsKeptAsideAndAFreshOneOpened) {
  {
    Folders f;
    fs::create_directories(f.file().parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the database is opened.
    std::ofstream(f.file()) << "this is not a database, but it may hold somebody's races";
    auto db = f.open();
    EXPECT_EQ(db->schemaVersion(), 3);
    fs::path aside = f.file();
    aside += ".damaged";
    // The old file is renamed and not copied in part: its text must come back unchanged under the
    // name with ".damaged" added.
    std::ifstream kept(aside);
    std::string text;
    std::getline(kept, text);
    EXPECT_EQ(text, "this is not a database, but it may hold somebody's races");
  }
  {
    // Both folders exist: the one in Documents cannot be moved over the other.
    Folders f;
    writeVersionOneFile(f.folders.documents / ".multiplayerDB" / "multiplayerDB.sqlite");
    { auto first = f.open(); }
    // The first opening moved the earlier folder to the caches, so writing it again leaves one in
    // each place.
    writeVersionOneFile(f.folders.documents / ".multiplayerDB" / "multiplayerDB.sqlite");
    // A rename onto an empty folder can succeed, so the target is given some content to make the
    // move fail for certain.
    fs::create_directories(f.folders.caches / ".multiplayerDB" / "another");
    auto db = f.open();
    EXPECT_TRUE(db->isOpen());
    // Here the whole folder is put aside under a new name in Documents, and the database in the
    // caches is the one that is opened.
    EXPECT_TRUE(fs::exists(f.folders.documents / ".multiplayerDB.damaged" / "multiplayerDB.sqlite"));
    EXPECT_FALSE(fs::exists(f.folders.documents / ".multiplayerDB"));
  }
}

}  // namespace
}  // namespace velkor
