/*
 * Runs the Facebook cache against a real SQLite file in a temporary directory, under a clock that
 * moves when a test moves it. Rows go in and come out through the cache, while a second connection
 * to the same file reads the schema or damages a picture. Since each write is stamped from that
 * clock, a test can give a row an exact age by setting the time before the write and again before
 * the read. The last test hands the cache's lock to the thread manager and shows who waits during
 * a race.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/sqlite/Database.hpp"
#include "social/DVXFBCache.hpp"
#include "social/DVXFacebookCache.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Seconds counted from the moment that DVXFBCache writes as 2001-01-01T00:00:00Z, not from 1970.
constexpr double kNow = 800000000.0;
constexpr double kDay = 86400.0;

// Makes a 4 by 4 opaque picture, stepping through the RGBA bytes four at a time. The red value is
// what tells one stored picture from another when it is read back.
std::shared_ptr<platform::ui::Image> squarePicture(std::uint8_t red) {
  platform::Bitmap bitmap(4, 4);
  for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
    bitmap.rgba[i] = red;
    bitmap.rgba[i + 3] = 255;
  }
  return std::make_shared<platform::ui::Image>(std::move(bitmap), 1.0);
}

class FacebookCacheTest : public ::testing::Test {
 protected:
  // Reads the CREATE text that SQLite keeps for each table. Ordering by rowid gives the order of
  // creation, and the type filter keeps out the indexes that SQLite adds by itself for the TEXT
  // primary keys.
  std::vector<std::string> schemaStatements() {
    platform::Database db(DVXFacebookCache::databasePath(dir.path()));
    platform::Statement st = db.prepare("SELECT sql FROM sqlite_master WHERE type = 'table' ORDER BY rowid");
    std::vector<std::string> statements;
    while (st.step() == platform::Statement::Step::Row) statements.push_back(st.text(0));
    return statements;
  }

  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(kNow);
};

TEST_F(FacebookCacheTest, AFirstStartMakesTheSchemaAndASecondStartKeepsIt) {
  {
    // The inner scope destroys this cache before the file is inspected and opened again, so "Ann"
    // can only be found later if she was written to disk.
    DVXFacebookCache cache(dir.path(), clock);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ".dvxfbdb" / "dvxfbdb.sqlite"));
    EXPECT_EQ(cache.schemaVersion(), 1);
    cache.insertUserInDatabaseById("7", "Ann");
  }
  const std::vector<std::string> expected = {
      "CREATE TABLE users (facebookId TEXT PRIMARY KEY,facebookName TEXT, created_at TEXT, updated_at TEXT)",
      "CREATE TABLE users_picture (facebookId TEXT PRIMARY KEY,facebookSquareImage BLOB, created_at TEXT, updated_at TEXT)",
      "CREATE TABLE users_friends (fId1 TEXT,fId2 TEXT,is_app_user INTEGER,created_at TEXT, updated_at TEXT, PRIMARY KEY (fId1, fId2))",
      "CREATE TABLE database_info (schema_version INTEGER PRIMARY KEY,last_reset_time INTEGER)"};
  // The text is compared literally, so a changed space, column order or type in a CREATE statement
  // fails here.
  EXPECT_EQ(schemaStatements(), expected);
  {
    platform::Database db(DVXFacebookCache::databasePath(dir.path()));
    platform::Statement st = db.prepare("SELECT schema_version, last_reset_time FROM database_info");
    ASSERT_EQ(st.step(), platform::Statement::Step::Row);
    EXPECT_EQ(st.int64(0), 1);
    EXPECT_EQ(st.int64(1), 0);
    // The second step has to find nothing: the version table holds a single row.
    EXPECT_EQ(st.step(), platform::Statement::Step::Done);
  }
  DVXFacebookCache again(dir.path(), clock);
  EXPECT_EQ(schemaStatements().size(), 4u);
  ASSERT_TRUE(again.getUserInDatabaseById("7"));
  EXPECT_EQ(again.getUserInDatabaseById("7")->name(), "Ann");
}

TEST_F(FacebookCacheTest, UsersAreReplacedAndFriendsComeByFlagAndNameWithAUsersRowOnly) {
  DVXFacebookCache cache(dir.path(), clock);
  cache.insertUserInDatabaseById("2", "Old name");
  clock->advance(100);
  cache.insertUserInDatabaseById("2", "Zed");
  const auto user = cache.getUserInDatabaseById("2");
  ASSERT_TRUE(user);
  EXPECT_EQ(user->name(), "Zed");
  // Storing a user again replaces the whole row, so the creation time moves to the second write as
  // well and does not tell when the user was first seen.
  EXPECT_EQ(user->createdAt(), kNow + 100);
  EXPECT_EQ(user->updatedAt(), kNow + 100);
  EXPECT_EQ(user->description(), "Profile ID: 2 Name: Zed");

  cache.insertUserInDatabaseById("3", "Amy");
  cache.insertUserInDatabaseById("4", "Bob");
  // With a third argument the same method stores a friendship instead of a user: the player's id,
  // the friend's id and whether that friend uses the app.
  cache.insertUserInDatabaseById("1", "2", true);
  cache.insertUserInDatabaseById("1", "3", true);
  cache.insertUserInDatabaseById("1", "4", false);
  cache.insertUserInDatabaseById("1", "5", true);  // no users row
  cache.insertUserInDatabaseById("9", "4", true);  // another player's friend
  std::vector<std::string> names;
  for (const auto& f : cache.getOrderedFriendsListByUserId("1", true)) names.push_back(f->name());
  // Amy comes first although she was stored after Zed, because the list is ordered by name. Friend
  // 5 drops out, having no name to offer.
  EXPECT_EQ(names, (std::vector<std::string>{"Amy", "Zed"}));
  ASSERT_EQ(cache.getOrderedFriendsListByUserId("1", false).size(), 1u);
  EXPECT_EQ(cache.getOrderedFriendsListByUserId("1", false)[0]->profileId(), "4");
  // A friend stored again from the other answer changes its flag.
  cache.insertUserInDatabaseById("1", "4", true);
  // Player and friend together form the primary key, so the second store replaced the row and Bob
  // cannot be in both lists.
  EXPECT_TRUE(cache.getOrderedFriendsListByUserId("1", false).empty());
  EXPECT_TRUE(cache.getOrderedFriendsListByUserId("nobody", true).empty());

  cache.deleteUserFromDatabaseById("2");
  EXPECT_FALSE(cache.getUserInDatabaseById("2"));
}

TEST_F(FacebookCacheTest, PicturesRoundTripAndNothingIsWrittenForNoPicture) {
  DVXFacebookCache cache(dir.path(), clock);
  cache.insertUserImageInDatabaseById("1", squarePicture(200));
  cache.insertUserImageInDatabaseById("2", squarePicture(10));
  cache.insertUserImageInDatabaseById("3", nullptr);
  cache.insertUserImageInDatabaseById("4", std::make_shared<platform::ui::Image>(platform::Bitmap(), 1.0));
  const auto first = cache.getUserImageInDatabaseById("1");
  ASSERT_TRUE(first);
  // The picture goes through its stored form and back, and the red value must still be exactly
  // 200.
  EXPECT_EQ(first->bitmap().pixel(1, 1)[0], 200);
  EXPECT_EQ(first->updatedAt(), kNow);
  EXPECT_FALSE(cache.getUserImageInDatabaseById("3"));
  EXPECT_FALSE(cache.getUserImageInDatabaseById("4"));

  cache.deleteUserImageFromDatabaseById("1");
  EXPECT_FALSE(cache.getUserImageInDatabaseById("1"));
  EXPECT_TRUE(cache.getUserImageInDatabaseById("2"));

  // Bytes that are not a picture read as none.
  {
    platform::Database db(DVXFacebookCache::databasePath(dir.path()));
    // Picture 2 was readable just above, so after this update the row is still found and it is the
    // decoding that has to fail.
    ASSERT_TRUE(db.run("UPDATE users_picture SET facebookSquareImage = ? WHERE facebookId = ?",
                       std::vector<std::uint8_t>{'n', 'o', 't', 'p', 'n', 'g'}, std::string("2")));
  }
  EXPECT_FALSE(cache.getUserImageInDatabaseById("2"));
}

TEST_F(FacebookCacheTest, AgesDecideFreshRenewAndExpired) {
  DVXFacebookCache cache(dir.path(), clock);
  // Both limits are inclusive: at 259200 seconds (3 days) a row is still fresh and one second
  // later it is due for renewal; at 604800 (7 days) it can still be used and one second later it
  // is expired.
  for (const auto& [age, state] : {std::pair{259200.0, kDVXCacheFresh}, std::pair{259201.0, kDVXCacheRenew},
                                   std::pair{604800.0, kDVXCacheRenew}, std::pair{604801.0, kDVXCacheExpired},
                                   std::pair{0.0, kDVXCacheFresh}}) {
    // The row is written with the clock set back by its age, then read with the clock at kNow
    // again.
    clock->setNow(kNow - age);
    cache.insertUserInDatabaseById("1", "Ann");
    clock->setNow(kNow);
    const auto user = cache.getUserInDatabaseById("1");
    ASSERT_TRUE(user);
    EXPECT_EQ(user->getCacheStatedBasedOnExpireTime(604800, 259200, kNow), state) << age;
  }
  // Expired even with a current time of 0, so this state does not come from time that has passed.
  EXPECT_EQ(DVXFacebookUserCached::userExpiredWithId("5")->getCacheStatedBasedOnExpireTime(604800, 259200, 0),
            kDVXCacheExpired);
  EXPECT_EQ(DVXFBCache::getISO8601StringFromDate(0), "2001-01-01T00:00:00Z");
  EXPECT_EQ(DVXFBCache::getTimeFromISO8601String("2001-01-02T00:00:01Z"), kDay + 1);
  // Text that cannot be parsed gives no value rather than 0, which would be a valid time.
  EXPECT_FALSE(DVXFBCache::getTimeFromISO8601String("yesterday"));
}

TEST_F(FacebookCacheTest, DuringARaceABackgroundWriteWaitsAndTheMainThreadDoesNot) {
  DVXFacebookCache cache(dir.path(), clock);
  GameThreadManager threads;
  threads.setFacebookCacheLock(&cache);
  // Takes the cache's lock on this thread and keeps it until isGoingBackToMenu. The calls that
  // follow on this thread still go through, so its holder must be able to take the lock again.
  threads.isGoingToGame();
  cache.insertUserInDatabaseById("1", "Main thread");
  EXPECT_TRUE(cache.getUserInDatabaseById("1"));

  std::atomic<bool> written{false};
  std::thread background([&] {
    cache.insertUserInDatabaseById("2", "Background");
    written = true;
  });
  // The write cannot finish while the race holds the lock; a fault would show here as an early write.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(written.load());
  EXPECT_FALSE(cache.getUserInDatabaseById("2"));
  // Must come before the join: the background thread cannot finish its write until the lock is
  // released.
  threads.isGoingBackToMenu();
  background.join();
  EXPECT_TRUE(written.load());
  EXPECT_TRUE(cache.getUserInDatabaseById("2"));
  threads.setFacebookCacheLock(nullptr);
}

}  // namespace
}  // namespace velkor
