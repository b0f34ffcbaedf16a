// Two race sessions in one process, stepped in turn frame by frame on two levels, each give the
// race they give alone: nothing a session reads is another's or the process's.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "raceflow/session/HeadlessRace.hpp"
#include "support/SourceTree.hpp"

namespace velkor {
namespace {

constexpr double kDt = 1.0 / 60.0;
constexpr std::int64_t kMaxFrames = 7200;

// What the race runner's trace holds of a frame, plus the race clock.
using FrameTrace = std::array<float, 8>;

struct StoredRun {
  int world, level;
  RaceLevel track;
  std::vector<ScriptedInput> input;
};

StoredRun storedRun(int world, int level) {
  StoredRun run{world, level, {}, {}};
  std::string error;
  EXPECT_TRUE(builtInRaceLevel(world, level, &run.track, &error)) << error;
  const auto file = test::sourceDir() / "tests" / "data" / "runs" / (std::to_string(world) + "-" + std::to_string(level) + ".txt");
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_TRUE(readInputScript(text.str(), &run.input, &error)) << error;
  return run;
}

class TracedRace {
 public:
  explicit TracedRace(const StoredRun& run) : run_(run) { race_.startRace(run.track, run.world, run.level, 0, 568, 320); }

  /// Runs the next frame; false once the race has ended.
  bool frame() {
    if (done_) return false;
    const auto outcome = race_.runFrame(next_++, kDt, run_.input);
    const RaceState& s = race_.race();
    const Moto& m = s.moto;
    trace_.push_back({static_cast<float>(s.gameState), m.chassis().x, m.chassis().y, m.rearWheel().x,
                      m.rearWheel().y, m.frontWheel().x, m.frontWheel().y, s.raceTime});
    done_ = outcome != HeadlessRace::FrameOutcome::Running || next_ >= kMaxFrames;
    return !done_;
  }
  const std::vector<FrameTrace>& trace() const { return trace_; }

 private:
  const StoredRun& run_;
  HeadlessRace race_;
  std::int64_t next_ = 0;
  bool done_ = false;
  std::vector<FrameTrace> trace_;
};

std::vector<FrameTrace> alone(const StoredRun& run) {
  TracedRace race(run);
  while (race.frame()) {
  }
  return race.trace();
}

TEST(TwoSessions, InterleavedFrameByFrameEachGivesTheTraceItGivesAlone) {
  // A long finish, and a level of another world with other planks and bike path.
  const StoredRun first = storedRun(1, 3);
  const StoredRun second = storedRun(10, 2);
  const auto firstAlone = alone(first);
  const auto secondAlone = alone(second);
  ASSERT_GT(firstAlone.size(), 100u);
  ASSERT_GT(secondAlone.size(), 100u);
  ASSERT_NE(firstAlone, secondAlone);

  TracedRace a(first);
  TracedRace b(second);
  for (bool more = true; more;) {
    const bool aMore = a.frame();
    const bool bMore = b.frame();
    more = aMore || bMore;
  }
  // Frame by frame, so a difference names its frame.
  ASSERT_EQ(a.trace().size(), firstAlone.size());
  for (std::size_t k = 0; k < firstAlone.size(); ++k) ASSERT_EQ(a.trace()[k], firstAlone[k]) << "first, frame " << k;
  ASSERT_EQ(b.trace().size(), secondAlone.size());
  for (std::size_t k = 0; k < secondAlone.size(); ++k) ASSERT_EQ(b.trace()[k], secondAlone[k]) << "second, frame " << k;
}

}  // namespace
}  // namespace velkor
