// The race screen's frame tick and the headless runner drive the same race session: a level run
// through both, with the same input on the same clock, passes through the same state every frame,
// its crashes, restarts and finish included.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "progress/BestRaceInformationManager.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/HeadlessRaceFlow.hpp"
#include "shell/AppRaceSession.hpp"
#include "shell/race/screen/RaceScreenTestSupport.hpp"
#include "shell/AppDelegate.hpp"
#include "shop/ShopViewController.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "support/ReplaceableRaceServices.hpp"

namespace velkor {
namespace {

// Values copied out of the live RaceState, which goes on changing. snapshot() fills this by
// position, so a new field must go in at the same place in both, and into sameFrames if it is to
// be compared.
struct FrameSnapshot {
  Moto moto;
  float raceTime;
  std::int32_t gameState;
  float zoom;
  Ponto camera;
  std::int32_t lastRecordedFrame;
  std::int32_t engineSoundState;
  bool crashed;
};

FrameSnapshot snapshot() {
  const RaceState& s = GameLogic::race();
  return {s.moto, s.raceTime, s.gameState, s.zoom, s.posicaoCamera, s.lastRecordedFrame, s.engineSoundState, s.crashed};
}

// Equality is exact, with no tolerance: both ways of running should do the same float operations
// in the same order, and a small early difference would otherwise slip through and grow.
bool operator==(const BikeBody& a, const BikeBody& b) {
  return a.x == b.x && a.y == b.y && a.vx == b.vx && a.vy == b.vy && a.angle == b.angle &&
         a.angularVelocity == b.angularVelocity;
}

bool sameFrames(const FrameSnapshot& a, const FrameSnapshot& b) {
  for (int i = 0; i < 3; ++i) {
    if (!(a.moto.bodies[i] == b.moto.bodies[i])) return false;
  }
  return a.raceTime == b.raceTime && a.gameState == b.gameState && a.zoom == b.zoom && a.camera.x == b.camera.x &&
         a.camera.y == b.camera.y && a.lastRecordedFrame == b.lastRecordedFrame &&
         a.engineSoundState == b.engineSoundState && a.crashed == b.crashed;
}

// With a screen, the touch and its release go in through raceViewTouch, both under id 1, so the
// screen's own handling is part of the comparison. Without one they go straight to the session.
// Moves and tilts go there in either case.
void applyInput(const ScriptedInput& e, GameViewController* screen) {
  switch (e.kind) {
    case ScriptedInput::Kind::Touch:
      if (screen) {
        screen->raceViewTouch(1, e.x, e.y, platform::TouchEvent::Phase::Began);
      } else {
        GameLogic::touchesBeganAt(e.x, e.y);
      }
      break;
    case ScriptedInput::Kind::Move: GameLogic::touchesMovedAt(e.x, e.y); break;
    case ScriptedInput::Kind::End:
      if (screen) {
        screen->raceViewTouch(1, e.x, e.y, platform::TouchEvent::Phase::Ended);
      } else {
        GameLogic::touchesEnded();
      }
      break;
    case ScriptedInput::Kind::Tilt: {
      const float reading[3] = {0, e.tilt, 0};
      GameLogic::setAccel(reading);
      break;
    }
  }
}

class SharedSessionFramesTest : public ::testing::Test {
 protected:
  test::ReplaceableRaceServices raceServices{AppDelegate::sharedInstance()};
  ScopedAppRaceSession raceSession{AppDelegate::sharedInstance(), raceServices.services()};

  // bests is built from a path under dir, so dir must stay declared above it. Best races and
  // tracks are kept under that temporary folder and saveRecords does nothing, so a finish during
  // the test does not reach stored progress.
  SharedSessionFramesTest() : bests(dir.path() / "Documents") {
    std::filesystem::create_directories(dir.path() / "Documents");
    auto& s = raceServices.calls;
    s.records = [] { return nullptr; };
    s.bestRaces = [this]() -> BestRaceInformationManager& { return bests; };
    s.myTracks = [this]() -> MyTracksManager& { return tracks; };
    s.saveRecords = [] {};
    s.percentile = [] { return 99; };
  }

  static constexpr double kDt = 1.0 / 60.0;

