#include "fest/hub/FestHubScreens.hpp"

#include "fest/hub/BikeSwitchViewController.hpp"
#include "fest/hub/FestBikeCardViewController.hpp"
#include "fest/hub/FestBikeDetailsAbilityView.hpp"
#include "fest/hub/FestBikeShopViewController.hpp"
#include "fest/hub/FestLoadingAnimationView.hpp"
#include "fest/hub/FestLoadingViewController.hpp"
#include "fest/hub/FestProgressView.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "worldcup/WorldCupInterfaceClasses.hpp"

namespace velkor {

using platform::ui::InterfaceLoader;

void registerFestHubScreens() {
  static const bool registered = [] {
    registerWorldCupInterfaceClasses();
    InterfaceLoader::registerOwnerClass("FestBikeCardViewController",
                                        [] { return std::make_shared<FestBikeCardViewController>(); });
    InterfaceLoader::registerOwnerClass("FestBikeShopViewController",
                                        [] { return std::make_shared<FestBikeShopViewController>(); });
    InterfaceLoader::registerOwnerClass("FestBikeDetailsAbilityView",
                                        [] { return platform::ui::View::make<FestBikeDetailsAbilityView>(); });
    InterfaceLoader::registerViewClass("FestBikeDetailsAbilityView", [] { return FestBikeDetailsAbilityView::make(); });
    InterfaceLoader::registerViewClass("BikeSwitchViewController",
                                       [] { return platform::ui::View::make<BikeSwitchViewController>(); });
    InterfaceLoader::registerOwnerClass("FestLoadingViewController",
                                        [] { return std::make_shared<FestLoadingViewController>(); });
    InterfaceLoader::registerViewClass("FestLoadingAnimationView",
                                       [] { return platform::ui::View::make<FestLoadingAnimationView>(); });
    InterfaceLoader::registerViewClass("FestProgressView", [] { return platform::ui::View::make<FestProgressView>(); });
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
