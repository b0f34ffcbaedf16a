/*
 * Ties the names that interface files use for screens and widgets to factories that build the
 * matching C++ objects. registerWorldCupScreens hands the names to InterfaceLoader, which can then
 * create an object from its name. Screens built without arguments go through the owner helper,
 * while two screens that are given a constructor argument, and two view classes, are registered
 * directly. The call has to come before an interface file that needs these names is loaded.
 */
#include "worldcup/screens/WorldCupScreens.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "worldcup/WorldCupInterfaceClasses.hpp"
#include "worldcup/screens/CareerGemShopViewController.hpp"
#include "worldcup/screens/PartPickedPopupViewController.hpp"
#include "worldcup/screens/SlotMachineViewController.hpp"
#include "worldcup/screens/WCDailyBonusToCollectViewController.hpp"
#include "worldcup/screens/WorldCupBikeCardViewController.hpp"
#include "worldcup/screens/WorldCupBikeShopViewController.hpp"
#include "worldcup/screens/WorldCupHelpViewControllers.hpp"
#include "worldcup/screens/WorldCupMainViewController.hpp"
#include "worldcup/screens/WorldCupUnlockedBikeAnimationViewController.hpp"

namespace velkor {

namespace {
// T must be constructible without arguments, and the factory makes a new instance each time it is
// called.
template <class T>
void owner(const char* name) {
  platform::ui::InterfaceLoader::registerOwnerClass(name, [] { return std::make_shared<T>(); });
}
}  // namespace

void registerWorldCupScreens() {
  // A function-local static is initialised once, even if several threads arrive together, so later
  // calls skip the whole lambda.
  static const bool registered = [] {
    registerWorldCupInterfaceClasses();
    owner<WorldCupBikeCardViewController>("WorldCupBikeCardViewController");
    owner<WorldCupUnlockedBikeAnimationViewController>("WorldCupUnlockedBikeAnimationViewController");
    owner<SlotMachineViewController>("SlotMachineViewController");
    owner<PartPickedPopupViewController>("PartPickedPopupViewController");
    owner<WorldCupSoftHelpViewController>("WorldCupSoftHelpViewController");
    owner<WorldCupHardHelpViewController>("WorldCupHardHelpViewController");
    owner<WCDailyBonusToCollectViewController>("WCDailyBonusToCollectViewController");
    owner<CareerGemShopViewController>("CareerGemShopViewController");
    owner<CareerShopCardViewController>("CareerShopCardViewController");
    owner<CareerShopCardByGoldViewController>("CareerShopCardByGoldViewController");
    owner<CareerShopCardVideoViewController>("CareerShopCardVideoViewController");
    // Built this way the screen starts from an empty context, whose sound() is silent, send() does
    // nothing and currentTime() returns 0.
    platform::ui::InterfaceLoader::registerOwnerClass(
        "WorldCupMainViewController", [] { return std::make_shared<WorldCupMainViewController>(WorldCupScreenContext{}); });
    platform::ui::InterfaceLoader::registerOwnerClass(
        "WorldCupBikeShopViewController", [] { return std::make_shared<WorldCupBikeShopViewController>(nullptr); });
    platform::ui::InterfaceLoader::registerViewClass("WorldCupBikeShopCell",
                                                     [] { return platform::ui::View::make<WorldCupBikeShopCell>(); });
    platform::ui::InterfaceLoader::registerViewClass("DailyCardView",
                                                     [] { return platform::ui::View::make<DailyCardView>(); });
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
