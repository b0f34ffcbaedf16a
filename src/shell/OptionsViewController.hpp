// The settings screen of the title screen: music, sound effects, four-digit times, multiplayer
// messages, the best-time ghost and the solid ground on and off, the two volumes, the help screen,
// the privacy page, the build number and the player's account row. The flags are the application
// delegate's and live in the save file; the screen only reads and flips them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Label.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Switch.hpp"
#include "screenbase/BaseViewController.hpp"

#include "social/OrbFacebookUserAccountViewController.hpp"
#include "social/OrbFacebookUserAccountViewControllerParentEventListener.hpp"

namespace velkor {

class AppDelegate;
class HelpViewController;

class OptionsViewController : public BaseViewController, public OrbFacebookUserAccountViewControllerParentEventListener {
 public:
  /// The player's account as the row sees it. Without hooks nobody is logged in.
  struct Account {
    std::function<bool()> facebookLoggedIn;
    std::function<bool()> guestLoggedIn;
    /// `MultiplayerFlowManager.logout`.
    std::function<void()> logout;
    bool loggedIn() const { return (facebookLoggedIn && facebookLoggedIn()) || (guestLoggedIn && guestLoggedIn()); }
  };

  OptionsViewController() : BaseViewController("OptionsViewController") {}

  /// The delegate whose flags the screen flips; the application's unless a test hands its own.
  void setAppDelegate(AppDelegate* app) { app_ = app; }
  void setAccount(Account account) { account_ = std::move(account); }
  /// What the account panel asks about the player (the game's Facebook manager and guest unless set).
  void setAccountPanelCollaborators(OrbFacebookUserAccountViewController::Collaborators c) { panelCollaborators_ = c; }
  /// The privacy page's address; the "privacy_policy_url" setting unless set.
  void setPrivacyPolicyUrl(std::string url) {
    privacyPolicyUrl_ = std::move(url);
    privacyPolicyUrlSet_ = true;
  }

  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void goBack();
  void goHelp();
  void toggleMusic();
  void toggleSoundFX();
  void togglePrecision();
  void toggleShowMessage();
  void toggleBestTimeGhost();
  void toggleSolidGround();
  void musicValueChanged(double value);
  void soundFXValueChanged(double value);
  /// Opens the privacy page (nothing when its address is not set).
  void goToPrivacyPolicy();
  void resetRecords();
  void handleFacebookButtonWasPressed();
  /// From the account panel's logout: the panel goes, the multiplayer flow logs the player out, then the row follows.
  void handlePerformLogout() override;
  /// From the account panel's close: the panel goes.
  void handleCancelAccountInformationExhibition() override;
  void handleFinishedLogoutProcedureWithSuccess(bool success);

  /// The address the last press of the privacy button asked to open ("" when none).
  const std::string& lastOpenedUrl() const { return lastOpenedUrl_; }

  std::shared_ptr<platform::ui::Switch> musicSwitch, soundFXSwitch, precisionSwitch, showMessageMultiplayerSwitch,
      showBestTimeGhostSwitch, solidGroundSwitch;
  std::shared_ptr<platform::ui::Slider> musicSlider, soundFXSlider;
  std::shared_ptr<platform::ui::Label> lblSettings, lblMusic, lblSoundFX, lblPrecision, lblChat, lblBestTime, lblGhost,
      lblSolidGround, lblHelp, facebookButtonLabel, lblBuild;
  std::shared_ptr<platform::ui::View> viewFacebookLogin, viewWithSolidGround, viewWithOtherButtons, referenceImage, reset;
  std::shared_ptr<HelpViewController> controladorHelp;
  /// The account panel, made on the first press of the account row; it lives as long as the screen.
  std::shared_ptr<OrbFacebookUserAccountViewController> accountInfoViewController;

 private:
  AppDelegate& app() const;
  void updateAccountRow();

  AppDelegate* app_ = nullptr;
  Account account_;
  OrbFacebookUserAccountViewController::Collaborators panelCollaborators_;
  std::string privacyPolicyUrl_;
  bool privacyPolicyUrlSet_ = false;
  std::string lastOpenedUrl_;
};

}  // namespace velkor
