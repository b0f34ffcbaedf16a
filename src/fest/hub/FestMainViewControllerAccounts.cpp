// The hub's account flows: the missing player, the loading failure with its support mail and
// reset, and the Facebook link from the level balloon or the one-time offer.
#include "common/DVXAlertView.hpp"
#include "config/VelkorAnalytics.hpp"
#include "fest/FestConfigurations.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestTokenizedExecutor.hpp"
#include "fest/hub/FestFacebookAssociation.hpp"
#include "fest/hub/FestMainViewController.hpp"
#include "fest/hub/FestPlayerNameViewController.hpp"
#include "fest/hub/FestRecoverAccountViewController.hpp"
#include "fest/hub/SmallPopupViewController.hpp"
#include "platform/crypto/Base64.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

using namespace platform::ui;

// Only the presence of the key counts, not what is stored under it. The answer decides whether a
// missing player is treated as a loading failure and whether the one-time Facebook offer can
// appear.
bool FestMainViewController::oldTournamentsUser() const { return defaults().contains(kPlayerBikesKey); }

// Without old Tournaments data on the device, a missing player is simply a new one, so creation
// starts at once. With it, the player has something to lose and must choose between support, a
// reset and leaving.
void FestMainViewController::showMissingPlayer() {
  if (!oldTournamentsUser()) {
    requestNewUserCreation();
    return;
  }
  if (analytics_) analytics_->tournamentLoadingPopupDisplayed();
  // Wraps a button's action so that its number is reported first: 0 for support, 1 for reset, 2
  // for cancel. The report comes before the action because the action may leave the hub.
  auto choice = [this](int picked, std::function<void(FestMainViewController&)> then) {
    return guarded([picked, then](FestMainViewController& hub) {
      if (hub.analytics_) hub.analytics_->tournamentLoadingPopupDismissedWithChoice(picked);
      then(hub);
    });
  };
  DVXAlertView::presentAlertWithTitle(
      "Loading Failed", "There seems to be a problem with your Tournaments information. What would you like to do?",
      {DVXAction::actionWithTitle("Customer Support",
                                  choice(0, [](FestMainViewController& hub) { hub.sendEmailToCustomerSupport(); })),
       DVXAction::actionWithTitle("Reset Tournaments",
                                  choice(1, [](FestMainViewController& hub) { hub.confirmResetTournaments(); }))},
      DVXAction::actionWithTitle("Cancel", choice(2, [](FestMainViewController& hub) { hub.backPressed(); })), *this);
}

// Reached both for a new player and after a confirmed reset. The popup answers through one of two
// callbacks: a player record to adopt, or a failure that ends in leaving the hub.
void FestMainViewController::requestNewUserCreation() {
  popupName_ = std::make_shared<FestPlayerNameViewController>(services_.facebook, services_.configs, tutorial_.get(),
                                                              services_.facebookManager, services_.buttonSound);
  popupName_->setMenus(&menus());
  popupName_->showOnTopOfController(
      *this,
      [weak = std::weak_ptr<bool>(alive_), this](const platform::Json& record, bool created) {
        // The popup can answer after the hub has gone, so members are touched only while the flag
        // still exists and reads true.
        auto on = weak.lock();
        if (!on || !*on) return;
        // Only a newly created user starts the tutorial over. The reset has to come before
        // increaseStep below, which runs for a record that was not created here too.
        if (created) tutorial_->reset();
        auto player = FestPlayer::festPlayerFromDictionary(record);
        // Set before the calls below, because setupFacebookAssociation returns at once when there
        // is no id.
        playerId_ = player->uid;
        playerIdReadyWithPlayer(player);
        tutorial_->increaseStep();
        setupFacebookAssociation();
      },
      guarded([](FestMainViewController& hub) {
        // With no user there is nothing for the hub to show, so acknowledging the warning goes
        // back.
        DVXAlertView::presentWarningWithTitle(
            "User Creation Failed", "Could not create a new user. Please try again later.",
            DVXAction::actionWithTitle("Ok", hub.guarded([](FestMainViewController& h) { h.backPressed(); })), hub);
      }));
}

