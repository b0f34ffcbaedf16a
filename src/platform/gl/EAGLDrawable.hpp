// The GL side of a drawable layer: the pixel size its renderbuffer gets, its drawable properties,
// and the image last presented from it, which the UI composites where the layer is on screen.
// The UI's GL layer owns one and keeps its size equal to bounds × contents scale.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/gl/GLES.hpp"

namespace velkor::platform {

class GLSurface;

inline constexpr const char* kEAGLColorFormatRGBA8 = "EAGLColorFormatRGBA8";
inline constexpr const char* kEAGLColorFormatRGB565 = "EAGLColorFormatRGB565";

struct EAGLDrawableProperties {
  bool retainedBacking = false;
  std::string colorFormat = kEAGLColorFormatRGBA8;
};

class EAGLDrawable {
 public:
  /// What a present leaves for the compositor: a texture of the surface's share group, in GL row
  /// order (texture row 0 is the bottom of the picture).
  struct Presented {
    GLuint texture = 0;
    int width = 0;
    int height = 0;
    std::uint64_t frames = 0;  ///< presents so far; changes whenever the image does
  };

  EAGLDrawable();
  ~EAGLDrawable();
  EAGLDrawable(const EAGLDrawable&) = delete;
  EAGLDrawable& operator=(const EAGLDrawable&) = delete;

  void setPixelSize(int width, int height);
  int pixelWidth() const { return state_->width; }
  int pixelHeight() const { return state_->height; }

  bool isOpaque() const { return opaque_; }
  void setOpaque(bool opaque) { opaque_ = opaque; }
  const EAGLDrawableProperties& drawableProperties() const { return properties_; }
  void setDrawableProperties(EAGLDrawableProperties properties) { properties_ = std::move(properties); }

  const Presented& presented() const { return state_->presented; }

  /// Shared with the contexts that gave storage from this drawable, so they notice its end.
  struct State {
    int width = 0;
    int height = 0;
    Presented presented;
    GLSurface* textureOwner = nullptr;  ///< the surface whose share group holds the texture
    std::shared_ptr<const bool> ownerAlive;
    /// Set by the compositor when the layer covers the whole surface, opaque, with nothing under it
    /// showing: its next frames may be drawn straight into the surface's framebuffer 0.
    bool drawIntoSurface = false;
    /// A frame was drawn into the surface since the compositor last looked: the picture is there
    /// already, and `presented` does not hold it.
    bool drawnIntoSurface = false;
  };
  const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
  bool opaque_ = false;
  EAGLDrawableProperties properties_;
};

}  // namespace velkor::platform
