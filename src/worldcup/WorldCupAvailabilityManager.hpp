// The World Tour's one availability object for the run: open while time is left before the global
// final date to a player with multiplayer unlocked whom the unlock test lets in, and besides in the
// personal windows of the state machine. It counts how often the event opened ("worldCupsCount",
// "wasWorldCupActive" in the user defaults), offers the second-chance popup once on the second
// opening, and ticks every second for the screens that show the time left while they subscribe.
// Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Timer.hpp"
#include "worldcup/WorldCupEnvironment.hpp"
#include "worldcup/WorldCupStateMachine.hpp"

namespace velkor {

namespace platform::ui {
class ViewController;
}

/// A screen that shows the time left; sent `updateAvailability` on every tick.
class WorldCupAvailabilitySubscriber {
 public:
  virtual ~WorldCupAvailabilitySubscriber() = default;
  virtual void updateAvailability() = 0;
};

class WorldCupAvailabilityManager {
 public:
  using UnlockCriteria = WorldCupStateMachine::UnlockCriteria;
  static constexpr const char* kWorldCupsCountKey = "worldCupsCount";
  static constexpr const char* kWasActiveKey = "wasWorldCupActive";
  static constexpr const char* kSeenSecondChanceKey = "seenSecondChancePopup";
  static constexpr const char* kSecondChancePopup = "WorldCupSecondChancePopupView";

  WorldCupAvailabilityManager(std::shared_ptr<WorldCupStateMachine> stateMachine, WorldCupEnvironment environment);
  ~WorldCupAvailabilityManager();
  WorldCupAvailabilityManager(const WorldCupAvailabilityManager&) = delete;
  WorldCupAvailabilityManager& operator=(const WorldCupAvailabilityManager&) = delete;

  /// The built-in final date: 13 July 2014, 19:00 in the device's time zone.
  static double builtInFinalDate();

  WorldCupStateMachine& state() { return *stateMachine_; }
  const WorldCupStateMachine& state() const { return *stateMachine_; }
  const std::shared_ptr<WorldCupStateMachine>& stateMachine() const { return stateMachine_; }

  /// The remote setting's enciphered text; one that does not decode keeps the final date.
  void updateFinalDateWithFinalDateString(const std::string& text);
  /// The same for a date already decoded (none: did not decode).
  void updateFinalDate(std::optional<double> finalDate);
  double finalDate() const { return finalDate_; }
  void disableStateMachine() { stateMachine_->disable(); }
  void setUnlockCriteria(UnlockCriteria criteria) { stateMachine_->setUnlockCriteria(std::move(criteria)); }

  /// Also advances the state machine and records the active state.
  bool isAvailable();
  bool shouldHideWorldCupAcess() { return !isAvailable(); }
  /// Seconds, never negative: the longer of the open personal window and the time to the final date.
  double timeLeft();
  std::string timeLeftAsPrettyString();

  /// The list keeps its subscribers alive until they are removed.
  void addSubscriber(std::shared_ptr<WorldCupAvailabilitySubscriber> subscriber);
  void removeSubscriber(const WorldCupAvailabilitySubscriber* subscriber);
  /// The tick: every subscriber, in the order they came.
  void updateAvailability();
  bool isTicking() const { return timer_ != nullptr; }

  bool shouldShowSecondChancePopup();
  /// Presents the popup over `controller` when it should show; YES when it did.
  bool showSecondChancePopupOnViewController(platform::ui::ViewController& controller);

  int worldCupsCount() const { return worldCupsCount_; }
  bool wasWorldCupActive() const { return wasWorldCupActive_; }
  bool seenSecondChancePopup() const { return seenSecondChancePopup_; }

 private:
  void updateWorldTourActiveState(bool active);

  std::shared_ptr<WorldCupStateMachine> stateMachine_;
  WorldCupEnvironment env_;
  double finalDate_;
  std::vector<std::shared_ptr<WorldCupAvailabilitySubscriber>> subscribers_;
  std::shared_ptr<platform::Timer> timer_;
  std::int32_t worldCupsCount_ = 0;
  bool wasWorldCupActive_ = false;
  bool seenSecondChancePopup_ = false;
};

}  // namespace velkor
