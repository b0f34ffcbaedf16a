// Definitions of the OES framebuffer-object entry points that libGLESv1_CM does not export. Each
// looks its driver function up once through EGL (valid for any context the process makes) and
// forwards to it; attaching a drawable's renderbuffer is the one that does more.
#include "platform/gl/GLES.hpp"

#include <EGL/egl.h>

#include "platform/gl/EAGLContext.hpp"

#include <cstdio>
#include <cstdlib>

namespace {

template <typename Fn>
Fn entryPoint(const char* name) {
  auto fn = reinterpret_cast<Fn>(eglGetProcAddress(name));
  if (fn == nullptr) {
    std::fprintf(stderr, "velkor: the GL driver has no %s\n", name);
    std::abort();
  }
  return fn;
}

}  // namespace

#define VELKOR_GL_FORWARD(ret, name, params, args)                                  \
  extern "C" GL_API ret GL_APIENTRY name params {                                   \
    static const auto fn = entryPoint<ret(GL_APIENTRY*) params>(#name);             \
    return fn args;                                                                 \
  }

VELKOR_GL_FORWARD(GLboolean, glIsRenderbufferOES, (GLuint rb), (rb))
VELKOR_GL_FORWARD(void, glBindRenderbufferOES, (GLenum target, GLuint rb), (target, rb))
VELKOR_GL_FORWARD(void, glDeleteRenderbuffersOES, (GLsizei n, const GLuint* rbs), (n, rbs))
VELKOR_GL_FORWARD(void, glGenRenderbuffersOES, (GLsizei n, GLuint* rbs), (n, rbs))
VELKOR_GL_FORWARD(void, glRenderbufferStorageOES,
                  (GLenum target, GLenum format, GLsizei width, GLsizei height),
                  (target, format, width, height))
VELKOR_GL_FORWARD(void, glGetRenderbufferParameterivOES, (GLenum target, GLenum pname, GLint* params),
                  (target, pname, params))
VELKOR_GL_FORWARD(GLboolean, glIsFramebufferOES, (GLuint fb), (fb))
VELKOR_GL_FORWARD(void, glBindFramebufferOES, (GLenum target, GLuint fb), (target, fb))
VELKOR_GL_FORWARD(void, glDeleteFramebuffersOES, (GLsizei n, const GLuint* fbs), (n, fbs))
VELKOR_GL_FORWARD(void, glGenFramebuffersOES, (GLsizei n, GLuint* fbs), (n, fbs))
VELKOR_GL_FORWARD(GLenum, glCheckFramebufferStatusOES, (GLenum target), (target))

// A renderbuffer whose storage came from a drawable is attached as the drawable's texture instead,
// so the picture drawn into it is what the compositor samples, with no copy at present.
extern "C" GL_API void GL_APIENTRY glFramebufferRenderbufferOES(GLenum target, GLenum attachment, GLenum rbTarget,
                                                               GLuint rb) {
  static const auto fn =
      entryPoint<void(GL_APIENTRY*)(GLenum, GLenum, GLenum, GLuint)>("glFramebufferRenderbufferOES");
  if (velkor::platform::EAGLContext* context = velkor::platform::EAGLContext::currentContext()) {
    if (context->attachDrawableTexture(target, attachment, rbTarget, rb)) return;
  }
  fn(target, attachment, rbTarget, rb);
}
VELKOR_GL_FORWARD(void, glFramebufferTexture2DOES,
                  (GLenum target, GLenum attachment, GLenum texTarget, GLuint texture, GLint level),
                  (target, attachment, texTarget, texture, level))
VELKOR_GL_FORWARD(void, glGetFramebufferAttachmentParameterivOES,
                  (GLenum target, GLenum attachment, GLenum pname, GLint* params),
                  (target, attachment, pname, params))
VELKOR_GL_FORWARD(void, glGenerateMipmapOES, (GLenum target), (target))
