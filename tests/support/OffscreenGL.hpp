// A current GL ES 1.1 offscreen picture of a given size for render tests, installed as the
// program's shared surface while it lives. Pixels read back with y = 0 the top row.
#pragma once

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

#include "platform/gl/Bitmap.hpp"
#include "platform/gl/OffscreenSurface.hpp"

namespace velkor::test {

class OffscreenGL {
 public:
  OffscreenGL(int width = 64, int height = 64);
  ~OffscreenGL();
  OffscreenGL(const OffscreenGL&) = delete;
  OffscreenGL& operator=(const OffscreenGL&) = delete;

  platform::OffscreenSurface& surface() { return surface_; }
  int width() const { return surface_.pixelWidth(); }
  int height() const { return surface_.pixelHeight(); }
  /// Makes the picture's context current again (after a test switched to another one).
  void makeCurrent() { surface_.makeCurrent(); }
  /// The whole picture, opaque, top row first.
  platform::Bitmap read() { return surface_.readPixels(); }
  /// An orthographic projection of the picture in pixels, y growing downwards.
  void usePixelProjection();

 private:
  platform::OffscreenSurface surface_;
  platform::GLSurface* previous_;
};

/// True when every pixel of the rectangle [x0, x1) × [y0, y1) is within `tolerance` of rgb.
::testing::AssertionResult regionIs(const platform::Bitmap& image, int x0, int y0, int x1, int y1,
                                    std::array<int, 3> rgb, int tolerance = 2);

}  // namespace velkor::test
