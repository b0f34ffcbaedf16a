// Makes the social layer's screens and the friend row known to the interface loader (idempotent).
#pragma once

namespace velkor {

void registerSocialScreens();

}  // namespace velkor
