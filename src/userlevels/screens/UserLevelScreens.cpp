/*
 * Registers a factory for each user-level screen with the interface loader, keyed by a name
 * string. Nothing is built at registration: a factory makes a new shared object each time it is
 * called. Screens whose constructors take arguments get empty ones here (null, 0, an empty list or
 * a default-made context), so an object made this way starts without its collaborators.
 */
#include "userlevels/screens/UserLevelScreens.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "userlevels/screens/CustomLevelItemGenericGiftView.hpp"
#include "userlevels/screens/CustomLevelItemViewController.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"
#include "userlevels/screens/BonusRoundScreens.hpp"
#include "userlevels/screens/DailyTracksViewController.hpp"
#include "userlevels/screens/EasterScreens.hpp"
#include "userlevels/screens/MyTrackItemViewController.hpp"
#include "userlevels/screens/MyTracksViewController.hpp"
#include "userlevels/screens/StatusLevelitemViewController.hpp"

namespace velkor {

void registerUserLevelScreens() {
  using platform::ui::InterfaceLoader;
  // The initialiser of a function-local static runs once, even when first calls arrive together
  // from several threads, so calling registerUserLevelScreens again registers nothing twice.
  static const bool registered = [] {
    InterfaceLoader::registerOwnerClass("CustomLevelsViewController", [] { return std::make_shared<CustomLevelsViewController>(); });
    InterfaceLoader::registerOwnerClass("MyTracksViewController", [] { return std::make_shared<MyTracksViewController>(nullptr); });
    InterfaceLoader::registerOwnerClass("MyTrackItemViewController", [] { return std::make_shared<MyTrackItemViewController>(nullptr); });
    InterfaceLoader::registerOwnerClass("CustomLevelItemViewController",
                                        [] { return std::make_shared<CustomLevelItemViewController>(0, nullptr); });
    InterfaceLoader::registerOwnerClass("CustomLevelItemGenericGiftView", [] {
      // Index 0, a null collaborator and no gifts: the factory takes no arguments, so it has no
      // real ones to pass on.
      return std::make_shared<CustomLevelItemGenericGiftView>(0, nullptr, std::vector<UserLevelGift>{});
    });
    InterfaceLoader::registerOwnerClass("DailyTracksViewController", [] {
      return std::make_shared<DailyTracksViewController>(DailyTracksViewController::Collaborators{});
    });
    // The one entry registered as a view class instead of an owner class; its key comes from the
    // class's own constant, not from a literal here.
    InterfaceLoader::registerViewClass(EasterShowEggsLocationCellViewController::kInterfaceName,
                                       [] { return std::make_shared<EasterShowEggsLocationCellViewController>(); });
    InterfaceLoader::registerOwnerClass("EasterBikeWatchVideosViewController",
                                        [] { return std::make_shared<EasterBikeWatchVideosViewController>(EasterScreensContext{}); });
    InterfaceLoader::registerOwnerClass("EasterShowEggsLocationViewController",
                                        [] { return std::make_shared<EasterShowEggsLocationViewController>(EasterScreensContext{}); });
    InterfaceLoader::registerOwnerClass("BonusRoundViewController", [] { return std::make_shared<BonusRoundViewController>(); });
    InterfaceLoader::registerOwnerClass("BonusRoundShopViewController", [] { return std::make_shared<BonusRoundShopViewController>(); });
    InterfaceLoader::registerOwnerClass("StatusLevelitemViewController", [] { return std::make_shared<StatusLevelitemViewController>(); });
    // The value carries no result; it only gives the static something to be initialised with.
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
