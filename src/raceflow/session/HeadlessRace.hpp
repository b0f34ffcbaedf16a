// A race without screens, for the race runner, tests and benchmarks: puts a level into the race
// state the way a level start does for the race engine (planks, extents, bike, star times, ready
// state), then runs frames on a manual clock with scripted touches and tilt.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "race/Ponto.hpp"
#include "race/Tabua.hpp"
#include "raceflow/session/RaceLevel.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/StandaloneRaceHost.hpp"

namespace velkor {

class LevelData;

/// The level as the race gets it from level data: planks as they are, no drawing copy, the data's
/// own start, finish and unscaled star times.
RaceLevel raceLevelFromData(const LevelData& data);

/// A built-in level (worlds 1 to 10, 13, 14) as the race loads it, star times scaled; false with a
/// one-line reason for a world or level that is not built in.
bool builtInRaceLevel(int world, int level, RaceLevel* raceLevel, std::string* error);

/// One scripted input, applied before the frame step of its frame.
struct ScriptedInput {
  enum class Kind { Touch, Move, End, Tilt };
  std::int64_t frame = 0;
  Kind kind = Kind::Touch;
  int x = 0;
  int y = 0;
  float tilt = 0;
};

/// Reads input lines `FRAME touch X Y`, `FRAME move X Y`, `FRAME end`, `FRAME tilt Y`; blank lines
/// and lines starting with # are skipped. False with a message naming the line on bad input.
bool readInputScript(const std::string& text, std::vector<ScriptedInput>* inputs, std::string* error);
/// Hands one scripted input to a race session, as the race view hands it a touch or a tilt.
void applyScriptedInput(RaceSession& session, const ScriptedInput& input);

class HeadlessRace {
 public:
  enum class FrameOutcome { Running, Finished, Crashed, Fell };

  /// A race session of its own over a standalone host (no screen, a bike store of its own), its
  /// own manual clock, standalone services and drawing choices of its own.
  HeadlessRace();
  ~HeadlessRace();
  HeadlessRace(const HeadlessRace&) = delete;
  HeadlessRace& operator=(const HeadlessRace&) = delete;

  /// The race session the engine's own race runs in: its race end only stops the race.
  RaceSession& session() { return session_; }
  RaceState& race() { return session_.race(); }
  StandaloneRaceHost& host() { return host_; }
  /// What the race drawing is told; a caller sets it before drawing.
  FixedRaceDrawingChoices& drawingChoices() { return drawingChoices_; }
  platform::ManualClock& clock() { return clock_; }

  /// Starts the record afresh and loads the level as world/level with the classic bike of this
  /// type in use (0 the standard bike). Leaves the race ready, waiting for a touch.
  void startRace(const RaceLevel& raceLevel, int world, int level, int bikeType, float viewWidth, float viewHeight);

  /// Runs frame k at now = 1000000 + k × dt after applying that frame's inputs. Answers how the
  /// race stands at the end of the frame.
  FrameOutcome runFrame(std::int64_t frame, double dt, const std::vector<ScriptedInput>& inputs);

 private:
  platform::ManualClock clock_;
  StandaloneRaceHost host_;
  StandaloneRaceServices services_;
  FixedRaceDrawingChoices drawingChoices_;
  RaceSession session_;
  std::size_t nextInput_ = 0;
};

}  // namespace velkor
