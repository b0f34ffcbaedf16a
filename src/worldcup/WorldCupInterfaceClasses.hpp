// The World Tour's view classes, by name, for the interface files.
#pragma once

namespace velkor {

/// Registers the font widgets and the rating row (once; later calls do nothing).
void registerWorldCupInterfaceClasses();

}  // namespace velkor
