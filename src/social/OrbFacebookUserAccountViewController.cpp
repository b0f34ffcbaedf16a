/*
 * Fills the account panel from whichever login is active and turns its buttons into requests to
 * the parent. Each appearance runs updateViewController: Facebook details are asked of the manager
 * with the panel as listener and come back through handleReceivedCurrentUserInformation, while a
 * guest's name is shown at once. Both paths end in setUserImage, which supplies the fallbacks. The
 * logout flag picks both the button's caption and the request a press sends; the panel itself
 * neither logs out nor closes.
 */
#include "social/OrbFacebookUserAccountViewController.hpp"

#include "multiplayer/data/GuestManager.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/ui/Screen.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookUserAccountViewControllerParentEventListener.hpp"
#include "social/SocialScreens.hpp"

namespace velkor {

OrbFacebookUserAccountViewController::OrbFacebookUserAccountViewController()
    : OrbFacebookUserAccountViewController(interfaceForScreen()) {}

OrbFacebookUserAccountViewController::OrbFacebookUserAccountViewController(std::string nibName)
    : OrbFacebookUserAccountViewController(std::move(nibName), Collaborators{}) {}

OrbFacebookUserAccountViewController::OrbFacebookUserAccountViewController(std::string nibName,
                                                                           Collaborators collaborators)
    : MultiplayerInterfaceViewController(std::move(nibName)), c_(collaborators) {
  // The other two constructors delegate here, so the registration runs however the panel is made.
  registerSocialScreens();
}

std::string OrbFacebookUserAccountViewController::interfaceForScreen() {
  return platform::ui::Screen::main().idiom() == platform::ui::UserInterfaceIdiom::Pad ? kTabletInterface
                                                                                         : kPhoneInterface;
}

OrbFacebookManager& OrbFacebookUserAccountViewController::facebook() const {
  return c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance();
}

GuestManager& OrbFacebookUserAccountViewController::guest() const {
  return c_.guest ? *c_.guest : GuestManager::sharedGuestManager();
}

void OrbFacebookUserAccountViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("userImageView", userImageView);
  b.outlet("userNameLabel", userNameLabel);
  b.outlet("facebookButtonLabel", facebookButtonLabel);
  b.action("handleFacebookButtonWasPressed:", [this](platform::ui::View&) { handleFacebookButtonWasPressed(); });
  b.action("cancelExhibition:", [this](platform::ui::View&) { cancelExhibition(); });
}

void OrbFacebookUserAccountViewController::viewWillAppear(bool animated) {
  MultiplayerInterfaceViewController::viewWillAppear(animated);
  updateViewController();
}

void OrbFacebookUserAccountViewController::setIsLogoutButtonEnabled(bool enabled) {
  // The flag matters beyond this call: setUserImage reads it when it rewrites the caption, and a
  // press reads it to choose the request.
  logoutButtonIsEnabled_ = enabled;
  loadViewIfNeeded();
  if (facebookButtonLabel) facebookButtonLabel->setText(enabled ? "Logout" : "Ok");
}

void OrbFacebookUserAccountViewController::updateViewController() {
  // Facebook wins when both logins are active. With neither, the panel keeps what it already
  // shows.
  if (facebook().checkIfUserIsCurrentlyLoggedIn()) {
    facebook().requestCurrentUserInformationWithPicture(false, *this);
  } else if (guest().isCurrentlyLoggedIn()) {
    // The null image makes setUserImage show the default avatar.
    setUserImage(nullptr, guest().getGuestName());
  }
}

void OrbFacebookUserAccountViewController::handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {
  // Only what the cache holds: the panel fetches no picture of its own.
  setUserImage(facebook().getCachedUserPictureForUserId(user.facebookId), user.name);
}

void OrbFacebookUserAccountViewController::setUserImage(std::shared_ptr<platform::ui::Image> image,
                                                         const std::string& name) {
  // A caller may get here before the panel has been shown, so the view is loaded first to let the
  // outlets be bound.
  loadViewIfNeeded();
  if (userImageView) userImageView->setImage(image ? std::move(image) : platform::ui::Image::named(kDefaultAvatar));
  if (userNameLabel) userNameLabel->setText(name.empty() ? std::string("Player") : OrbFacebookManager::adjustUserName(name));
  if (facebookButtonLabel) {
    facebookButtonLabel->setText(logoutButtonIsEnabled_ ? platform::localized("Logout") : platform::localized("OK"));
  }
}

void OrbFacebookUserAccountViewController::handleFacebookButtonWasPressed() {
  // parent_ is a raw pointer, so whoever sets it must clear it or outlive the panel. Without one a
  // press does nothing.
  if (!parent_) return;
  if (logoutButtonIsEnabled_) {
    parent_->handlePerformLogout();
  } else {
    parent_->handleCancelAccountInformationExhibition();
  }
}

void OrbFacebookUserAccountViewController::cancelExhibition() {
  // Asks for closing whatever the logout flag says, unlike the Facebook button.
  if (parent_) parent_->handleCancelAccountInformationExhibition();
}

}  // namespace velkor
