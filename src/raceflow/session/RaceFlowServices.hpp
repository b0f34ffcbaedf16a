// What the race starts and ends reach beyond the race, one small interface per purpose: the
// progress and its save file, the managers of the modes, the rewards, the end popups, the draws of
// chance and the deferred work. The application implements them over its own managers for its
// session; tools and tests hand in their own (a standalone race has none of the managers).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "progress/BikeInfoFactory.hpp"
#include "worldcup/SoftWallet.hpp"

namespace velkor {

namespace platform {
class UserDefaults;
}

class BestRaceInformationManager;
class BikeInfo;
class EasterEggsManager;
class MultiplayerConfiguration;
class MultiplayerFlowManager;
class MyTracksManager;
class Records;
class WorldCupAvailabilityManager;

/// The player's progress, the best-race files and the save file.
class RaceProgressFiles {
 public:
  virtual ~RaceProgressFiles() = default;
  /// The progress; none before the deferred start (then nothing is counted or stored).
  virtual Records* records() { return nullptr; }
  virtual BestRaceInformationManager& bestRaces() = 0;
  /// The user defaults of the player's flags and counters.
  virtual platform::UserDefaults& defaults() = 0;
  /// Writes the save file.
  virtual void saveRecords() {}
};

/// The managers of the modes a race can be run in: user levels, multiplayer, and the tournament
/// bikes that regular races may ride.
class RaceModeManagers {
 public:
  virtual ~RaceModeManagers() = default;
  virtual MyTracksManager& myTracks() = 0;
  virtual MultiplayerFlowManager& multiplayerFlow() = 0;
  virtual MultiplayerConfiguration& multiplayerConfiguration() = 0;
  /// The id of the multiplayer game being played or viewed; empty for none.
  virtual std::string currentGameId() { return {}; }
  /// Whether the multiplayer configuration allows multiplayer.
  virtual bool shouldUseMultiplayer() { return false; }
  /// The tournament bike chosen for regular races, when the shop has it on; none otherwise.
  virtual std::shared_ptr<BikeInfo> chosenFestBikeInfo() { return nullptr; }
  /// Each tournament bike type's power names, from the kept item catalogue.
  virtual FestBikePowers festBikePowers() { return {}; }
};

/// What a race can earn besides its stars: World Cup coins, gift cards, eggs.
class RaceRewards {
 public:
  virtual ~RaceRewards() = default;
  /// The World Cup manager; none until the World Cup start barrier has completed.
  virtual WorldCupAvailabilityManager* worldCupManager() { return nullptr; }
  /// A fresh coin wallet over the stored balance; none where coins are not kept.
  virtual std::unique_ptr<SoftWallet> coinWallet() { return nullptr; }
  /// A gift card for the level; false when none is produced.
  virtual bool produceGiftCard(int /*level*/, int /*world*/) { return false; }
  /// The egg hunt: the eggs a level start places and the eggs a race end reports.
  virtual EasterEggsManager& easterEggs() = 0;
  /// The remote setting `percentageToShowEggOnMultiplayer`.
  virtual int percentageToShowEggOnMultiplayer() { return 0; }
};

/// What a race end shows outside the race: its popups and the world menu's unlock animation.
class RaceEndPopups {
 public:
  virtual ~RaceEndPopups() = default;
  /// The end popups ("popUpRating", the unlock notices); answers whether it showed itself.
  virtual bool showPopup(const std::string& /*popup*/) { return false; }
  /// The bonus-round wheel after this finished level, when its rules allow it; answers whether it
  /// came up (the later popups of this level end are then skipped).
  virtual bool showBonusRound(int /*level*/, int /*world*/) { return false; }
  /// Arms the world menu's unlock animation of this world (-1 disarms it); nothing while the menu
  /// does not exist.
  virtual void setWorldUnlockAnimation(int /*world*/) {}
};

/// The draws of chance and the A/B groups.
class RaceChance {
 public:
  virtual ~RaceChance() = default;
  /// A random integer 0 … 99 (the multiplayer egg draw).
  virtual int percentile() { return 0; }
  /// A random 32-bit number (the holiday sound of a level start).
  virtual unsigned randomNumber() { return 0; }
  /// The group drawn for an A/B test; 0 is the default behaviour.
  virtual int abTestGroup(const std::string& /*test*/) { return 0; }
};

/// Work a race end defers to the main queue.
class RaceMainQueue {
 public:
  virtual ~RaceMainQueue() = default;
  /// Runs `block` on the main queue after `seconds`; without a main queue nothing runs.
  virtual void runLater(double /*seconds*/, std::function<void()> /*block*/) {}
};

/// The collaborators a session is made with; each must outlive the session.
struct RaceFlowServices {
  RaceProgressFiles& progress;
  RaceModeManagers& modes;
  RaceRewards& rewards;
  RaceEndPopups& popups;
  RaceChance& chance;
  RaceMainQueue& mainQueue;

  /// All six from one object that implements them all.
  template <class All>
  static RaceFlowServices of(All& all) {
    return {all, all, all, all, all, all};
  }
};

}  // namespace velkor
