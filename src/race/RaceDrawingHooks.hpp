// What the race drawing asks of the rest of the game: the race flow's ghost recording and
// playback, the race end, the shop's bike choice, the edition and the device. The race flow
// installs the real answers; the defaults let the drawing run on its own (tools, tests).
#pragma once

#include <functional>
#include <string>

#include "race/Moto.hpp"
#include "raceflow/MotoFantasma.hpp"

namespace velkor {

struct RaceDrawingHooks {
  /// Writes the live bike into the current recording at frame index i.
  std::function<void(int frame)> recordCurrentRace;
  /// Rebuilds and draws the player's best-time ghost at frame i and fraction f.
  std::function<void(int frame, float fraction)> drawMyFantasmaByFrame;
  /// Ends the race (dispatch by mode). Default: the race becomes finished (state 5).
  std::function<void()> fimDaFase;
  /// Stores a new race state. Default: writes it into the race state record.
  std::function<void(int state)> setGameState;
  /// A bike rebuilt from one ghost frame; unset leaves replayed bikes where they are.
  std::function<Moto(bool longBike, float x, float y, float angle)> motoFromMotoFantasma;
  /// Rewrites a bike as the bike between two ghost frames at a fraction.
  std::function<void(Moto& moto, bool longBike, const MotoFantasma& a, const MotoFantasma& b, float f)>
      atualizaMotoFromMotoFantasmas;
  /// The classic shop bike in use.
  std::function<int()> bikeTypeFromStoreState = [] { return 0; };
  std::function<bool()> useUltraBike = [] { return false; };
  std::function<bool()> useHalloweenBike = [] { return false; };
  /// Whether the tournament mode is open.
  std::function<bool()> isFestOpen = [] { return false; };
  /// The paid edition ("GameMode" is "Pro") and its solid-ground setting.
  std::function<bool()> isPaidEdition = [] { return false; };
  std::function<bool()> useChaoSolido = [] { return true; };
  /// The device, for the choice of the background size.
  std::function<bool()> isTablet = [] { return false; };
  std::function<std::string()> deviceType = [] { return std::string("Desktop"); };
  std::function<float()> mainScreenScale = [] { return 2.0f; };
};

/// The hooks in force for the process.
RaceDrawingHooks& raceDrawingHooks();

}  // namespace velkor
