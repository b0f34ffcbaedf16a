#include "shell/AppMultiplayerHost.hpp"

#include "config/RemoteConfig.hpp"
#include "shell/AppDelegate.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"

namespace velkor {

namespace {

// Carries one dialog's answer to the settings' listener; lives until that answer.
struct RequestRelay final : OrbFacebookManagerDialogRequestEventListener {
  explicit RequestRelay(MultiplayerRequestDialogListener& l) : listener(l) {}
  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) override {
    listener.handleDialogExhibitionFinishedWithSuccessAndCompletedAction(completed);
    delete this;
  }
  void handleDialogExhibitionFailed() override {
    listener.handleDialogExhibitionFailed();
    delete this;
  }
  MultiplayerRequestDialogListener& listener;
};

}  // namespace

void AppMultiplayerHost::sendRequest(const std::string& message, const std::string& userId,
                                     MultiplayerRequestDialogListener& listener) {
  OrbFacebookManager::getInstance().sendRequest(message, userId, *new RequestRelay(listener));
}

void AppMultiplayerHost::updateMultiplayerButton() { app_.updateMultiplayerButton(); }

int AppMultiplayerHost::starCount() { return app_.appServices().totalStars(); }

std::optional<std::string> AppMultiplayerHost::remoteAdMobId() {
  return RemoteConfig::sharedInstance().stringValue("adMobId");
}

}  // namespace velkor
