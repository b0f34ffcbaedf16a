// A display-font label whose every new text lowers the font, a point at a time from its current
// size, until the wrapped text fits the frame's height; it never grows back by itself.
#pragma once

#include "worldcup/AvengeanceLabelAutoAdjustable.hpp"

namespace velkor {

class AvengeanceLabelMultilineAutoAdjustable : public avengeance::MultilineShrinking<AvengeanceLabelAutoAdjustable> {
 public:
  using MultilineShrinking::MultilineShrinking;
};

}  // namespace velkor
