// Starts built-in levels on the race screen and answers its retry, menu and next in place of the
// world screen: retry and menu start the level again, next loads the following one (the first
// level of the next built-in world after a world's eighth).
#pragma once

#include <string>

#include "raceflow/screens/GameViewController.hpp"

namespace velkor {

class GameViewControllerLauncher : public RaceScreenTarget {
 public:
  explicit GameViewControllerLauncher(GameViewController& screen) : screen_(screen) {}

  /// Loads world/level, ready for the first touch; false with the reason for a level that is
  /// not built in (nothing changes then).
  bool carregaFase(int level, int world, std::string* error);

  void retry() override;
  void menu() override;
  void next() override;

  int world() const { return world_; }
  int level() const { return level_; }

 private:
  GameViewController& screen_;
  int world_ = 0;
  int level_ = 0;
};

}  // namespace velkor
