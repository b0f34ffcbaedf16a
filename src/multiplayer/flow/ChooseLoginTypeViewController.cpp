#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

ChooseLoginTypeViewController& ChooseLoginTypeViewController::sharedChooseLoginTypeViewController() {
  return ApplicationInstance<ChooseLoginTypeViewController>::get();
}

void ChooseLoginTypeViewController::playWithFacebook(ErrorHandler errorHandler, OrbFacebookManager* facebook) {
  OrbFacebookManager& manager = facebook ? *facebook : OrbFacebookManager::getInstance();
  manager.registerAuthenticationEventListener(*this);
  manager.performLoginForced(true, std::move(errorHandler));
}

void ChooseLoginTypeViewController::handleFinishedLoginProcedureWithSuccess(bool success) {
  playsWithFacebook_ = success;
  if (success) {
    GuestManager::sharedGuestManager().logOut();
  } else {
    GuestManager::sharedGuestManager().logIn();
  }
}

}  // namespace velkor
