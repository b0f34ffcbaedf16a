// The single Facebook-or-guest chooser in front of multiplayer: it remembers the screen to come
// back to and opens the mode over it, with Facebook when the player is (or gets) logged in, else
// as a guest. No choice is shown to the player. Without a screen to open over (a Facebook login
// asked for elsewhere) it only chooses the account.
#pragma once

#include <functional>
#include <string>

#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class GuestManager;
class MultiplayerFlowManager;
class OrbFacebookManager;

namespace platform::ui {
class ViewController;
}

class ChooseLoginTypeViewController : public OrbFacebookManagerEventListener {
 public:
  using ErrorHandler = std::function<void(const std::string& title, const std::string& message)>;

  /// What the chooser works with; each one left unset is the application's.
  struct Environment {
    OrbFacebookManager* facebook = nullptr;
    GuestManager* guests = nullptr;
    MultiplayerFlowManager* flow = nullptr;
    /// The title screen's update alert, for a mode that needs a newer game.
    std::function<void()> presentUpdateAppPopup;
  };

  static ChooseLoginTypeViewController& sharedChooseLoginTypeViewController();
  ChooseLoginTypeViewController() = default;
  explicit ChooseLoginTypeViewController(Environment environment) : env_(std::move(environment)) {}
  void setEnvironment(Environment environment) { env_ = std::move(environment); }
  void setPresentUpdateAppPopup(std::function<void()> present) { env_.presentUpdateAppPopup = std::move(present); }

  /// Keeps `base` and opens the mode over it (the view is not read).
  virtual void addChooseLoginToCurrentView(platform::ui::ViewController& over, platform::ui::ViewController* base);
  /// The controller over which the chooser goes on; none allowed.
  void setBaseController(platform::ui::ViewController* base) { base_ = base; }
  platform::ui::ViewController* baseController() const { return base_; }

  /// A forced Facebook login; the handler hears why it failed (none: a warning over the base screen).
  void playWithFacebook(ErrorHandler errorHandler, OrbFacebookManager* facebook = nullptr);
  void playAsGuest();
  /// Opens the mode (0 Facebook, 1 guest) over the base screen.
  void startMultiplayer(int loginType);
  /// A failed login goes on as guest; a successful one logs the guest out first.
  void handleFinishedLoginProcedureWithSuccess(bool success) override;
  /// The account the last login chose (tests).
  bool playsWithFacebook() const { return playsWithFacebook_; }

 private:
  OrbFacebookManager& facebook() const;
  GuestManager& guests() const;
  MultiplayerFlowManager& flow() const;

  Environment env_;
  platform::ui::ViewController* base_ = nullptr;
  bool playsWithFacebook_ = false;
};

}  // namespace velkor
