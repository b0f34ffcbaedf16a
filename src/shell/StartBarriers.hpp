// The two start barriers of the application: the World Cup manager waits for the clock, the
// remote settings and the A/B groups; the gift-card storage waits for the clock and the restored
// progress. Reports may come from any thread; each is handed to the main queue before it touches
// a barrier. After a barrier completed, later reports refresh the World Cup rules or offer the
// pending gift cards instead.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "fest/TaskBarrier.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "shell/AppServices.hpp"
#include "common/NetworkClock.hpp"
#include "worldcup/WorldCupAvailabilityFactory.hpp"

namespace velkor {

class StartBarriers {
 public:
  static constexpr const char* kDownloadNtp = "download_ntp";
  static constexpr const char* kDownloadRconfig = "download_rconfig";
  static constexpr const char* kDownloadAb = "download_ab";
  static constexpr const char* kRecordsLoad = "records_load";
  static constexpr const char* kCustomWorldTourTest = "kABTest_custom_world_tour";
  static constexpr double kWorldCupInstallWaitSeconds = 604800.0;

  /// A test of the install date that decides whether the World Cup is unlocked.
  using UnlockCriteria = WorldCupAvailabilityManager::UnlockCriteria;

  /// Calls into other subsystems go through `call` (the delegate traces them); questions go to
  /// services.
  using Call = std::function<void(ShellCall, bool)>;
  StartBarriers(AppServices& services, Call call, platform::DispatchQueue& mainQueue, const NetworkClock& clock,
                std::function<std::optional<double>()> timeInstalledApp);
  /// Reports still waiting on the main queue are dropped.
  ~StartBarriers();
  StartBarriers(const StartBarriers&) = delete;
  StartBarriers& operator=(const StartBarriers&) = delete;

  /// The edition and the stores the World Cup availability uses (its clock and multiplayer answer
  /// are this object's); set before `setupWorldCupInitialization`.
  void setWorldCupEnvironment(WorldCupEnvironment environment) { worldCupEnvironment_ = std::move(environment); }
  /// Builds the World Cup barrier; its factory learns whether this is the first session.
  void setupWorldCupInitialization(bool firstSession);
  /// Builds the gift-card barrier.
  void startGroupSyncForGiftCards();

  /// One World Cup report (any thread).
  void worldCupSyncTask(const std::string& task);
  /// The clock's report for the gift cards (any thread).
  void setupGiftCards();
  /// The deferred start's report: the progress is restored (main thread).
  void recordsLoaded();

  bool hasWorldCupManager() const { return worldCupManager_ != nullptr; }
  /// `AppDelegate.worldCupManager`: none until its barrier completed, then the one for the run.
  WorldCupAvailabilityManager* worldCupManager() const { return worldCupManager_.get(); }
  bool hasGiftCardStorage() const { return giftCardStorage_; }
  /// The unlock rule last set by the A/B group; empty before the World Cup manager exists.
  const UnlockCriteria& unlockCriteria() const { return unlockCriteria_; }
  TaskBarrier* worldCupInitBarrier() { return worldCupInitBarrier_.get(); }
  TaskBarrier* giftCardInitBarrier() { return giftCardInitBarrier_.get(); }

 private:
  void worldCupSyncFinish(bool withFactory);
  void generatePendingGiftCards();
  /// Runs `block` on the main queue unless this object is gone by then.
  void onMain(std::function<void()> block);

  AppServices& services_;
  Call call_;
  platform::DispatchQueue& main_;
  const NetworkClock& clock_;
  std::function<std::optional<double>()> timeInstalledApp_;
  std::unique_ptr<TaskBarrier> worldCupInitBarrier_;
  std::unique_ptr<TaskBarrier> giftCardInitBarrier_;
  WorldCupEnvironment worldCupEnvironment_;
  std::unique_ptr<WorldCupAvailabilityFactory> worldCupFactory_;
  std::unique_ptr<WorldCupAvailabilityManager> worldCupManager_;
  // The gift-card storage is made by the call that reports it; this flag stands for "made".
  bool giftCardStorage_ = false;
  UnlockCriteria unlockCriteria_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
