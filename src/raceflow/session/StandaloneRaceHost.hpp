// A race host for races run without the application (tools, benchmarks, tests): a shop of plain
// values, no race screen unless a caller hands one in, and settings a caller sets directly; and the
// services of such a race, which has none of the application's managers.
#pragma once

#include <stdexcept>

#include "raceflow/session/RaceFlowServices.hpp"
#include "raceflow/session/RaceHost.hpp"
#include "raceflow/session/RaceShop.hpp"

namespace velkor {

class StandaloneRaceHost final : public RaceHost {
 public:
  RaceScreen* raceScreen() override { return screen; }
  RaceShop& shop() override { return shopInUse ? *shopInUse : shopState; }
  bool isFestOpen() override { return festOpen; }
  bool isPaidEdition() override { return paidEdition; }
  bool playSoundEffects() override { return soundEffects; }
  bool shouldShowMessageOnMultiplayer() override { return multiplayerMessages; }
  bool extraPrecision() override { return morePrecision; }
  bool showBestTimeGhost() override { return bestTimeGhost; }

  RaceScreen* screen = nullptr;
  StandaloneRaceShop shopState;
  /// A real shop to race with instead (a run that reaches the shop's offers); not owned.
  RaceShop* shopInUse = nullptr;
  bool festOpen = false;
  bool paidEdition = false;
  bool soundEffects = false;
  bool multiplayerMessages = false;
  bool morePrecision = false;
  bool bestTimeGhost = true;
};

/// The neutral answers of every optional call; a race run for the engine alone never reaches the
/// managers, and asking one is a fault of the caller.
class StandaloneRaceServices final : public RaceProgressFiles,
                                     public RaceModeManagers,
                                     public RaceRewards,
                                     public RaceEndPopups,
                                     public RaceChance,
                                     public RaceMainQueue {
 public:
  BestRaceInformationManager& bestRaces() override { throw missing("best races"); }
  platform::UserDefaults& defaults() override { throw missing("user defaults"); }
  MyTracksManager& myTracks() override { throw missing("user levels"); }
  MultiplayerFlowManager& multiplayerFlow() override { throw missing("multiplayer flow"); }
  MultiplayerConfiguration& multiplayerConfiguration() override { throw missing("multiplayer configuration"); }
  EasterEggsManager& easterEggs() override { throw missing("egg hunt"); }

  RaceFlowServices services() { return RaceFlowServices::of(*this); }

 private:
  static std::logic_error missing(const char* what) {
    return std::logic_error(std::string("a standalone race has no ") + what);
  }
};

}  // namespace velkor
