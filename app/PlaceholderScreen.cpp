/*
 * Draws a simple test scene with fixed-function GL in points of the phone screen. The touch
 * handler and animate() only store state, which draw() reads after setting the projection.
 */
#include "PlaceholderScreen.hpp"

#include <cmath>

#include "platform/gl/GLES.hpp"

namespace velkor {
namespace {

void rectangle(float x0, float y0, float x1, float y1, const GLubyte top[4], const GLubyte bottom[4]) {
  // Corners go top-left, bottom-left, top-right, bottom-right, the order a triangle strip needs to
  // fill the rectangle; the colours follow the same order. GL reads both arrays during the draw
  // call, so they may be locals.
  const GLfloat vertices[] = {x0, y0, x0, y1, x1, y0, x1, y1};
  const GLubyte colours[] = {top[0],    top[1],    top[2],    top[3],    bottom[0], bottom[1], bottom[2], bottom[3],
                             top[0],    top[1],    top[2],    top[3],    bottom[0], bottom[1], bottom[2], bottom[3]};
  glVertexPointer(2, GL_FLOAT, 0, vertices);
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, colours);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

void usePointProjection(const Letterbox& box) {
  // GL's viewport origin is the picture's bottom-left.
  const GLint bottom = static_cast<GLint>(std::lround(box.pixelHeight() - box.top() - box.height()));
  glViewport(static_cast<GLint>(std::lround(box.left())), bottom, static_cast<GLsizei>(std::lround(box.width())),
             static_cast<GLsizei>(std::lround(box.height())));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // Passing 320 as the bottom and 0 as the top makes y grow downwards, as touch positions do.
  glOrthof(0, static_cast<GLfloat>(Letterbox::kPointsWide), static_cast<GLfloat>(Letterbox::kPointsHigh), 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

PlaceholderScreen::PlaceholderScreen(platform::DesktopInput& input) {
  // The handler captures `this`, so the screen must stay at its address while subscribed.
  touches_ = input.onTouch([this](const platform::TouchEvent& touch) {
    touching_ = touch.phase == platform::TouchEvent::Phase::Began || touch.phase == platform::TouchEvent::Phase::Moved;
    touchX_ = touch.x;
    touchY_ = touch.y;
  });
}

void PlaceholderScreen::draw(const Letterbox& box) const {
  usePointProjection(box);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_COLOR_ARRAY);
  const GLubyte skyTop[4] = {40, 90, 170, 255}, skyBottom[4] = {150, 200, 240, 255};
  const GLubyte groundTop[4] = {110, 80, 50, 255}, groundBottom[4] = {60, 40, 25, 255};
  const GLubyte marker[4] = {240, 180, 40, 255};
  rectangle(0, 0, 568, 240, skyTop, skyBottom);
  rectangle(0, 240, 568, 320, groundTop, groundBottom);
  // The marker moves 120 points a second over 608 points, the screen plus its own width, so it
  // enters and leaves fully hidden: x is -40 at 0 s and 200 at 2 s, and wraps near 568.
  const float x = static_cast<float>(std::fmod(elapsed_ * 120.0, 568.0 + 40.0)) - 40.0f;
  rectangle(x, 216, x + 40, 240, marker, marker);
  if (touching_) {
    const GLubyte spot[4] = {255, 255, 255, 255};
    const float tx = static_cast<float>(touchX_), ty = static_cast<float>(touchY_);
    rectangle(tx - 6, ty - 6, tx + 6, ty + 6, spot, spot);
  }
  glDisableClientState(GL_COLOR_ARRAY);
}

}  // namespace velkor
