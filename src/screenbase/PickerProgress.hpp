// What the world and level pickers (and the screens that show their locks) need of the progress:
// the records, the achievements, whether worlds lock by stars and which world packs were bought.
// Every answer has a neutral default (no records, locks on, nothing bought), which a screen gets
// until its maker hands it the application's.
#pragma once

namespace velkor {

class Records;
class AchievementsManager;

class PickerProgress {
 public:
  virtual ~PickerProgress() = default;

  virtual Records* records() { return nullptr; }
  virtual AchievementsManager* achievements() { return nullptr; }
  /// `ABTestManagerVelkor.shouldLockWorlds`.
  virtual bool worldsLocked() { return true; }
  /// The shop's bought flag of a purchasable world.
  virtual bool worldPackBought(int /*world*/) { return false; }
  /// Writes the save file.
  virtual void saveRecords() {}
};

}  // namespace velkor
