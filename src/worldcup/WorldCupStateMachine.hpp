// The World Tour's personal windows of one player, counted from the event's install date: locked
// until the unlock test lets the player in, the first window to day 28, an intermission to day 35,
// a second chance to day 42, then ended. A player with no stored install date who is not in the
// first session is an old user for good. The state is not stored: each run starts from the install
// date (kept in the keychain item "wt_install" of the edition's service and, as a copy, in the
// encrypted store) and walks forward on the network-corrected clock. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "worldcup/WorldCupEnvironment.hpp"

namespace velkor {

class WorldCupStateMachine {
 public:
  enum State { Locked = 0, FirstWindow = 1, Intermission = 2, SecondChance = 3, Ended = 4, OldUser = 5, Disabled = 6 };
  /// The install date (none when there is none) to whether the event may unlock.
  using UnlockCriteria = std::function<bool(std::optional<double> installDate)>;

  static constexpr const char* kInstallKey = "wt_install";
  // Seconds after the install date.
  static constexpr double kFirstUnlockReminder = 604800;  // 7 days
  static constexpr double kFirstWindowEnd = 2419200;      // 28 days
  static constexpr double kIntermissionEnd = 3024000;     // 35 days
  static constexpr double kSecondChanceEnd = 3628800;     // 42 days

  WorldCupStateMachine(bool firstSession, WorldCupEnvironment environment);

  /// The keychain service of the edition.
  static std::string keychainService(bool paidEdition);

  int state() const { return state_; }
  const std::optional<double>& dateOfInstall() const { return dateOfInstall_; }
  void setUnlockCriteria(UnlockCriteria criteria) { unlockCriteria_ = std::move(criteria); }
  bool hasUnlockCriteria() const { return static_cast<bool>(unlockCriteria_); }

  /// Walks forward as far as the time and the unlock test allow.
  void updateMachineState();
  /// After an update: in the first window or the second chance.
  bool available();
  /// YES without an unlock test; else the test's answer negated.
  bool locked() const;
  bool isOldUser() const { return state_ == OldUser; }
  /// Disabled for good, unless an old user.
  void disable();

  /// Seconds from now to the milestone that leads into `target` (1 to 4); 0 for another target or
  /// without an install date.
  double timeUntil(int target) const;
  /// Seconds left in the open personal window; 0 when none is open.
  double availableRemainingTime();
  bool firstUnlockExpired() const { return milestonePast(kFirstWindowEnd); }
  bool intermissionExpired() const { return milestonePast(kIntermissionEnd); }
  bool secondChanceExpired() const { return milestonePast(kSecondChanceEnd); }

  std::optional<double> restoreInstallDate() const;
  void persistInstallDate() const;

 private:
  bool milestonePast(double afterInstall) const;

  WorldCupEnvironment env_;
  int state_ = Locked;
  std::optional<double> dateOfInstall_;
  UnlockCriteria unlockCriteria_;
};

}  // namespace velkor