// Second step of the reset: nothing is deleted until this alert is confirmed as well. Cancel
// leaves the hub instead of returning to the first alert.
void FestMainViewController::confirmResetTournaments() {
  // Same wrapping as in showMissingPlayer, but for this alert's own analytics event, where 0 is
  // reset and 1 is cancel.
  auto report = [this](int picked, std::function<void(FestMainViewController&)> then) {
    return guarded([picked, then](FestMainViewController& hub) {
      if (hub.analytics_) hub.analytics_->tournamentResetPopupDismissedWithChoice(picked);
      then(hub);
    });
  };
  DVXAlertView::presentAlertWithTitle(
      "Confirmation",
      "This operation permanently restarts Velkor Tournaments from scratch. It will delete your current progress, "
      "including all Tournament bikes, rubies and garage slots. Proceed anyway?",
      {DVXAction::actionWithTitle("Reset Tournaments", report(0,
                                                              [](FestMainViewController& hub) {
                                                                hub.tutorial_->reset();
                                                                if (hub.services_.configs)
                                                                  hub.services_.configs->deletePlayer();
                                                                // Cleared before creation starts, so that if
                                                                // creation fails or is abandoned the hub does not go
                                                                // on holding the deleted player's id.
                                                                hub.playerId_.reset();
                                                                hub.requestNewUserCreation();
                                                              }))},
      DVXAction::actionWithTitle("Cancel", report(1, [](FestMainViewController& hub) { hub.backPressed(); })), *this);
}

// For model "A" and system version "9" the text encoded is "model=A;ios=9". Base64 merely packs it
// into one run of characters that is unlikely to be edited by accident; anyone can decode it.
std::string FestMainViewController::debuggingText(const std::string& model, const std::string& systemVersion) {
  return platform::Base64::encode(platform::viewOf("model=" + model + ";ios=" + systemVersion));
}

// Builds a form with one empty field per line for the player to fill in. The encoded device
// details come last, after a gap of blank lines, away from the part the player edits.
std::string FestMainViewController::supportMailBody(const std::string& debugging) {
  return "Please provide any information that you can.\n"
         "\nPrevious version of Velkor:"
         "\nTournaments username:"
         "\nPlayer level in Tournaments:"
         "\nNumber of rubies in Tournaments:"
         "\nTotal number of garage slots in Tournaments:"
         "\nOwned Tournaments bikes:"
         "\nWhat exactly did you do in the game since the update:"
         "\n\n\n\n\n\n\n\nGathered information to help investigate this problem (please do NOT change this): " +
         debugging;
}

// Opens a prepared mail and returns. The hub is left later, from mailComposeControllerDidFinish or
// from the warning's button.
void FestMainViewController::sendEmailToCustomerSupport() {
  auto composer = services_.composers ? platform::MailComposer::make(*services_.composers) : nullptr;
  // No composer source and a composer that could not be made end the same way: the alert gives the
  // address and subject, so the player can write by hand.
  if (!composer) {
    DVXAlertView::presentWarningWithTitle(
        "Email Failed",
        "Could not start the e-mail client. Please write to " + services_.supportEmail + " with subject '" +
            kSupportMailSubject + "'.",
        DVXAction::actionWithTitle("OK", guarded([](FestMainViewController& hub) { hub.backPressed(); })), *this);
    return;
  }
  composer->setSubject(kSupportMailSubject);
  // No address set: the mail goes out with no recipient and the player fills one in.
  if (!services_.supportEmail.empty()) composer->setToRecipients({services_.supportEmail});
  composer->setMessageBody(supportMailBody(debuggingText(services_.deviceModel, services_.systemVersion)), false);
  composer->setMailComposeDelegate(this);
  // Held until it answers: the sheet may answer later, from the player's press.
  supportMail_ = composer;
  // Comes last because the delegate and supportMail_ must be in place by then. If the answer
  // arrived during this call, storing the composer afterwards would keep one that had already
  // finished.
  composer->present();
}

// Sent, cancelled and failed mails are treated alike: the result and the error are ignored, the
// held composer is released, and the hub goes back once its popups have closed.
void FestMainViewController::mailComposeControllerDidFinish(platform::MailComposer&, platform::MailComposeResult,
                                                            const std::optional<platform::Error>&) {
  supportMail_.reset();
  closePopupsWithCompletion(guarded([](FestMainViewController& hub) { hub.backPressed(); }));
}

