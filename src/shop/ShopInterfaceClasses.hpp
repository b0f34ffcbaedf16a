// Registers the shop's interface-file classes (its view classes and the owners of its files) with
// the interface loader; called before any of them is loaded, and by the interface-file checks.
#pragma once

namespace velkor {

void registerShopInterfaceClasses();

}  // namespace velkor
