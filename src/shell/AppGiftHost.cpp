#include "shell/AppGiftHost.hpp"

#include "common/DVXAlertView.hpp"
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"
#include "userlevels/MyTracksManager.hpp"

namespace velkor {

void AppGiftHost::logInWithFacebook() {
  ChooseLoginTypeViewController& chooser = ChooseLoginTypeViewController::sharedChooseLoginTypeViewController();
  chooser.setBaseController(nullptr);
  chooser.playWithFacebook({});
}

bool AppGiftHost::addTrackVouchers(int count) { return MyTracksManager::sharedInstance().addTrackVouchers(count); }

void AppGiftListParent::askParentToPlayById(const std::string& userLevelId, std::function<void(bool started)> handler) {
  DVXAlertView::presentWarningWithTitle("User levels",
                                        "Track " + userLevelId + ": user-made levels are not available in this version.",
                                        std::nullopt, screen_);
  if (handler) handler(false);
}

}  // namespace velkor