// True only for a device with old Tournaments data on which setupFacebookAssociation has not yet
// set the mark.
bool FestMainViewController::firstFBOpportunityForOldAccount() const {
  return oldTournamentsUser() && !defaults().boolean(kOfferedFBAssociationKey);
}

void FestMainViewController::setupFacebookAssociation() {
  FestFacebookAssociation* fb = services_.facebook.get();
  // With no player yet there is nothing to link: the set-up after the player's creation makes the
  // offer, so the once-per-device mark waits for it too.
  if (!playerId_) return;
  const std::string id = *playerId_;
  // The narrower test comes first: a player linked to the account now in use is Synced, while one
  // that is linked but fails this test belongs to a different account.
  if (fb && fb->associatedAndCurrent(id)) {
    setFacebookBalloon(FacebookBalloon::Synced, fb->facebookIDForPlayer(id).value_or(""));
  } else if (fb && fb->associated(id)) {
    setFacebookBalloon(FacebookBalloon::DifferentAssociation, fb->facebookIDForPlayer(id).value_or(""));
  } else {
    // Also the result when there is no Facebook service at all.
    setFacebookBalloon(FacebookBalloon::NotAssociated, {});
    // Must be tested before the mark is set below, or the offer would never be made.
    if (firstFBOpportunityForOldAccount())
      executeWhenViewIsReady(guarded([](FestMainViewController& hub) { hub.showAccountAssociationOffer(); }));
  }
  // Set on every pass that has a player, whichever branch ran. An old user found already linked
  // therefore uses up the one-time offer too, and will not see it after a later unlink.
  defaults().set(kOfferedFBAssociationKey, platform::PlistValue(true));
}

// Shared end of both recovery routes, the offer popup and the "Recover" button. The hub does not
// reload for the new player: it stores the id in the configuration and closes, leaving its own
// playerId_ unchanged.
void FestMainViewController::switchToRecoveredPlayer(const std::string& playerId) {
  // Saved tokens belong to the player being left, so they go before the id changes. A supplied
  // clearing function replaces the default one; the two never both run.
  if (services_.clearSavedTokens) {
    services_.clearSavedTokens();
  } else {
    FestTokenizedExecutor::clearSavedTokens();
  }
  if (services_.configs) {
    // The id has to be set before it is persisted, otherwise the previous one would be written.
    services_.configs->setPlayerId(playerId);
    services_.configs->persistPlayerId();
  }
  tutorial_->bypassTutorial();
  closeFest();
}

// Wraps the recovery form in a small popup frame. The form gets the current player id, or an empty
// string if there is none, and hands back the id of the player to switch to.
void FestMainViewController::showAccountAssociationOffer() {
  auto content = std::make_shared<FestRecoverAccountViewController>(
      services_.facebook, playerId_.value_or(""),
      [weak = std::weak_ptr<bool>(alive_), this](const std::string& id) {
        auto on = weak.lock();
        if (on && *on) switchToRecoveredPlayer(id);
      },
      services_.configs ? services_.configs->sharedClient() : nullptr);
  auto frame = SmallPopupViewController::make(shared_from_this(), "LINK TO FACEBOOK", content);
  presentViewController(frame, false);
}

// Starts the link from the balloon's button. An existing connection goes straight on to
// facebookPressedConnected; otherwise connecting comes first and leads to the same method.
void FestMainViewController::facebookPressed() {
  FestFacebookAssociation* fb = services_.facebook.get();
  if (!fb) return;
  // Turned on only after the service check, so the button cannot start loading with nothing to
  // stop it. The alerts and callbacks that finish the flow turn it off again.
  setFacebookButtonLoading(true);
  if (fb->connected()) {
    facebookPressedConnected();
    return;
  }
  fb->connectWithSuccess(guarded([](FestMainViewController& hub) { hub.facebookPressedConnected(); }),
                         guarded([](FestMainViewController& hub) { hub.showFBConnectionError(); }));
}

