// The race screen's frame timer tick (bind the race view's framebuffer, one race frame, present,
// copy the engine's shown/hidden flags onto the views, the race-end check) next to the same race
// frame drawn straight into the surface, world 1 level 1 at 1136 x 640 on the offscreen software
// renderer. The difference is the tick's own work (goal: at most 0.5 ms). The screen is made once,
// as the program makes it, and each run starts the level again on it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gl/DisplayLink.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/gl/OffscreenSurface.hpp"
#include "race/draw/EAGLView.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "platform/foundation/Clock.hpp"
#include "race/draw/RaceScene.hpp"
#include "raceflow/session/RaceDrawViewBuilder.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceState.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/screens/GameViewControllerLauncher.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppRaceSession.hpp"

namespace velkor {
namespace {

constexpr int kWidth = 1136, kHeight = 640;

platform::OffscreenSurface& surface() {
  static platform::OffscreenSurface s(kWidth, kHeight);
  return s;
}

void startPlaying() { GameLogic::race().gameState = kGameStatePlaying; }

// A frozen process clock for a benchmark's lifetime: its frames draw the same scene.
class FrozenClock {
 public:
  FrozenClock() { platform::Clock::setShared(std::make_shared<platform::ManualClock>(1000000.0, 0.0)); }
  ~FrozenClock() { platform::Clock::setShared(nullptr); }
};

// Both start the level through the engine's own level start, so both draw the same scene.
void BM_RaceFrameDirect(benchmark::State& state) {
  surface().makeCurrent();
  const FrozenClock frozen;
  ScopedAppRaceSession raceSession(AppDelegate::sharedInstance());
  RaceSession& session = raceSession.session();
  session.carregaFase(1, 1);
  // No race view is current here, so the level start left the drawing to its caller.
  startRaceDrawing(session.race(), session.drawingChoices());
  buildTabuasVertexBuffer(session.race().tabuas.data(), session.race().numTabuas, 1.8f);
  startPlaying();
  for (auto _ : state) {
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
    glViewport(0, 0, kWidth, kHeight);
    session.frame(1.0 / 60);
    drawRaceScene(session.race(), session.drawingChoices(), session.clock().now());
    surface().present();
  }
}

/// The race screen as the program keeps it: made once, each run a new start of the same level.
struct RaceScreen {
  platform::DisplayLinkDriver driver;
  std::shared_ptr<GameViewController> screen;
  std::unique_ptr<GameViewControllerLauncher> launcher;
};

RaceScreen& raceScreen() {
  static RaceScreen* r = [] {
    platform::GLSurface::setShared(&surface());
    auto* made = new RaceScreen;
    GameViewController::Collaborators c;
    c.driver = &made->driver;
    made->screen = std::make_shared<GameViewController>(c);
    made->screen->awakeFromNib();
    made->screen->eaglView().setBounds(kWidth / 2.0f, kHeight / 2.0f);
    made->launcher = std::make_unique<GameViewControllerLauncher>(*made->screen);
    return made;
  }();
  return *r;
}

/// Whether the race view's picture has anything in it: a blank one means the frames drew nothing
/// and the figure would be meaningless.
bool raceViewDrewSomething(GameViewController& screen) {
  screen.eaglView().setFramebuffer();
  std::vector<unsigned char> row(static_cast<std::size_t>(kWidth) * 4);
  glReadPixels(0, kHeight / 2, kWidth, 1, GL_RGBA, GL_UNSIGNED_BYTE, row.data());
  return std::any_of(row.begin(), row.end(), [](unsigned char c) { return c != 0; });
}

void BM_RaceFrameThroughTheScreenTick(benchmark::State& state) {
  const FrozenClock frozen;
  ScopedAppRaceSession raceSession(AppDelegate::sharedInstance());
  RaceScreen& r = raceScreen();
  std::string error;
  r.launcher->carregaFase(1, 1, &error);
  startPlaying();
  r.screen->viewWillAppear(false);
  double t = 0;
  for (auto _ : state) {
    r.driver.refresh(t += 1.0 / 60);
    surface().makeCurrent();
    surface().present();
  }
  r.screen->viewWillDisappear(false);
  if (!raceViewDrewSomething(*r.screen)) state.SkipWithError("the race view's picture is blank");
  surface().makeCurrent();
}

BENCHMARK(BM_RaceFrameDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameThroughTheScreenTick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
