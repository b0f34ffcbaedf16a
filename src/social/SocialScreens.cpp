/*
 * Pairs class names with factories, so that the interface loader can create two screen owners and
 * one row view by name; it has to run before an interface naming them is loaded.
 */
#include "social/SocialScreens.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "social/OrbFacebookUserAccountViewController.hpp"
#include "social/OrbFacebookUserCell.hpp"
#include "social/OrbFacebookUsersListViewController.hpp"

namespace velkor {

void registerSocialScreens() {
  // The initialiser of a function-local static runs once, even when several threads call at the
  // same time, so repeated calls register nothing twice.
  static const bool registered = [] {
    using platform::ui::InterfaceLoader;
    InterfaceLoader::registerOwnerClass("OrbFacebookUsersListViewController",
                                        [] { return std::make_shared<OrbFacebookUsersListViewController>(); });
    InterfaceLoader::registerOwnerClass("OrbFacebookUserAccountViewController",
                                        [] { return std::make_shared<OrbFacebookUserAccountViewController>(); });
    InterfaceLoader::registerViewClass("OrbFacebookUserCell",
                                       [] { return platform::ui::View::make<OrbFacebookUserCell>(); });
    return true;
  }();
  (void)registered;
}

}  // namespace velkor
