/*
 * Runs the player-name screen from the first tap to the single hand-back of its result. Done trims
 * and checks the typed name, then asks the configurations to create a player. The Facebook path
 * connects if needed, looks up an association, and then either offers recovery or marks the
 * account as free, so that a later Done links it. These paths end in succeed() or fail(), which
 * empty both stored callbacks and close the screen. Asynchronous answers check a shared alive flag
 * before touching the controller, and two separate flags track a running creation and the loading
 * look.
 */
#include "fest/hub/FestPlayerNameViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestConfigurations.hpp"
#include "fest/FestTutorialManager.hpp"
#include "fest/hub/FestFacebookAssociation.hpp"
#include "fest/hub/FestPlayerName.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

using namespace platform::ui;

FestPlayerNameViewController::FestPlayerNameViewController(std::shared_ptr<FestFacebookAssociation> association,
                                                           FestConfigurations* configs, FestTutorialManager* tutorial,
                                                           OrbFacebookManager* facebook,
                                                           std::function<void()> buttonSound)
    : association_(std::move(association)),
      configs_(configs),
      tutorial_(tutorial),
      facebook_(facebook),
      buttonSound_(std::move(buttonSound)) {}

// Clears the flag before the members are destroyed, so a callback arriving during or after
// destruction finds either an expired pointer or false and returns without using `this`.
FestPlayerNameViewController::~FestPlayerNameViewController() { *alive_ = false; }

OrbFacebookManager& FestPlayerNameViewController::facebookManager() const {
  // An injected manager wins; with a null pointer the shared instance is used, so callers get a
  // valid reference either way.
  return facebook_ ? *facebook_ : OrbFacebookManager::getInstance();
}

void FestPlayerNameViewController::playButtonSound() const {
  if (buttonSound_) buttonSound_();
}

void FestPlayerNameViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("textFieldName", textFieldName);
  b.outlet("activityIndicator", activityIndicator);
  b.outlet("btnFacebook", btnFacebook);
  b.outlet("btnDone", btnDone);
  b.outlet("viewFBButton", viewFBButton);
  b.outlet("viewFBLoggedIn", viewFBLoggedIn);
  b.outlet("lblFBName", lblFBName);
  b.outlet("imgFBPic", imgFBPic);
  b.outlet("imgFBIcon", imgFBIcon);
  b.action("pressedDone:", [this](View&) { pressedDone(); });
  b.action("pressedBack:", [this](View&) { pressedBack(); });
  b.action("facebook", [this](View&) { facebook(); });
  b.action("endEditing:", [this](View&) {
    if (textFieldName) textFieldName->resignFirstResponder();
  });
}

void FestPlayerNameViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // Starting state: the connect button shows and the logged-in panel stays hidden until
  // handleReceivedPicture() swaps the two.
  if (viewFBButton) viewFBButton->setHidden(false);
  if (viewFBLoggedIn) viewFBLoggedIn->setHidden(true);
  if (activityIndicator) activityIndicator->setHidden(true);
  if (textFieldName) {
    std::weak_ptr<bool> alive = alive_;
    // The field is shared and can outlive this controller, so its handlers hold only a weak flag.
    // Once the controller is gone the edit is refused.
    textFieldName->shouldChangeCharacters = [this, alive](const std::string& current, const std::string& replacement) {
      auto on = alive.lock();
      return on && *on && shouldChangeCharacters(current, replacement);
    };
    // Finishing with the keyboard's return key takes the same path as the Done button, including
    // its guard against a second creation.
    textFieldName->addTarget([this, alive](View&) {
      auto on = alive.lock();
      if (on && *on) pressedDone();
    }, ControlEventEditingDidEndOnExit);
  }
}

bool FestPlayerNameViewController::shouldChangeCharacters(const std::string& current,
                                                          const std::string& replacement) const {
  return FestPlayerName::acceptsEdit(current, replacement);
}

