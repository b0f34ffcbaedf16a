// Rectangles gathered into one draw call give the picture of drawing them one by one, under the
// race's back-face culling and blending, overlaps blended in the order they were added.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/gl/GLES.hpp"
#include "race/draw/Sprite.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor {
namespace {

struct Piece {
  float x0, y0, x1, y1;
  SpriteCoords c;
};

// Opaque and half-transparent rectangles side by side and overlapping, one mirrored.
const std::array<Piece, 4> kPieces = {{
    {-1.0f, 1.0f, -0.2f, 0.2f, spriteRect(0.0f, 0.0f, 0.5f, 0.5f, 0, 0)},
    {-0.2f, 1.0f, 0.6f, 0.2f, spriteRect(0.5f, 0.0f, 1.0f, 0.5f, 0, 0)},
    {-0.6f, 0.0f, 0.4f, -0.9f, spriteRect(0.0f, 0.5f, 1.0f, 1.0f, 0, 0)},
    {0.0f, 0.3f, 0.9f, -0.5f, mirrored(spriteRect(0.0f, 0.5f, 0.5f, 1.0f, 0, 0))},
}};

GLuint makeTexture() {
  // Premultiplied: opaque red and green on top, half-transparent blue and white below.
  const std::uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 128, 128, 128, 128, 128, 128};
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

platform::Bitmap drawPieces(test::OffscreenGL& gl, bool batched) {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  QuadBatch batch;
  for (const Piece& p : kPieces) {
    if (batched) {
      batch.addRectangle(p.x0, p.y0, p.x1, p.y1, p.c);
    } else {
      drawRectangle(p.x0, p.y0, p.x1, p.y1, p.c);
    }
  }
  batch.draw();
  EXPECT_TRUE(batch.empty());
  return gl.read();
}

TEST(QuadBatch, DrawsThePictureOfItsRectanglesDrawnOneByOne) {
  test::OffscreenGL gl(64, 64);
  glFrontFace(GL_CCW);
  glEnable(GL_CULL_FACE);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  const GLuint texture = makeTexture();
  const platform::Bitmap single = drawPieces(gl, false);
  const platform::Bitmap batched = drawPieces(gl, true);
  EXPECT_EQ(single.rgba, batched.rgba);
  // Every rectangle was drawn whole (neither triangle lost to culling): a point inside each of its
  // two triangles is not the clear colour.
  for (const Piece& p : kPieces) {
    for (const float f : {0.2f, 0.8f}) {
      const float cx = p.x0 + (p.x1 - p.x0) * f, cy = p.y0 + (p.y1 - p.y0) * f;
      const int x = static_cast<int>((cx + 1.0f) * 32.0f), y = static_cast<int>((1.0f - cy) * 32.0f);
      const std::uint8_t* px = batched.row(y) + 4 * x;
      EXPECT_GT(px[0] + px[1] + px[2], 0) << "at " << x << ", " << y;
    }
  }
  glDeleteTextures(1, &texture);
}

}  // namespace
}  // namespace velkor
