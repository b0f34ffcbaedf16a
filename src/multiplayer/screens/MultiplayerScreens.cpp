/*
 * Ties the class names used in the multiplayer interfaces to factories that build the matching C++
 * objects. Screens are registered as owner classes and created with make_shared, while table cells
 * and the bike strip are registered as view classes and created through View::make. The interface
 * loader keeps the factories, so registering builds no screen or view by itself.
 */
#include "multiplayer/screens/MultiplayerScreens.hpp"

#include "multiplayer/screens/EnterTextPopUpViewController.hpp"
#include "multiplayer/screens/LinkToCreateGameViewController.hpp"
#include "multiplayer/screens/LoadingViewController.hpp"
#include "multiplayer/screens/MPEquippedBikeView.hpp"
#include "multiplayer/screens/MultiplayerInitialViewController.hpp"
#include "multiplayer/screens/RandomFacebookOptionPopUpViewController.hpp"
#include "multiplayer/screens/RankingViewController.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor {

void registerMultiplayerScreens() {
  // The work hangs on the initialiser of a function-local static, which C++ runs once even if
  // several threads arrive together. A second call finds it initialised and registers nothing
  // again.
  static const bool registered = [] {
    using platform::ui::InterfaceLoader;
    using platform::ui::View;
    InterfaceLoader::registerOwnerClass("MultiplayerInitialViewController",
                                        [] { return std::make_shared<MultiplayerInitialViewController>(); });
    InterfaceLoader::registerOwnerClass("RandomFacebookOptionPopUpViewController",
                                        [] { return std::make_shared<RandomFacebookOptionPopUpViewController>(); });
    InterfaceLoader::registerOwnerClass("LinkToCreateGameViewController",
                                        [] { return std::make_shared<LinkToCreateGameViewController>(); });
    InterfaceLoader::registerOwnerClass("RankingViewController", [] { return std::make_shared<RankingViewController>(); });
    InterfaceLoader::registerViewClass("RankingViewCell", [] { return View::make<RankingViewCell>(); });
    // This constructor takes the interface name, so the factory passes the same string it is
    // registered under.
    InterfaceLoader::registerOwnerClass("LoadingViewController",
                                        [] { return std::make_shared<LoadingViewController>("LoadingViewController"); });
    // The loader's factories take no arguments, so the ones this constructor needs are fixed here,
    // with a null pointer as the last.
    InterfaceLoader::registerOwnerClass("EnterTextPopUpViewController", [] {
      return std::make_shared<EnterTextPopUpViewController>("EnterTextPopUpViewController", "", nullptr);
    });
    InterfaceLoader::registerViewClass("MultiplayerInitialCell", [] { return View::make<MultiplayerInitialCell>(); });
    InterfaceLoader::registerViewClass("MPEquippedBikeView", [] { return View::make<MPEquippedBikeView>(); });
    InterfaceLoader::registerViewClass("MPEquippedBikeCollectionViewCell",
                                       [] { return View::make<MPEquippedBikeCollectionViewCell>(); });
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
