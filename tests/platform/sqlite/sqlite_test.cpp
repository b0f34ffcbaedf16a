/*
 * Runs the SQLite wrapper against real database files in a temporary folder: opening and
 * reopening, binding, error texts, schema versions and savepoints. Database owns the connection,
 * prepare() hands out a Statement that is stepped row by row, and run() binds and executes in one
 * call. Failures are returned as false or as an invalid object, with the details in lastError().
 * Savepoint and SchemaVersion work on a Database passed to them, so that Database has to outlive
 * them.
 */
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/sqlite/Database.hpp"
#include "platform/sqlite/Savepoint.hpp"
#include "platform/sqlite/SchemaVersion.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

class Sqlite : public ::testing::Test {
 protected:
  // Must stay above file, whose initializer reads dir.path(); members are initialized in the order
  // they are declared.
  test::TempDir dir;
  std::filesystem::path file = Database::hiddenFolderFile(dir.path(), "tracksDatabase");

  // Returns -1 when no row arrives, so a failed query can't be mistaken for an empty table. The
  // table name is pasted into the SQL because SQLite can't bind identifiers, so pass fixed names.
  std::int64_t count(Database& db, const char* table) {
    Statement st = db.prepare(std::string("SELECT COUNT(*) FROM ") + table);
    return st.step() == Statement::Step::Row ? st.int64(0) : -1;
  }
};

TEST_F(Sqlite, LivesInItsHiddenFolderAndKeepsDataAcrossReopen) {
  EXPECT_EQ(file, dir.path() / ".tracksDatabase" / "tracksDatabase.sqlite");
  {
    // The inner scope closes this connection before the file is checked and opened again, so the
    // row read later has to come from disk.
    Database db(file);
    ASSERT_TRUE(db.isOpen()) << db.lastError();
    ASSERT_TRUE(db.exec("CREATE TABLE t (id TEXT PRIMARY KEY, n INTEGER)"));
    ASSERT_TRUE(db.run("INSERT INTO t (id, n) VALUES (?, ?)", "a", 7));
  }
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
  Database db(file);
  Statement st = db.prepare("SELECT n FROM t WHERE id = ?");
  ASSERT_TRUE(st.bind(1, "a"));
  ASSERT_EQ(st.step(), Statement::Step::Row);
  EXPECT_EQ(st.int64(0), 7);
  // The id is a primary key, so a second step finds no further row and reports Done.
  EXPECT_EQ(st.step(), Statement::Step::Done);
}

TEST_F(Sqlite, BoundValuesArriveVerbatimWhateverTheyContain) {
  Database db(file);
  ASSERT_TRUE(db.exec("CREATE TABLE v (k INTEGER PRIMARY KEY, s TEXT, r REAL, b BLOB, i INTEGER)"));
  // Holds a quote, a closing bracket, SQL text and the two UTF-8 bytes of an accented letter.
  // Pasted into the statement it would end the literal early; bound, it is plain data.
  const std::string hostile = "x'); DROP TABLE v; --\"\xc3\xa9";
  const std::vector<std::uint8_t> empty;
  const std::vector<std::uint8_t> bytes{0, 1, 0, 255};
  // The low 32 bits of this value are all zero, so narrowing it to 32 bits on the way in or out
  // would show up as 0.
  const std::int64_t big = std::numeric_limits<std::int64_t>::min();
  ASSERT_TRUE(db.run("INSERT INTO v (k, s, r, b, i) VALUES (?, ?, ?, ?, ?)", 1, hostile, 0.1, bytes, big));
  // Covers both spellings of NULL, an empty optional and nullopt, next to an empty vector that has
  // to remain a value.
  ASSERT_TRUE(db.run("INSERT INTO v (k, s, r, b, i) VALUES (?, ?, ?, ?, ?)", 2, std::optional<std::string>(), -1.5,
                     empty, std::nullopt));
  EXPECT_EQ(count(db, "v"), 2);

  Statement st = db.prepare("SELECT s, r, b, i, typeof(b) FROM v ORDER BY k");
  ASSERT_EQ(st.step(), Statement::Step::Row);
  EXPECT_EQ(st.text(0), hostile);
  // Exact comparison is right here: SQLite stores a REAL as the same 8-byte double, so nothing is
  // rounded.
  EXPECT_EQ(st.real(1), 0.1);
  EXPECT_EQ(st.blob(2), bytes);
  EXPECT_EQ(st.int64(3), big);
  ASSERT_EQ(st.step(), Statement::Step::Row);
  EXPECT_TRUE(st.isNull(0));
  EXPECT_EQ(st.text(4), "blob") << "an empty blob must stay a blob, not turn into NULL";
  EXPECT_TRUE(st.blob(2).empty());
  EXPECT_TRUE(st.isNull(3));

  // A statement runs again after reset with fresh bindings.
  Statement ins = db.prepare("INSERT INTO v (k, s) VALUES (?, ?)");
  for (int k = 10; k < 13; ++k) {
    ASSERT_TRUE(ins.bind(1, k) && ins.bind(2, "row"));
    ASSERT_EQ(ins.step(), Statement::Step::Done) << ins.error();
    // A statement that has been stepped has to be reset before SQLite accepts new bindings for it.
    ins.reset();
  }
  // Two rows from the run() calls plus keys 10, 11 and 12.
  EXPECT_EQ(count(db, "v"), 5);
}

