/*
 * Draws into an offscreen surface and checks the pixels read back, which fixes the conventions
 * other render tests rely on: pixel coordinates and bitmap rows both start at the top, and the
 * picture comes back opaque. It also covers a framebuffer object with plain renderbuffer storage
 * and the error for an impossible size.
 */
#include <gtest/gtest.h>

#include "platform/gl/GLES.hpp"
#include "platform/gl/PngCodec.hpp"
#include "support/OffscreenGL.hpp"
#include "support/TempDir.hpp"

namespace velkor::platform {
namespace {

GLuint checkerTexture() {
  // 2x2 texels, top row red/green, bottom row blue/white.
  const std::uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
  // GL's default minifying filter needs mipmaps, and with only level 0 loaded the texture would be
  // incomplete and not sampled. Nearest filtering also keeps the four texel colours unmixed.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return texture;
}

void drawQuad(float x0, float y0, float x1, float y1) {
  const GLfloat vertices[] = {x0, y0, x0, y1, x1, y0, x1, y1};
  // v is 0 at y0, so the first row of texels lands on the upper edge of the quad.
  const GLfloat uvs[] = {0, 0, 0, 1, 1, 0, 1, 1};
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, vertices);
  glTexCoordPointer(2, GL_FLOAT, 0, uvs);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

TEST(OffscreenRender, TexturedQuadLandsWithImageRowsTopFirst) {
  test::OffscreenGL gl(64, 48);
  gl.usePixelProjection();
  // 0.25 * 255 = 63.75, which is stored as the 64 expected below.
  glClearColor(0.25f, 0.25f, 0.25f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_TEXTURE_2D);
  GLuint texture = checkerTexture();
  // The quad is 32 pixels each way, so a texel covers 16: red fills x 16 to 31 and y 8 to 23.
  drawQuad(16, 8, 48, 40);
  const Bitmap picture = gl.read();
  ASSERT_EQ(picture.width, 64);
  ASSERT_EQ(picture.height, 48);
  EXPECT_TRUE(test::regionIs(picture, 0, 0, 64, 8, {64, 64, 64}));
  // The colour checks stay one pixel inside each texel's block, so they do not depend on how edges
  // are rasterised.
  EXPECT_TRUE(test::regionIs(picture, 17, 9, 31, 23, {255, 0, 0}));
  EXPECT_TRUE(test::regionIs(picture, 33, 9, 47, 23, {0, 255, 0}));
  EXPECT_TRUE(test::regionIs(picture, 17, 25, 31, 39, {0, 0, 255}));
  EXPECT_TRUE(test::regionIs(picture, 33, 25, 47, 39, {255, 255, 255}));
  EXPECT_TRUE(test::regionIs(picture, 0, 40, 64, 48, {64, 64, 64}));
  glDeleteTextures(1, &texture);
}

TEST(OffscreenRender, BlendedPictureReadsOpaqueAndSavesAsSeen) {
  test::OffscreenGL gl(32, 32);
  gl.usePixelProjection();
  glClearColor(0.25f, 0.25f, 0.25f, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  // With texturing on, the flat colour would be multiplied by a texture sample.
  glDisable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(0, 0, 1, 0.5f);
  drawQuad(0, 0, 16, 32);
  const Bitmap picture = gl.read();
  // Half of the background's 64 is 32 for red and green; blue adds half of 255, giving 127.5 + 32
  // = 159.5, expected as 160.
  EXPECT_TRUE(test::regionIs(picture, 0, 0, 16, 32, {32, 32, 160}));
  // Alpha goes through the same blend, 0.5 * 0.5 + 0.5 * 1 = 0.75, yet the bitmap must report 255.
  EXPECT_EQ(picture.pixel(4, 4)[3], 255);
  test::TempDir dir;
  PngCodec::write(dir / "shot.png", picture, PngCodec::Alpha::Opaque);
  EXPECT_TRUE(test::regionIs(PngCodec::read(dir / "shot.png"), 0, 0, 16, 32, {32, 32, 160}));
}

TEST(OffscreenRender, OesFramebufferRendersIntoRenderbuffer) {
  test::OffscreenGL gl(16, 16);
  GLuint fb = 0, rb = 0;
  glGenFramebuffersOES(1, &fb);
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, fb);
  glGenRenderbuffersOES(1, &rb);
  glBindRenderbufferOES(GL_RENDERBUFFER_OES, rb);
  glRenderbufferStorageOES(GL_RENDERBUFFER_OES, GL_RGBA8_OES, 8, 4);
  glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, rb);
  ASSERT_EQ(glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_OES));
  GLint w = 0, h = 0;
  glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_WIDTH_OES, &w);
  glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_HEIGHT_OES, &h);
  EXPECT_EQ(w, 8);
  EXPECT_EQ(h, 4);
  glClearColor(1, 0, 0, 1);
  // glClear is not limited by the viewport, so none is set for the 8x4 target.
  glClear(GL_COLOR_BUFFER_BIT);
  // The read has to happen while fb is still bound, since it takes its pixels from the current
  // framebuffer.
  EXPECT_TRUE(test::regionIs(readFramebuffer(8, 4), 0, 0, 8, 4, {255, 0, 0}));
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
  glDeleteFramebuffersOES(1, &fb);
  glDeleteRenderbuffersOES(1, &rb);
}

TEST(OffscreenRender, BadSizeIsAClearError) {
  try {
    OffscreenSurface surface(0, 10);
    // Reached only when the constructor did not throw; the catch below then checks that the
    // message names the size.
    ADD_FAILURE() << "made a 0x10 surface";
  } catch (const GLError& e) {
    EXPECT_NE(std::string(e.what()).find("0x10"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace velkor::platform
