/*
 * Tests the path a picture takes from an EAGLContext to the screen: a drawable gives a
 * renderbuffer its storage, the context draws and presents it, and the surface's own context then
 * draws the resulting texture. Both contexts keep separate GL state, so the tests switch the
 * current one before touching its objects. The remaining tests cover resizing, refused calls, and
 * a drawable or surface that is destroyed before the context that used it.
 */
#include "platform/gl/EAGLContext.hpp"

#include <gtest/gtest.h>

#include "support/OffscreenGL.hpp"

namespace velkor::platform {
namespace {

// The race view's framebuffer, built the way the race drawing builds its own.
struct ViewFramebuffer {
  GLuint framebuffer = 0;
  GLuint renderbuffer = 0;
  GLint width = 0;
  GLint height = 0;

  // `attachFirst`: attached before it has storage (then presenting copies the picture).
  GLenum create(EAGLContext& context, EAGLDrawable& drawable, bool attachFirst = false) {
    // Names are generated and bound in whichever context is current, so this has to come before
    // the first GL call.
    EAGLContext::setCurrentContext(&context);
    glGenFramebuffersOES(1, &framebuffer);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
    glGenRenderbuffersOES(1, &renderbuffer);
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
    auto attach = [&] {
      glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, renderbuffer);
    };
    if (attachFirst) attach();
    // The storage takes its size from the drawable, so setPixelSize must be called before create.
    EXPECT_TRUE(context.renderbufferStorage(GL_RENDERBUFFER_OES, &drawable));
    // The size is read between storage and the late attachment, because after that attachment the
    // renderbuffer reports a width of 0.
    glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_WIDTH_OES, &width);
    glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_HEIGHT_OES, &height);
    if (!attachFirst) attach();
    return glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES);
  }
  void destroy() {
    // The names belong to the context that made them, so the caller makes that context current
    // first.
    glDeleteFramebuffersOES(1, &framebuffer);
    glDeleteRenderbuffersOES(1, &renderbuffer);
    framebuffer = renderbuffer = 0;
  }
};

// What the UI does with a presented drawable: draw its texture over the given pixel rectangle.
void composite(test::OffscreenGL& gl, const EAGLDrawable& drawable, float x0, float y0, float x1, float y1) {
  // This draws in the surface's context, not the one that rendered the picture, so the presented
  // texture has to be usable from both. The surface's context is left current on return.
  gl.makeCurrent();
  gl.usePixelProjection();
  glEnable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glColor4f(1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, drawable.presented().texture);
  // Strip order is top left, bottom left, top right, bottom right, and the texture coordinates
  // below follow the same order.
  const GLfloat vertices[] = {x0, y0, x0, y1, x1, y0, x1, y1};
  const GLfloat uvs[] = {0, 1, 0, 0, 1, 1, 1, 0};  // texture row 0 is the picture's bottom
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, vertices);
  glTexCoordPointer(2, GL_FLOAT, 0, uvs);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

