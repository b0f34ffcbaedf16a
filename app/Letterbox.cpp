#include "Letterbox.hpp"

#include <algorithm>

namespace velkor {

Letterbox::Letterbox(int pixelWidth, int pixelHeight)
    : pixelWidth_(std::max(pixelWidth, 1)), pixelHeight_(std::max(pixelHeight, 1)) {
  scale_ = std::min(pixelWidth_ / kPointsWide, pixelHeight_ / kPointsHigh);
  left_ = (pixelWidth_ - width()) / 2;
  top_ = (pixelHeight_ - height()) / 2;
}

void Letterbox::toPoints(double px, double py, double& x, double& y) const {
  x = (px - left_) / scale_;
  y = (py - top_) / scale_;
}

}  // namespace velkor
