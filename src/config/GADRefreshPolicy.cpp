/*
 * Runs a repeating chain of steps: a wait on the run loop, an operation on the suspendable work
 * queue, then the banner reload on the run loop's queue, which arms the next wait. Since a round
 * is armed only after the previous reload, a slow or suspended round delays the next one instead
 * of piling up. The pending steps hold weak pointers, so they do not keep the policy alive, and
 * clear() ends the chain.
 */
#include "config/GADRefreshPolicy.hpp"

#include "config/BannersManager.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/RunLoop.hpp"

namespace velkor {

std::shared_ptr<GADRefreshPolicy> GADRefreshPolicy::initWithBannerManager(BannersManager* manager,
                                                                          Collaborators collaborators) {
  auto policy = std::make_shared<GADRefreshPolicy>(manager, std::move(collaborators));
  // The timer needs weak_from_this(), which gives a usable pointer only once a shared_ptr owns the
  // object, so it is started here and not in the constructor.
  policy->setupTimer();
  return policy;
}

GADRefreshPolicy::GADRefreshPolicy(BannersManager* manager, Collaborators c)
    : bannerManager_(manager),
      threadManager_(c.threadManager ? c.threadManager : &GameThreadManager::sharedGameThreadManager()),
      runLoop_(c.runLoop ? c.runLoop : &platform::RunLoop::main()),
      refreshRate_(std::move(c.refreshRate)) {
  threadManager_->setCanSuspendThread(true, kQueueId);
}

double GADRefreshPolicy::refreshPeriod() const {
  const platform::PlistValue rate = refreshRate_ ? refreshRate_() : platform::PlistValue();
  if (!rate.is(platform::PlistValue::Type::Integer) && !rate.is(platform::PlistValue::Type::Real)) {
    return kDefaultRefreshPeriod;
  }
  return rate.doubleValue();
}

void GADRefreshPolicy::setupTimer() {
  if (shutdown()) return;
  std::weak_ptr<GADRefreshPolicy> weak = weak_from_this();
  runLoop_->after(refreshPeriod(), platform::DispatchQueue::global(), [weak] {
    auto self = weak.lock();
    // Tested again because clear() may have run during the wait.
    if (!self || self->shutdown()) return;
    self->executeOperationWhenNotInGame(platform::BlockOperation::make([weak] {
      if (auto policy = weak.lock()) policy->refreshOnBannersQueue();
    }));
  });
}

void GADRefreshPolicy::refreshOnBannersQueue() {
  // The banner views belong to the interface, so the reload itself runs on its queue.
  std::weak_ptr<GADRefreshPolicy> weak = weak_from_this();
  runLoop_->queue().async([weak] {
    auto self = weak.lock();
    if (!self) return;
    BannersManager* manager = nullptr;
    {
      // The pointer is copied and the lock released before the reload, since a clear() called from
      // within the reload would otherwise wait on a mutex its own thread holds.
      std::lock_guard lock(self->mutex_);
      manager = self->bannerManager_;
    }
    if (manager) manager->refreshAdMobBanners();
    // After clear() this returns at its first test, which ends the chain. The period is read anew
    // here, so a changed remote rate applies from the next wait.
    self->setupTimer();
  });
}

void GADRefreshPolicy::executeOperationWhenNotInGame(std::shared_ptr<platform::Operation> operation) {
  if (!operation) return;
  GameThreadManager* registry = nullptr;
  {
    std::lock_guard lock(mutex_);
    registry = threadManager_;
  }
  if (registry) registry->addBlock(std::move(operation), kQueueId);
}

void GADRefreshPolicy::clear() {
  std::lock_guard lock(mutex_);
  threadManager_ = nullptr;
  bannerManager_ = nullptr;
  shutdown_.store(true);
}

}  // namespace velkor
