// Registers the hub's screens, cells and views with the interface loader (once per run).
#pragma once

namespace velkor {

void registerFestHubScreens();

}  // namespace velkor
