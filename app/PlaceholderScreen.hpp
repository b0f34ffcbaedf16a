// What the window shows before any screen is presented: a sky, a ground line and a sliding marker,
// drawn in points of the phone screen, so the window, the letterbox and the frame loop can be seen.
#pragma once

#include "Letterbox.hpp"

namespace velkor {

class PlaceholderScreen {
 public:
  void animate(double now) {
    if (start_ < 0) start_ = now;
    elapsed_ = now - start_;
  }
  void draw(const Letterbox& box) const;

 private:
  double start_ = -1;
  double elapsed_ = 0;
};

/// Sets viewport and projection so that GL draws in points of the phone screen, y downwards.
void usePointProjection(const Letterbox& box);

}  // namespace velkor
