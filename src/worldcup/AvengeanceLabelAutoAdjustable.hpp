// A display-font label of its own family (not an `AvengeanceLabel`), base of the multi-line label
// that shrinks its text to fit.
#pragma once

#include "worldcup/AvengeanceText.hpp"

namespace velkor {

class AvengeanceLabelAutoAdjustable : public avengeance::DisplayFontLabel<AvengeanceLabelAutoAdjustable, true> {
 public:
  using DisplayFontLabel::DisplayFontLabel;
};

}  // namespace velkor
