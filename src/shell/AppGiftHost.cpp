/*
 * Carries out what the social layer's gifts ask of the screens above it. Logging in and adding
 * vouchers go straight to shared managers. Playing a gifted track depends on which screen the list
 * was opened over: the user levels play it, while any other screen shows a notice and reports that
 * nothing started.
 */
#include "shell/AppGiftHost.hpp"

#include "common/DVXAlertView.hpp"
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"

namespace velkor {

void AppGiftHost::logInWithFacebook() {
  ChooseLoginTypeViewController& chooser = ChooseLoginTypeViewController::sharedChooseLoginTypeViewController();
  // The chooser is shared, so a base controller set by an earlier use would still be there; it is
  // cleared before the login begins.
  chooser.setBaseController(nullptr);
  chooser.playWithFacebook({});
}

bool AppGiftHost::addTrackVouchers(int count) { return MyTracksManager::sharedInstance().addTrackVouchers(count); }

void AppGiftListParent::askParentToPlayById(const std::string& userLevelId, std::function<void(bool started)> handler) {
  // The constructors set exactly one of levels_ and other_. The handler is moved on here, hence
  // the return before the code below could use it.
  if (levels_) {
    levels_->askParentToPlayById(userLevelId, std::move(handler));
    return;
  }
  if (other_) {
    DVXAlertView::presentWarningWithTitle("User levels", "Open the user levels to play this track.", std::nullopt, *other_);
  }
  // Reports false so that the caller is not left waiting. An empty handler is allowed.
  if (handler) handler(false);
}

void AppGiftListParent::refreshParent() {
  if (levels_) levels_->refreshParent();
}

}  // namespace velkor
