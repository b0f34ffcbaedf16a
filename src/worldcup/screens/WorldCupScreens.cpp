#include "worldcup/screens/WorldCupScreens.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "worldcup/WorldCupInterfaceClasses.hpp"
#include "worldcup/screens/WorldCupBikeCardViewController.hpp"
#include "worldcup/screens/WorldCupUnlockedBikeAnimationViewController.hpp"

namespace velkor {

namespace {
template <class T>
void owner(const char* name) {
  platform::ui::InterfaceLoader::registerOwnerClass(name, [] { return std::make_shared<T>(); });
}
}  // namespace

void registerWorldCupScreens() {
  static const bool registered = [] {
    registerWorldCupInterfaceClasses();
    owner<WorldCupBikeCardViewController>("WorldCupBikeCardViewController");
    owner<WorldCupUnlockedBikeAnimationViewController>("WorldCupUnlockedBikeAnimationViewController");
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
