// What a menu needs to start a race and come back from it: the race screen to present, the start
// of a built-in level (or of one from stored level data), the screen whose retry, menu and next
// the race screen calls, and the end of the race in progress. The defaults start nothing and have
// no race screen.
#pragma once

#include "platform/ui/ViewController.hpp"
#include "screenbase/RaceScreenTarget.hpp"

namespace velkor {

class MenuRaceStarter {
 public:
  virtual ~MenuRaceStarter() = default;

  /// The race screen the level list presents (`AppDelegate.controladorJogo`).
  virtual platform::ui::ViewController::Ptr raceScreen() { return nullptr; }
  /// `GameLogic.carregaFase:doMundo:`.
  virtual void startRace(int /*level*/, int /*world*/) {}
  virtual void setRaceTarget(RaceScreenTarget* /*target*/) {}
  /// `GameLogic.termina`.
  virtual void endRace() {}
};

}  // namespace velkor
