#include "multiplayer/data/GameThreadManager.hpp"

#include <vector>

#include "common/ApplicationInstance.hpp"

namespace velkor {

GameThreadManager::GameThreadManager() = default;

GameThreadManager& GameThreadManager::sharedGameThreadManager() {
  return ApplicationInstance<GameThreadManager>::get();
}

std::unique_ptr<GameThreadUnit> GameThreadManager::initializeNewQueue() const {
  return std::make_unique<GameThreadUnit>();
}

GameThreadUnit& GameThreadManager::getOperationById(const std::string& name) {
  if (name.empty()) return defaultThread_;
  std::lock_guard lock(mutex_);
  auto& unit = operationsQueueDictionary_[name];
  if (!unit) unit = initializeNewQueue();
  return *unit;
}

void GameThreadManager::addBlock(std::shared_ptr<platform::Operation> operation,
                                 const std::string& toQueueById) {
  getOperationById(toQueueById).operationQueue().addOperation(std::move(operation));
}

void GameThreadManager::addDependencyFrom(const std::shared_ptr<platform::Operation>& operation,
                                          const std::string& toQueueById) {
  // An operation never waits for itself (that would hold its queue for good): the queue skips it.
  getOperationById(toQueueById).operationQueue().addDependencyToAll(operation);
}

void GameThreadManager::setThreadPriority(const std::string& threadId, double priority) {
  getOperationById(threadId).setOperationPriority(priority);
}

void GameThreadManager::setCanSuspendThread(bool canSuspend, const std::string& toThreadId) {
  getOperationById(toThreadId).setCanSuspend(canSuspend);
}

void GameThreadManager::plug(LockSlot& slot, RaceStoreLock* lock) {
  RaceStoreLock* heldBefore = nullptr;
  {
    std::lock_guard guard(storeLocksMutex_);
    if (slot.held) heldBefore = slot.lock;
    slot.lock = lock;
    slot.held = false;
  }
  // A store swapped out mid-race would otherwise stay locked for good.
  if (heldBefore) heldBefore->leavingGame();
}

void GameThreadManager::setDatabaseLock(RaceStoreLock* lock) { plug(database_, lock); }

void GameThreadManager::setFacebookCacheLock(RaceStoreLock* lock) { plug(facebookCache_, lock); }

// The stores to tell, database first, marked as held (or released) under the slots' lock; they
// are told outside it, since taking a store's lock may wait for a background operation.
std::vector<RaceStoreLock*> GameThreadManager::takeStoreLocks(bool take) {
  std::vector<RaceStoreLock*> stores;
  std::lock_guard guard(storeLocksMutex_);
  for (LockSlot* slot : {&database_, &facebookCache_}) {
    if (slot->lock && slot->held != take) {
      slot->held = take;
      stores.push_back(slot->lock);
    }
  }
  return stores;
}

// The store locks are taken outside the registry's lock: a background operation holding the
// database may itself be naming a queue, and must not wait for the main thread waiting for it.
void GameThreadManager::isGoingToGame() {
  if (!isInGame_.load()) {
    for (RaceStoreLock* store : takeStoreLocks(true)) store->goingToGame();
  }
  std::lock_guard lock(mutex_);
  isInGame_.store(true);
  for (auto& [name, unit] : operationsQueueDictionary_) {
    if (unit->canSuspend()) unit->operationQueue().setSuspended(true);
  }
}

void GameThreadManager::isGoingBackToMenu() {
  if (isInGame_.load()) {
    for (RaceStoreLock* store : takeStoreLocks(false)) store->leavingGame();
  }
  std::lock_guard lock(mutex_);
  isInGame_.store(false);
  for (auto& [name, unit] : operationsQueueDictionary_) unit->operationQueue().setSuspended(false);
}

std::size_t GameThreadManager::namedQueueCount() const {
  std::lock_guard lock(mutex_);
  return operationsQueueDictionary_.size();
}

bool GameThreadManager::hasQueue(const std::string& name) const {
  std::lock_guard lock(mutex_);
  return operationsQueueDictionary_.count(name) > 0;
}

}  // namespace velkor
