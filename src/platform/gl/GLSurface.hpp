// The surface the player's picture is drawn into: a window or an offscreen buffer. It owns the
// compositing context (framebuffer 0 is the picture) and makes further contexts that share its
// textures, so a drawable's presented image can be composited by the UI.
#pragma once

#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/gl/Bitmap.hpp"
#include "platform/gl/GLContext.hpp"

namespace velkor::platform {

class GLError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class GLSurface {
 public:
  virtual ~GLSurface() = default;
  virtual int pixelWidth() const = 0;
  virtual int pixelHeight() const = 0;
  /// Makes the compositing context current, with framebuffer 0 the picture.
  virtual void makeCurrent() = 0;
  /// Shows the finished picture (swap for a window; finish for an offscreen buffer).
  virtual void present() = 0;
  /// Leaves the compositing context current on no thread, so that another thread may make it
  /// current: a surface opened on a thread of its own is then used on the main thread.
  virtual void releaseCurrent() = 0;
  /// Whether framebuffer 0 still holds the presented picture after present() (an offscreen buffer
  /// does; a window's back buffer is undefined after the swap).
  virtual bool keepsPresentedPicture() const { return false; }
  /// A new context with its own state in this surface's share group.
  virtual std::unique_ptr<GLContext> createSharedContext() = 0;

  /// Whether a drawable layer that covers the whole picture is drawn straight into framebuffer 0
  /// (a window: no copy of its picture each frame) rather than into its own texture.
  bool drawsLayersIntoItself() const { return layersIntoItself_; }
  void setDrawsLayersIntoItself(bool on) { layersIntoItself_ = on; }
  /// A layer drew the whole picture into framebuffer 0 this frame (the compositor need not clear it).
  void markCoveredByLayer() { coveredByLayer_ = true; }
  bool takeCoveredByLayer() { return std::exchange(coveredByLayer_, false); }

  /// The current picture, top row first, opaque. Call after drawing and before present(), or after
  /// present() on a surface that keeps the presented picture.
  Bitmap readPixels();

  /// Shared with the surface's contexts and textures: false once the surface is being destroyed, so
  /// what outlives it (a long-lived screen's context) fails cleanly instead of touching a dead surface.
  std::shared_ptr<const bool> aliveToken() const { return alive_; }

  /// Hands over a texture of the share group to delete the next time the surface's context is current.
  void retireTexture(unsigned texture) { retired_.push_back(texture); }

  /// The surface of the running program (nullptr when none); GL contexts made without an explicit
  /// surface join its share group.
  static GLSurface* shared();
  static void setShared(GLSurface* surface);

 protected:
  /// Deletes retired textures; implementations call it once their context is current.
  void deleteRetired();
  void markGone() { *alive_ = false; }

 private:
  std::vector<unsigned> retired_;
  bool layersIntoItself_ = false;
  bool coveredByLayer_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Reads the bound framebuffer's pixels (origin bottom-left in GL) into a top-first opaque bitmap.
Bitmap readFramebuffer(int width, int height);

}  // namespace velkor::platform
