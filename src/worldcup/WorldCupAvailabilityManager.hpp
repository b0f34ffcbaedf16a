// Whether the World Cup event is available now: while time is left before its final date (on the
// network-corrected clock), multiplayer is unlocked and the event's unlock rule lets the player
// in, which a disabled state machine always does. The event's own state machine (its windows,
// the first and second openings) is not built yet: its state stays 0 and its unlock moments
// unknown. A manager made without collaborators answers only what it was told.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace velkor {

class WorldCupAvailabilityManager {
 public:
  /// A test of the install date (seconds since the reference date) that lets the event unlock.
  using UnlockCriteria = std::function<bool(double installDate)>;

  struct Collaborators {
    /// The network-corrected now, seconds since the reference date.
    std::function<double()> now;
    std::function<bool()> multiplayerUnlocked;
    /// When the application was installed; none: unknown, taken as now.
    std::function<std::optional<double>()> installDate;
  };
  /// The event's final date until the remote settings give another: 31 August 2014 23:59:59 UTC.
  static constexpr double kDefaultFinalDate = 431222399.0;

  /// Answers what it is told (the setters below).
  WorldCupAvailabilityManager() = default;
  WorldCupAvailabilityManager(Collaborators collaborators, bool firstSession);
  virtual ~WorldCupAvailabilityManager() = default;

  virtual bool isAvailable() const;
  /// Seconds left in the event for this player.
  virtual double timeLeft() const;
  /// The state machine's state number (0 before the first unlock, 2 once it has closed the first time).
  virtual int state() const { return state_; }
  /// Seconds until the event first unlocks, and until its second chance opens; 0 or less once past.
  virtual double timeUntilFirstUnlock() const { return untilFirstUnlock_; }
  virtual double timeUntilSecondChance() const { return untilSecondChance_; }

  /// The decoded remote final date; none (a text that did not decode) keeps the one there is.
  void updateFinalDateWithFinalDateString(std::optional<double> finalDate);
  double finalDate() const { return finalDate_; }
  void disableStateMachine() { disabled_ = true; }
  bool isStateMachineDisabled() const { return disabled_; }
  void setUnlockCriteria(UnlockCriteria criteria) { unlockCriteria_ = std::move(criteria); }
  bool isFirstSession() const { return firstSession_; }

  void setAvailable(bool available) { available_ = available; }
  void setTimeLeft(double seconds) { timeLeft_ = seconds; }
  void setState(int state) { state_ = state; }
  void setTimesUntilUnlocks(double firstUnlock, double secondChance) {
    untilFirstUnlock_ = firstUnlock;
    untilSecondChance_ = secondChance;
  }

 private:
  bool locked() const;

  std::optional<Collaborators> c_;
  bool firstSession_ = false;
  double finalDate_ = kDefaultFinalDate;
  bool disabled_ = false;
  UnlockCriteria unlockCriteria_;
  bool available_ = false;
  double timeLeft_ = 0;
  int state_ = 0;
  double untilFirstUnlock_ = 0;
  double untilSecondChance_ = 0;
};

/// Made at launch with the first-session flag; makes the manager once the start barrier completes.
class WorldCupAvailabilityFactory {
 public:
  WorldCupAvailabilityFactory(WorldCupAvailabilityManager::Collaborators collaborators, bool firstSession)
      : c_(std::move(collaborators)), firstSession_(firstSession) {}
  std::unique_ptr<WorldCupAvailabilityManager> createAvailabilityManager() const {
    return std::make_unique<WorldCupAvailabilityManager>(c_, firstSession_);
  }

 private:
  WorldCupAvailabilityManager::Collaborators c_;
  bool firstSession_;
};

}  // namespace velkor
