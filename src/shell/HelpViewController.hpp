// The help screen of the options: two pages of how to ride, back and next, and a button that
// clears the stored cloud credentials after the player confirms.
#pragma once

#include <memory>

#include "multiplayer/data/AmazonClientManager.hpp"
#include "screenbase/BaseViewController.hpp"

namespace velkor {

class HelpViewController : public BaseViewController {
 public:
  HelpViewController() : BaseViewController("HelpViewController") {}

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void goBack();
  /// The second page comes to the front with the back button over it.
  void next();
  /// Asks to confirm, then wipes every cloud credential in the keychain.
  void cleanAmazonCredentials();
  /// The manager whose credentials are wiped; the application's unless a test hands its own.
  void setCredentialManager(AmazonClientManager* manager) { credentials_ = manager; }

  std::shared_ptr<platform::ui::View> botaoBack, botaoNext, advancedHelp;

 private:
  AmazonClientManager* credentials_ = nullptr;
};

}  // namespace velkor
