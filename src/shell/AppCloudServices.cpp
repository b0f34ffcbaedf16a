/*
 * Forwards the cloud client's events and popups to the game's own analytics and multiplayer flow.
 */
#include "shell/AppCloudServices.hpp"

#include "config/GameAnalytics.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"

namespace velkor {

void AppCloudServices::sendEvent(const std::string& name) { GameAnalytics::sendEvent(name); }

void AppCloudServices::showPopUp(const std::string& title, const std::string& message, bool useOkForCancellingPopup) {
  // The texts are captured by value because the block runs after this call has returned.
  platform::DispatchQueue::main().async([title, message, useOkForCancellingPopup] {
    MultiplayerFlowManager::sharedFlowManager().showPopUpWithTitle(title, message, useOkForCancellingPopup);
  });
}

}  // namespace velkor
