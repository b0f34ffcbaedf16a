// One race in any mode, frame by frame: the engine's step through the race façade, then the rules
// of the frame that are not physics: the multiplayer time limit, the player's ghost recording, the
// replayed bikes of a watched race, the end of a watched replay and the end of a crash once its
// explosion has played. The race screen's frame tick and every headless runner drive a session, so
// a race runs alike on the screen and off it; drawing then only reads the result.
#pragma once

#include <cstdint>
#include <functional>

namespace velkor {

struct RaceState;

class RaceSession {
 public:
  /// Multiplayer and tournament races end at this frame index (119.6 s of race clock).
  static constexpr std::int32_t kTimeLimitFrame = 1196;

  /// What ends the race: crossing the finish, the end of a watched replay, a crash played out.
  /// The race façade's race end (`GameLogic::fimDaFase`) unless set.
  void setRaceEnd(std::function<void()> end) { raceEnd_ = std::move(end); }

  /// One display frame: `step`, then `applyFrameRules`.
  void frame(double frameDuration);
  /// The engine's step of the frame and what the game answers to its events: the sounds, the
  /// help after an early crash, the race end at the finish, the screen's hints and comments, eggs
  /// and fireworks. `frameDuration` is the display's nominal refresh interval (it only steps the
  /// fireworks).
  void step(double frameDuration);
  /// The rules of the frame after the step.
  void applyFrameRules();

  /// Whether some opponent with a recorded race is still running at the current race time.
  static bool anyOpponentStillRunning(const RaceState& race);
  /// Whether a failed race has played its explosion out (and the crash's end is due).
  static bool crashEndDue(const RaceState& race, double now);

 private:
  void endRace();
  std::function<void()> raceEnd_;
};

}  // namespace velkor
