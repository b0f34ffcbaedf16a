// What the game has learned from Facebook, kept on the device so that names, friend lists and
// pictures show at once and without network: one SQLite database,
// Library/Caches/.dvxfbdb/dvxfbdb.sqlite. Every write, the picture read and the schema work take
// a recursive lock first, which a running race holds on the main thread (through the work-queue
// registry, as a RaceStoreLock): background writes wait for the race, the main thread does not.
// Failures are silent: a write is lost, a read answers nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "multiplayer/data/RaceStoreLock.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/MainThreadHoldMutex.hpp"
#include "social/DVXFacebookImageCached.hpp"
#include "social/DVXFacebookUserCached.hpp"

namespace velkor {

namespace platform {
class Database;
}

class DVXFacebookCache final : public RaceStoreLock {
 public:
  /// The database lives under `cachesDirectory`; `clock` stamps the writes.
  DVXFacebookCache(const std::filesystem::path& cachesDirectory, std::shared_ptr<platform::Clock> clock);
  ~DVXFacebookCache() override;
  DVXFacebookCache(const DVXFacebookCache&) = delete;
  DVXFacebookCache& operator=(const DVXFacebookCache&) = delete;

  static DVXFacebookCache& instance();
  static std::unique_ptr<DVXFacebookCache> makeDefault();
  static std::filesystem::path directoryPath(const std::filesystem::path& cachesDirectory);
  static std::filesystem::path databasePath(const std::filesystem::path& cachesDirectory);

  std::int64_t schemaVersion();
  void createSchema();

  void insertUserInDatabaseById(const std::string& facebookId, const std::string& name);
  std::shared_ptr<DVXFacebookUserCached> getUserInDatabaseById(const std::string& facebookId);
  void deleteUserFromDatabaseById(const std::string& facebookId);
  /// The player's friends stored with that flag that also have a users row, by name.
  std::vector<std::shared_ptr<DVXFacebookUserCached>> getOrderedFriendsListByUserId(const std::string& playerId, bool withApp);
  void insertUserInDatabaseById(const std::string& playerId, const std::string& friendId, bool isFriendAppUser);
  /// A picture without pixels (or none) writes nothing.
  void insertUserImageInDatabaseById(const std::string& facebookId, const std::shared_ptr<platform::ui::Image>& image);
  std::shared_ptr<DVXFacebookImageCached> getUserImageInDatabaseById(const std::string& facebookId);
  void deleteUserImageFromDatabaseById(const std::string& facebookId);

  /// The race takes the lock and keeps it (main thread); `leftGame` gives it back (same thread).
  void isInGame() { lock_.hold(); }
  void leftGame() { lock_.release(); }
  void goingToGame() override { isInGame(); }
  void leavingGame() override { leftGame(); }

  double now() const { return clock_->now(); }

 private:
  template <class Work>
  void withDatabase(Work&& work);
  template <class Work>
  void withLockedDatabase(Work&& work);

  std::shared_ptr<platform::Clock> clock_;
  platform::MainThreadHoldMutex lock_;
  std::mutex databaseMutex_;
  std::unique_ptr<platform::Database> db_;
};

}  // namespace velkor
