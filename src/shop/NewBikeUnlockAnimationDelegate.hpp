// What the new-bike screen tells whoever announced the bike (the shop): which button the player
// pressed, with the achievement group that earned the bike, and that the screen is gone.
#pragma once

#include <string>

namespace velkor {

class NewBikeUnlockAnimationDelegate {
 public:
  virtual ~NewBikeUnlockAnimationDelegate() = default;
  virtual void hasPressedUseIt(const std::string& groupId) = 0;
  virtual void pressedShowShop(const std::string& groupId) = 0;
  virtual void hasFinishedAnimation() = 0;
};

}  // namespace velkor
