// Every daily track ships as a resource the game can read, and the run the level checker found
// for it still finishes, in the frames it was recorded with, well inside the one-star minute.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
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

TEST(DailyTrackRuns, EveryPoolTrackLoadsAndItsStoredRunFinishesInsideTheMinute) {
  for (const std::string& id : DailyTracks::getAllDailyTracksId()) {
    SCOPED_TRACE(id);
    const auto level = DailyTracks::levelFromResourceText(readFile(sourceDir() / "assets" / "dailytracks" / (id + ".json")));
    ASSERT_TRUE(level);
    EXPECT_FLOAT_EQ(level->oneStarTime(), 60.0f);
    const std::string run = readFile(sourceDir() / "tests" / "data" / "runs" / ("daily-" + id + ".txt"));
    long long frames = 0;
    float recorded = 0;
    ASSERT_EQ(std::sscanf(run.c_str(), "# frames %lld race_time %f", &frames, &recorded), 2);
    std::vector<ScriptedInput> input;
    std::string error;
    ASSERT_TRUE(readInputScript(run, &input, &error)) << error;

    HeadlessRace race;
    race.startRace(raceLevelFromData(*level), 0, 0, 0, 568, 320);
    HeadlessRace::FrameOutcome outcome = HeadlessRace::FrameOutcome::Running;
    long long frame = 0;
    for (; frame < 7200 && outcome == HeadlessRace::FrameOutcome::Running; ++frame) {
      outcome = race.runFrame(frame, 1.0 / 60, input);
    }
    ASSERT_EQ(outcome, HeadlessRace::FrameOutcome::Finished);
    EXPECT_EQ(frame, frames);
    const RaceState& s = race.race();
    EXPECT_LT(s.raceTime, 45.0f) << "a good run takes well under the minute";
    // Star times are set from the run: the found run earns at least two stars.
    EXPECT_GE(estrelasGanhas(s.raceTime, level->oneStarTime(), level->twoStarTime(), level->threeStarTime()), 2);
  }
}

}  // namespace
}  // namespace velkor
