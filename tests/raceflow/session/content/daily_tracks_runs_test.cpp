// Every daily track ships as a resource the game can read, and the run the level checker found
// for it still finishes, in the frames it was recorded with, well inside the one-star minute.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "race/levels/StarTimes.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceState.hpp"
#include "userlevels/DailyTracks.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {
namespace {

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path sourceDir() {
  const char* root = std::getenv("VELKOR_SOURCE_DIR");
  return root ? root : ".";
}

struct Replayed {
  std::vector<ScriptedInput> input;
  HeadlessRace::FrameOutcome outcome = HeadlessRace::FrameOutcome::Running;
  long long frames = 0, recordedFrames = -1;
  float raceTime = 0;
};

// The kept run of one track, replayed on the track as the resource gives it.
Replayed replay(const LevelData& level, const std::string& runFile) {
  Replayed r;
  const std::string run = readFile(sourceDir() / "tests" / "data" / "runs" / runFile);
  float recorded = 0;
  EXPECT_EQ(std::sscanf(run.c_str(), "# frames %lld race_time %f", &r.recordedFrames, &recorded), 2) << runFile;
  std::string error;
  EXPECT_TRUE(readInputScript(run, &r.input, &error)) << error;
  HeadlessRace race;
  race.startRace(raceLevelFromData(level), 0, 0, 0, 568, 320);
  for (; r.frames < 7200 && r.outcome == HeadlessRace::FrameOutcome::Running; ++r.frames) {
    r.outcome = race.runFrame(r.frames, 1.0 / 60, r.input);
  }
  r.raceTime = race.race().raceTime;
  return r;
}

std::shared_ptr<LevelData> poolTrack(const std::string& id) {
  return DailyTracks::levelFromResourceText(readFile(sourceDir() / "assets" / "dailytracks" / (id + ".json")));
}

TEST(DailyTrackRuns, EveryPoolTrackLoadsAndItsStoredRunFinishesInsideTheMinute) {
  for (const std::string& id : DailyTracks::getAllDailyTracksId()) {
    SCOPED_TRACE(id);
    const auto level = poolTrack(id);
    ASSERT_TRUE(level);
    EXPECT_FLOAT_EQ(level->oneStarTime(), 60.0f);
    const Replayed r = replay(*level, "daily-" + id + ".txt");
    ASSERT_EQ(r.outcome, HeadlessRace::FrameOutcome::Finished);
    EXPECT_EQ(r.frames, r.recordedFrames);
    EXPECT_LT(r.raceTime, 45.0f) << "a good run takes well under the minute";
    // Star times are set from the run: the found run earns at least two stars.
    EXPECT_GE(estrelasGanhas(r.raceTime, level->oneStarTime(), level->twoStarTime(), level->threeStarTime()), 2);
  }
}

// The runs the program's scripts ride: only what the keyboard gives (throttle, brake, release and
// full leans), still finishing in their recorded frames inside the one-star minute.
TEST(DailyTrackRuns, EveryPoolTrackHasAKeyboardRunThatFinishesInsideTheMinute) {
  for (const std::string& id : DailyTracks::getAllDailyTracksId()) {
    SCOPED_TRACE(id);
    const auto level = poolTrack(id);
    ASSERT_TRUE(level);
    const Replayed r = replay(*level, "daily-" + id + "-keys.txt");
    for (const ScriptedInput& in : r.input) {
      if (in.kind == ScriptedInput::Kind::Tilt) {
        EXPECT_TRUE(in.tilt == 0.5f || in.tilt == 0.0f || in.tilt == -0.5f) << "tilt " << in.tilt << " at " << in.frame;
      }
      EXPECT_NE(in.kind, ScriptedInput::Kind::Move) << "at frame " << in.frame;
    }
    ASSERT_EQ(r.outcome, HeadlessRace::FrameOutcome::Finished);
    EXPECT_EQ(r.frames, r.recordedFrames);
    EXPECT_LT(r.raceTime, level->oneStarTime());
  }
}

}  // namespace
}  // namespace velkor
