// Makes the user-level screens known to the interface loader under their class names.
#pragma once

namespace velkor {

void registerUserLevelScreens();

}  // namespace velkor
