// The plank vertex buffer of the free edition: its vertex counts and when it is rebuilt.
#include <gtest/gtest.h>

#include <vector>

#include "race/draw/TrackDrawing.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor {
namespace {

// Each entry is x1, y1, x2, y2; the other fields of a plank keep their defaults.
std::vector<Tabua> planks(std::initializer_list<std::array<float, 4>> ends) {
  std::vector<Tabua> list;
  for (const auto& e : ends) {
    Tabua t;
    t.x1 = e[0];
    t.y1 = e[1];
    t.x2 = e[2];
    t.y2 = e[3];
    list.push_back(t);
  }
  return list;
}

class PlankBufferTest : public ::testing::Test {
 protected:
  // The drawing state is shared by the whole program, so it is reset here: a buffer zoom left by
  // another test would change when the next buffer is built. The context has to be current before
  // the first GL call.
  void SetUp() override {
    gl.makeCurrent();
    trackDrawingState() = TrackDrawingState{};
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  }
  test::OffscreenGL gl{32, 32};
};

TEST_F(PlankBufferTest, OneRunIsOneStripAndSeparateRunsAreBridged) {
  const auto run = planks({{0, 0, 1, 0}, {1, 0, 2, 1}, {2, 1, 3, 1}});
  buildTabuasVertexBuffer(run.data(), 3, 1.8f);
  EXPECT_EQ(trackDrawingState().tabuasVertexCount, 12);
  const auto apart = planks({{0, 0, 1, 0}, {2, 0, 3, 0}, {4, 0, 5, 0}, {6, 0, 7, 1}});
  buildTabuasVertexBuffer(apart.data(), 4, 1.8f);
  // Four planks that do not touch: 4 vertices each, and 2 more to bridge each of the 3 gaps, make
  // 22. The run above shares its ends and needs no bridge, so 3 planks give 12.
  EXPECT_EQ(trackDrawingState().tabuasVertexCount, 4 * 4 + 2 * 3);
  buildTabuasVertexBuffer(apart.data(), 1, 1.8f);
  EXPECT_EQ(trackDrawingState().tabuasVertexCount, 4);
  buildTabuasVertexBuffer(apart.data(), 0, 1.8f);
  EXPECT_EQ(trackDrawingState().tabuasVertexCount, 0);
  // An empty list leaves a buffer object in place with nothing to draw from it.
  EXPECT_NE(trackDrawingState().tabuasVertexBuffer, 0u);
}

TEST_F(PlankBufferTest, ThePlankVerticesHangBelowTheLineByTheZoomedThickness) {
  const auto one = planks({{0, 0, 2, 0}});
  PlankVertex v[4];
  EXPECT_EQ(constroiTabuasConexasVertexArray(v, 0, one.data(), 1, 1.0f), 4);
  // At zoom 1 the factor in brackets comes to about 1, so the band is about 0.05 deep. The
  // vertices alternate between line and lower edge: v[0] and v[1] at the start, v[2] and v[3] at
  // the end.
  const float t = 0.05f * (1.0056123f - 0.01122449f + 0.005612245f);
  EXPECT_FLOAT_EQ(v[0].y, 0.0f);
  EXPECT_NEAR(v[1].y, -t, 1e-7f);  // a rightward plank's band hangs straight down
  EXPECT_NEAR(v[1].x, 0.0f, 1e-7f);
  EXPECT_FLOAT_EQ(v[2].x, 2.0f);
  EXPECT_NEAR(v[3].y, -t, 1e-7f);
  const auto dot = planks({{1, 1, 1, 1}});  // no length: collapses, never NaN
  EXPECT_EQ(constroiTabuasConexasVertexArray(v, 0, dot.data(), 1, 1.8f), 4);
  for (const PlankVertex& p : v) {
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 1.0f);
  }
}

TEST_F(PlankBufferTest, RebuiltOnlyWhenTheZoomMovesMoreThanHalfAgainAway) {
  const auto list = planks({{0, 0, 1, 0}, {1, 0, 2, 0}});
  buildTabuasVertexBuffer(list.data(), 2, 1.8f);
  struct Step {
    float zoom, bufferZoomAfter;
  };
  // The limit is half of the buffer's own zoom, up or down, and each step starts from the zoom the
  // last one left. A buffer of 1.8 serves up to 2.7, so 2.6 keeps it and 2.8 rebuilds; 2.8 then
  // serves down to 1.4, and 1.3 down to 0.65.
  const Step steps[] = {{2.6f, 1.8f}, {2.8f, 2.8f}, {1.5f, 2.8f}, {1.3f, 1.3f}, {0.66f, 1.3f}, {0.64f, 0.64f}};
  for (const Step& s : steps) {
    drawTabuas(list.data(), 2, false, s.zoom);
    EXPECT_FLOAT_EQ(trackDrawingState().tabuasBufferZoom, s.bufferZoomAfter) << "zoom " << s.zoom;
  }
}

}  // namespace
}  // namespace velkor
