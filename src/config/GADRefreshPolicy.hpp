// The refresh timer of one banner manager: every period (the remote "gad_banners_refresh_rate" in
// seconds, 60 when it is not a number) it queues a reload of the manager's AdMob banners on the
// suspendable work queue "gad_refresh_queue", so no reload happens while a race runs, and arms
// the next wait once that reload has run.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/foundation/Operation.hpp"
#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class RunLoop;
}

class BannersManager;
class GameThreadManager;

class GADRefreshPolicy : public std::enable_shared_from_this<GADRefreshPolicy> {
 public:
  static constexpr const char* kQueueId = "gad_refresh_queue";
  static constexpr double kDefaultRefreshPeriod = 60.0;

  struct Collaborators {
    /// The work-queue registry; the shared one when null.
    GameThreadManager* threadManager = nullptr;
    /// The loop whose clock times the waits and whose queue touches the banners; main when null.
    platform::RunLoop* runLoop = nullptr;
    /// The remote value of "gad_banners_refresh_rate" (none while there is no remote setting).
    std::function<platform::PlistValue()> refreshRate;
  };

  /// Keeps the manager (not owned) and starts the timer.
  static std::shared_ptr<GADRefreshPolicy> initWithBannerManager(BannersManager* manager, Collaborators collaborators);
  GADRefreshPolicy(BannersManager* manager, Collaborators collaborators);

  double refreshPeriod() const;
  void setupTimer();
  void executeOperationWhenNotInGame(std::shared_ptr<platform::Operation> operation);
  /// Forgets the registry and the manager; no wait is armed after this.
  void clear();
  bool shutdown() const { return shutdown_.load(); }

 private:
  /// The reload itself, on the banners' own queue; then the next wait.
  void refreshOnBannersQueue();

  std::atomic<bool> shutdown_{false};
  mutable std::mutex mutex_;
  BannersManager* bannerManager_;
  GameThreadManager* threadManager_;
  platform::RunLoop* runLoop_;
  std::function<platform::PlistValue()> refreshRate_;
};

}  // namespace velkor
