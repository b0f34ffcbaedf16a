#include "platform/gl/EAGLContext.hpp"

#include <atomic>
#include <cstdio>

namespace velkor::platform {
namespace {

EAGLContext* gCurrent = nullptr;
std::atomic<std::uint64_t> gNextSerial{1};

GLint integer(GLenum name) {
  GLint value = 0;
  glGetIntegerv(name, &value);
  return value;
}

}  // namespace

EAGLContext::EAGLContext(EAGLRenderingAPI api, GLSurface* surface) : api_(api), serial_(gNextSerial.fetch_add(1)) {
  if (api != EAGLRenderingAPI::OpenGLES1) throw GLError("EAGLContext: only OpenGL ES 1 is available");
  if (surface == nullptr) throw GLError("EAGLContext: no drawing surface exists yet");
  surface_ = surface;
  context_ = surface->createSharedContext();
}

EAGLContext::~EAGLContext() {
  if (gCurrent == this) gCurrent = nullptr;
  if (storage_.empty()) return;
  try {
    context_->makeCurrent();
    while (!storage_.empty()) releaseStorage(storage_.begin()->first);
  } catch (const GLError&) {
    // The surface went first; its GL objects went with it.
  }
}

std::shared_ptr<EAGLContext> EAGLContext::initWithAPI(EAGLRenderingAPI api) {
  try {
    return std::make_shared<EAGLContext>(api, GLSurface::shared());
  } catch (const GLError& e) {
    std::fprintf(stderr, "velkor: %s\n", e.what());
    return nullptr;
  }
}

bool EAGLContext::setCurrentContext(EAGLContext* context) {
  if (context != nullptr) {
    try {
      // Always ask GL: the UI's compositing switches contexts behind our back every frame.
      context->context_->makeCurrent();
    } catch (const GLError& e) {
      std::fprintf(stderr, "velkor: %s\n", e.what());
      return false;
    }
  }
  gCurrent = context;
  return true;
}

EAGLContext* EAGLContext::currentContext() { return gCurrent; }

void EAGLContext::releaseStorage(GLuint renderbuffer) {
  auto it = storage_.find(renderbuffer);
  if (it == storage_.end()) return;
  if (it->second.readFramebuffer != 0) glDeleteFramebuffersOES(1, &it->second.readFramebuffer);
  storage_.erase(it);
}

bool EAGLContext::renderbufferStorage(GLenum target, EAGLDrawable* fromDrawable) {
  if (target != GL_RENDERBUFFER_OES) return false;
  const GLuint renderbuffer = static_cast<GLuint>(integer(GL_RENDERBUFFER_BINDING_OES));
  if (renderbuffer == 0) return false;
  releaseStorage(renderbuffer);
  if (fromDrawable == nullptr) {
    glRenderbufferStorageOES(GL_RENDERBUFFER_OES, GL_RGBA8_OES, 0, 0);
    return true;
  }
  const int width = fromDrawable->pixelWidth();
  const int height = fromDrawable->pixelHeight();
  glRenderbufferStorageOES(GL_RENDERBUFFER_OES, GL_RGBA8_OES, width, height);
  Storage storage{fromDrawable->state(), 0, width, height};
  if (width > 0 && height > 0) {
    const GLint previous = integer(GL_FRAMEBUFFER_BINDING_OES);
    glGenFramebuffersOES(1, &storage.readFramebuffer);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, storage.readFramebuffer);
    glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, renderbuffer);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, static_cast<GLuint>(previous));
  }
  storage_.emplace(renderbuffer, storage);
  return true;
}

void EAGLContext::prepareTexture(EAGLDrawable::State& drawable, int width, int height) {
  EAGLDrawable::Presented& shown = drawable.presented;
  if (shown.texture != 0 && drawable.textureOwner != surface_) {
    // Made in another surface's share group, which this context cannot reach: start afresh.
    if (drawable.ownerAlive && *drawable.ownerAlive) drawable.textureOwner->retireTexture(shown.texture);
    shown = {0, 0, 0, shown.frames};
  }
  if (shown.texture != 0 && shown.width == width && shown.height == height) return;
  drawable.textureOwner = surface_;
  drawable.ownerAlive = surface_->aliveToken();
  const GLint previousUnit = integer(GL_ACTIVE_TEXTURE);
  glActiveTexture(GL_TEXTURE0);
  const GLint previousTexture = integer(GL_TEXTURE_BINDING_2D);
  if (shown.texture == 0) glGenTextures(1, &shown.texture);
  glBindTexture(GL_TEXTURE_2D, shown.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Shown pixel for pixel where the layer is; nearest is exact there and much cheaper in software.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
  glActiveTexture(static_cast<GLenum>(previousUnit));
  shown.width = width;
  shown.height = height;
}

bool EAGLContext::attachDrawableTexture(GLenum target, GLenum attachment, GLenum renderbufferTarget,
                                        GLuint renderbuffer) {
  if (target != GL_FRAMEBUFFER_OES || attachment != GL_COLOR_ATTACHMENT0_OES ||
      renderbufferTarget != GL_RENDERBUFFER_OES) {
    return false;
  }
  auto it = storage_.find(renderbuffer);
  if (it == storage_.end() || it->second.width <= 0 || it->second.height <= 0) return false;
  std::shared_ptr<EAGLDrawable::State> drawable = it->second.drawable.lock();
  if (!drawable) return false;
  prepareTexture(*drawable, it->second.width, it->second.height);
  glFramebufferTexture2DOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_TEXTURE_2D, drawable->presented.texture, 0);
  it->second.direct = true;
  // The texture holds the picture from now on: the renderbuffer's own pixels would never be drawn
  // into or read, yet cost a whole frame of memory for as long as the view lives.
  const GLint previousRenderbuffer = integer(GL_RENDERBUFFER_BINDING_OES);
  glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
  glRenderbufferStorageOES(GL_RENDERBUFFER_OES, GL_RGBA8_OES, 0, 0);
  glBindRenderbufferOES(GL_RENDERBUFFER_OES, static_cast<GLuint>(previousRenderbuffer));
  return true;
}

