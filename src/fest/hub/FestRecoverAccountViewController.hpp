// The "LINK TO FACEBOOK" popup content: links the player in use to the Facebook account, or, when
// that account already owns another tournaments player, offers to switch to that player.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "fest/hub/FestOwnedControllerProtocol.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/ViewController.hpp"

namespace velkor {

class FestClient;
class FestFacebookAssociation;

// Content shown inside an owner's frame, which is why closing goes through the owner and alerts
// are presented from it.
class FestRecoverAccountViewController : public platform::ui::ViewController, public FestOwnedControllerProtocol {
 public:
  // playerID is the player to link when the account has none; recoverHandler gets the other
  // player's id after the player confirms the switch, and may be empty.
  FestRecoverAccountViewController(std::shared_ptr<FestFacebookAssociation> facebook, std::string playerID,
                                   std::function<void(const std::string& playerId)> recoverHandler,
                                   std::shared_ptr<FestClient> client);
  ~FestRecoverAccountViewController() override;
  std::string className() const override { return "FestRecoverAccountViewController"; }
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;

  // Does nothing without a facebook association object; otherwise starts the link and locks both
  // buttons.
  void yes();
  void no();
  // After this call yes() has no effect, as facebook_ is gone.
  void clear() override;
  bool isLoading() const { return loading_; }

  std::shared_ptr<platform::ui::Label> lblFBName;
  std::shared_ptr<platform::ui::ActivityIndicatorView> actLoading;
  std::shared_ptr<platform::ui::Button> btnYes, btnNo;

 private:
  // The owner when there is one, otherwise this controller.
  platform::ui::ViewController& presenter();
  void setLoading(bool on);
  void lookUp();
  void showError();
  void askSwitch(const std::string& playerId);

  std::shared_ptr<FestFacebookAssociation> facebook_;
  std::string playerID_;
  std::function<void(const std::string&)> recoverHandler_;
  std::shared_ptr<FestClient> client_;
  bool loading_ = false;
  // Captured weakly by callbacks and set to false in the destructor.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
