// Recognises a press held for `minimumPressDuration` seconds without moving more than
// `allowableMovement` points: Began once the time has passed, Changed as it moves, Ended on lift.
#pragma once

#include "platform/ui/GestureRecognizer.hpp"

namespace velkor::platform::ui {

class LongPressGestureRecognizer : public GestureRecognizer {
 public:
  using GestureRecognizer::GestureRecognizer;
  double minimumPressDuration = 0.5;
  double allowableMovement = 10;

  void touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void frame(double now) override;

 private:
  double began_ = 0;
  bool down_ = false;
};

}  // namespace velkor::platform::ui
