/*
 * Answers the multiplayer settings by passing each question on: stars and the menu button to the
 * application delegate, the ad-unit id to the remote settings, and requests to the Facebook relay
 * together with the caller's listener.
 */
#include "shell/AppMultiplayerHost.hpp"

#include "config/RemoteConfig.hpp"
#include "shell/AppDelegate.hpp"

namespace velkor {

void AppMultiplayerHost::sendRequest(const std::string& message, const std::string& userId,
                                     MultiplayerRequestDialogListener& listener) {
  requests_.sendRequest(message, userId, listener);
}

void AppMultiplayerHost::updateMultiplayerButton() { app_.updateMultiplayerButton(); }

int AppMultiplayerHost::starCount() { return app_.appServices().totalStars(); }

std::optional<std::string> AppMultiplayerHost::remoteAdMobId() {
  return RemoteConfig::sharedInstance().stringValue("adMobId");
}

}  // namespace velkor
