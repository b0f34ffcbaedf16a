// The two feed posts of multiplayer: the duel's overall score on the opponent's wall, and a title,
// message and link on the player's own. Texts come from the remote settings; the dialog is shown
// through the Facebook manager, and the one listener kept hears 0 (posted) or 1 (closed or failed).
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"

namespace velkor {

class OrbFacebookDialogManagerEventListener;
class OrbFacebookManager;

class OrbFacebookDialogManager : public OrbFacebookManagerDialogRequestEventListener {
 public:
  struct Collaborators {
    /// Unset: the game's manager.
    OrbFacebookManager* facebook = nullptr;
    /// Remote flags and texts by name (unset: the remote configuration).
    std::function<bool(const std::string&)> flag;
    std::function<std::string(const std::string&)> text;
  };
  static constexpr const char* kIconURL = "https://files.velkor.example/icon-512.png";
  static constexpr const char* kGamePage = "https://velkor.example/";
  static constexpr const char* kDialogName = "Velkor";

  OrbFacebookDialogManager() = default;
  explicit OrbFacebookDialogManager(Collaborators collaborators) : c_(std::move(collaborators)) {}
  static OrbFacebookDialogManager& sharedOrbFacebookDialogManager();

  virtual void showPostToOponentWallDialog(const std::string& opponentId, const std::string& currentUserName,
                                           const std::string& opponentName, int currentUserVictories,
                                           int opponentVictories, OrbFacebookDialogManagerEventListener& listener);
  void showPostToMyWallDialog(const std::string& myId, const std::string& title, const std::string& message,
                              const std::string& link, OrbFacebookDialogManagerEventListener& listener);

  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) override;
  void handleDialogExhibitionFailed() override;

 private:
  void keep(OrbFacebookDialogManagerEventListener& listener);
  void finish(int status);
  OrbFacebookManager& facebook() const;
  bool flag(const std::string& name) const;
  std::string text(const std::string& name) const;

  Collaborators c_;
  std::mutex lock_;
  OrbFacebookDialogManagerEventListener* evenListener_ = nullptr;
  std::weak_ptr<const int> listenerLifetime_;
};

}  // namespace velkor