TEST(EAGLContext, PresentedRenderbufferIsCompositedUprightAtItsSize) {
  for (const bool attachFirst : {false, true}) {
    SCOPED_TRACE(attachFirst ? "attached before storage" : "storage, then attached");
    test::OffscreenGL gl(64, 64);
    auto context = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES1);
    ASSERT_TRUE(context);
    EAGLDrawable drawable;
    drawable.setPixelSize(32, 16);
    ViewFramebuffer view;
    ASSERT_EQ(view.create(*context, drawable, attachFirst), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_OES));
    EXPECT_EQ(view.width, 32);
    EXPECT_EQ(view.height, 16);
    if (!attachFirst) {
      // The picture goes straight into the drawable's texture: the renderbuffer keeps no pixels.
      GLint own = -1;
      // create read 32 from this same query before attaching. Starting from -1 shows that the 0
      // was really written by GL.
      glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, GL_RENDERBUFFER_WIDTH_OES, &own);
      EXPECT_EQ(own, 0);
    }

    // The second frame swaps the colours, so a present that kept showing the first picture would
    // fail, and the frame count must reach 2.
    for (int frame = 1; frame <= 2; ++frame) {
      // Red picture with a green top half (GL's y grows upwards); the second frame swaps them.
      EAGLContext::setCurrentContext(context.get());
      glBindFramebufferOES(GL_FRAMEBUFFER_OES, view.framebuffer);
      glViewport(0, 0, view.width, view.height);
      glClearColor(frame == 1 ? 1 : 0, frame == 1 ? 0 : 1, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      glEnable(GL_SCISSOR_TEST);
      // The scissor limits the next clear to GL rows 8 to 15, the upper half of a picture 16 high.
      glScissor(0, 8, 32, 8);
      glClearColor(frame == 1 ? 0 : 1, frame == 1 ? 1 : 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      // glClear obeys the scissor, so left on it would confine the next frame's full clear to the
      // upper half.
      glDisable(GL_SCISSOR_TEST);
      // presentRenderbuffer is given a target and not a name, so the renderbuffer to show must be
      // the bound one.
      glBindRenderbufferOES(GL_RENDERBUFFER_OES, view.renderbuffer);
      ASSERT_TRUE(context->presentRenderbuffer(GL_RENDERBUFFER_OES));
      EXPECT_EQ(drawable.presented().width, 32);
      EXPECT_EQ(drawable.presented().frames, static_cast<std::uint64_t>(frame));

      gl.makeCurrent();
      // Blue occurs in neither picture, so any pixel the composite misses or wrongly covers stands
      // out.
      glClearColor(0, 0, 1, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      composite(gl, drawable, 0, 0, 32, 16);
      const Bitmap picture = gl.read();
      const std::array<int, 3> top = frame == 1 ? std::array<int, 3>{0, 255, 0} : std::array<int, 3>{255, 0, 0};
      const std::array<int, 3> bottom = frame == 1 ? std::array<int, 3>{255, 0, 0} : std::array<int, 3>{0, 255, 0};
      // Bitmap rows count from the top, so the half cleared at GL rows 8 to 15 is expected in rows
      // 0 to 7: green in frame 1, red in frame 2.
      EXPECT_TRUE(test::regionIs(picture, 0, 0, 32, 8, top)) << "frame " << frame;
      EXPECT_TRUE(test::regionIs(picture, 0, 8, 32, 16, bottom)) << "frame " << frame;
      EXPECT_TRUE(test::regionIs(picture, 32, 0, 64, 64, {0, 0, 255}));
    }
    // Compositing left the surface's context current, and the view's objects have to be deleted in
    // their own.
    EAGLContext::setCurrentContext(context.get());
    view.destroy();
  }
}

TEST(EAGLContext, KeepsItsOwnStateWhileTheSurfaceDraws) {
  test::OffscreenGL gl(8, 8);
  EAGLContext context(kEAGLRenderingAPIOpenGLES1, &gl.surface());
  EAGLContext::setCurrentContext(&context);
  glEnable(GL_BLEND);
  glClearColor(0.5f, 0.5f, 0.5f, 1);
  // The surface's context now sets the opposite values. If the two shared state, blending would
  // read as off and the clear colour as 0 instead of 0.5 after switching back.
  gl.makeCurrent();
  glDisable(GL_BLEND);
  glClearColor(0, 0, 0, 1);
  EAGLContext::setCurrentContext(&context);
  EXPECT_EQ(EAGLContext::currentContext(), &context);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLfloat clear[4];
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_FLOAT_EQ(clear[0], 0.5f);
  EAGLContext::setCurrentContext(nullptr);
  EXPECT_EQ(EAGLContext::currentContext(), nullptr);
}

TEST(EAGLContext, RefusesWhatItCannotDo) {
  test::OffscreenGL gl(8, 8);
  // The two ways of making a context fail differently: initWithAPI returns null for an API it does
  // not support, while the constructor throws GLError when given no surface.
  EXPECT_EQ(EAGLContext::initWithAPI(EAGLRenderingAPI::OpenGLES2), nullptr);
  EXPECT_THROW(EAGLContext(kEAGLRenderingAPIOpenGLES1, nullptr), GLError);

  EAGLContext context(kEAGLRenderingAPIOpenGLES1, &gl.surface());
  EAGLContext::setCurrentContext(&context);
  GLuint renderbuffer = 0;
  glGenRenderbuffersOES(1, &renderbuffer);
  glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
  // No storage from a drawable yet, then a drawable that went away.
  EXPECT_FALSE(context.presentRenderbuffer(GL_RENDERBUFFER_OES));
  EXPECT_FALSE(context.renderbufferStorage(GL_TEXTURE_2D, nullptr));
  {
    EAGLDrawable drawable;
    drawable.setPixelSize(4, 4);
    // The drawable dies at the end of this scope while the renderbuffer still has storage from it,
    // and the present that follows must return false instead of using the dead drawable.
    ASSERT_TRUE(context.renderbufferStorage(GL_RENDERBUFFER_OES, &drawable));
  }
  EXPECT_FALSE(context.presentRenderbuffer(GL_RENDERBUFFER_OES));
  glDeleteRenderbuffersOES(1, &renderbuffer);
}

TEST(EAGLContext, NewStorageAfterResizePresentsAtTheNewSize) {
  test::OffscreenGL gl(8, 8);
  EAGLContext context(kEAGLRenderingAPIOpenGLES1, &gl.surface());
  EAGLDrawable drawable;
  drawable.setPixelSize(8, 4);
  ViewFramebuffer view;
  ASSERT_EQ(view.create(context, drawable), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_OES));
  ASSERT_TRUE(context.presentRenderbuffer(GL_RENDERBUFFER_OES));
  // create overwrites the stored names, so the old pair is deleted first or it would leak.
  view.destroy();
  drawable.setPixelSize(4, 8);
  ASSERT_EQ(view.create(context, drawable), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_OES));
  EXPECT_EQ(view.width, 4);
  EXPECT_EQ(view.height, 8);
  ASSERT_TRUE(context.presentRenderbuffer(GL_RENDERBUFFER_OES));
  EXPECT_EQ(drawable.presented().width, 4);
  EXPECT_EQ(drawable.presented().height, 8);
  // The count belongs to the drawable and not to the storage, so it goes on from 1 to 2 across the
  // resize.
  EXPECT_EQ(drawable.presented().frames, 2u);
  view.destroy();
}

TEST(EAGLContext, OutlivingItsSurfaceFailsCleanly) {
  std::unique_ptr<EAGLContext> context;
  EAGLDrawable drawable;
  drawable.setPixelSize(4, 4);
  {
    test::OffscreenGL gl(8, 8);
    // Both context and drawable are declared outside the scope, so they outlive the surface, and
    // the view's GL objects are deliberately not destroyed before it goes.
    context = std::make_unique<EAGLContext>(kEAGLRenderingAPIOpenGLES1, &gl.surface());
    ViewFramebuffer view;
    ASSERT_EQ(view.create(*context, drawable), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE_OES));
  }
  // With its surface gone the context cannot be made current, which is reported by the return
  // value and not by an exception.
  EXPECT_FALSE(EAGLContext::setCurrentContext(context.get()));
  context.reset();  // no throw, no crash
}

}  // namespace
}  // namespace velkor::platform
