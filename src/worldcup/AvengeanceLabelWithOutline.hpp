// A display-font label drawn outlined: the outline (with the label's shadow, if any) first, then
// the fill, which casts no shadow, both in the rectangle it is given.
#pragma once

#include "worldcup/AvengeanceLabel.hpp"

namespace velkor {

class AvengeanceLabelWithOutline : public avengeance::Outlined<AvengeanceLabel, 0> {
 public:
  using Outlined::Outlined;
};

}  // namespace velkor
