// One race frame set up for drawing on the offscreen software renderer, shared by the race drawing
// benchmarks: every layer is on (sky and hills, the solid ground and pillars of the paid edition,
// planks, the finish flag, eggs, an opponent ghost and the player's bike).
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gl/OffscreenSurface.hpp"
#include "progress/Corrida.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "raceflow/session/RaceDrawViewBuilder.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/SpecialPackLoader.hpp"
#include "userlevels/EasterEgg.hpp"

namespace velkor::bench {

constexpr int kWidth = 1136, kHeight = 640;

inline platform::OffscreenSurface& surface() {
  static platform::OffscreenSurface s(kWidth, kHeight);
  return s;
}

inline bool isSpecialPack(int world) { return world == 11 || world == 12 || (world >= 15 && world <= 22); }

/// A level as the race gets it: built-in worlds from their steps, special packs from their tracks.
inline RaceLevel loadLevel(int world, int level) {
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
inline std::pair<int, int> largestLevel() {
  static const std::pair<int, int> largest = [] {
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
  }();
  return largest;
}

/// A race at its start on a level, ready to draw into the current context.
class RaceFrame {
 public:
  RaceFrame(int world, int level) {
    surface().makeCurrent();
    FixedRaceDrawingChoices& hooks = race_.drawingChoices();
    hooks.paidEdition = true;
    hooks.solidGround = true;
    race_.startRace(loadLevel(world, level), world, level, 0, kWidth / 2.0f, kHeight / 2.0f);
    trackDrawingState() = TrackDrawingState{};
    RaceState& rs = race_.race();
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
  }

  void draw() { drawRaceScene(race_.race(), race_.drawingChoices(), race_.clock().now()); }
  RaceState& race() { return race_.race(); }

 private:
  HeadlessRace race_;
};

}  // namespace velkor::bench