TEST_F(Sqlite, FailuresSayWhatAndWhere) {
  Database db(file);
  ASSERT_TRUE(db.exec("CREATE TABLE t (id TEXT PRIMARY KEY)"));
  struct Case {
    const char* name;
    std::function<bool()> attempt;
    const char* mentions;
  } cases[] = {
      {"syntax error", [&] { return db.exec("CREATE TABLEX oops"); }, "CREATE TABLEX"},
      {"two statements in one prepare", [&] { return db.prepare("SELECT 1; DROP TABLE t").valid(); },
       "more than one statement"},
      {"missing table", [&] { return db.prepare("SELECT * FROM nowhere").valid(); }, "nowhere"},
      {"constraint", [&] { return db.run("INSERT INTO t VALUES (?)", "a") && db.run("INSERT INTO t VALUES (?)", "a"); },
       "UNIQUE"},
      {"parameter out of range", [&] { return db.run("INSERT INTO t VALUES (?)", "b", "c"); }, "parameter 2"},
  };
  // The cases share one table. In the constraint case the first insert succeeds and the repeat
  // fails, which leaves the single row counted below. The case with one value too many must not
  // insert "b".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.attempt());
    EXPECT_NE(db.lastError().find(c.mentions), std::string::npos) << db.lastError();
  }
  EXPECT_EQ(count(db, "t"), 1) << "the refused second statement must not have run";

  // The parent folders don't exist, and opening doesn't create them. The object is still
  // constructed, and later calls on it return false.
  Database missing(dir.path() / "no" / "such" / "folder.sqlite");
  EXPECT_FALSE(missing.isOpen());
  EXPECT_NE(missing.lastError().find("folder.sqlite"), std::string::npos);
  EXPECT_FALSE(missing.exec("SELECT 1"));
}

TEST_F(Sqlite, SchemaVersionIsZeroUntilCreatedThenFollowsUpgrades) {
  Database db(file);
  SchemaVersion version(db, "tracks_database_info");
  // Reading before the version table exists gives 0 instead of an error, so a new database needs
  // no special case.
  EXPECT_EQ(version.read(), 0);
  ASSERT_TRUE(version.create(1)) << db.lastError();
  EXPECT_EQ(version.read(), 1);
  EXPECT_EQ(count(db, "tracks_database_info"), 1);
  ASSERT_TRUE(version.set(3));
  EXPECT_EQ(version.read(), 3);
  EXPECT_FALSE(version.create(1)) << "the table exists already";

  ASSERT_TRUE(db.exec("DELETE FROM tracks_database_info"));
  EXPECT_EQ(version.read(), 0) << "an empty table counts as a new database";
  // set() needs an existing row to update. With the row deleted it reports failure instead of
  // claiming a version that was not stored.
  EXPECT_FALSE(version.set(4)) << "there is no row to move";

  // A name that is not a plain identifier is refused: reading gives 0 and create() returns false.
  SchemaVersion bogus(db, "info; DROP TABLE x");
  EXPECT_EQ(bogus.read(), 0);
  EXPECT_FALSE(bogus.create(1));
}

TEST_F(Sqlite, SavepointsKeepOrUndoTheirChanges) {
  Database db(file);
  ASSERT_TRUE(db.exec("CREATE TABLE t (n INTEGER)"));
  {
    Savepoint sp(db, "add_level");
    ASSERT_TRUE(sp.isOpen());
    ASSERT_TRUE(db.run("INSERT INTO t VALUES (?)", 1));
    EXPECT_TRUE(sp.release());
  }
  {
    Savepoint sp(db, "remove_level");
    ASSERT_TRUE(db.run("DELETE FROM t"));
    EXPECT_TRUE(sp.rollback());
    EXPECT_FALSE(sp.release()) << "a rolled-back savepoint is closed";
  }
  {
    Savepoint sp(db, "early_return");
    ASSERT_TRUE(db.run("INSERT INTO t VALUES (?)", 2));
  }  // neither released nor rolled back: undone
  // The row left is the 1 from the released savepoint. The delete was rolled back, and the 2 was
  // undone when its savepoint went out of scope.
  EXPECT_EQ(count(db, "t"), 1);

  {
    Savepoint outer(db, "outer");
    ASSERT_TRUE(db.run("INSERT INTO t VALUES (?)", 3));
    {
      Savepoint inner(db, "inner");
      ASSERT_TRUE(db.run("INSERT INTO t VALUES (?)", 4));
      inner.rollback();
    }
    // Releasing the outer savepoint keeps the 3, while the 4 is already gone with the inner one.
    // Together with the earlier row that makes 2.
    outer.release();
  }
  EXPECT_EQ(count(db, "t"), 2);

  // Refused names: empty, starting with a digit, holding a space or a semicolon, and a letter
  // outside ASCII. A refused savepoint stays closed and changes nothing.
  for (const char* bad : {"", "9lives", "a b", "x; DROP TABLE t", "ü"}) {
    SCOPED_TRACE(bad);
    Savepoint sp(db, bad);
    EXPECT_FALSE(sp.isOpen());
  }
  EXPECT_EQ(count(db, "t"), 2);
}

TEST_F(Sqlite, ChangesSurviveOnlyWhenReleasedBeforeClose) {
  {
    Database db(file);
    ASSERT_TRUE(db.exec("CREATE TABLE t (n INTEGER)"));
    Savepoint kept(db, "kept");
    ASSERT_TRUE(db.run("INSERT INTO t VALUES (?)", 1));
    // Released before the next savepoint opens, so it is the outermost one, and SQLite commits on
    // that release.
    kept.release();
    // Declared after db and therefore destroyed before it, so its undo runs while the connection
    // is still open.
    Savepoint lost(db, "lost");
    ASSERT_TRUE(db.run("INSERT INTO t VALUES (?)", 2));
  }
  Database db(file);
  EXPECT_EQ(count(db, "t"), 1);
}

}  // namespace
}  // namespace velkor::platform