void FestMainViewController::facebookPressedConnected() {
  FestFacebookAssociation* fb = services_.facebook.get();
  if (!fb) return;
  const std::string id = playerId_.value_or("");
  // Already linked to the account in use: refreshing the balloon is enough, and the service need
  // not be asked.
  if (fb->associatedAndCurrent(id)) {
    setFacebookButtonLoading(false);
    setFacebookBalloon(FacebookBalloon::Synced, fb->facebookIDForPlayer(id).value_or(""));
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // Three outcomes: the account already has a game, so the player must choose; it has none, so the
  // current game can be linked; or the lookup failed.
  fb->retrieveAssociation(
      [this, alive](const std::string& other) {
        auto on = alive.lock();
        if (on && *on) showChangeConfirmation(other);
      },
      guarded([](FestMainViewController& hub) { hub.associateToUnassociatedFacebook(); }),
      guarded([](FestMainViewController& hub) { hub.showFBConnectionError(); }));
}

// The id passed in is the game already tied to the Facebook account, not the one being played.
// Until a button is pressed nothing changes and the Facebook button keeps loading.
void FestMainViewController::showChangeConfirmation(const std::string& playerId) {
  FestFacebookAssociation* fb = services_.facebook.get();
  const std::string name = fb ? fb->currentFacebookName().value_or("") : "";
  std::weak_ptr<bool> alive = alive_;
  DVXAlertView::presentAlertWithTitle(
      "Facebook Associated",
      "Your Facebook '" + name +
          "' is already associated with a Tournaments game. Do you wish to recover that game and lose access to your "
          "current game?",
      {DVXAction::actionWithTitle("Recover",
                                  [this, alive, playerId] {
                                    // playerId is captured by value because the press comes long
                                    // after this method has returned.
                                    auto on = alive.lock();
                                    if (!on || !*on) return;
                                    // The association is confirmed before the switch, since the
                                    // switch closes the hub.
                                    if (services_.facebook) services_.facebook->confirmAssociation(playerId);
                                    switchToRecoveredPlayer(playerId);
                                  })},
      DVXAction::actionWithTitle("Cancel", guarded([](FestMainViewController& hub) { hub.setFacebookButtonLoading(false); })),
      *this);
}

void FestMainViewController::associateToUnassociatedFacebook() {
  FestFacebookAssociation* fb = services_.facebook.get();
  if (!fb) return;
  const std::string id = playerId_.value_or("");
  // The current account was ruled out in facebookPressedConnected, so a link found here is to
  // another account, and the game cannot take a second one.
  if (fb->associated(id)) {
    showFBCannotBeAssociatedError();
    return;
  }
  // The balloon turns to Synced only once the association succeeds; on failure it keeps its
  // earlier state.
  fb->associate(id, festClient_.get(), guarded([](FestMainViewController& hub) {
                  hub.setFacebookButtonLoading(false);
                  const std::string pid = hub.playerId_.value_or("");
                  hub.setFacebookBalloon(FacebookBalloon::Synced,
                                         hub.services_.facebook->facebookIDForPlayer(pid).value_or(""));
                }),
                guarded([](FestMainViewController& hub) { hub.showFBConnectionError(); }));
}

// Names the account this player is linked to, whereas showChangeConfirmation names the one
// currently connected.
void FestMainViewController::showFBCannotBeAssociatedError() {
  FestFacebookAssociation* fb = services_.facebook.get();
  const std::string name = fb ? fb->facebookNameForPlayer(playerId_.value_or("")).value_or("") : "";
  DVXAlertView::presentWarningWithTitle(
      "Facebook Not Associated",
      "Your current Tournaments game is already associated with Facebook '" + name +
          "' and cannot be associated with another account.",
      DVXAction::actionWithTitle("OK", guarded([](FestMainViewController& hub) { hub.setFacebookButtonLoading(false); })),
      *this);
}

// Common end for a failed connection, a failed lookup and a failed association. The button stops
// loading when the alert is acknowledged.
void FestMainViewController::showFBConnectionError() {
  DVXAlertView::presentWarningWithTitle(
      "Want to log in with Facebook?", "Go to iOS Settings > Facebook > Turn Velkor on",
      DVXAction::actionWithTitle("OK", guarded([](FestMainViewController& hub) { hub.setFacebookButtonLoading(false); })),
      *this);
}

}  // namespace velkor
