/*
 * Chooses the account for multiplayer and opens the mode with it. A Facebook login found at the
 * start leads to a forced login, whose outcome comes back through
 * handleFinishedLoginProcedureWithSuccess; without one, or when that login fails, the player goes
 * on as a guest. Both ways end in startMultiplayer, which presents over the base screen and so
 * needs it set beforehand.
 */
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"

#include "common/ApplicationInstance.hpp"
#include "common/DVXAlertView.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/ui/NavigationController.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

ChooseLoginTypeViewController& ChooseLoginTypeViewController::sharedChooseLoginTypeViewController() {
  return ApplicationInstance<ChooseLoginTypeViewController>::get();
}

OrbFacebookManager& ChooseLoginTypeViewController::facebook() const {
  return env_.facebook ? *env_.facebook : OrbFacebookManager::getInstance();
}
GuestManager& ChooseLoginTypeViewController::guests() const {
  return env_.guests ? *env_.guests : GuestManager::sharedGuestManager();
}
MultiplayerFlowManager& ChooseLoginTypeViewController::flow() const {
  return env_.flow ? *env_.flow : MultiplayerFlowManager::sharedFlowManager();
}

void ChooseLoginTypeViewController::addChooseLoginToCurrentView(platform::ui::ViewController&,
                                                                platform::ui::ViewController* base) {
  base_ = base;
  if (facebook().checkIfUserIsCurrentlyLoggedIn()) {
    playWithFacebook({});
  } else {
    playAsGuest();
  }
}

void ChooseLoginTypeViewController::playWithFacebook(ErrorHandler errorHandler, OrbFacebookManager* facebookManager) {
  if (facebookManager) env_.facebook = facebookManager;
  if (!errorHandler) {
    // base_ is read when the error arrives, not now, so a base screen cleared in the meantime
    // means no warning.
    errorHandler = [this](const std::string& title, const std::string& message) {
      if (base_) DVXAlertView::presentWarningWithTitle(title, message, DVXAction::actionWithTitle("OK"), *base_);
    };
  }
  OrbFacebookManager& manager = facebook();
  // Registered before the login is started, so that an outcome reported at once still reaches this
  // object.
  manager.registerAuthenticationEventListener(*this);
  manager.performLoginForced(true, std::move(errorHandler));
}

void ChooseLoginTypeViewController::handleFinishedLoginProcedureWithSuccess(bool success) {
  playsWithFacebook_ = success;
  if (!success) {
    playAsGuest();
    return;
  }
  if (guests().isCurrentlyLoggedIn()) {
    if (base_) {
      flow().logoutAsGuest();
    } else {
      guests().logOut();
    }
  }
  startMultiplayer(MultiplayerFlowManager::kLoginFacebook);
}

void ChooseLoginTypeViewController::playAsGuest() {
  guests().logIn();
  startMultiplayer(MultiplayerFlowManager::kLoginGuest);
}

void ChooseLoginTypeViewController::startMultiplayer(int loginType) {
  // A login asked for without a screen to return to opens nothing.
  platform::ui::ViewController* base = base_;
  if (!base) return;
  MultiplayerFlowManager* manager = &flow();
  const int result = manager->tryToStartMultiplayer(loginType);
  const Environment* env = &env_;
  // base is copied here, so a later setBaseController does not move a start already under way.
  // Results other than 0 and 2 open nothing.
  auto goOn = [base, result, manager, env] {
    if (result == 2) {
      if (env->presentUpdateAppPopup) env->presentUpdateAppPopup();
    } else if (result == 0) {
      if (auto navigation = manager->navigationController()) base->presentViewController(navigation, true);
    }
  };
  // When base already presents a screen, goOn is handed to its dismissal, so the new screen is not
  // presented on top of the old one.
  if (base->presentedViewController()) {
    base->dismissViewController(false, std::move(goOn));
  } else {
    goOn();
  }
}

}  // namespace velkor
