// Every level can be finished: the runs the level checker found are replayed on the race engine
// exactly as the race runner plays an input file, and must still finish in the time they were
// recorded with, within the level's one-star time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "race/TrackBuilders.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "race/levels/StarTimes.hpp"
#include "userlevels/LevelData.hpp"

namespace velkor {
namespace {

constexpr double kDt = 1.0 / 60;
// At 60 frames a second this is 120 seconds of race, the point where a run that neither finishes
// nor fails is given up.
constexpr std::int64_t kMaxFrames = 7200;

// Together with kPackWorlds this covers worlds 1 to 22 once each. isPack repeats the same split as
// a condition, so a new world has to be added in both places.
const int kBuiltInWorlds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14};
const int kPackWorlds[] = {11, 12, 15, 16, 17, 18, 19, 20, 21, 22};

bool isPack(int world) { return world == 11 || world == 12 || world >= 15; }

// Levels still waiting for their design and run: they keep the simple placeholder track.
const std::vector<std::pair<int, int>> kPending = {
};

// While the list is empty this is false for every level. A listed level skips its replay and the
// search for its run, but its plank count is still checked.
bool pending(int world, int level) {
  return std::find(kPending.begin(), kPending.end(), std::make_pair(world, level)) != kPending.end();
}

// The level as a level start gets it: built-in steps with the scaled star times, or the pack's
// level data with the pack's star times.
RaceLevel loadLevel(int world, int level) {
  if (isPack(world)) return raceLevelFromData(*SpecialPackLoader::loadTrackForWorld(world, level));
  RaceLevel n;
  // The builder writes into raw arrays, so both get the full kMaxPlanks up front; the planks are
  // cut to the reported count afterwards.
  std::vector<Tabua> planks(kMaxPlanks);
  std::vector<Tabua> render(kMaxPlanks);
  std::int32_t count = 0;
  std::int32_t renderCount = 0;
  float finish[2] = {0, 0};
  iniciaTabuasDaFase(planks.data(), &count, render.data(), &renderCount, &finish[0], &finish[1], level, world);
  planks.resize(static_cast<std::size_t>(count));
  n.tabuas = planks;
  // The start lies half a unit to the right of the first plank's left end, at that end's height;
  // front() needs at least one plank.
  n.startPoint = {planks.front().x1 + 0.5f, planks.front().y1};
  n.finishPoint = {finish[0], finish[1]};
  const StarTimes t = scaledBuiltInStarTimes(world, level);
  n.starTimes[0] = t.oneStar;
  n.starTimes[1] = t.twoStars;
  n.starTimes[2] = t.threeStars;
  return n;
}

// Stars stay 0 unless the race finished, so a crash and a run out of frames both count as no
// stars.
struct Outcome {
  HeadlessRace::FrameOutcome result = HeadlessRace::FrameOutcome::Running;
  std::int64_t frames = 0;
  float raceTime = 0;
  int stars = 0;
};

// Plays the script from frame 0 until the race leaves the Running state or the frame limit is
// reached. The whole script is passed on every step, together with the frame index.
Outcome race(const RaceLevel& level, int world, int levelNumber, const std::vector<ScriptedInput>& input) {
  HeadlessRace headless;
  headless.startRace(level, world, levelNumber, 0, 568, 320);
  Outcome o;
  for (std::int64_t f = 0; f < kMaxFrames && o.result == HeadlessRace::FrameOutcome::Running; ++f) {
    o.result = headless.runFrame(f, kDt, input);
    // A count, not an index: a race that finishes on index 599 took 600 frames, the form the
    // recorded number is compared in.
    o.frames = f + 1;
  }
  const RaceState& s = headless.race();
  o.raceTime = s.raceTime;
  if (o.result == HeadlessRace::FrameOutcome::Finished) {
    o.stars = estrelasGanhas(s.raceTime, s.starTime1, s.starTime2, s.starTime3);
  }
  return o;
}

// Without the environment variable the runs are looked for below the current directory, so the
// tests then have to start in the source root.
std::filesystem::path runsDir() {
  const char* root = std::getenv("VELKOR_SOURCE_DIR");
  return std::filesystem::path(root ? root : ".") / "tests" / "data" / "runs";
}

// A frames value of 0 means the first line of the file could not be read as a header; the replay
// test refuses such a run.
struct StoredRun {
  int world = 0;
  int level = 0;
  std::int64_t frames = 0;
  std::string text;
};

std::vector<StoredRun> storedRuns() {
  std::vector<StoredRun> runs;
  for (const auto& entry : std::filesystem::directory_iterator(runsDir())) {
    StoredRun r;
    // The directory also holds the runs of the daily tracks; their names do not start with a
    // number, so they are passed over here.
    if (std::sscanf(entry.path().filename().c_str(), "%d-%d.txt", &r.world, &r.level) != 2) continue;
    std::ifstream in(entry.path());
    std::ostringstream text;
    text << in.rdbuf();
    r.text = text.str();
    // %lld needs a long long, which need not be the same type as std::int64_t, so the value is
    // read here and then copied.
    long long frames = 0;
    float time = 0;
    if (std::sscanf(r.text.c_str(), "# frames %lld race_time %f", &frames, &time) == 2) r.frames = frames;
    runs.push_back(r);
  }
  // Directory order is unspecified, so runs are sorted to replay in level order: 3-5 gives 305 and
  // 4-1 gives 401. The key keeps worlds apart as long as levels stay below 100.
  std::sort(runs.begin(), runs.end(),
            [](const StoredRun& a, const StoredRun& b) { return a.world * 100 + a.level < b.world * 100 + b.level; });
  return runs;
}

TEST(StoredRuns, EveryStoredRunStillFinishesInItsRecordedTime) {
  const std::vector<StoredRun> runs = storedRuns();
  ASSERT_FALSE(runs.empty());
  for (const StoredRun& run : runs) {
    if (pending(run.world, run.level)) continue;
    SCOPED_TRACE(testing::Message() << "world " << run.world << " level " << run.level);
    std::vector<ScriptedInput> input;
    std::string error;
    // A script that cannot be read stops the whole test, while the EXPECT checks below let the
    // remaining runs go on.
    ASSERT_TRUE(readInputScript(run.text, &input, &error)) << error;
    ASSERT_GT(run.frames, 0) << "the run file names its frames and race time in its first line";
    const RaceLevel level = loadLevel(run.world, run.level);
    const Outcome o = race(level, run.world, run.level, input);
    EXPECT_EQ(o.result, HeadlessRace::FrameOutcome::Finished);
    // The match is exact, so a change to the physics that moves the finish by a single frame fails
    // here even when the level can still be finished.
    EXPECT_EQ(o.frames, run.frames);
    // Pack levels are held to a flat 60 seconds, built-in levels to their own scaled one-star
    // time.
    EXPECT_LE(o.raceTime, isPack(run.world) ? 60.0f : level.starTimes[0]);
    EXPECT_GE(o.stars, 1);
  }
}

TEST(StoredRuns, EveryLevelHasARunAndFitsTheRace) {
  std::vector<std::pair<int, int>> levels;
  for (int w : kBuiltInWorlds) {
    for (int l = 1; l <= 8; ++l) levels.emplace_back(w, l);
  }
  for (int w : kPackWorlds) {
    for (int l = 1; l <= 8; ++l) levels.emplace_back(w, l);
  }
  const std::vector<StoredRun> runs = storedRuns();
  for (const auto& [world, level] : levels) {
    SCOPED_TRACE(testing::Message() << "world " << world << " level " << level);
    const RaceLevel n = loadLevel(world, level);
    EXPECT_LT(n.tabuas.size(), static_cast<std::size_t>(kMaxPlanks));
    // The call below changes both the count and the array in place, so it works on a copy. The
    // limit is checked before and after it, since the count may differ.
    std::vector<Tabua> render(kMaxPlanks + 1);
    std::int32_t count = static_cast<std::int32_t>(n.tabuas.size());
    std::copy(n.tabuas.begin(), n.tabuas.end(), render.begin());
    EXPECT_TRUE(picotaTabuas(&count, render.data()));
    EXPECT_LT(count, kMaxPlanks);
    if (pending(world, level)) continue;
    // The names are captured again as w and l because a lambda cannot capture structured bindings
    // before C++20.
    EXPECT_TRUE(std::any_of(runs.begin(), runs.end(),
                            [w = world, l = level](const StoredRun& r) { return r.world == w && r.level == l; }));
  }
}

// Past the first world a level asks for more than holding the throttle: the throttle alone either
// does not get through or is too slow for three stars.
TEST(StoredRuns, TheThrottleAloneEarnsNoThreeStarsPastTheFirstWorld) {
  // One touch at frame 0 and no later event, so the throttle stays held for the whole race.
  const std::vector<ScriptedInput> throttle = {{0, ScriptedInput::Kind::Touch, 500, 100, 0}};
  // The + 1 drops world 1, where holding the throttle may earn three stars; the other 21 worlds
  // give 168 races.
  std::vector<int> worlds(std::begin(kBuiltInWorlds) + 1, std::end(kBuiltInWorlds));
  worlds.insert(worlds.end(), std::begin(kPackWorlds), std::end(kPackWorlds));
  for (int world : worlds) {
    for (int level = 1; level <= 8; ++level) {
      if (pending(world, level)) continue;
      const Outcome o = race(loadLevel(world, level), world, level, throttle);
      // A throttle run that crashes or never arrives has 0 stars and passes, so only a finish
      // within the three-star time fails.
      EXPECT_LT(o.stars, 3) << "world " << world << " level " << level << ": " << o.raceTime << " s";
    }
  }
}

}  // namespace
}  // namespace velkor
