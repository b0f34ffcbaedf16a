// The registry of named serial work queues. Work that must not compete with a running race goes,
// as an operation, on a queue chosen by name; between `isGoingToGame` and `isGoingBackToMenu`
// every queue that may be suspended is held, and the stores registered as race locks (the local
// multiplayer database, the Facebook cache) are held by the main thread. The default queue,
// reached with an empty name, is never held. Queues are made on first mention and kept.
#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "multiplayer/data/GameThreadUnit.hpp"
#include "multiplayer/data/RaceStoreLock.hpp"
#include "platform/foundation/Operation.hpp"

namespace velkor {

class GameThreadManager {
 public:
  GameThreadManager();
  GameThreadManager(const GameThreadManager&) = delete;
  GameThreadManager& operator=(const GameThreadManager&) = delete;

  static GameThreadManager& sharedGameThreadManager();

  /// Adds `operation` to the queue named `toQueueById` (empty: the default queue).
  void addBlock(std::shared_ptr<platform::Operation> operation, const std::string& toQueueById);
  /// Makes every operation now waiting or running on the named queue depend on `operation`.
  /// Operations added to that queue later do not.
  void addDependencyFrom(const std::shared_ptr<platform::Operation>& operation,
                         const std::string& toQueueById);
  void setThreadPriority(const std::string& threadId, double priority);
  void setCanSuspendThread(bool canSuspend, const std::string& toThreadId);

  /// Race start or resume, on the main thread.
  void isGoingToGame();
  /// Race pause or end, on the main thread.
  void isGoingBackToMenu();
  bool isInGame() const { return isInGame_.load(); }

  /// The unit for `name`: the default unit for an empty name, else the named one (made if new).
  GameThreadUnit& getOperationById(const std::string& name);
  std::unique_ptr<GameThreadUnit> initializeNewQueue() const;

  /// Where the two stores held during races plug in (nullptr unplugs), on the main thread. Each
  /// must outlive the registry or be unplugged first; one unplugged mid-race is released then.
  /// At race start the database is taken before the cache.
  void setDatabaseLock(RaceStoreLock* lock);
  void setFacebookCacheLock(RaceStoreLock* lock);

  std::size_t namedQueueCount() const;
  bool hasQueue(const std::string& name) const;

 private:
  struct LockSlot {
    RaceStoreLock* lock = nullptr;
    bool held = false;  // taken at the last race start and not yet released
  };

  std::vector<RaceStoreLock*> takeStoreLocks(bool take);
  void plug(LockSlot& slot, RaceStoreLock* lock);

  mutable std::mutex mutex_;
  std::map<std::string, std::unique_ptr<GameThreadUnit>> operationsQueueDictionary_;
  GameThreadUnit defaultThread_;
  std::atomic<bool> isInGame_{false};
  std::mutex storeLocksMutex_;
  LockSlot database_;
  LockSlot facebookCache_;
};

}  // namespace velkor