  std::vector<FrameSnapshot> withoutScreen(const std::vector<ScriptedInput>& inputs, int frames) {
    GameLogic::session().startAfresh();
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    std::vector<FrameSnapshot> q;
    HeadlessRaceFlow headless;
    headless.setFrameObserver([&] { q.push_back(snapshot()); });
    GameLogic::carregaFase(1, 1);
    headless.run(inputs, frames, kDt, 3);
    return q;
  }

  // The screen's frames, the input counted from each level start as the runner counts it.
  std::vector<FrameSnapshot> onScreen(const std::vector<ScriptedInput>& inputs, std::size_t frames) {
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    auto clock = std::make_shared<platform::ManualClock>(1000000.0, 0.0);
    platform::Clock::setShared(clock);
    test::RaceScreenTest t;
    t.show();
    GameLogic::session().startAfresh();
    GameLogic::carregaFase(1, 1);
    std::vector<FrameSnapshot> q;
    // No start time equals -1, as the clock begins at 1000000, so the first pass takes the branch
    // below.
    double startPoint = -1;
    std::int64_t levelFrame = 0;
    std::size_t next = 0;
    for (std::size_t k = 0; k < frames; ++k) {
      // A changed start time means the level was loaded or restarted. The script then begins
      // again, so a touch at frame 40 comes at frame 40 of every attempt.
      if (GameLogic::race().levelStartTimestamp != startPoint) {
        startPoint = GameLogic::race().levelStartTimestamp;
        levelFrame = 0;
        next = 0;
      }
      // Multiplying from the level start, instead of adding kDt each time, keeps rounding from
      // piling up: level frame 90 is the start plus 1.5 s.
      clock->setNow(startPoint + static_cast<double>(levelFrame) * kDt);
      // Inputs due on this frame go in before it runs. One whose frame has already passed is
      // stepped over without being applied.
      while (next < inputs.size() && inputs[next].frame <= levelFrame) {
        if (inputs[next].frame == levelFrame) applyInput(inputs[next], t.screen.get());
        ++next;
      }
      ++levelFrame;
      // The driver's time keeps rising through restarts, while the clock above is tied to the
      // level start.
      t.driver.refresh(static_cast<double>(k + 1) * kDt);
      q.push_back(snapshot());
    }
    platform::Clock::setShared(nullptr);
    return q;
  }

  test::TempDir dir;
  BestRaceInformationManager bests;
  MyTracksManager tracks{{dir / "Documents", dir / "Library/Caches"}, {[] { return 0.0; }, [] { return 3; }}};
};

TEST_F(SharedSessionFramesTest, ScreenAndHeadlessRunnerPassThroughTheSameFrames) {
  std::ifstream runFile(test::sourceDir() / "tests" / "data" / "runs" / "1-1.txt");
  std::ostringstream recorded;
  recorded << runFile.rdbuf();
  const struct {
    const char* nome;
    std::string script;
  } cases[] = {
      {"stored finish", recorded.str()},
      {"crash and restarts", "40 touch 500 100\n0 tilt 0.5\n"},
  };
  for (const auto& testCase : cases) {
    SCOPED_TRACE(testCase.nome);
    std::vector<ScriptedInput> inputs;
    std::string error;
    ASSERT_TRUE(readInputScript(testCase.script, &inputs, &error)) << error;
    // The headless run goes first because its length sets how many frames the screen is given.
    const auto expected = withoutScreen(inputs, 1200);
    // Without this, an empty or very short run would pass the comparison below having checked
    // almost nothing.
    ASSERT_GT(expected.size(), 100u);
    const auto seen = onScreen(inputs, expected.size());
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
      // Stops at the first frame that differs, since later differences would mostly follow from
      // that one.
      ASSERT_TRUE(sameFrames(seen[k], expected[k]))
          << "frame " << k << ": state " << seen[k].gameState << " vs " << expected[k].gameState << ", time "
          << seen[k].raceTime << " vs " << expected[k].raceTime << ", chassis x " << seen[k].moto.chassis().x
          << " vs " << expected[k].moto.chassis().x;
    }
  }
}

}  // namespace
}  // namespace velkor
