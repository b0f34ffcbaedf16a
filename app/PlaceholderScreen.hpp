// What the window shows before any screen is presented: a sky, a ground line, a sliding marker and
// a spot under the finger, drawn in points of the phone screen, so the window, the letterbox, the
// frame loop and touch input can be seen working.
#pragma once

#include "Letterbox.hpp"
#include "platform/input/DesktopInput.hpp"

namespace velkor {

class PlaceholderScreen {
 public:
  explicit PlaceholderScreen(platform::DesktopInput& input);
  void animate(double now) {
    if (start_ < 0) start_ = now;
    elapsed_ = now - start_;
  }
  void draw(const Letterbox& box) const;

 private:
  double start_ = -1;
  double elapsed_ = 0;
  bool touching_ = false;
  double touchX_ = 0;
  double touchY_ = 0;
  platform::DesktopInput::Subscription touches_;
};

/// Sets viewport and projection so that GL draws in points of the phone screen, y downwards.
void usePointProjection(const Letterbox& box);

}  // namespace velkor
