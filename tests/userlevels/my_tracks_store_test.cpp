/*
 * Exercises MyTracksManager and its SQLite file in a temporary folder, with a clock and a daily
 * quota that the tests set. Levels, player stats and purchased vouchers go in through the manager,
 * and reopening the store shows what the file kept. Some tests close the manager and alter the
 * file or its folder by hand, then reopen to check how an older, moved or damaged store is taken
 * up. The manager has to be reset before such changes and reopened afterwards.
 */
#include "userlevels/MyTracksManager.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/sqlite/Database.hpp"
#include "support/TempDir.hpp"
#include "userlevels/LevelImporter.hpp"

namespace velkor {
namespace {

namespace fs = std::filesystem;

// Author time and finish x are parameters so that a test can tell which of two levels saved under
// one id it got back.
LevelData levelWithAuthorTime(float authorTime, float finishX = 30.0f) {
  Tabua board{};
  board.x1 = -0.5f;
  board.x2 = 0.5f;
  return LevelData(&board, 1, {0, 0}, {finishX, 7}, authorTime, 18, 14, 11);
}

// The store of one test folder on a clock and a quota the test moves.
struct Store {
  // Declared first and so destroyed last: the manager is gone before its folder is.
  test::TempDir dir;
  // Seconds from the platform's reference date, not from the Unix epoch; todayKey() adds the
  // difference.
  double now = 0;
  int quota = 3;
  std::unique_ptr<MyTracksManager> manager;

  Store() { reopen(); }
  MyTracksDatabase::Folders folders() const { return {dir / "Documents", dir / "Library/Caches"}; }
  void reopen() {
    // Assigning a new manager directly would construct it while the old one still existed, and two
    // would share the file.
    manager.reset();
    // The lambdas capture this, so tests can change now and quota without reopening, and a Store
    // must stay where it was built.
    manager = std::make_unique<MyTracksManager>(
        folders(), MyTracksManager::Collaborators{[this] { return now; }, [this] { return quota; }});
  }
  MyTracksManager& operator*() { return *manager; }
  MyTracksManager* operator->() { return manager.get(); }
  // Worked out from the folder and not asked of the manager, so it also works while the manager is
  // reset.
  fs::path file() const { return MyTracksDatabase::myTracksDirectoryPathIn(dir / "Library/Caches") / "myTracksDatabase.sqlite"; }
};

// Runs the test in a zone whose midnight is not UTC's, restoring the machine's afterwards.
class LocalZone {
 public:
  explicit LocalZone(const char* zone) {
    // The old value is copied into a string at once, because setenv may invalidate the pointer
    // that getenv returned.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    // The C library takes up the changed TZ here. The zone belongs to the whole process, which is
    // why the destructor puts it back.
    tzset();
  }
  ~LocalZone() {
    if (old_.empty()) unsetenv("TZ"); else setenv("TZ", old_.c_str(), 1);
    tzset();
  }

 private:
  std::string old_;
};

TEST(MyTracksStore, AFreshStoreHasTheSchemaVersionOneAndNoVouchers) {
  Store s;
  ASSERT_TRUE(s->database().isOpen());
  EXPECT_EQ(s->database().schemaVersion(), 1);
  EXPECT_EQ(s->database().getRemainingPurchasedVouchers(), 0);
  EXPECT_TRUE(s->getLevelList().empty());
  // A second connection reads the tables from the file itself, independently of the manager.
  platform::Database db(s.file());
  auto st = db.prepare("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
  std::vector<std::string> tables;
  while (st.step() == platform::Statement::Step::Row) tables.push_back(st.text(0));
  EXPECT_EQ(tables, (std::vector<std::string>{"free_tracks_used", "tracks", "tracks_data", "tracks_database_info",
                                              "tracks_player_stats", "tracks_vouchers"}));
}

TEST(MyTracksStore, LevelsKeepOneRowPerIdAndTheirStatsOutliveThem) {
  Store s;
  ASSERT_TRUE(s->addLevelIWithId("A", levelWithAuthorTime(10)));
  // Saving under an existing id replaces the level: the list below still has two rows, and A shows
  // author time 12 and finish x 40.
  ASSERT_TRUE(s->addLevelIWithId("A", levelWithAuthorTime(12, 40)));
  ASSERT_TRUE(s->addLevelIWithId("B", levelWithAuthorTime(20)));
  EXPECT_FALSE(s->addLevelIWithId("", levelWithAuthorTime(20)));
  const auto list = s->getLevelList();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].id, "A");
  EXPECT_EQ(list[0].authorBestTime, 12.0f);
  // A level not raced yet reads as 0 stars and a best time of -1, which stands for no time.
  EXPECT_EQ(list[0].playerStars, 0);
  EXPECT_EQ(list[0].playerBestTime, -1.0f);
  const auto level = s->getLevelDataWithLevelId("A");
  ASSERT_TRUE(level);
  EXPECT_EQ(level->levelId(), "A");
  EXPECT_EQ(level->finishFlagPosition().x, 40.0f);
  EXPECT_EQ(s->getLevelDataWithLevelId("C"), nullptr);

