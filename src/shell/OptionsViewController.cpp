/*
 * Connects the settings screen's switches, sliders and buttons to the application delegate and its
 * services. Values flow from the delegate to the controls each time the screen appears, and a tap
 * or a slider move writes them straight back, with no separate step to confirm. The account row
 * follows the hooks in account_: a press opens a panel laid over this screen, and the panel
 * reports its close and logout back here as its parent listener. Outlets are mostly tested before
 * use, so an interface file may leave controls out.
 */
#include "shell/OptionsViewController.hpp"

#include "common/DVXAlertView.hpp"

#include "platform/foundation/BuildInfo.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/ui/Geometry.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/HelpViewController.hpp"
#include "shell/MainMenuViewController.hpp"
#include "common/Utils.hpp"

namespace velkor {

using platform::ui::View;

// Looked up on each call, so a delegate handed in later takes effect at once. The pointer is not
// owned and must stay valid while the screen uses it.
AppDelegate& OptionsViewController::app() const { return app_ ? *app_ : AppDelegate::sharedInstance(); }

// The strings must match those in the interface file exactly, including the colon that some action
// names end with and others lack.
void OptionsViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("musicSwitch", musicSwitch);
  b.outlet("soundFXSwitch", soundFXSwitch);
  b.outlet("precisionSwitch", precisionSwitch);
  b.outlet("showMessageMultiplayerSwitch", showMessageMultiplayerSwitch);
  b.outlet("showBestTimeGhostSwitch", showBestTimeGhostSwitch);
  b.outlet("solidGroundSwitch", solidGroundSwitch);
  b.outlet("musicSlider", musicSlider);
  b.outlet("soundFXSlider", soundFXSlider);
  b.outlet("lblSettings", lblSettings);
  b.outlet("lblMusic", lblMusic);
  b.outlet("lblSoundFX", lblSoundFX);
  b.outlet("lblPrecision", lblPrecision);
  b.outlet("lblChat", lblChat);
  b.outlet("lblBestTime", lblBestTime);
  b.outlet("lblGhost", lblGhost);
  b.outlet("lblSolidGround", lblSolidGround);
  b.outlet("lblHelp", lblHelp);
  b.outlet("facebookButtonLabel", facebookButtonLabel);
  b.outlet("lblBuild", lblBuild);
  b.outlet("viewFacebookLogin", viewFacebookLogin);
  b.outlet("viewWithSolidGround", viewWithSolidGround);
  b.outlet("viewWithOtherButtons", viewWithOtherButtons);
  b.outlet("referenceImage", referenceImage);
  b.outlet("reset", reset);
  b.action("goBack", [this](View&) { goBack(); });
  b.action("goHelp", [this](View&) { goHelp(); });
  b.action("toggleMusic", [this](View&) { toggleMusic(); });
  b.action("toggleSoundFX", [this](View&) { toggleSoundFX(); });
  b.action("togglePrecision", [this](View&) { togglePrecision(); });
  b.action("toggleShowMessage:", [this](View&) { toggleShowMessage(); });
  b.action("toggleBestTimeGhost:", [this](View&) { toggleBestTimeGhost(); });
  b.action("toggleSolidGround:", [this](View&) { toggleSolidGround(); });
  // The action passes only a plain view, so the value is read from the slider outlet, which may be
  // missing.
  b.action("musicValueChanged:", [this](View&) {
    if (musicSlider) musicValueChanged(musicSlider->value());
  });
  b.action("soundFXValueChanged:", [this](View&) {
    if (soundFXSlider) soundFXValueChanged(soundFXSlider->value());
  });
  b.action("goToPrivacyPolicy:", [this](View&) { goToPrivacyPolicy(); });
  b.action("resetRecords", [this](View&) { resetRecords(); });
  b.action("handleFacebookButtonWasPressed:", [this](View&) { handleFacebookButtonWasPressed(); });
}

void OptionsViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (reset) reset->setHidden(true);
  for (platform::ui::Label* label : {lblSettings.get(), lblMusic.get(), lblPrecision.get(), lblSoundFX.get(),
                                     lblChat.get(), lblBestTime.get(), lblGhost.get(), facebookButtonLabel.get(),
                                     lblHelp.get()}) {
    // Each label keeps the point size given by the interface file, cut to a whole number: 17.5
    // becomes 17. The null test is needed because the font is read from the label before the call.
    if (label) Utils::formatStarsLabelToAvengeanceFont(label, static_cast<int>(label->font().pointSize()));
  }
  Utils::formatStarsLabelToAvengeanceFont(lblSolidGround.get());
  // The paid edition shows the solid ground row. The free one hides it and moves the other buttons
  // to the centre of referenceImage; without that image they stay where the interface file put
  // them.
  if (app().isPaidEdition()) {
    if (viewWithSolidGround) viewWithSolidGround->setHidden(false);
    if (viewWithOtherButtons) viewWithOtherButtons->setHidden(false);
  } else {
    if (viewWithSolidGround) viewWithSolidGround->setHidden(true);
    if (viewWithOtherButtons) {
      viewWithOtherButtons->setHidden(false);
      if (referenceImage) viewWithOtherButtons->setCenter(referenceImage->center());
    }
  }
  if (lblBuild) lblBuild->setText(std::string("Build: ") + platform::kVersion);
  // Made once and kept, so later visits to the help screen reuse the same controller. It needs
  // this screen's menu services before it is shown.
  if (!controladorHelp) {
    controladorHelp = std::make_shared<HelpViewController>();
    controladorHelp->setMenus(&menus());
  }
}

// Everything is read again on each appearance, not just on load, so flags and volumes changed
// elsewhere while the screen was away are shown correctly.
void OptionsViewController::viewWillAppear(bool animated) {
  AppDelegate& a = app();
  if (musicSwitch) musicSwitch->setOn(a.playMusic());
  if (soundFXSwitch) soundFXSwitch->setOn(a.playSoundEffects());
  if (precisionSwitch) precisionSwitch->setOn(a.extraPrecision());
  if (showMessageMultiplayerSwitch) showMessageMultiplayerSwitch->setOn(a.shouldShowMessageOnMultiplayer());
  if (showBestTimeGhostSwitch) showBestTimeGhostSwitch->setOn(a.getShowBestTimeGhost());
  if (solidGroundSwitch) solidGroundSwitch->setOn(a.useChaoSolido());
  if (musicSlider) musicSlider->setValue(a.appServices().soundMusicVolume());
  if (soundFXSlider) soundFXSlider->setValue(a.appServices().soundFXVolume());
  updateAccountRow();
  BaseViewController::viewWillAppear(animated);
  if (lblSettings) lblSettings->setText(platform::localized("Settings"));
  if (lblMusic) lblMusic->setText(platform::localized("Music"));
  if (lblPrecision) lblPrecision->setText(platform::localized("4-DIGIT TIMES"));
  if (lblSoundFX) lblSoundFX->setText(platform::localized("Sound FX"));
  if (lblHelp) lblHelp->setText(platform::localized("HELP"));
}

void OptionsViewController::updateAccountRow() {
  AppDelegate& a = app();
  // The row needs multiplayer in use and unlocked (more than 8 stars), and someone logged in.
  const bool multiplayerOpen = a.appServices().shouldUseMultiplayer() && a.appServices().totalStars() > 8;
  // With 8 stars the row stays hidden even for a player who is logged in; with 9 it can show. The
  // label is touched only when the row is visible.
  const bool shown = multiplayerOpen && account_.loggedIn();
  if (viewFacebookLogin) viewFacebookLogin->setHidden(!shown);
  if (shown && facebookButtonLabel) facebookButtonLabel->setText(platform::localized("ACCOUNT"));
}

void OptionsViewController::goBack() { dismissViewController(true); }

void OptionsViewController::goHelp() {
  // Covers a call that comes before viewDidLoad has made the help screen.
  if (!controladorHelp) {
    controladorHelp = std::make_shared<HelpViewController>();
    controladorHelp->setMenus(&menus());
  }
  presentViewController(controladorHelp, true);
}

// Each toggle writes the negation of the delegate's flag and shows it; the switch's own state is
// not trusted, so a switch and its flag can never drift apart.
void OptionsViewController::toggleMusic() {
  app().setPlayMusic(!app().playMusic());
  if (musicSwitch) musicSwitch->setOn(app().playMusic());
}

void OptionsViewController::toggleSoundFX() {
  app().setPlaySoundEffects(!app().playSoundEffects());
  if (soundFXSwitch) soundFXSwitch->setOn(app().playSoundEffects());
}

void OptionsViewController::togglePrecision() {
  app().setExtraPrecision(!app().extraPrecision());
  if (precisionSwitch) precisionSwitch->setOn(app().extraPrecision());
}

