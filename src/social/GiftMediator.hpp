// The entry of the user-level screens and the race screen to everything gift-related that needs
// Facebook: with the session open the work is done at once through the gift manager or the gift
// list; without one it waits as the pending block (a later request replaces it), the player is
// asked to log in, and the block runs 0.5 s after a successful login.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/facebook/FacebookError.hpp"
#include "social/GiftListParent.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

namespace platform {
class RunLoop;
namespace ui {
class ViewController;
}
}  // namespace platform

class DVXFacebookSessionWithCache;
class GiftListViewController;
class GiftManager;
class OrbFacebookManager;

class GiftMediator : public OrbFacebookManagerEventListener {
 public:
  /// Given the error, none when the gift was sent.
  using Completion = std::function<void(const std::optional<platform::FacebookError>& error)>;
  static constexpr const char* kNotSentDomain = "Has not send gift";
  static constexpr double kLoginDelay = 0.5;

  /// What the mediator works with; each one left unset is the game's.
  struct Collaborators {
    DVXFacebookSessionWithCache* session = nullptr;
    OrbFacebookManager* facebook = nullptr;
    GiftManager* gifts = nullptr;
    platform::RunLoop* loop = nullptr;
    /// The login and the vouchers (unset: logins fail and vouchers are not stored).
    GiftHost* host = nullptr;
    /// Where the login prompt is shown (unset: the key window's front screen).
    std::function<platform::ui::ViewController*()> presenter;
  };

  GiftMediator() = default;
  explicit GiftMediator(Collaborators collaborators) : c_(std::move(collaborators)) {}
  virtual ~GiftMediator() = default;
  static GiftMediator& sharedInstance();
  void setCollaborators(Collaborators collaborators) { c_ = std::move(collaborators); }
  GiftHost* host() const { return c_.host; }
  GiftManager& gifts() const;

  virtual void sendGeneralGiftOneMoreTrackOrTryLoginToFB();
  virtual void sendOneMoreTrackOrTryLoginToFBToSpecificUser(const std::string& facebookId);
  virtual void askForMoreTracksOrTryToLoginToFB();
  virtual void sendSpecificTrackWithIdOrTryToLoginToFB(const std::string& levelId, Completion completion);
  virtual void showGiftListOnTopOfController(const std::shared_ptr<platform::ui::ViewController>& controller,
                                             std::shared_ptr<GiftListParent> parent);
  /// No session check. The list made, for tests.
  std::shared_ptr<GiftListViewController> showGiftListInternalOnTopOfController(
      const std::shared_ptr<platform::ui::ViewController>& controller, std::shared_ptr<GiftListParent> parent);
  void tryToLogInToFB();
  void executePendingBlock();
  bool hasPendingBlock() const;
  void handleFinishedLoginProcedureWithSuccess(bool success) override;

 private:
  bool loggedIn() const;
  /// At once when logged in, else kept as the pending block behind the login prompt.
  void doOrLogIn(std::function<void()> work);
  void logIn();

  Collaborators c_;
  mutable std::mutex lock_;
  std::function<void()> pendingBlock_;
  std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace velkor