// Stores the two callbacks, then presents this controller without animation. Once it is up, the
// host's view is faded in from alpha 0 over half a second with its touches off.
void FestPlayerNameViewController::showOnTopOfController(ViewController& host, Success success, Failure failure) {
  success_ = std::move(success);
  failure_ = std::move(failure);
  host.setModalPresentationStyle(ModalPresentationStyle::CurrentContext);
  setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
  // Held weakly so that the pending presentation does not keep the host alive; if the host or its
  // view has gone by then, the fade is skipped.
  std::weak_ptr<ViewController> weakHost = host.weak_from_this();
  host.presentViewController(shared_from_this(), false, [weakHost] {
    auto h = weakHost.lock();
    if (!h || !h->isViewLoaded()) return;
    View& v = h->view();
    v.setAlpha(0);
    v.setUserInteractionEnabled(false);
    std::weak_ptr<View> weakView = h->viewPointer();
    View::animate(
        0.5, [&v] { v.setAlpha(1); },
        [weakView](bool) {
          // Touches come back only here, when the fade ends, so this step has to stay paired with
          // the disabling above.
          if (auto view = weakView.lock()) view->setUserInteractionEnabled(true);
        });
  });
}

void FestPlayerNameViewController::pressedDone() {
  // One creation at a time: a second tap while a request runs or the error alert is up returns
  // here, before any sound or request. The flag is released by the alert's Ok, by either answer to
  // the request, or when there are no configurations.
  if (isCreatingPlayer_) return;
  isCreatingPlayer_ = true;
  playButtonSound();
  // The trimmed text is what gets both checked and sent, so spaces around a name neither reach the
  // server nor count in the check. A missing field is treated as an empty name.
  const std::string name = FestPlayerName::trimmed(textFieldName ? textFieldName->text() : "");
  if (const auto message = FestPlayerName::error(name)) {
    std::weak_ptr<bool> alive = alive_;
    // The screen stays open after a bad name; pressing Ok releases the guard so the player can
    // correct it and press Done again.
    DVXAlertView::presentWarningWithTitle("Error", *message, DVXAction::actionWithTitle("Ok", [this, alive] {
                                            auto on = alive.lock();
                                            if (on && *on) isCreatingPlayer_ = false;
                                          }),
                                          *this);
    return;
  }
  createPlayer(name);
}