void OptionsViewController::toggleShowMessage() {
  app().setShouldShowMessageOnMultiplayer(!app().shouldShowMessageOnMultiplayer());
  if (showMessageMultiplayerSwitch) showMessageMultiplayerSwitch->setOn(app().shouldShowMessageOnMultiplayer());
  // Writes the save file at once, as toggleSolidGround does too.
  app().saveRecords();
}

void OptionsViewController::toggleBestTimeGhost() {
  // Worked out once, before either write, so the stored flag and the switch get the same value
  // whatever the second setter changes.
  const bool on = !app().getShowBestTimeGhost();
  app().setShowBestTimeGhost(on);
  // From now on the player's choice wins over the built-in default.
  app().setHasChangedBestTimeGhost(true);
  if (showBestTimeGhostSwitch) showBestTimeGhostSwitch->setOn(on);
}

void OptionsViewController::toggleSolidGround() {
  app().setUseChaoSolido(!app().useChaoSolido());
  if (solidGroundSwitch) solidGroundSwitch->setOn(app().useChaoSolido());
  app().saveRecords();
}

// The slider gives a double and the services take a float. The new volume goes to the services
// directly, and viewWillAppear reads it back from there.
void OptionsViewController::musicValueChanged(double value) {
  app().appServices().setSoundMusicVolumeController(static_cast<float>(value));
}

void OptionsViewController::soundFXValueChanged(double value) {
  app().appServices().setSoundFXVolumeController(static_cast<float>(value));
}

void OptionsViewController::goToPrivacyPolicy() {
  // The separate flag tells an address set to "" from one never set: the first leads to the notice
  // below, the second falls back to the setting.
  const std::string url =
      privacyPolicyUrlSet_ ? privacyPolicyUrl_ : platform::ServiceSettings::shared().value("privacy_policy_url");
  if (url.empty()) {
    // Nothing to open: say so rather than leave the button dead.
    DVXAlertView::presentWarningWithTitle("Privacy policy",
                                          "No privacy policy page is set for this copy of the game (privacy_policy_url "
                                          "in services.conf).",
                                          std::nullopt, *this);
    return;
  }
  lastOpenedUrl_ = url;
  menus().links->openURL(url);
}

void OptionsViewController::resetRecords() { app().appServices().resetRecords(); }

// Without a login the press is passed to the main menu, if there is one, which tries to enter
// multiplayer. With a login it opens the account panel.
void OptionsViewController::handleFacebookButtonWasPressed() {
  if (!account_.loggedIn()) {
    if (auto title = app().controladorMainMenu()) title->tryToGoToMultiplayer();
    return;
  }
  if (!accountInfoViewController) {
    // The panel is built once, and panelCollaborators_ is handed over only at that moment, so the
    // collaborators have to be set before the first press.
    accountInfoViewController = std::make_shared<OrbFacebookUserAccountViewController>(
        OrbFacebookUserAccountViewController::interfaceForScreen(), panelCollaborators_);
    accountInfoViewController->setIsLogoutButtonEnabled(true);
    accountInfoViewController->setParentEventListener(this);
  }
  platform::ui::View& panel = accountInfoViewController->view();
  // Sized on each press, since the kept panel may date from a time when this view had other
  // bounds. It starts at the origin and covers the whole screen, then goes to the front so that it
  // lies above its siblings.
  panel.setFrame(platform::ui::Rect(platform::ui::Point{}, view().bounds().size));
  view().addSubview(accountInfoViewController->viewPointer());
  view().bringSubviewToFront(&panel);
  accountInfoViewController->updateViewController();
}

void OptionsViewController::handleCancelAccountInformationExhibition() {
  // A logout can arrive without the panel ever having been opened, so both the controller and its
  // view are checked before the view is touched.
  if (accountInfoViewController && accountInfoViewController->isViewLoaded()) {
    accountInfoViewController->view().removeFromSuperview();
  }
}

// The order matters: the panel leaves first, and the row is refreshed last because it asks the
// login hooks, whose answer the logout changes.
void OptionsViewController::handlePerformLogout() {
  handleCancelAccountInformationExhibition();
  if (account_.logout) account_.logout();
  handleFinishedLogoutProcedureWithSuccess(true);
}

// The success argument is ignored; the login hooks decide. If no logout hook is set, the player
// still counts as logged in and the row stays visible.
void OptionsViewController::handleFinishedLogoutProcedureWithSuccess(bool) {
  const bool loggedIn = account_.loggedIn();
  if (viewFacebookLogin) viewFacebookLogin->setHidden(!loggedIn);
  if (loggedIn && facebookButtonLabel) facebookButtonLabel->setText("Account");
}

}  // namespace velkor
