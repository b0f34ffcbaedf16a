/*
 * Fills the interface loader's table of owner classes, pairing each screen's name with a function
 * that builds it. The names of the main menu's own screens are listed here, while the shop,
 * social, world cup, gift list, user level, fest and multiplayer screens come from their own
 * registration functions. It all runs on the first call of registerMenuScreens, so that call must
 * come before a file naming one of these owners is loaded.
 */
#include "shell/MenuScreens.hpp"

#include "fest/hub/FestHubScreens.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "multiplayer/screens/MultiplayerScreens.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "shell/HardLevelsSelectionViewController.hpp"
#include "shell/HelpViewController.hpp"
#include "shell/HolidayPickWorldViewController.hpp"
#include "shell/LockedWorldPopUpViewController.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/MoreGamesViewController.hpp"
#include "shell/OptionsViewController.hpp"
#include "shell/PlayMenuBViewController.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "shell/WorldViewController.hpp"
#include "screenbase/MultiPurposePopUpViewController.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "social/SocialScreens.hpp"
#include "social/GiftListInterfaceClasses.hpp"
#include "userlevels/screens/UserLevelScreens.hpp"
#include "worldcup/screens/WorldCupScreens.hpp"

namespace velkor {

namespace {
// Stores a factory, not an object: each run of the lambda makes a new T, which therefore needs a
// constructor without arguments.
template <class T>
void known(const char* name) {
  platform::ui::InterfaceLoader::registerOwnerClass(name, [] { return std::make_shared<T>(); });
}
void registerAll() {
  known<MainMenuViewController>("MainMenuViewController");
  known<PlayMenuViewController>("PlayMenuViewController");
  known<WorldViewController>("WorldViewController");
  known<HardLevelsSelectionViewController>("HardLevelsSelectionViewController");
  // This class takes three constructor arguments, so known() cannot build it; an owner made by the
  // loader gets three null pointers.
  platform::ui::InterfaceLoader::registerOwnerClass(
      "PlayMenuBViewController", [] { return std::make_shared<PlayMenuBViewController>(nullptr, nullptr, nullptr); });
  known<HolidayPickWorldViewController>("HolidayPickWorldViewController");
  known<LockedWorldPopUpViewController>("LockedWorldPopUpViewController");
  known<MultiPurposePopUpViewController>("MultiPurposePopUpViewController");
  known<MoreGamesViewController>("MoreGamesViewController");
  known<HelpViewController>("HelpViewController");
  known<OptionsViewController>("OptionsViewController");
  registerShopInterfaceClasses();
  registerSocialScreens();
  registerWorldCupScreens();
  registerGiftListInterfaceClasses();
  registerUserLevelScreens();
  registerFestHubScreens();
  registerFestScreens();
  registerMultiplayerScreens();
}
}  // namespace

void registerMenuScreens() {
  // A local static is initialised once, even when threads race to it, so a second call skips
  // registerAll; the comma expression only supplies the value true.
  static const bool registered = (registerAll(), true);
  (void)registered;
}

}  // namespace velkor
