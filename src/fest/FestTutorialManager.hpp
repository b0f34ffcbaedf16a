// The step of the tournaments' first-run tutorial, kept on the device across runs and players:
// below 100 the tutorial runs (0 not started, 1 to 5 its steps), 101 finished or never begun.
// Advancing reports the new step to analytics and tells the observers while a step is still
// ahead. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

namespace velkor {

class VelkorAnalytics;

namespace platform {
class UserDefaults;
}

class FestTutorialObserver {
 public:
  virtual ~FestTutorialObserver() = default;
  virtual void onTutorialStepIncreased() = 0;
};

class FestTutorialManager {
 public:
  static constexpr const char* kDefaultsKey = "FestTutorialManager_tutorialStep";
  static constexpr std::uint32_t kFinished = 101;
  static constexpr std::uint32_t kLastStep = 5;

  /// `defaults` none: the user's standard defaults; `analytics` none: steps are not reported.
  explicit FestTutorialManager(VelkorAnalytics* analytics, platform::UserDefaults* defaults = nullptr);

  bool isOnTutorial() const { return tutorialStep_ < 100; }
  std::uint32_t currentStep() const { return tutorialStep_; }
  bool shouldShowTutorialPopups() const { return tutorialStep_ == 1 || tutorialStep_ == 2; }
  void increaseStep();
  /// Finished without analytics or observers (a player recovered from elsewhere).
  void bypassTutorial();
  /// Back to "not started" without analytics or observers (a new player, a full reset).
  void reset();
  /// Not owned: an observer removes itself before it goes.
  void addObserver(FestTutorialObserver* observer);
  void removeObserver(FestTutorialObserver* observer);
  void load();
  void save();

 private:
  platform::UserDefaults& defaults() const;

  VelkorAnalytics* analytics_;
  platform::UserDefaults* defaults_;
  std::uint32_t tutorialStep_ = kFinished;
  std::vector<FestTutorialObserver*> observers_;
};

}  // namespace velkor
