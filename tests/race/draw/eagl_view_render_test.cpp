// The race's drawing view: its framebuffer made lazily at the layer's pixel size, dropped by a
// layout change and by a new context, and nothing done without a context.
#include <gtest/gtest.h>

#include "race/draw/EAGLView.hpp"
#include "support/OffscreenGL.hpp"

namespace velkor {
namespace {

TEST(EAGLView, BuildsItsFramebufferAtThePixelSizeAndRebuildsAfterALayoutChange) {
  test::OffscreenGL gl(64, 64);
  EAGLView::mainScreenScale() = 2.0f;
  EAGLView view(100, 50);
  view.layoutSubviews();
  EXPECT_FALSE(view.presentFramebuffer());  // no context yet
  view.setFramebuffer();
  EXPECT_EQ(view.defaultFramebuffer(), 0u);
  view.setContext(platform::EAGLContext::initWithAPI(platform::kEAGLRenderingAPIOpenGLES1));
  ASSERT_TRUE(view.context());
  view.setFramebuffer();
  EXPECT_NE(view.defaultFramebuffer(), 0u);
  EXPECT_EQ(view.framebufferWidth(), 200);
  EXPECT_EQ(view.framebufferHeight(), 100);
  GLint viewport[4];
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[2], 200);
  glClearColor(0, 1, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  EXPECT_TRUE(view.presentFramebuffer());
  EXPECT_EQ(view.layer().presented().width, 200);

  view.setBounds(160, 90);  // a rotation or a new size
  EXPECT_EQ(view.defaultFramebuffer(), 0u);
  view.setFramebuffer();
  EXPECT_EQ(view.framebufferWidth(), 320);
  EXPECT_EQ(view.framebufferHeight(), 180);
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(viewport[3], 180);

  const auto same = view.context();
  view.setContext(same);  // the same context keeps the framebuffer
  EXPECT_NE(view.defaultFramebuffer(), 0u);
  view.setContext(platform::EAGLContext::initWithAPI(platform::kEAGLRenderingAPIOpenGLES1));
  EXPECT_EQ(view.defaultFramebuffer(), 0u);
}

}  // namespace
}  // namespace velkor
