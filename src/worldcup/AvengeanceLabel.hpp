// A label in the game's display font at the point size it was given (by its interface file or in
// code), with the display font's minimum scale (6 ÷ the standard label size) for labels that
// shrink. Subclasses change only `drawTextInRect`.
#pragma once

#include "worldcup/AvengeanceText.hpp"

namespace velkor {

class AvengeanceLabel : public avengeance::DisplayFontLabel<AvengeanceLabel, true> {
 public:
  using DisplayFontLabel::DisplayFontLabel;
};

}  // namespace velkor
