#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/gl/GLES.hpp"
#include "platform/ui/Renderer.hpp"
#include "support/OffscreenGL.hpp"

using namespace velkor::platform::ui;

namespace {

// A 4 × 1 picture whose texels are all different, one of them not fully opaque (the surface read
// back keeps no alpha, so the colours are what is compared).
constexpr std::array<std::array<GLubyte, 4>, 4> kTexels = {{{10, 200, 30, 255}, {250, 1, 128, 255},
                                                            {77, 77, 200, 255}, {40, 90, 60, 128}}};

GLuint makePicture() {
  std::vector<GLubyte> data;
  for (const auto& t : kTexels) data.insert(data.end(), t.begin(), t.end());
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, data.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return name;
}

}  // namespace

// A finished picture shown opaque is its texels exactly, and what is drawn after it is still
// tinted by its alpha.
TEST(RendererTexture, OpaquePictureIsItsTexelsAndLaterDrawingStaysTinted) {
  velkor::test::OffscreenGL gl(8, 2);
  const GLuint picture = makePicture();
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Renderer renderer;
  renderer.beginFrame(0, 0, 8, 2, {8, 2});
  renderer.drawTexture({}, Rect(0, 0, 4, 1), picture, 0, 0, 1, 1, 1.0f, true);
  renderer.drawTexture({}, Rect(4, 1, 4, 1), picture, 0, 0, 1, 1, 0.5f, false);
  renderer.endFrame();
  const velkor::platform::Bitmap img = gl.read();
  for (int x = 0; x < 4; ++x) {
    SCOPED_TRACE(x);
    const auto p = img.pixel(x, 0);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(p[c], kTexels[static_cast<std::size_t>(x)][static_cast<std::size_t>(c)]);
  }
  // Half alpha over black: every channel about halved.
  for (int x = 0; x < 3; ++x) {
    SCOPED_TRACE(x);
    const auto p = img.pixel(4 + x, 1);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(p[c], kTexels[static_cast<std::size_t>(x)][static_cast<std::size_t>(c)] / 2, 1);
  }
  glDeleteTextures(1, &picture);
}
