// What the unlock animation tells the screen it plays over: when its glow covers the whole screen
// and when it is over (its view already removed).
#pragma once

namespace velkor {

class UnlockAnimationDelegate {
 public:
  virtual ~UnlockAnimationDelegate() = default;
  virtual void animationHasOccupiedAllScreen() = 0;
  virtual void animationHasFinished() = 0;
};

}  // namespace velkor
