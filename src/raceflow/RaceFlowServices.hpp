// The collaborators the race starts and ends reach: the progress, the best-race files, the user
// levels' store, the multiplayer flow and settings, the shop, the World Cup coin reward, the save
// file, the end popups and the world menu's unlock animation. The application fills a set over its
// own managers for its session; tests and tools hand in fresh ones over their own folders.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace velkor {

namespace platform {
class UserDefaults;
}

class BestRaceInformationManager;
class EasterEggsManager;
class MultiplayerConfiguration;
class MultiplayerFlowManager;
class MyTracksManager;
class Records;
class ShopViewController;
class SoftWallet;
class WorldCupAvailabilityManager;

struct RaceFlowServices {
  /// The progress; none before the deferred start (then nothing is counted or stored).
  std::function<Records*()> records;
  std::function<BestRaceInformationManager&()> bestRaces;
  std::function<MyTracksManager&()> myTracks;
  std::function<MultiplayerFlowManager&()> multiplayerFlow;
  /// The egg hunt: the eggs a level start places and the eggs a race end reports.
  std::function<EasterEggsManager&()> easterEggs;
  std::function<MultiplayerConfiguration&()> multiplayerConfiguration;
  /// The id of the multiplayer game being played or viewed; empty for none.
  std::function<std::string()> currentGameId;
  std::function<ShopViewController&()> shop;
  /// The World Cup manager; none until the World Cup start barrier has completed.
  std::function<WorldCupAvailabilityManager*()> worldCupManager;
  /// A fresh coin wallet over the stored balance.
  std::function<std::unique_ptr<SoftWallet>()> coinWallet;
  /// The user defaults of the player's flags and counters.
  std::function<platform::UserDefaults&()> defaults;
  /// Arms the world menu's unlock animation of this world (-1 disarms it); nothing while the menu
  /// does not exist.
  std::function<void(int world)> setWorldUnlockAnimation = [](int) {};
  /// Writes the save file.
  std::function<void()> saveRecords;
  /// Runs `block` on the main queue after `seconds`.
  std::function<void(double seconds, std::function<void()> block)> runLater;
  /// A random integer 0 … 99 (the multiplayer egg draw).
  std::function<int()> percentile;
  /// A random 32-bit number (the holiday sound of a level start).
  std::function<unsigned()> randomNumber;
  /// The group drawn for an A/B test; 0 is the default behaviour.
  std::function<int(const std::string& test)> abTestGroup;
  /// The remote setting `percentageToShowEggOnMultiplayer`.
  std::function<int()> percentageToShowEggOnMultiplayer;
  /// Whether the multiplayer configuration allows multiplayer.
  std::function<bool()> shouldUseMultiplayer;
  /// The end popups ("popUpRating", the unlock notices, "bonus round"); each answers whether it
  /// showed itself.
  std::function<bool(const std::string& popup)> showPopup;
  /// A gift card for the level; false when none is produced.
  std::function<bool(int level, int world)> produceGiftCard;
};

}  // namespace velkor
