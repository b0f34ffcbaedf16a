/*
 * Holds the menus' shared services object, builds store and rating links from masks, and registers
 * the menu screens with the interface loader. The registration is a side effect of initialising a
 * constant, so it needs no call, whereas the services object is built on the first use of
 * shared().
 */
#include "shell/MenuServices.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "shell/HardLevelsSelectionViewController.hpp"
#include "shell/HelpViewController.hpp"
#include "shell/HolidayPickWorldViewController.hpp"
#include "shell/LockedWorldPopUpViewController.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/MoreGamesViewController.hpp"
#include "shell/MultiPurposePopUpViewController.hpp"
#include "shell/PlayMenuBViewController.hpp"
#include "shell/PlayMenuViewController.hpp"
#include "shell/WorldViewController.hpp"

namespace velkor {

namespace {
// The menus' screens, known by name to the interface files (and the checks that load them all).
template <class T>
void known(const char* name) {
  platform::ui::InterfaceLoader::registerOwnerClass(name, [] { return std::make_shared<T>(); });
}
// The lambda is called on the spot during static initialisation; the bool exists only to give that
// call a place to run.
const bool kRegistered = [] {
  known<MainMenuViewController>("MainMenuViewController");
  known<PlayMenuViewController>("PlayMenuViewController");
  known<WorldViewController>("WorldViewController");
  known<HardLevelsSelectionViewController>("HardLevelsSelectionViewController");
  platform::ui::InterfaceLoader::registerOwnerClass(
      "PlayMenuBViewController", [] { return std::make_shared<PlayMenuBViewController>(nullptr, nullptr, nullptr); });
  known<HolidayPickWorldViewController>("HolidayPickWorldViewController");
  known<LockedWorldPopUpViewController>("LockedWorldPopUpViewController");
  known<MultiPurposePopUpViewController>("MultiPurposePopUpViewController");
  known<MoreGamesViewController>("MoreGamesViewController");
  known<HelpViewController>("HelpViewController");
  return true;
}();
}  // namespace

namespace {
// Replaces the first "%s" only, by search and not by printf, so other percent signs in a mask stay
// as they are. The mask "app/%s/rate" with the id "42" gives "app/42/rate"; a mask without "%s"
// comes back unchanged.
std::string filled(std::string mask, const std::string& storeId) {
  const auto at = mask.find("%s");
  if (at != std::string::npos) mask.replace(at, 2, storeId);
  return mask;
}
}  // namespace

std::string MenuServices::storeLinkFor(const std::string& storeId) const { return filled(storeLinkMask, storeId); }

// The edition picks the id, and both editions share one mask.
std::string MenuServices::ratingLink() const {
  return filled(ratingLinkMask, paidEdition ? paidEditionStoreId : freeEditionStoreId);
}

MenuServices& MenuServices::shared() {
  static MenuServices services;
  (void)kRegistered;
  return services;
}

}  // namespace velkor
