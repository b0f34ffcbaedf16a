/*
 * Collects start-up reports in two barriers and runs the follow-up work once each is complete.
 * Reports made through `worldCupSyncTask` and `setupGiftCards` hop to the main queue, and there
 * either count towards a barrier or, once its product exists, trigger a refresh. The setup calls
 * must come first, because a report that finds no barrier is dropped.
 */
#include "shell/StartBarriers.hpp"

#include "common/NSDateNtp.hpp"

namespace velkor {

StartBarriers::StartBarriers(AppServices& services, Call call, platform::DispatchQueue& mainQueue,
                             const NetworkClock& clock, std::function<std::optional<double>()> timeInstalledApp)
    : services_(services), call_(std::move(call)), main_(mainQueue), clock_(clock), timeInstalledApp_(std::move(timeInstalledApp)) {}

StartBarriers::~StartBarriers() { *alive_ = false; }

// The block holds only a weak reference to the flag, so a queued block neither keeps this object
// alive nor touches it after the destructor ran.
void StartBarriers::onMain(std::function<void()> block) {
  main_.async([alive = std::weak_ptr<bool>(alive_), block = std::move(block)] {
    // Checked on the main thread, where this object is also destroyed.
    if (auto a = alive.lock(); a && *a) block();
  });
}

void StartBarriers::setupWorldCupInitialization(bool firstSession) {
  call_(ShellCall::WorldCupFactoryCreate, firstSession);
  // Works on a copy, so the stored environment keeps its own clock and multiplayer answer and only
  // the factory's copy gets the ones bound to this object.
  WorldCupEnvironment c = worldCupEnvironment_;
  c.now = [this] { return clock_.currentTime(); };
  c.multiplayerUnlocked = [this] { return services_.isMultiplayerUnlocked(); };
  worldCupFactory_ = std::make_unique<WorldCupAvailabilityFactory>(firstSession, std::move(c));
  worldCupInitBarrier_ = std::make_unique<TaskBarrier>(
      std::vector<std::string>{kDownloadNtp, kDownloadRconfig, kDownloadAb}, [this] { worldCupSyncFinish(true); });
}

void StartBarriers::startGroupSyncForGiftCards() {
  giftCardInitBarrier_ =
      std::make_unique<TaskBarrier>(std::vector<std::string>{kDownloadNtp, kRecordsLoad}, [this] {
        call_(ShellCall::GiftCardStorageCreate, timeInstalledApp_().has_value());
        // Set before the cards are offered; from here on `setupGiftCards` offers cards and
        // `recordsLoaded` does nothing.
        giftCardStorage_ = true;
        generatePendingGiftCards();
      });
}

void StartBarriers::worldCupSyncTask(const std::string& task) {
  onMain([this, task] {
    if (!worldCupManager_) {
      if (worldCupInitBarrier_) worldCupInitBarrier_->taskDone(task);
    } else {
      worldCupSyncFinish(false);
    }
  });
}

void StartBarriers::setupGiftCards() {
  onMain([this] {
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
  if (!worldCupManager_ && withFactory && worldCupFactory_) {
    call_(ShellCall::WorldCupCreateManager, false);
    worldCupManager_ = worldCupFactory_->createAvailabilityManager();
  }
  // A refresh never creates the manager, so without one there are no rules to update.
  if (!worldCupManager_) return;
  call_(ShellCall::WorldCupUpdateFinalDate, false);
  worldCupManager_->updateFinalDate(services_.finalWorldCupDate());
  switch (services_.abTestGroup(kCustomWorldTourTest)) {
    case 0:
      call_(ShellCall::WorldCupDisableStateMachine, false);
      worldCupManager_->disableStateMachine();
      unlockCriteria_ = [](std::optional<double>) { return true; };
      break;
    case 1:
      // 24 stars pass, 23 do not.
      unlockCriteria_ = [this](std::optional<double>) { return services_.totalStars() > 23; };
      break;
    case 2:
      // No install date (an old user) never passes.
      unlockCriteria_ = [this](std::optional<double> installDate) {
        // The wait is seven days: an install at 1,000,000 s is tested against 1,604,800 s on the
        // network clock.
        return installDate && NSDateNtp::pastNTP(*installDate + kWorldCupInstallWaitSeconds, clock_);
      };
      break;
    default:
      // Any other group keeps the rule set by an earlier pass; if there was none, the manager is
      // given no rule below.
      break;
  }
  if (unlockCriteria_) worldCupManager_->setUnlockCriteria(unlockCriteria_);
  call_(ShellCall::MainMenuSetupWorldCupInterface, false);
}

// Queues again even when already on the main thread, so the top screen is asked in a later block
// and not inside the barrier's completion.
void StartBarriers::generatePendingGiftCards() {
  onMain([this] {
    if (services_.topScreenOffersGiftCards()) call_(ShellCall::TopScreenGeneratePendingGiftCards, false);
  });
}

}  // namespace velkor
