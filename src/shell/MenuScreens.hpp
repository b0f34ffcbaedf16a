// The menus' screens, made known by name to the interface files so that a file naming one of them
// as its owner can be loaded on its own (the checks that load every interface file do).
#pragma once

namespace velkor {

/// Registers every menu screen's class with the interface loader; repeated calls do nothing more.
void registerMenuScreens();

}  // namespace velkor
