// Names the World Tour's screens (and the event's widgets) for interface files; idempotent.
#pragma once

namespace velkor {

void registerWorldCupScreens();

}  // namespace velkor
