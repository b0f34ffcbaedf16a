/*
 * Works out which personal window a player is in from one stored install date and the
 * environment's clock. The constructor restores the date, or records a new one in a first session,
 * and updateMachineState moves the state forward through the windows. available() and
 * availableRemainingTime() walk the state first, while timeUntil() and state() do not. Locked is
 * left only once an unlock test is set and passes, so the owner has to supply one after
 * construction.
 */
#include "worldcup/WorldCupStateMachine.hpp"

#include "common/DVXKeyChainWrapper.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"

namespace velkor {

WorldCupStateMachine::WorldCupStateMachine(bool firstSession, WorldCupEnvironment environment)
    : env_(std::move(environment)) {
  dateOfInstall_ = restoreInstallDate();
  // With a stored date the state stays Locked whatever its age, since no unlock test is set yet; a
  // later update walks on from there.
  if (!dateOfInstall_) {
    state_ = OldUser;
    if (firstSession) {
      state_ = Locked;
      dateOfInstall_ = env_.currentTime();
      persistInstallDate();
    }
  }
  updateMachineState();
}

std::string WorldCupStateMachine::keychainService(bool paidEdition) {
  return paidEdition ? "com.dravix.velkorpaid.fest" : "com.dravix.velkorfree.fest";
}

// Loops so that one call can cross several windows: on day 36 with the unlock test passing, Locked
// goes through FirstWindow and Intermission to SecondChance. Ended, OldUser and Disabled have no
// way out here.
void WorldCupStateMachine::updateMachineState() {
  for (;;) {
    switch (state_) {
      case Locked:
        if (locked()) return;
        state_ = FirstWindow;
        break;
      case FirstWindow:
        if (!firstUnlockExpired()) return;
        state_ = Intermission;
        break;
      case Intermission:
        if (!intermissionExpired()) return;
        state_ = SecondChance;
        break;
      case SecondChance:
        if (secondChanceExpired()) state_ = Ended;
        return;
      default:
        return;
    }
  }
}

bool WorldCupStateMachine::available() {
  updateMachineState();
  return state_ == FirstWindow || state_ == SecondChance;
}

bool WorldCupStateMachine::locked() const { return !unlockCriteria_ || !unlockCriteria_(dateOfInstall_); }

void WorldCupStateMachine::disable() {
  if (state_ != OldUser) state_ = Disabled;
}

double WorldCupStateMachine::timeUntil(int target) const {
  if (!dateOfInstall_) return 0;
  double after = 0;
  switch (target) {
    case 1: after = kFirstUnlockReminder; break;
    case 2: after = kFirstWindowEnd; break;
    case 3: after = kIntermissionEnd; break;
    case 4: after = kSecondChanceEnd; break;
    default: return 0;
  }
  // Negative once the milestone has passed; on day 30, target 3 gives 5 days, 432000.
  return *dateOfInstall_ + after - env_.currentTime();
}

double WorldCupStateMachine::availableRemainingTime() {
  if (!available()) return 0;
  if (state_ == FirstWindow) return timeUntil(2);
  if (state_ == SecondChance) return timeUntil(4);
  return 0;
}

bool WorldCupStateMachine::milestonePast(double afterInstall) const {
  // Strict, so a window still counts as open at its exact end; without a date no milestone is
  // past.
  return dateOfInstall_ && *dateOfInstall_ + afterInstall < env_.currentTime();
}

std::optional<double> WorldCupStateMachine::restoreInstallDate() const {
  int status = 0;
  const auto text = DVXKeyChainWrapper::stringDataFromKeyChainKey(kInstallKey, keychainService(env_.paidEdition),
                                                                  &status, env_.keychainOrShared());
  if (text) {
    // Text that does not parse falls through to the encrypted copy.
    if (auto parsed = MultiplayerUtils::getTimeFromString(*text)) return parsed;
  }
  const auto stored = OrbFileSaver::recoverValueWithKey(kInstallKey, true, env_.encryptedStore());
  if (stored && stored->is(platform::PlistValue::Type::Date)) return stored->dateValue().seconds;
  return std::nullopt;
}

// Writes both places, as restoreInstallDate falls back from the first to the second.
void WorldCupStateMachine::persistInstallDate() const {
  if (!dateOfInstall_) return;
  int status = 0;
  (void)DVXKeyChainWrapper::setKeyChainString(MultiplayerUtils::getStringFromTime(*dateOfInstall_), kInstallKey,
                                              keychainService(env_.paidEdition), &status, env_.keychainOrShared());
  (void)OrbFileSaver::saveValue(platform::PlistValue(platform::PlistValue::Date{*dateOfInstall_}), kInstallKey, true,
                                env_.encryptedStore());
}

}  // namespace velkor
