/*
 * Holds the program's surface pointer without owning it, reads pictures back and deletes retired
 * textures. A surface read selects its context and framebuffer 0, then uses the general read of
 * the bound framebuffer.
 */
#include "platform/gl/GLSurface.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/gl/GLES.hpp"

namespace velkor::platform {
namespace {
GLSurface* gShared = nullptr;
}

GLSurface* GLSurface::shared() { return gShared; }
void GLSurface::setShared(GLSurface* surface) { gShared = surface; }

Bitmap GLSurface::readPixels() {
  makeCurrent();
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
  return readFramebuffer(pixelWidth(), pixelHeight());
}

void GLSurface::deleteRetired() {
  // Clearing the list afterwards matters because GL may reuse a deleted name for a new texture.
  if (retired_.empty()) return;
  glDeleteTextures(static_cast<GLsizei>(retired_.size()), retired_.data());
  retired_.clear();
}

Bitmap readFramebuffer(int width, int height) {
  Bitmap image(width, height);
  if (image.empty()) return image;
  // An alignment of 8 would pad a row of 3 pixels from 12 bytes to 16.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL rows run bottom-up; blending leaves partial alpha in RGBA targets, but the player sees opaque colour.
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> swap(stride);
  // With height 5, rows 0 and 4 then 1 and 3 swap; row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* top = image.row(y);
    std::uint8_t* bottom = image.row(height - 1 - y);
    std::memcpy(swap.data(), top, stride);
    std::memcpy(top, bottom, stride);
    std::memcpy(bottom, swap.data(), stride);
  }
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace velkor::platform
