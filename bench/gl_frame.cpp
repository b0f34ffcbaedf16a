// Frame costs on the offscreen surface at the window's default size (1136×640) on the software
// renderer: a bare clear-and-present, and a present of the race view's drawable (its copy into
// the compositor's texture and drawing that texture).
#include <benchmark/benchmark.h>

#include "platform/gl/EAGLContext.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/gl/OffscreenSurface.hpp"

namespace {

using namespace velkor::platform;

constexpr int kWidth = 1136;
constexpr int kHeight = 640;

void BM_ClearAndPresent(benchmark::State& state) {
  OffscreenSurface surface(kWidth, kHeight);
  surface.makeCurrent();
  glViewport(0, 0, kWidth, kHeight);
  for (auto _ : state) {
    glClearColor(0.2f, 0.3f, 0.4f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    surface.present();
  }
}
BENCHMARK(BM_ClearAndPresent)->Unit(benchmark::kMillisecond);

void BM_RaceViewPresentAndComposite(benchmark::State& state) {
  OffscreenSurface surface(kWidth, kHeight);
  GLSurface::setShared(&surface);
  EAGLContext context(kEAGLRenderingAPIOpenGLES1, &surface);
  EAGLDrawable drawable;
  drawable.setPixelSize(kWidth, kHeight);
  EAGLContext::setCurrentContext(&context);
  GLuint framebuffer = 0, renderbuffer = 0;
  glGenFramebuffersOES(1, &framebuffer);
  glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
  glGenRenderbuffersOES(1, &renderbuffer);
  glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
  // Argument 1: attached after its storage came from the drawable (drawn straight into the texture);
  // 0: attached before (copied at present).
  const bool direct = state.range(0) == 1;
  auto attach = [&] {
    glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, renderbuffer);
  };
  if (!direct) attach();
  context.renderbufferStorage(GL_RENDERBUFFER_OES, &drawable);
  if (direct) attach();
  const GLfloat vertices[] = {-1, 1, -1, -1, 1, 1, 1, -1};
  const GLfloat uvs[] = {0, 1, 0, 0, 1, 1, 1, 0};
  for (auto _ : state) {
    EAGLContext::setCurrentContext(&context);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
    glViewport(0, 0, kWidth, kHeight);
    glClearColor(0.5f, 0.6f, 0.7f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
    context.presentRenderbuffer(GL_RENDERBUFFER_OES);
    surface.makeCurrent();
    glViewport(0, 0, kWidth, kHeight);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, drawable.presented().texture);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, uvs);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    surface.present();
  }
  EAGLContext::setCurrentContext(&context);
  glDeleteFramebuffersOES(1, &framebuffer);
  glDeleteRenderbuffersOES(1, &renderbuffer);
  EAGLContext::setCurrentContext(nullptr);
  GLSurface::setShared(nullptr);
}
BENCHMARK(BM_RaceViewPresentAndComposite)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
