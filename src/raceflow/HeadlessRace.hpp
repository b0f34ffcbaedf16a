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
#include "raceflow/GameLogicSession.hpp"
#include "raceflow/RaceSession.hpp"
#include "raceflow/StandaloneRaceHost.hpp"

namespace velkor {

class LevelData;

/// A level ready to race: both plank lists, start and finish, the three star times in use.
struct RaceLevel {
  std::vector<Tabua> tabuas;
  std::vector<Tabua> tabuasRender;
  Ponto inicio;
  Ponto chegada;
  float starTimes[3] = {0, 0, 0};
};

/// The level as the race gets it from level data: planks as they are, no drawing copy, the data's
/// own start, finish and unscaled star times.
RaceLevel raceLevelFromData(const LevelData& data);

/// A built-in level (worlds 1 to 10, 13, 14) as the race loads it, star times scaled; false with a
/// one-line reason for a world or level that is not built in.
bool builtInRaceLevel(int world, int level, RaceLevel* nivel, std::string* erro);

/// Resets the race state and loads the level as world/level with the classic bike of this type
/// in use (0 the standard bike), as a level start leaves it for the race engine: ready, waiting
/// for a touch, its start time read from the process clock.
void loadRaceLevel(const RaceLevel& nivel, int world, int level, int bikeType, float viewWidth,
                           float viewHeight);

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
bool readInputScript(const std::string& texto, std::vector<ScriptedInput>* entradas, std::string* erro);
/// Hands one scripted input to the race façade, as the race view hands it a touch or a tilt.
void applyScriptedInput(const ScriptedInput& input);

class HeadlessRace {
 public:
  enum class FrameOutcome { Running, Finished, Crashed, Fell };

  /// Installs a manual clock as the process clock for the race's lifetime. The race runs in the
  /// installed race session; with none, in one of its own over a standalone host.
  HeadlessRace();
  ~HeadlessRace();

  /// The race session the engine's own race runs in: its race end only stops the race.
  RaceSession& session() { return session_; }

  /// Resets the race state and loads the level as world/level with the classic bike of this type
  /// in use (0 the standard bike). Leaves the race ready, waiting for a touch.
  void inicia(const RaceLevel& nivel, int world, int level, int bikeType, float viewWidth, float viewHeight);

  /// Runs frame k at now = 1000000 + k × dt after applying that frame's inputs. Answers how the
  /// race stands at the end of the frame.
  FrameOutcome runFrame(std::int64_t frame, double dt, const std::vector<ScriptedInput>& entradas);

 private:
  std::shared_ptr<platform::ManualClock> clock_;
  StandaloneRaceHost standaloneHost_;
  std::optional<GameLogicSession> standaloneSession_;
  std::optional<GameLogicSession::Installation> standaloneInstallation_;
  RaceSession session_;
  std::size_t nextInput_ = 0;
};

}  // namespace velkor
