/*
 * Runs the new-game popup by passing each button to the random-game controller or to the flow
 * manager. The random controller is set up when the popup's view is fetched for showing and taken
 * down when the popup closes, with setUp_ keeping the two calls paired. Cancelling, closing and
 * destruction can each end a showing, so each checks that flag before calling unsetup.
 */
#include "multiplayer/screens/RandomFacebookOptionPopUpViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "social/OrbFacebookRandomInterfaceController.hpp"

namespace velkor {

// Covers a popup destroyed while still set up; after removeView or pressedCancel the flag is
// already false and nothing is undone twice.
RandomFacebookOptionPopUpViewController::~RandomFacebookOptionPopUpViewController() {
  if (randomController_ && setUp_) randomController_->unsetup();
}

MultiplayerFlowManager& RandomFacebookOptionPopUpViewController::flow() const {
  return flow_ ? *flow_ : MultiplayerFlowManager::sharedFlowManager();
}

void RandomFacebookOptionPopUpViewController::setRandomController(
    std::shared_ptr<OrbFacebookRandomInterfaceController> controller) {
  randomController_ = std::move(controller);
}

void RandomFacebookOptionPopUpViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("facebookView", facebookView);
  b.outlet("cancelButtonView", cancelButtonView);
  b.outlet("viewRandomAvailable", viewRandomAvailable_);
  b.outlet("viewRandomWithVideo", viewRandomWithVideo_);
  b.action("pressedRandom:", [this](platform::ui::View&) { pressedRandom(); });
  b.action("pressedFacebook:", [this](platform::ui::View&) { pressedFacebook(); });
  b.action("pressedCancel:", [this](platform::ui::View&) { pressedCancel(); });
  b.action("goToSeeLink:", [this](platform::ui::View&) { goToSeeLink(); });
  b.action("pressedBackground:", [this](platform::ui::View&) { pressedBackground(); });
}

// A view without a superview is not on screen yet, so that case counts as the start of a showing.
std::shared_ptr<platform::ui::View> RandomFacebookOptionPopUpViewController::popupView() {
  auto shown = view().shared_from_this();
  // Asked for again while shown (to move or remove it): the panel is set up once per showing.
  if (randomController_ && !setUp_ && !shown->superview()) {
    randomController_->setup();
    setUp_ = true;
  }
  return shown;
}

// Clearing setUp_ lets the next popupView set the controller up again.
void RandomFacebookOptionPopUpViewController::removeView() {
  if (randomController_ && setUp_) {
    randomController_->unsetup();
    setUp_ = false;
  }
  // The check keeps closing from touching the view of a popup whose view was not loaded.
  if (isViewLoaded()) view().removeFromSuperview();
}

void RandomFacebookOptionPopUpViewController::closeView() { removeView(); }

void RandomFacebookOptionPopUpViewController::pressedRandom() {
  if (randomController_) randomController_->createRandomGame();
}

// The popup goes first, so an error is shown over whichever controller is in front when it
// arrives. The handler captures the flow manager and not this popup, and shows nothing if no
// controller is in front.
void RandomFacebookOptionPopUpViewController::pressedFacebook() {
  removeView();
  MultiplayerFlowManager& manager = flow();
  manager.createNewFacebookGameWithErrorHandler([&manager](const std::string& error) {
    if (auto* front = manager.frontController()) {
      DVXAlertView::presentWarningWithTitle(error, std::string(), DVXAction::actionWithTitle("OK"), *front);
    }
  });
}

// Takes down only the random controller here; removing the popup is left to the flow manager.
void RandomFacebookOptionPopUpViewController::pressedCancel() {
  if (randomController_ && setUp_) {
    randomController_->unsetup();
    setUp_ = false;
  }
  flow().dismissRandomFacebookPopup();
}

void RandomFacebookOptionPopUpViewController::goToSeeLink() {
  removeView();
  flow().callShowLinkScreen();
}

void RandomFacebookOptionPopUpViewController::pressedBackground() { flow().callMainController(); }

}  // namespace velkor
