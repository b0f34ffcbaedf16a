// A rendering context in the manner of the phone's GL ES contexts: made current per thread,
// gives a bound renderbuffer its storage from a drawable, and presents that renderbuffer to the
// drawable's layer. Each has its own GL state (the race's state survives the UI's drawing) and shares
// textures with the program's surface, which composites what was presented.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "platform/gl/EAGLDrawable.hpp"
#include "platform/gl/GLContext.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/gl/GLSurface.hpp"

namespace velkor::platform {

enum class EAGLRenderingAPI { OpenGLES1 = 1, OpenGLES2 = 2, OpenGLES3 = 3 };
inline constexpr EAGLRenderingAPI kEAGLRenderingAPIOpenGLES1 = EAGLRenderingAPI::OpenGLES1;

class EAGLContext {
 public:
  /// A context in the share group of `surface`. Throws GLError for an API other than GL ES 1 or
  /// without a surface.
  EAGLContext(EAGLRenderingAPI api, GLSurface* surface);
  ~EAGLContext();
  EAGLContext(const EAGLContext&) = delete;
  EAGLContext& operator=(const EAGLContext&) = delete;

  /// A context on the program's surface, or nullptr (with the reason logged) when none can be made.
  static std::shared_ptr<EAGLContext> initWithAPI(EAGLRenderingAPI api);

  /// Makes `context` current; nullptr leaves no EAGL context current. False when GL refuses.
  static bool setCurrentContext(EAGLContext* context);
  static EAGLContext* currentContext();

  EAGLRenderingAPI API() const { return api_; }
  /// Unique to this context for the program's run: tells a new context from a freed one that a
  /// later context's address may reuse.
  std::uint64_t serial() const { return serial_; }

  /// Gives the renderbuffer bound in this (current) context storage of the drawable's pixel size
  /// in RGBA8; a null drawable releases the storage. False for a target other than the renderbuffer.
  bool renderbufferStorage(GLenum target, EAGLDrawable* fromDrawable);
  /// Presents the bound renderbuffer to the drawable its storage came from. False when it has none
  /// or that drawable is gone.
  bool presentRenderbuffer(GLenum target);
  /// When the compositor allows it and the drawable is the surface's size: binds the surface's
  /// framebuffer 0 at its full size for the frame about to be drawn, instead of the drawable's
  /// own, and answers YES. The picture then is the surface's; presentIntoSurface ends the frame.
  /// Meanwhile the drawable's texture holds no pixels; answering NO gives them back first.
  bool bindSurfaceFor(const EAGLDrawable& drawable);
  /// Gives the drawable's texture its pixels again after frames drawn into the surface, before a
  /// frame is drawn into the drawable's own framebuffer; nothing when it has them.
  void restoreDrawableTexture(const EAGLDrawable& drawable);
  /// Ends a frame drawn after bindSurfaceFor: submitted for the compositor, which finds it there.
  void presentIntoSurface(const EAGLDrawable& drawable);

  /// Called for glFramebufferRenderbufferOES while this context is current: a colour attachment of
  /// a renderbuffer with drawable storage becomes the drawable's texture (then true), so the frame is
  /// drawn straight into what the compositor shows, and the renderbuffer's own storage is let go
  /// (its size is then asked of the drawable). False: attach the renderbuffer as asked.
  bool attachDrawableTexture(GLenum target, GLenum attachment, GLenum renderbufferTarget, GLuint renderbuffer);

 private:
  struct Storage {
    std::weak_ptr<EAGLDrawable::State> drawable;
    GLuint readFramebuffer = 0;  ///< our own framebuffer over the renderbuffer, to copy it from
    int width = 0;
    int height = 0;
    bool direct = false;  ///< attached as the drawable's texture: nothing to copy at present
  };
  /// Sizes the drawable's presented texture to the storage (this context current).
  void prepareTexture(EAGLDrawable::State& drawable, int width, int height);
  void releaseDrawableTexture(EAGLDrawable::State& drawable);
  void releaseStorage(GLuint renderbuffer);

  EAGLRenderingAPI api_;
  std::uint64_t serial_;
  GLSurface* surface_ = nullptr;
  std::unique_ptr<GLContext> context_;
  std::map<GLuint, Storage> storage_;
};

}  // namespace velkor::platform
