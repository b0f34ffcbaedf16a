// The single Facebook-or-guest chooser in front of multiplayer: it remembers the screen to come
// back to and goes on into multiplayer, with Facebook after a login, else as a guest.
// The multiplayer screens are not in this build, so going on stops at choosing the account.
#pragma once

#include <functional>
#include <string>

#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class OrbFacebookManager;

namespace platform::ui {
class ViewController;
}

class ChooseLoginTypeViewController : public OrbFacebookManagerEventListener {
 public:
  using ErrorHandler = std::function<void(const std::string& title, const std::string& message)>;

  static ChooseLoginTypeViewController& sharedChooseLoginTypeViewController();

  virtual void addChooseLoginToCurrentView(platform::ui::ViewController& over, platform::ui::ViewController* base) {
    base_ = base;
  }
  /// The controller over which the chooser goes on; none allowed.
  void setBaseController(platform::ui::ViewController* base) { base_ = base; }
  platform::ui::ViewController* baseController() const { return base_; }

  /// A forced Facebook login; the handler hears why it failed, when that can be told.
  void playWithFacebook(ErrorHandler errorHandler, OrbFacebookManager* facebook = nullptr);
  /// After a successful login the guest is logged out; after a failed one play goes on as guest.
  void handleFinishedLoginProcedureWithSuccess(bool success) override;
  /// The account the last login chose (tests).
  bool playsWithFacebook() const { return playsWithFacebook_; }

 private:
  platform::ui::ViewController* base_ = nullptr;
  bool playsWithFacebook_ = false;
};

}  // namespace velkor
