// What a tournament race reaches of the race above the hub: the race façade's two tournament
// loads, the race screen and its frame timer, the race sound. The application hands one in
// (`FestHubContext::race`); the defaults load nothing and have no race screen.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class BikeInfo;
class BikeInfoFactory;
class DadosCorrida;
class RaceProtocol;

class FestRaceRunner {
 public:
  virtual ~FestRaceRunner() = default;
  /// `GameLogic.loadGame`: a tournament race of the level with the player's bike and ghosts;
  /// its end reaches `delegate`.
  virtual void loadGame(int /*level*/, int /*world*/, std::shared_ptr<BikeInfoFactory> /*factory*/,
                        std::shared_ptr<BikeInfo> /*playerBikeInfo*/, std::shared_ptr<DadosCorrida> /*playerGhost*/,
                        const std::vector<std::shared_ptr<DadosCorrida>>& /*ghosts*/,
                        std::shared_ptr<RaceProtocol> /*delegate*/) {}
  /// `GameLogic.watchReplayForLevel`: the ghosts of an ended tournament.
  virtual void watchReplayForLevel(int /*level*/, int /*world*/, std::shared_ptr<BikeInfoFactory> /*factory*/,
                                   std::shared_ptr<BikeInfo> /*playerBikeInfo*/,
                                   std::shared_ptr<DadosCorrida> /*playerGhost*/,
                                   const std::vector<std::shared_ptr<DadosCorrida>>& /*ghosts*/,
                                   std::shared_ptr<RaceProtocol> /*delegate*/) {}
  /// The race screen (`AppDelegate.controladorJogo`).
  virtual platform::ui::ViewController::Ptr raceScreen() { return nullptr; }
  /// The race screen's `startAnimation`.
  virtual void startAnimation() {}
  /// `SimpleAudioController.effectRace`.
  virtual void playRaceSound() {}
};

}  // namespace velkor
