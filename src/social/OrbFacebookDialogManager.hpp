// The single wall-dialog manager: the dialog that posts a duel's result on the opponent's wall.
// Without a Facebook session the dialog is never shown, which its listener hears as "closed".
#pragma once

#include <string>

namespace velkor {

class OrbFacebookDialogManagerEventListener;

class OrbFacebookDialogManager {
 public:
  virtual ~OrbFacebookDialogManager() = default;
  static OrbFacebookDialogManager& sharedOrbFacebookDialogManager();

  /// The listener hears `handleFinishedDialogActionWithStatus` once.
  virtual void showPostToOponentWallDialog(const std::string& opponentId, const std::string& currentUserName,
                                           const std::string& opponentName, int currentUserVictories,
                                           int opponentVictories, OrbFacebookDialogManagerEventListener& listener);
};

}  // namespace velkor
