// `velkor --gift-list`: the gift list over the title screen, for trying it before the user-levels
// screen opens it. Once the Facebook session has reopened from a kept token (within a few seconds
// of the start), the player's pending gifts are fetched and the list is shown; without a session
// the gift mediator asks the player to log in first.
#pragma once

#include "platform/ui/ViewController.hpp"

namespace velkor {

void openGiftList(platform::ui::ViewController& over);

}  // namespace velkor
