// A GL layer that covers the whole picture is drawn straight into the surface (no copy of its
// picture), the views under it are not drawn, and the picture is the one the copying path gives.
#include <gtest/gtest.h>

#include <memory>

#include "platform/gl/EAGLContext.hpp"
#include "platform/gl/GLES.hpp"
#include "platform/ui/GLLayerView.hpp"
#include "platform/ui/Renderer.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor::platform::ui {
namespace {

constexpr int kWidth = 64, kHeight = 32;

/// A screen of a red root, a GL layer over all of it and a blue badge above the layer, drawn frame
/// by frame the program's way: the layer's own context first, then the UI composited over it.
class LayeredScreen {
 public:
  explicit LayeredScreen(test::OffscreenGL& gl) : gl_(gl) {
    root_->setBackgroundColor(Color::rgba(1, 0, 0, 1));
    layer_->setContentScaleFactor(1);
    layer_->drawable().setOpaque(true);
    layer_->layoutSubviews();
    badge_->setBackgroundColor(Color::rgba(0, 0, 1, 1));
    root_->addSubview(layer_);
    root_->addSubview(badge_);
    context_ = EAGLContext::initWithAPI(kEAGLRenderingAPIOpenGLES1);
    EAGLContext::setCurrentContext(context_.get());
    glGenFramebuffersOES(1, &framebuffer_);
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer_);
    glGenRenderbuffersOES(1, &renderbuffer_);
    glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer_);
    context_->renderbufferStorage(GL_RENDERBUFFER_OES, &layer_->drawable());
    glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, renderbuffer_);
  }
  ~LayeredScreen() {
    EAGLContext::setCurrentContext(context_.get());
    glDeleteFramebuffersOES(1, &framebuffer_);
    glDeleteRenderbuffersOES(1, &renderbuffer_);
    EAGLContext::setCurrentContext(nullptr);
  }

  /// One frame; whether the layer drew it into the surface.
  bool frame() {
    EAGLContext::setCurrentContext(context_.get());
    const bool intoSurface = context_->bindSurfaceFor(layer_->drawable());
    if (!intoSurface) {
      glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer_);
      glViewport(0, 0, kWidth, kHeight);
    }
    // A green picture with a yellow corner at its bottom left.
    glClearColor(0.2f, 0.6f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 16, 8);
    glClearColor(1, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    if (intoSurface) {
      context_->presentIntoSurface(layer_->drawable());
    } else {
      glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer_);
      context_->presentRenderbuffer(GL_RENDERBUFFER_OES);
    }
    gl_.makeCurrent();
    glBindFramebufferOES(GL_FRAMEBUFFER_OES, 0);
    glViewport(0, 0, kWidth, kHeight);
    if (!gl_.surface().takeCoveredByLayer()) {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    renderer_.beginFrame(0, 0, kWidth, kHeight, {kWidth, kHeight});
    renderer_.drawTree(*root_);
    renderer_.endFrame();
    return intoSurface;
  }

  GLLayerView& layer() { return *layer_; }

 private:
  test::OffscreenGL& gl_;
  std::shared_ptr<View> root_ = std::make_shared<View>(Rect(0, 0, kWidth, kHeight));
  std::shared_ptr<GLLayerView> layer_ = std::make_shared<GLLayerView>(Rect(0, 0, kWidth, kHeight));
  std::shared_ptr<View> badge_ = std::make_shared<View>(Rect(40, 4, 8, 8));
  std::shared_ptr<EAGLContext> context_;
  GLuint framebuffer_ = 0, renderbuffer_ = 0;
  Renderer renderer_;
};

TEST(LayerIntoSurface, ACoveringLayerDrawsIntoTheSurfaceWithThePictureOfTheCopy) {
  test::OffscreenGL gl(kWidth, kHeight);
  Bitmap copied, direct;
  {
    LayeredScreen screen(gl);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(screen.frame()) << "this surface composites copies";
    copied = gl.read();
  }
  gl.surface().setDrawsLayersIntoItself(true);
  {
    LayeredScreen screen(gl);
    // The first frame has no picture yet to cover anything; from then on the layer covers all.
    EXPECT_FALSE(screen.frame());
    EXPECT_TRUE(screen.frame());
    EXPECT_TRUE(screen.frame());
    direct = gl.read();
    EXPECT_EQ(screen.layer().drawable().presented().width, 0) << "its own picture holds no pixels meanwhile";
    // Once it no longer covers everything the layer draws into its own picture again (after the
    // frame that finds so), and that picture is whole again.
    screen.layer().setFrame(Rect(0, 0, kWidth / 2, kHeight));
    screen.frame();
    EXPECT_FALSE(screen.frame());
    const Bitmap half = gl.read();
    EXPECT_TRUE(test::regionIs(half, 0, 0, 32, 24, {51, 153, 77}));
    EXPECT_TRUE(test::regionIs(half, 0, 24, 8, 32, {255, 255, 0}));  // its picture, half as wide
    EXPECT_TRUE(test::regionIs(half, 32, 0, 40, 32, {255, 0, 0}));  // the root beside it
  }
  ASSERT_EQ(direct.rgba, copied.rgba);
  EXPECT_TRUE(test::regionIs(direct, 0, 0, 40, 24, {51, 153, 77}));       // the layer, no red under it
  EXPECT_TRUE(test::regionIs(direct, 0, 24, 16, 32, {255, 255, 0}));      // its corner, right way up
  EXPECT_TRUE(test::regionIs(direct, 40, 4, 48, 12, {0, 0, 255}));        // the badge above it
}

}  // namespace
}  // namespace velkor::platform::ui
