// A beam search over throttle, brake and lean on the deterministic race physics: every candidate
// holds one input for a short segment of frames, the candidates that got furthest along the track
// survive, and the first to reach the finish gives the input file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raceflow/session/HeadlessRace.hpp"

namespace velkor::levelcheck {

struct SearchOptions {
  int beam = 30;
  int segmentFrames = 12;
  int lookAhead = 30;  // frames of the throttle-only look ahead that ranks candidates
  double timeLimit = 60;  // seconds of race time
  double dt = 1.0 / 60;
  bool verbose = false;
  double energyWeight = 0;  // weight of the chassis' height and speed in the ranking
  bool towardsFinish = false;  // rank by closeness to the finish instead of the way along the planks
  bool keyboardLean = false;  // lean only as the keys can: full back, none or full forward
};

struct Found {
  bool finished = false;
  std::int64_t frames = 0;
  float raceTime = 0;
  std::string input;  // an input file for `velkor-race run`
};

/// Searches for the fastest finishing input the beam can find.
Found searchRun(const RaceLevel& level, int world, int levelNumber, const SearchOptions& options);

/// Replays an input file exactly as `velkor-race run` does.
struct Replay {
  HeadlessRace::FrameOutcome result = HeadlessRace::FrameOutcome::Running;
  std::int64_t frames = 0;
  float raceTime = 0;
  int stars = 0;
};
/// The search's own input text; std::invalid_argument when it does not read.
Replay replayInput(const RaceLevel& level, int world, int levelNumber, const std::string& input,
                   std::int64_t maxFrames, double dt = 1.0 / 60);
Replay replayInputs(const RaceLevel& level, int world, int levelNumber, const std::vector<ScriptedInput>& entries,
                    std::int64_t maxFrames, double dt = 1.0 / 60);

}  // namespace velkor::levelcheck
