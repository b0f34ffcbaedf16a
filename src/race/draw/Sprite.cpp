#include "race/draw/Sprite.hpp"

#include <cmath>

#include "platform/gl/GLES.hpp"

namespace velkor {

void drawQuad(const float* xy, const SpriteCoords& c) {
  glVertexPointer(2, GL_FLOAT, 0, xy);
  glTexCoordPointer(2, GL_FLOAT, 0, c.data());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void drawWithXSize(const SpriteCoords& c, float x, float y, float w) {
  const float k = w / (c.u2 - c.u0);
  const float xy[8] = {x + k * (c.u0 - c.pu), y - k * (c.v0 - c.pv), x + k * (c.u1 - c.pu), y - k * (c.v1 - c.pv),
                       x + k * (c.u2 - c.pu), y - k * (c.v2 - c.pv), x + k * (c.u3 - c.pu), y - k * (c.v3 - c.pv)};
  drawQuad(xy, c);
}

int animationFrameAt(int n, const float* timePerFrame, double t) {
  if (n <= 0) return 0;
  double total = 0;
  for (int k = 0; k < n; ++k)
    if (timePerFrame[k] >= 0) total += timePerFrame[k];
  const double p = total > 0 ? t - total * std::floor(t / total) : 0.0;
  int frame = 0;
  double sum = 0;
  for (int k = 0; k < n; ++k) {
    sum += timePerFrame[k];
    if (sum >= p) {
      frame = k;
      break;
    }
  }
  return frame < 0 ? 0 : frame > n - 1 ? n - 1 : frame;
}

void drawAnimationByNumberOfFrames(int n, const float* timePerFrame, double t, const SpriteCoords* texCoord,
                                   float x, float y, float w) {
  if (n <= 0) return;
  drawWithXSize(texCoord[animationFrameAt(n, timePerFrame, t)], x, y, w);
}

void drawRectangle(float x0, float y0, float x1, float y1, const SpriteCoords& c) {
  const float xy[8] = {x0, y0, x0, y1, x1, y0, x1, y1};
  drawQuad(xy, c);
}

void QuadBatch::addRectangle(float x0, float y0, float x1, float y1, const SpriteCoords& c) {
  const float xy[8] = {x0, y0, x0, y1, x1, y0, x1, y1};
  const float* uv = c.data();
  // One strip for all: the last corner of the one before and the first of this one repeated join
  // them by empty triangles, and every rectangle starts at an even place, so its two triangles are
  // the ones its own strip gives, corner for corner.
  if (!xy_.empty()) {
    for (int k = 0; k < 2; ++k) {
      xy_.push_back(xy_[xy_.size() - 2]);
      uv_.push_back(uv_[uv_.size() - 2]);
    }
    xy_.push_back(xy[0]);
    xy_.push_back(xy[1]);
    uv_.push_back(uv[0]);
    uv_.push_back(uv[1]);
  }
  xy_.insert(xy_.end(), xy, xy + 8);
  uv_.insert(uv_.end(), uv, uv + 8);
}

void QuadBatch::draw() {
  if (xy_.empty()) return;
  glVertexPointer(2, GL_FLOAT, 0, xy_.data());
  glTexCoordPointer(2, GL_FLOAT, 0, uv_.data());
  glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(xy_.size() / 2));
  xy_.clear();
  uv_.clear();
}

}  // namespace velkor
