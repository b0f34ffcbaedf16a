// A race drawn into an offscreen picture at 1136 x 640 pixels (a 568 x 320 point view at scale
// two): a built-in level loaded as the race runner loads it, the race's textures made from the
// generated art, and helpers that map world points to pixels.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gl/GLES.hpp"
#include "raceflow/session/HeadlessRace.hpp"
#include "race/draw/RaceScene.hpp"
#include "raceflow/session/RaceDrawViewBuilder.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceState.hpp"
#include "race/draw/TrackDrawing.hpp"
#include "race/levels/BuiltInLevels.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor::test {

class RaceDrawFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 1136, kHeight = 640;

  void SetUp() override { trackDrawingState() = TrackDrawingState{}; }

  /// Loads world/level ready to race (state 3) with the classic bike `bikeType` in use; raced as
  /// world `racedAs` (its scenery) when given.
  void loadBuiltIn(int world, int level, int bikeType = 0, int racedAs = 0) {
    RaceLevel raceLevel;
    std::vector<Tabua> tabuas(kMaxPlanks), render(kMaxPlanks);
    std::int32_t n = 0, nr = 0;
    float fx = 0, fy = 0;
    iniciaTabuasDaFase(tabuas.data(), &n, render.data(), &nr, &fx, &fy, level, world);
    ASSERT_GT(n, 0);
    tabuas.resize(static_cast<std::size_t>(n));
    render.resize(static_cast<std::size_t>(nr));
    raceLevel.tabuas = tabuas;
    raceLevel.tabuasRender = render;
    raceLevel.startPoint = {tabuas[0].x1 + 0.5f, tabuas[0].y1};
    raceLevel.finishPoint = {fx, fy};
    race_.startRace(raceLevel, racedAs > 0 ? racedAs : world, level, bikeType, kWidth / 2.0f, kHeight / 2.0f);
    gl_.makeCurrent();
    const RaceState& rs = race_.race();
    startRaceDrawing(rs, race_.drawingChoices());
    buildTabuasVertexBuffer(rs.tabuas.data(), rs.numTabuas, 1.8f);
  }

  /// A frame as the race screen runs it after the step: the race's frame rules, then the scene.
  platform::Bitmap frame() {
    race_.session().applyFrameRules();
    gl_.makeCurrent();
    glViewport(0, 0, kWidth, kHeight);
    drawRaceScene(race_.race(), race_.drawingChoices(), race_.clock().now());
    return gl_.read();
  }

  /// The pixel (x right, y down) where a world point is drawn.
  std::pair<int, int> pixelOf(float wx, float wy) {
    const RaceState& rs = drawnRace();
    const float nx = (wx - rs.posicaoCamera.x) / rs.zoom * (rs.viewHeight / rs.viewWidth);
    const float ny = (wy - rs.posicaoCamera.y) / rs.zoom;
    return {static_cast<int>((nx + 1) / 2 * kWidth), static_cast<int>((1 - ny) / 2 * kHeight)};
  }

  /// Mean absolute difference of two pictures over a square of half-size r around (x, y).
  static double difference(const platform::Bitmap& a, const platform::Bitmap& b, int x, int y, int r) {
    double sum = 0;
    int n = 0;
    for (int yy = std::max(0, y - r); yy <= std::min(a.height - 1, y + r); ++yy)
      for (int xx = std::max(0, x - r); xx <= std::min(a.width - 1, x + r); ++xx) {
        const auto p = a.pixel(xx, yy), q = b.pixel(xx, yy);
        for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(q[c]));
        n += 3;
      }
    return n ? sum / n : 0;
  }

  /// The race the pictures show: the fixture's own unless a test draws another session's.
  RaceState& drawnRace() { return drawn_ ? *drawn_ : race_.race(); }

  OffscreenGL gl_{kWidth, kHeight};
  HeadlessRace race_;
  RaceState* drawn_ = nullptr;
};

}  // namespace velkor::test
