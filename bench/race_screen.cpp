// The race screen's frame timer tick (bind the race view's framebuffer, one race frame, present,
// copy the engine's shown/hidden flags onto the views, the race-end check) next to the same race
// frame drawn straight into the surface, world 1 level 1 at 1136 x 640 on the offscreen software
// renderer. The difference is the tick's own work (goal: at most 0.5 ms).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/gl/DisplayLink.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/gl/OffscreenSurface.hpp"
#include "race/EAGLView.hpp"
#include "race/HeadlessRace.hpp"
#include "race/RaceScene.hpp"
#include "race/RaceState.hpp"
#include "race/TrackDrawing.hpp"
#include "raceflow/GameViewController.hpp"
#include "raceflow/GameViewControllerLauncher.hpp"

namespace velkor {
namespace {

constexpr int kWidth = 1136, kHeight = 640;

platform::OffscreenSurface& surface() {
  static platform::OffscreenSurface s(kWidth, kHeight);
  return s;
}

void startPlaying() {
  RaceState& rs = raceState();
  rs.gameState = kGameStatePlaying;
}

void BM_RaceFrameDirect(benchmark::State& state) {
  surface().makeCurrent();
  HeadlessRace race;  // a frozen manual clock: the frames draw the same scene
  NivelDeCorrida nivel;
  std::string erro;
  nivelEmbutido(1, 1, &nivel, &erro);
  race.inicia(nivel, 1, 1, 0, kWidth / 2.0f, kHeight / 2.0f);
  trackDrawingState() = TrackDrawingState{};
  RaceScene::iniciaDrawing();
  buildTabuasVertexBuffer(raceState().tabuas.data(), raceState().numTabuas, 1.8f);
  startPlaying();
  for (auto _ : state) {
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
    glViewport(0, 0, kWidth, kHeight);
    RaceScene::drawFrame(1.0 / 60);
    surface().present();
  }
}

void BM_RaceFrameThroughTheScreenTick(benchmark::State& state) {
  platform::GLSurface::setShared(&surface());
  HeadlessRace race;  // the same frozen clock
  platform::DisplayLinkDriver driver;
  GameViewController::Collaborators c;
  c.driver = &driver;
  auto screen = std::make_shared<GameViewController>(c);
  screen->awakeFromNib();
  screen->eaglView().setBounds(kWidth / 2.0f, kHeight / 2.0f);
  GameViewControllerLauncher launcher(*screen);
  std::string erro;
  launcher.carregaFase(1, 1, &erro);
  startPlaying();
  screen->viewWillAppear(false);
  double t = 0;
  for (auto _ : state) {
    driver.refresh(t += 1.0 / 60);
    surface().makeCurrent();
    surface().present();
  }
  screen->viewWillDisappear(false);
  screen.reset();
  platform::GLSurface::setShared(nullptr);
}

BENCHMARK(BM_RaceFrameDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameThroughTheScreenTick)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
