// Names the gift list's interface classes for interface files (the list, its cell).
#pragma once

namespace velkor {

void registerGiftListInterfaceClasses();

}  // namespace velkor
