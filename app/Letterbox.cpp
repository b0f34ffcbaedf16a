/*
 * Fits the phone's screen into the picture and converts between the two coordinate systems.
 */
#include "Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace velkor {

// Sizes are at least 1, which keeps scale_ above zero for the division in toPoints. A 1280×720
// picture gets scale 2.25, width 1278 and left 1.
Letterbox::Letterbox(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(pixelWidth, 1)), pixelHeight_(std::max(pixelHeight, 1)) {
  scale_ = std::min(pixelWidth_ / kPointsWide, pixelHeight_ / kPointsHigh);
  left_ = (pixelWidth_ - width()) / 2;
  top_ = (pixelHeight_ - height()) / 2;
}

Letterbox::PixelRect Letterbox::glViewport() const {
  const int x = static_cast<int>(std::lround(left_));
  const int w = static_cast<int>(std::lround(width()));
  const int h = static_cast<int>(std::lround(height()));
  const int y = static_cast<int>(std::lround(pixelHeight_ - top_ - height()));
  return {x, y, w, h};
}

void Letterbox::toPoints(double px, double py, double& x, double& y) const {
  x = (px - left_) / scale_;
  y = (py - top_) / scale_;
}

}  // namespace velkor
