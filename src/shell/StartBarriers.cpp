#include "shell/StartBarriers.hpp"

#include "shell/NSDateNtp.hpp"

namespace velkor {

StartBarriers::StartBarriers(AppServices& services, platform::DispatchQueue& mainQueue, const NetworkClock& clock,
                             std::function<std::optional<double>()> timeInstalledApp)
    : services_(services), main_(mainQueue), clock_(clock), timeInstalledApp_(std::move(timeInstalledApp)) {}

void StartBarriers::setupWorldCupInitialization(bool firstSession) {
  services_.call(ShellCall::WorldCupFactoryCreate, firstSession);
  worldCupInitBarrier_ = std::make_unique<TaskBarrier>(
      std::vector<std::string>{kDownloadNtp, kDownloadRconfig, kDownloadAb}, [this] { worldCupSyncFinish(true); });
}

void StartBarriers::startGroupSyncForGiftCards() {
  giftCardInitBarrier_ =
      std::make_unique<TaskBarrier>(std::vector<std::string>{kDownloadNtp, kRecordsLoad}, [this] {
        services_.call(ShellCall::GiftCardStorageCreate, timeInstalledApp_().has_value());
        giftCardStorage_ = true;
        generatePendingGiftCards();
      });
}

void StartBarriers::worldCupSyncTask(const std::string& task) {
  main_.async([this, task] {
    if (!worldCupManager_) {
      if (worldCupInitBarrier_) worldCupInitBarrier_->taskDone(task);
    } else {
      worldCupSyncFinish(false);
    }
  });
}

void StartBarriers::setupGiftCards() {
  main_.async([this] {
    if (!giftCardStorage_) {
      if (giftCardInitBarrier_) giftCardInitBarrier_->taskDone(kDownloadNtp);
    } else {
      generatePendingGiftCards();
    }
  });
}

void StartBarriers::recordsLoaded() {
  if (giftCardInitBarrier_ && !giftCardStorage_) giftCardInitBarrier_->taskDone(kRecordsLoad);
}

void StartBarriers::worldCupSyncFinish(bool withFactory) {
  if (!worldCupManager_ && withFactory) {
    services_.call(ShellCall::WorldCupCreateManager);
    worldCupManager_ = true;
  }
  if (!worldCupManager_) return;
  services_.call(ShellCall::WorldCupUpdateFinalDate);
  switch (services_.abTestGroup(kCustomWorldTourTest)) {
    case 0:
      services_.call(ShellCall::WorldCupDisableStateMachine);
      unlockCriteria_ = [](double) { return true; };
      break;
    case 1:
      unlockCriteria_ = [this](double) { return services_.totalStars() > 23; };
      break;
    case 2:
      unlockCriteria_ = [this](double installDate) {
        return NSDateNtp::pastNTP(installDate + kWorldCupInstallWaitSeconds, clock_);
      };
      break;
    default:
      break;
  }
  services_.call(ShellCall::MainMenuSetupWorldCupInterface);
}

void StartBarriers::generatePendingGiftCards() {
  main_.async([this] {
    if (services_.topScreenOffersGiftCards()) services_.call(ShellCall::TopScreenGeneratePendingGiftCards);
  });
}

}  // namespace velkor
