#include "shell/AppGiftHost.hpp"

#include "common/DVXAlertView.hpp"
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"
#include "userlevels/MyTracksManager.hpp"
#include "userlevels/screens/CustomLevelsViewController.hpp"

namespace velkor {

void AppGiftHost::logInWithFacebook() {
  ChooseLoginTypeViewController& chooser = ChooseLoginTypeViewController::sharedChooseLoginTypeViewController();
  chooser.setBaseController(nullptr);
  chooser.playWithFacebook({});
}

bool AppGiftHost::addTrackVouchers(int count) { return MyTracksManager::sharedInstance().addTrackVouchers(count); }

void AppGiftListParent::askParentToPlayById(const std::string& userLevelId, std::function<void(bool started)> handler) {
  screen_.askParentToPlayById(userLevelId, std::move(handler));
}

void AppGiftListParent::refreshParent() { screen_.refreshParent(); }

}  // namespace velkor
