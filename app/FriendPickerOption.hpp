// `velkor --friend-picker`: the friend picker over the title screen, for trying it before the
// multiplayer flow opens it. Its parent prints each choice on stdout ("friend picker: …") and
// takes the picker away; the random-game button draws an opponent as a random game would.
#pragma once

#include "platform/ui/ViewController.hpp"

namespace velkor {

/// Presents the picker over `over` (the title screen).
void openFriendPicker(platform::ui::ViewController& over);

}  // namespace velkor
