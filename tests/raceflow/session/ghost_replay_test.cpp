// A race driven headless records its ghost; the next run of the level finds it as the best race
// and replays it where the bike was.
#include <gtest/gtest.h>

#include <cmath>

#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "raceflow/session/BestRaceMediator.hpp"
#include "raceflow/session/GhostRecording.hpp"
#include "progress/RegularBestRaceInformationManagerAccessor.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Builds the track from iniciaTabuasDaFase called with 1 and 1. That call fills plain arrays
// through pointers, so both buffers get kMaxPlanks entries; the level takes just the first nt
// planks and the second buffer is dropped. The start lies 0.5 to the right of the first plank's
// x1.
RaceLevel level11() {
  RaceLevel n;
  std::vector<Tabua> t(kMaxPlanks), r(kMaxPlanks);
  std::int32_t nt = 0, nr = 0;
  float fx = 0, fy = 0;
  iniciaTabuasDaFase(t.data(), &nt, r.data(), &nr, &fx, &fy, 1, 1);
  n.tabuas.assign(t.begin(), t.begin() + nt);
  n.startPoint = {t[0].x1 + 0.5f, t[0].y1};
  n.finishPoint = {fx, fy};
  return n;
}

TEST(GhostReplay, AHeadlessRaceIsReplayedOnTheNextRunOfTheLevel) {
  test::TempDir dir;
  std::vector<MotoFantasma> tenths;  // the bike at the first drawn frame of each tenth
  float raceTime = 0;
  MotoFantasma end{};
  {
    HeadlessRace race;
    race.startRace(level11(), 1, 1, 0, 568, 320);
    RaceState& rs = race.race();
    setCorridaMinhaAtual(rs, std::make_shared<DadosCorrida>());
    const std::vector<ScriptedInput> script{{0, ScriptedInput::Kind::Touch, 500, 10, 0},
                                             {200, ScriptedInput::Kind::Tilt, 0, 0, 0.3f}};
    // At most 600 frames of 1/60 s, which is 10 s of race; the loop leaves earlier when a frame
    // ends the run.
    for (std::int64_t k = 0; k < 600; ++k) {
      const auto result = race.runFrame(k, 1.0 / 60, script);
      const int tenth = static_cast<int>(std::trunc(rs.raceTime * 10));
      // The vector grows on the first frame of a tenth and is left alone on later ones. At 0.31 s
      // the tenth is 3, so 3 entries become 4 and the index stays equal to the tenth.
      if (tenth >= static_cast<int>(tenths.size())) tenths.resize(tenth + 1, motoFantasmaFromMoto(rs.moto));
      // Recording comes before the exit check, so the frame that ends the race is stored as well.
      recordCurrentRace(rs, tenth);
      if (result != HeadlessRace::FrameOutcome::Running) break;
    }
    raceTime = rs.raceTime;
    end = motoFantasmaFromMoto(rs.moto);
    ASSERT_GT(raceTime, 1.0f);
    DadosCorrida& recording = *rs.corridaMinhaAtual;
    recording.setNbFrames(RaceSession::frameVectorSize(raceTime));
    recording.setTempo(raceTime);
    BestRaceInformationManager store(dir / "Documents");
    BestRaceMediator mediator(std::make_shared<RegularBestRaceInformationManagerAccessor>(1, 1, store), nullptr,
                              nullptr, 0);
    ASSERT_TRUE(mediator.hasSetNewOverallRecordWithRace(recording));
    mediator.saveGhostsWithRace(recording);
  }

  // The next run: a fresh store over the same folder.
  BestRaceInformationManager store(dir / "Documents");
  BestRaceMediator mediator(std::make_shared<RegularBestRaceInformationManagerAccessor>(1, 1, store), nullptr,
                            nullptr, 0);
  ASSERT_TRUE(mediator.overallBest());
  const DadosCorrida& ghost = *mediator.overallBest();
  EXPECT_FLOAT_EQ(mediator.overallBestTime(), raceTime);
  EXPECT_EQ(ghost.nbFrames(), RaceSession::frameVectorSize(raceTime));
  Moto bike = iniciaMoto(false, 0, 0);
  // Tenth 0 is left out because playback starts at frame 1, and the last tenths because the replay
  // goes to its resting place there. The added 1e-4 keeps k / 10 from truncating to the tenth
  // before: k = 8 asks for 0.8001 s, which is just past frame 8.
  for (int k = 1; k + 1 < static_cast<int>(tenths.size()) - 1; k += 7) {
    ASSERT_TRUE(placeBikeOnRecordedRace(bike, ghost, k / 10.0f + 1e-4f, false));
    EXPECT_NEAR(bike.chassis().x, tenths[k].position.x, 0.05) << "tenth " << k;
    EXPECT_NEAR(bike.chassis().y, tenths[k].position.y, 0.05) << "tenth " << k;
  }
  ASSERT_TRUE(placeBikeOnRecordedRace(bike, ghost, raceTime + 5, false));
  EXPECT_NEAR(bike.chassis().x, end.position.x, 0.02) << "the replay rests where the race ended";
}

}  // namespace
}  // namespace velkor