void FestPlayerNameViewController::createPlayer(const std::string& name) {
  std::optional<std::string> facebookId;
  // An id is sent only after a look-up has found the connected account to be free. A player who
  // never connected, or who declined recovery, is created with no Facebook id.
  if (facebookConnectedAndNotAssociated_ && association_) facebookId = association_->currentFacebookID();
  if (!configs_) {
    isCreatingPlayer_ = false;
    fail();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  configs_->createPlayerWithName(
      name, facebookId,
      [this, alive](const platform::Json& player) {
        auto on = alive.lock();
        if (!on || !*on) return;
        isCreatingPlayer_ = false;
        // Confirmed with the id the server just gave the new player, and before succeed(), which
        // closes the screen and may let this controller go.
        if (facebookConnectedAndNotAssociated_ && association_) association_->confirmAssociation(player["id"].stringValue());
        succeed(player, true);
      },
      [this, alive](long) {
        auto on = alive.lock();
        if (!on || !*on) return;
        isCreatingPlayer_ = false;
        fail();
      });
}

// Drives the spinner and both buttons together. Done and Facebook stay disabled while loading, so
// a name cannot be submitted halfway through an account look-up; Back is not affected.
void FestPlayerNameViewController::setLoading(bool on) {
  loading_ = on;
  if (activityIndicator) {
    activityIndicator->setHidden(!on);
    on ? activityIndicator->startAnimating() : activityIndicator->stopAnimating();
  }
  if (btnDone) btnDone->setEnabled(!on);
  if (btnFacebook) btnFacebook->setEnabled(!on);
}

void FestPlayerNameViewController::facebook() {
  if (!association_) return;
  setLoading(true);
  std::weak_ptr<bool> alive = alive_;
  // Shared by both routes below: run at once when already connected, or after a successful
  // connection. It has three outcomes: an owned player leads to askRecovery(), a free account to
  // the user request, and an error to an alert with the controls enabled again.
  auto lookUp = [this, alive] {
    auto on = alive.lock();
    if (!on || !*on) return;
    association_->retrieveAssociation(
        [this, alive](const std::string& playerId) {
          auto on = alive.lock();
          if (on && *on) askRecovery(playerId);
        },
        [this, alive] {
          auto on = alive.lock();
          if (!on || !*on) return;
          // Makes the next createPlayer() send the Facebook id and confirm the link afterwards.
          // The loading look stays on until the picture arrives.
          facebookConnectedAndNotAssociated_ = true;
          facebookManager().requestCurrentUserInformationWithPicture(false, *this);
        },
        [this, alive] {
          auto on = alive.lock();
          if (!on || !*on) return;
          setLoading(false);
          DVXAlertView::presentWarningWithTitle("Failed", "Failed retrieving Facebook information.", std::nullopt, *this);
        });
  };
  if (association_->connected()) {
    lookUp();
    return;
  }
  playButtonSound();
  association_->connectWithSuccess(lookUp, [this, alive] {
    auto on = alive.lock();
    if (on && *on) setLoading(false);
  });
}

void FestPlayerNameViewController::handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {
  // Kept because the picture callback carries no name; handleReceivedPicture() reads it from here.
  // The picture request therefore has to come second.
  currentFacebookUser_ = user;
  facebookManager().requestPicturesForUsers({user.facebookId}, *this);
}

// Last step of the Facebook path: shows picture, name and logged-in panel, then enables Done so
// the player can create a linked player. Without a stored user the name is left blank.
void FestPlayerNameViewController::handleReceivedPicture(std::shared_ptr<Image> picture, const std::string&) {
  if (imgFBPic) {
    imgFBPic->setImage(std::move(picture));
    imgFBPic->setHidden(false);
  }
  if (imgFBIcon) imgFBIcon->setHidden(false);
  if (viewFBButton) viewFBButton->setHidden(true);
  if (viewFBLoggedIn) viewFBLoggedIn->setHidden(false);
  if (lblFBName) lblFBName->setText(currentFacebookUser_ ? currentFacebookUser_->name : "");
  setLoading(false);
}

// Loading is still on while the question shows. Yes leaves it on, keeping the buttons disabled
// through the recovery; No turns it off and leaves the free-account flag untouched.
void FestPlayerNameViewController::askRecovery(const std::string& playerId) {
  std::weak_ptr<bool> alive = alive_;
  DVXAlertView::presentAlertWithTitle(
      "Recover Tournaments", "There is already a Tournaments game associated with your Facebook. Do you want to recover it?",
      {DVXAction::actionWithTitle("Yes",
                                  [this, alive, playerId] {
                                    auto on = alive.lock();
                                    if (on && *on) recover(playerId);
                                  })},
      DVXAction::actionWithTitle("No",
                                 [this, alive] {
                                   auto on = alive.lock();
                                   if (on && *on) setLoading(false);
                                 }),
      *this);
}

void FestPlayerNameViewController::recover(const std::string& playerId) {
  if (!configs_) {
    fail();
    return;
  }
  // Set before the look-up below, which is given no id of its own.
  configs_->setPlayerId(playerId);
  configs_->persistPlayerId();
  if (tutorial_) tutorial_->bypassTutorial();
  std::weak_ptr<bool> alive = alive_;
  if (FestClient* client = configs_->client()) {
    client->playerWithSuccess(
        [this, alive](const platform::Json& player) {
          auto on = alive.lock();
          // False tells the success block that this player was recovered; createPlayer() passes
          // true.
          if (on && *on) succeed(player, false);
        },
        [this, alive](long) {
          auto on = alive.lock();
          if (on && *on) fail();
        });
  } else {
    // No server to ask: the recovery fails once this look-up has returned.
    platform::DispatchQueue::main().async([this, alive] {
      auto on = alive.lock();
      if (on && *on) fail();
    });
  }
  // Runs after the look-up has been started. With no client the failure is queued rather than
  // called directly, so this line is reached before the screen closes.
  if (association_) association_->confirmAssociation(playerId);
}

void FestPlayerNameViewController::succeed(const platform::Json& player, bool created) {
  // The callback or the dismissal may drop the last outside reference to this controller; this one
  // keeps it alive until the function returns.
  auto keep = shared_from_this();
  // Moved out and cleared before the call, so if the block leads back into succeed() or fail(),
  // neither block can run a second time.
  auto success = std::move(success_);
  success_ = nullptr;
  failure_ = nullptr;
  if (success) success(player, created);
  close();
}

void FestPlayerNameViewController::fail() {
  auto keep = shared_from_this();
  auto failure = std::move(failure_);
  success_ = nullptr;
  failure_ = nullptr;
  // The order is the reverse of succeed(): here the screen is dismissed first and the failure
  // block runs afterwards, while success runs before the close.
  close();
  if (failure) failure();
}

void FestPlayerNameViewController::pressedBack() {
  playButtonSound();
  fail();
}

void FestPlayerNameViewController::close() {
  // Tested first so that closing does not load a view merely to disable it.
  if (isViewLoaded()) view().setUserInteractionEnabled(false);
  if (presentingViewController()) presentingViewController()->dismissViewController(false);
}

}  // namespace velkor
