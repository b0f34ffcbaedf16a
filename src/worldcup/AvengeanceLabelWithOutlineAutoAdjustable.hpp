// A display-font label of a third family, drawn outlined like `AvengeanceLabelWithOutline` but
// inside the rectangle it is given narrowed by 2 points on the left and on the right.
#pragma once

#include "worldcup/AvengeanceText.hpp"

namespace velkor {

class AvengeanceLabelWithOutlineAutoAdjustable
    : public avengeance::Outlined<avengeance::DisplayFontLabel<AvengeanceLabelWithOutlineAutoAdjustable, false>, 2> {
 public:
  using Outlined::Outlined;
};

}  // namespace velkor
