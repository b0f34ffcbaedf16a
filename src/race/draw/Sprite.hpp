// The race's sprite helpers: every sprite is one four-vertex triangle strip in the corner order of
// its SpriteCoords (counter-clockwise on screen, so it survives back-face culling), drawn with
// whatever texture is bound and the current colour.
#pragma once

#include <vector>

#include "race/draw/SpriteCoords.hpp"

namespace velkor {

/// Draws c `w` units wide with its pivot on (x, y), keeping the image's aspect.
void drawWithXSize(const SpriteCoords& c, float x, float y, float w);

/// An endless loop of n frames with the given durations (negative ones left out of the loop
/// time): draws the frame showing at time t as drawWithXSize does.
void drawAnimationByNumberOfFrames(int n, const float* timePerFrame, double t, const SpriteCoords* texCoord,
                                   float x, float y, float w);

/// The frame index the animation above shows at time t.
int animationFrameAt(int n, const float* timePerFrame, double t);

/// The axis-aligned quad (x0, y0)-(x1, y1), y0 its upper edge, textured with c's corners.
void drawRectangle(float x0, float y0, float x1, float y1, const SpriteCoords& c);

/// Draws the quad whose four corners are `xy` (8 floats, strip order) with c's corners.
void drawQuad(const float* xy, const SpriteCoords& c);

/// Rectangles gathered for one draw call, each as the two triangles its own strip gives, in the order
/// they were added: the same triangles as drawing them one by one, but the software renderer keeps
/// memory and work for every draw call of a frame.
class QuadBatch {
 public:
  /// As drawRectangle would draw it.
  void addRectangle(float x0, float y0, float x1, float y1, const SpriteCoords& c);
  /// Draws what was gathered with the bound texture and the current state, then empties the batch.
  void draw();
  bool empty() const { return xy_.empty(); }

 private:
  std::vector<float> xy_, uv_;
};

}  // namespace velkor