  // A time of zero is accepted but reads back as -1, the same as having no time.
  ASSERT_TRUE(s->savePlayerStatsWithLevelId("A", 2, 0.0f));
  EXPECT_EQ(s->getPlayerStatsWithLevelId("A").bestTime, -1.0f);  // no time
  ASSERT_TRUE(s->savePlayerStatsWithLevelId("A", 2, 13.5f));
  ASSERT_TRUE(s->savePlayerStatsWithLevelId("B", 3, 21.0f));
  ASSERT_TRUE(s->deleteLevelDataWithLevelId("A"));
  EXPECT_EQ(s->getLevelList().size(), 1u);
  EXPECT_EQ(s->getPlayersTotalStars(), 5);  // the deleted level's stars still count
  // A comes back after its deletion and is now listed behind B. Its stats were kept apart from the
  // level, so 2 stars and 13.5 reappear without being saved again.
  ASSERT_TRUE(s->addLevelIWithId("A", levelWithAuthorTime(12)));
  s.reopen();
  const auto again = s->getLevelList();
  ASSERT_EQ(again.size(), 2u);
  EXPECT_EQ(again[1].id, "A");
  EXPECT_EQ(again[1].playerStars, 2);
  EXPECT_EQ(again[1].playerBestTime, 13.5f);
}

TEST(MyTracksStore, StoredBytesTheImporterRefusesReadAsNoLevel) {
  Store s;
  // Written through the database object, since the manager takes a LevelData and would store
  // well-formed bytes. 39 is one byte less than the header.
  ASSERT_TRUE(s->database().writeLevelIWithId("short", std::vector<std::uint8_t>(39, 0), 1, std::nullopt));
  ASSERT_TRUE(s->database().writeLevelIWithId("empty", {}, 1, std::nullopt));
  EXPECT_EQ(s->getLevelDataWithLevelId("short"), nullptr);
  EXPECT_EQ(s->getLevelDataWithLevelId("empty"), nullptr);
}

TEST(MyTracksStore, FreeLevelsOfTheDayGoBeforeBoughtOnesAndComeBackAtLocalMidnight) {
  // Has to come before the calendar and the store, so that both work in this zone.
  LocalZone zone("America/Sao_Paulo");  // UTC-3, no summer time since 2019
  Store s;
  const platform::Calendar local = platform::Calendar::local();
  // 23:59 local on 2026-03-10, a minute before the local day changes (02:59 UTC the next day).
  s.now = *local.date({2026, 3, 10, 23, 59, 0});
  EXPECT_EQ(s->getRemainingTrackVouchers(), 3);
  // The quota of 3 is used up first; with no bought vouchers left to fall back on, the fourth use
  // is refused.
  for (int left : {2, 1, 0}) {
    ASSERT_TRUE(s->useTrackVoucher());
    EXPECT_EQ(s->getRemainingTrackVouchers(), left);
  }
  EXPECT_FALSE(s->useTrackVoucher());
  EXPECT_EQ(s->getRemainingTrackVouchers(), 0);

  ASSERT_TRUE(s->addTrackVouchers(2));
  EXPECT_EQ(s->getRemainingTrackVouchers(), 2);
  ASSERT_TRUE(s->useTrackVoucher());
  EXPECT_EQ(s->getRemainingTrackVouchers(), 1);
  EXPECT_EQ(s->database().getRemainingPurchasedVouchers(), 1);

  s.now += 120;  // 00:01 local: a new day, though UTC's day has not changed
  // The three free levels are back and one bought voucher is left, 3 + 1.
  EXPECT_EQ(s->getRemainingTrackVouchers(), 4);
  ASSERT_TRUE(s->useTrackVoucher());
  EXPECT_EQ(s->database().getRemainingPurchasedVouchers(), 1);  // the free one went first
  // The day's key is its local midnight in Unix seconds, here 03:00 UTC on 11 March.
  EXPECT_EQ(s->todayKey(), static_cast<std::int64_t>(*local.date({2026, 3, 11}) + platform::kReferenceDateUnixOffset));
}

TEST(MyTracksStore, ALoweredQuotaAfterUseLeavesTheBoughtVouchersMinusOne) {
  Store s;
  // A fixed time keeps the three uses on one day, so they all count against the same quota.
  s.now = 800000000;
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(s->useTrackVoucher());
  ASSERT_TRUE(s->addTrackVouchers(2));
  s.quota = 2;
  // Three uses against a quota of 2 give -1, which is taken from the 2 bought: 1 remains. The
  // stored purchases are still 2 until the next use takes one.
  EXPECT_EQ(s->getRemainingTrackVouchers(), 1);
  ASSERT_TRUE(s->useTrackVoucher());
  EXPECT_EQ(s->database().getRemainingPurchasedVouchers(), 1);
}

TEST(MyTracksStore, AnOldFileWithoutAVersionRowKeepsItsData) {
  Store s;
  ASSERT_TRUE(s->addLevelIWithId("A", levelWithAuthorTime(10)));
  ASSERT_TRUE(s->addTrackVouchers(4));
  s.manager.reset();
  {
    // The block closes this connection before the store is opened again.
    platform::Database db(s.file());
    ASSERT_TRUE(db.exec("DELETE FROM tracks_database_info"));
  }
  s.reopen();
  EXPECT_EQ(s->getLevelList().size(), 1u);
  EXPECT_EQ(s->database().getRemainingPurchasedVouchers(), 4);
  ASSERT_NE(s->getLevelDataWithLevelId("A"), nullptr);
}

TEST(MyTracksStore, AStoreInDocumentsMovesToTheCachesOrIsUsedWhereItIs) {
  Store s;
  ASSERT_TRUE(s->addLevelIWithId("A", levelWithAuthorTime(10)));
  s.manager.reset();
  const fs::path cachesFolder = s.file().parent_path();
  const fs::path oldFolder = s.dir / "Documents" / ".myTracksDatabase";
  // A rename needs the target's parent folder to exist.
  fs::create_directories(s.dir / "Documents");
  // Puts the whole folder, database included, where an older store would lie; the manager is
  // closed by then.
  fs::rename(cachesFolder, oldFolder);
  s.reopen();
  EXPECT_TRUE(fs::exists(s.file()));
  EXPECT_FALSE(fs::exists(oldFolder));
  EXPECT_EQ(s->getLevelList().size(), 1u);

  // A move that fails (the caches' place is taken by a file) keeps the player's levels in use.
  s.manager.reset();
  fs::rename(cachesFolder, oldFolder);
  // A plain file now occupies the folder's path, so the move can't succeed. The stream is a
  // temporary, closed at the end of the line.
  std::ofstream(cachesFolder) << "in the way";
  s.reopen();
  EXPECT_EQ(s->database().myTracksDirectoryPath(), oldFolder);
  EXPECT_EQ(s->getLevelList().size(), 1u);
}

TEST(MyTracksStore, AFileThatIsNoDatabaseIsKeptAsideForAFreshOne) {
  Store s;
  s.manager.reset();
  fs::create_directories(s.file().parent_path());
  // Filler without the header that begins an SQLite file, so it can't be read as a database.
  std::ofstream(s.file(), std::ios::trunc) << std::string(4096, 'x');
  s.reopen();
  ASSERT_TRUE(s->database().isOpen());
  EXPECT_EQ(s->database().schemaVersion(), 1);
  fs::path aside = s.file();
  // += extends the file name itself, where /= would have added a further path component.
  aside += ".damaged";
  EXPECT_TRUE(fs::exists(aside));
}

}  // namespace
}  // namespace velkor
