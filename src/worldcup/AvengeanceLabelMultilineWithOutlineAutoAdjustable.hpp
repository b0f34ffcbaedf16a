// The outlined, inset label that lowers its font for every new text until the wrapped text fits
// the frame's height, as `AvengeanceLabelMultilineAutoAdjustable` does.
#pragma once

#include "worldcup/AvengeanceLabelWithOutlineAutoAdjustable.hpp"

namespace velkor {

class AvengeanceLabelMultilineWithOutlineAutoAdjustable
    : public avengeance::MultilineShrinking<AvengeanceLabelWithOutlineAutoAdjustable> {
 public:
  using MultilineShrinking::MultilineShrinking;
};

}  // namespace velkor
