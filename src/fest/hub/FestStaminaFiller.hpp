// What the FILL GAS popup needs of the hub: filling the tank for rubies (through the missing-rubies
// offer when the player has too few), the notice that the popup closed after a refill, and the
// screen a rewarded video is shown over.
#pragma once

#include <functional>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestStaminaFiller {
 public:
  virtual ~FestStaminaFiller() = default;
  /// Reports YES when the tank was filled; an offer is shown over `controller`.
  virtual void tryRestoreStaminaWithCompletion(std::function<void(bool succeeded)> completion,
                                               platform::ui::ViewController* controller) = 0;
  virtual void refillPopupClosed() = 0;
  virtual platform::ui::ViewController& videoHost() = 0;
};

}  // namespace velkor
