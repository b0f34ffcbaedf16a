/*
 * Swaps an offscreen surface in as the shared one for the object's lifetime and checks the pixels
 * read back from it against an expected colour.
 */
#include "support/OffscreenGL.hpp"

#include <cstdlib>
#include <sstream>

#include "platform/gl/GLES.hpp"

namespace velkor::test {

OffscreenGL::OffscreenGL(int width, int height) : surface_(width, height), previous_(platform::GLSurface::shared()) {
  platform::GLSurface::setShared(&surface_);
  surface_.makeCurrent();
  glViewport(0, 0, width, height);
}

OffscreenGL::~OffscreenGL() {
  // Puts the earlier surface back only while this one is still installed, so a surface that
  // someone else has shared since then stays in place.
  if (platform::GLSurface::shared() == &surface_) platform::GLSurface::setShared(previous_);
}

void OffscreenGL::usePixelProjection() {
  glViewport(0, 0, width(), height());
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Bottom is the height and top is 0, which turns GL's upward y over: at height 64, y = 0 lands
  // on the top edge.
  glOrthof(0, static_cast<GLfloat>(width()), static_cast<GLfloat>(height()), 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

::testing::AssertionResult regionIs(const platform::Bitmap& image, int x0, int y0, int x1, int y1,
                                    std::array<int, 3> rgb, int tolerance) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      auto p = image.pixel(x, y);
      for (int c = 0; c < 3; ++c) {
        // Each channel is judged alone and the limit is inclusive: with 100 and tolerance 2, 98 to
        // 102 pass. Alpha is not compared.
        if (std::abs(p[c] - rgb[c]) > tolerance) {
          std::ostringstream why;
          why << "pixel (" << x << ", " << y << ") is (" << int(p[0]) << ", " << int(p[1]) << ", " << int(p[2])
              << "), expected (" << rgb[0] << ", " << rgb[1] << ", " << rgb[2] << ") ±" << tolerance;
          return ::testing::AssertionFailure() << why.str();
        }
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace velkor::test