bool EAGLContext::presentRenderbuffer(GLenum target) {
  if (target != GL_RENDERBUFFER_OES) return false;
  auto it = storage_.find(static_cast<GLuint>(integer(GL_RENDERBUFFER_BINDING_OES)));
  if (it == storage_.end()) return false;
  std::shared_ptr<EAGLDrawable::State> drawable = it->second.drawable.lock();
  if (!drawable || it->second.readFramebuffer == 0) return false;
  const Storage& storage = it->second;
  EAGLDrawable::Presented& shown = drawable->presented;
  if (storage.direct) {
    // Another storage of the same drawable resized its texture under this framebuffer.
    if (shown.width != storage.width || shown.height != storage.height) return false;
    // Another context composites the texture: the frame must be submitted before it samples.
    glFlush();
    ++shown.frames;
    return true;
  }

  // Copy the finished picture into the drawable's texture, leaving this context's state as it was.
  const GLint previousFramebuffer = integer(GL_FRAMEBUFFER_BINDING_OES);
  const GLint previousUnit = integer(GL_ACTIVE_TEXTURE);
  glActiveTexture(GL_TEXTURE0);
  const GLint previousTexture = integer(GL_TEXTURE_BINDING_2D);
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, storage.readFramebuffer);
  prepareTexture(*drawable, storage.width, storage.height);
  glBindTexture(GL_TEXTURE_2D, shown.texture);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, storage.width, storage.height);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
  glActiveTexture(static_cast<GLenum>(previousUnit));
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, static_cast<GLuint>(previousFramebuffer));
  // Another context composites the texture: the copy must be submitted before it samples.
  glFlush();
  ++shown.frames;
  return true;
}

bool EAGLContext::bindSurfaceFor(const EAGLDrawable& drawable) {
  EAGLDrawable::State& state = *drawable.state();
  const int width = surface_->pixelWidth(), height = surface_->pixelHeight();
  if (!state.drawIntoSurface || !surface_->drawsLayersIntoItself() || state.width != width ||
      state.height != height) {
    restoreDrawableTexture(drawable);
    return false;
  }
  releaseDrawableTexture(state);
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
  glViewport(0, 0, width, height);
  return true;
}

void EAGLContext::releaseDrawableTexture(EAGLDrawable::State& drawable) {
  EAGLDrawable::Presented& shown = drawable.presented;
  if (shown.texture == 0 || shown.width == 0 || drawable.textureOwner != surface_) return;
  // While the frames go into the surface nothing shows the layer's own picture: a whole frame of
  // memory is given back until the layer draws into it again.
  const GLint previousUnit = integer(GL_ACTIVE_TEXTURE);
  glActiveTexture(GL_TEXTURE0);
  const GLint previousTexture = integer(GL_TEXTURE_BINDING_2D);
  glBindTexture(GL_TEXTURE_2D, shown.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previousTexture));
  glActiveTexture(static_cast<GLenum>(previousUnit));
  shown.width = shown.height = 0;
}

void EAGLContext::restoreDrawableTexture(const EAGLDrawable& drawable) {
  const std::shared_ptr<EAGLDrawable::State>& state = drawable.state();
  if (state->presented.texture == 0 || state->presented.width != 0) return;
  for (const auto& [renderbuffer, storage] : storage_) {
    if (!storage.direct || storage.drawable.lock() != state || storage.width <= 0 || storage.height <= 0) continue;
    // The framebuffer keeps the texture attached; giving the texture its size again is enough.
    prepareTexture(*state, storage.width, storage.height);
    return;
  }
}

void EAGLContext::presentIntoSurface(const EAGLDrawable& drawable) {
  // The compositor draws over it from another context: the frame must be submitted first.
  glFlush();
  drawable.state()->drawnIntoSurface = true;
  surface_->markCoveredByLayer();
}

}  // namespace velkor::platform
