// The application's answers to the multiplayer settings: the title screen's multiplayer button,
// the player's stars, the remote settings' ad-unit id, and the Facebook request dialog (which
// cannot be shown without a Facebook session: the dialog answers that it failed).
#pragma once

#include "multiplayer/data/MultiplayerConfigurationHost.hpp"
#include "shell/FacebookRequestRelay.hpp"

namespace velkor {

class AppDelegate;

class AppMultiplayerHost final : public MultiplayerConfigurationHost {
 public:
  explicit AppMultiplayerHost(AppDelegate& app) : app_(app) {}

  void sendRequest(const std::string& message, const std::string& userId,
                   MultiplayerRequestDialogListener& listener) override;
  void updateMultiplayerButton() override;
  int starCount() override;
  std::optional<std::string> remoteAdMobId() override;

 private:
  AppDelegate& app_;
  FacebookRequestRelay requests_;
};

}  // namespace velkor
