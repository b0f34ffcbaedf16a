// Registers the multiplayer screens' classes with the interface loader, once.
#pragma once

namespace velkor {

void registerMultiplayerScreens();

}  // namespace velkor
