// Recognises a tap: the touch lifts within `allowableMovement` points of where it began.
#pragma once

#include "platform/ui/GestureRecognizer.hpp"

namespace velkor::platform::ui {

class TapGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  double allowableMovement = 10;

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
};

}  // namespace velkor::platform::ui
