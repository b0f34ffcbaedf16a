// Race frames at 1136 x 640 on the offscreen software renderer, next to a bare clear-and-present
// frame measured in the same run. Every layer is on: sky and hills, the solid ground and pillars of
// the paid edition, planks, the finish flag, eggs, an opponent ghost and the player's bike.
// Run with LP_NUM_THREADS=8 for the figure the goal is stated in (at most 6 ms above the bare frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/gl/GLES.hpp"
#include "platform/gl/OffscreenSurface.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceDrawViewBuilder.hpp"
#include "race/draw/RaceScene.hpp"
#include "raceflow/session/RaceState.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "progress/Corrida.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor {
namespace {

constexpr int kWidth = 1136, kHeight = 640;

platform::OffscreenSurface& surface() {
  static platform::OffscreenSurface s(kWidth, kHeight);
  return s;
}

bool isSpecialPack(int world) { return world == 11 || world == 12 || (world >= 15 && world <= 22); }

/// A level as the race gets it: built-in worlds from their steps, special packs from their tracks.
RaceLevel loadLevel(int world, int level) {
  if (isSpecialPack(world)) {
    const auto data = SpecialPackLoader::loadTrackForWorld(world, level);
    return data ? raceLevelFromData(*data) : RaceLevel{};
  }
  RaceLevel raceLevel;
  std::vector<Tabua> tabuas(kMaxPlanks), render(kMaxPlanks);
  std::int32_t n = 0, nr = 0;
  float fx = 0, fy = 0;
  iniciaTabuasDaFase(tabuas.data(), &n, render.data(), &nr, &fx, &fy, level, world);
  if (n <= 0) return raceLevel;
  tabuas.resize(static_cast<std::size_t>(n));
  render.resize(static_cast<std::size_t>(nr));
  raceLevel.tabuas = tabuas;
  raceLevel.tabuasRender = render;
  raceLevel.startPoint = {tabuas[0].x1 + 0.5f, tabuas[0].y1};
  raceLevel.finishPoint = {fx, fy};
  return raceLevel;
}

/// The level with the most planks to draw.
std::pair<int, int> largestLevel() {
  std::pair<int, int> best{1, 1};
  std::size_t most = 0;
  for (int world = 1; world <= 22; ++world)
    for (int level = 1; level <= 8; ++level) {
      const RaceLevel raceLevel = loadLevel(world, level);
      const std::size_t n = std::max(raceLevel.tabuas.size(), raceLevel.tabuasRender.size());
      if (n > most) {
        most = n;
        best = {world, level};
      }
    }
  return best;
}

void raceFrame(benchmark::State& state, int world, int level) {
  surface().makeCurrent();
  HeadlessRace race;
  FixedRaceDrawingChoices& hooks = race.drawingChoices();
  hooks.paidEdition = true;
  hooks.solidGround = true;
  race.startRace(loadLevel(world, level), world, level, 0, kWidth / 2.0f, kHeight / 2.0f);
  trackDrawingState() = TrackDrawingState{};
  RaceState& rs = race.race();
  startRaceDrawing(rs, hooks);
  buildTabuasVertexBuffer(rs.tabuas.data(), rs.numTabuas, 1.8f);
  rs.gameState = kGameStatePlaying;
  rs.zoom = 1.2f;
  const Moto start = rs.moto;
  rs.eggs = {std::make_shared<EasterEgg>(1, level, world, start.chassis().x + 1.0f, start.chassis().y + 0.3f, 2),
             std::make_shared<EasterEgg>(2, level, world, start.chassis().x - 0.6f, start.chassis().y + 0.5f, 5)};
  std::vector<MotoFantasma> frames(40, MotoFantasma{{start.chassis().x + 0.8f, start.chassis().y}, 0.0f});
  rs.corridasAdversarios = {std::make_shared<Corrida>(Jogador{"ghost", ""},
                                                      std::make_shared<DadosCorrida>(frames, 3.5f, 3))};
  rs.motosAdversarios = {start};
  for (auto _ : state) {
    glViewport(0, 0, kWidth, kHeight);
    drawRaceScene(rs, hooks, race.clock().now());
    surface().present();
  }
  state.counters["planks"] = std::max(rs.numTabuas, rs.numTabuasRender);
}

void BM_BareFrame(benchmark::State& state) {
  surface().makeCurrent();
  for (auto _ : state) {
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    surface().present();
  }
}

void BM_RaceFrameWorld1Level1(benchmark::State& state) { raceFrame(state, 1, 1); }

void BM_RaceFrameLargestLevel(benchmark::State& state) {
  static const std::pair<int, int> largest = largestLevel();
  state.SetLabel("world " + std::to_string(largest.first) + " level " + std::to_string(largest.second));
  raceFrame(state, largest.first, largest.second);
}

BENCHMARK(BM_BareFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameWorld1Level1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RaceFrameLargestLevel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velkor
