// The Easter egg hunt: the egg placements in force (fed by the remote "EasterEggs" settings), the
// eggs the player has caught and the bonus eggs earned, kept in the user defaults, the rule that
// shows or hides the hunt, and the counter of the egg achievement.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class Achievement;
class EasterEgg;

namespace platform {
class UserDefaults;
}

class EasterEggsManager {
 public:
  using Eggs = std::vector<std::shared_ptr<EasterEgg>>;
  static constexpr const char* kCollectedEggsKey = "EasterEggs_collectedEggsDictionary";
  static constexpr const char* kBonusEggsKey = "EasterEggs_bonusEggs";
  static constexpr const char* kEggsAchievement = "kAchivGetEasterEggs";

  struct Collaborators {
    /// Where the caught and bonus eggs are kept.
    platform::UserDefaults* defaults = nullptr;
    /// The Easter bike's availability: 0 shown (owned or in its window), 1 expired, 2 hidden.
    std::function<int()> easterBikeAvailability = [] { return 2; };
    /// The egg achievements not completed yet.
    std::function<std::vector<std::shared_ptr<Achievement>>()> pendingEggAchievements = [] {
      return std::vector<std::shared_ptr<Achievement>>{};
    };
  };

  explicit EasterEggsManager(Collaborators collaborators);
  /// The application's manager (a stand-in in a program without the application).
  static EasterEggsManager& getInstance();
  /// A manager over the standard user defaults, the remote settings and the achievements.
  static std::unique_ptr<EasterEggsManager> makeDefault();

  /// The Easter bike's window the hunt follows (the shop's, handed in by the application).
  void setEasterBikeAvailability(std::function<int()> availability) {
    if (availability) c_.easterBikeAvailability = std::move(availability);
  }
  /// Stores the caught and bonus eggs and sets every pending egg achievement to their total.
  void save();
  /// The hunt is on: the Easter bike is shown and the egg achievement is not complete.
  bool shouldShowEggs() const;

  /// The level's eggs in list order; none while the hunt is hidden.
  Eggs getEggsForLevel(int level, int world) const;
  Eggs getEggsNotCollectedForLevel(int level, int world) const;
  Eggs getEggsCollectedForLevel(int level, int world) const;

  bool eggCollectedByEggId(int eggId) const;
  bool isEggCollected(const EasterEgg& egg) const;
  /// Marks the egg caught (a null egg is ignored) and saves.
  void collectedEgg(const std::shared_ptr<EasterEgg>& egg);
  void increaseBonusEggs();
  int totalEggsCollected() const;
  int bonusEggs() const { return bonusEggs_; }
  Eggs getAllEggs() const;
  /// The list in force, shared: a later delivery publishes a new one and leaves this unchanged.
  std::shared_ptr<const Eggs> eggListSnapshot() const;
  void updateEggsListWithList(Eggs eggs);

  /// A remote "EasterEggs" value: an array of {"id", "l", "w", "px", "py"}; anything else is
  /// ignored, and elements missing a key are skipped.
  void setValues(const platform::PlistValue& value, const std::string& key);
  /// The egg of one placement; none when a key is missing.
  static std::shared_ptr<EasterEgg> createEggFromDictionary(const platform::PlistValue::Dictionary& d);

 private:
  Eggs eggsOfLevel(int level, int world, int collected) const;

  Collaborators c_;
  mutable std::mutex listMutex_;
  // Each list is published whole and never changed; readers take the snapshot in force.
  std::shared_ptr<const Eggs> eggList_ = std::make_shared<const Eggs>();
  platform::PlistValue::Dictionary collectedEggs_;
  int bonusEggs_ = 0;
};

}  // namespace velkor
