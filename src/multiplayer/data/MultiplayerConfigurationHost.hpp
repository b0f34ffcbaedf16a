// What the multiplayer settings ask of the game above them: the application hands one in at
// start-up (`MultiplayerConfiguration::setHost`). Without one, nothing is shown, the player has
// no stars and no ad-unit id, and push notifications are off.
#pragma once

#include <optional>
#include <string>

namespace velkor {

/// Where the answer of a Facebook request dialog comes back.
class MultiplayerRequestDialogListener {
 public:
  virtual ~MultiplayerRequestDialogListener() = default;
  /// The dialog closed; `completed` when the request was sent.
  virtual void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) = 0;
  /// The dialog could not be shown.
  virtual void handleDialogExhibitionFailed() = 0;
};

class MultiplayerConfigurationHost {
 public:
  virtual ~MultiplayerConfigurationHost() = default;
  /// Shows the Facebook app-request dialog to `userId` (`OrbFacebookManager.sendRequest:…`); the
  /// answer goes to `listener`, which outlives the dialog.
  virtual void sendRequest(const std::string& message, const std::string& userId,
                           MultiplayerRequestDialogListener& listener) {}
  /// Shows or hides the title screen's multiplayer button (`AppDelegate.updateMultiplayerButton`).
  virtual void updateMultiplayerButton() {}
  /// The stars that open levels to multiplayer (`Records.nEstrelas`); 0 before the progress exists.
  virtual int starCount() { return 0; }
  /// `Utils.isPushNotificationEnabled`.
  virtual bool isPushNotificationEnabled() { return false; }
  /// The remote settings' ad-unit id (`RemoteConfig.adMobId`); none keeps the one held.
  virtual std::optional<std::string> remoteAdMobId() { return std::nullopt; }
};

}  // namespace velkor
