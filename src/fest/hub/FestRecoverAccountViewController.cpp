/*
 * Walks the player through linking a Facebook account, one asynchronous step after another. yes()
 * connects if needed, and lookUp() asks which player the account belongs to: another player leads
 * to askSwitch(), none leads to linking playerID_, and a failure to showError(). The loading state
 * set by yes() lasts across these steps and is lifted on an error or a cancel. Dismissal is asked
 * of the owner. Since clear() can empty the object while a request is pending, callbacks about to
 * use facebook_ test it as well as alive_.
 */
#include "fest/hub/FestRecoverAccountViewController.hpp"

#include "common/DVXAlertView.hpp"
#include "fest/FestClient.hpp"
#include "fest/hub/FestFacebookAssociation.hpp"

namespace velkor {

using namespace platform::ui;

FestRecoverAccountViewController::FestRecoverAccountViewController(
    std::shared_ptr<FestFacebookAssociation> facebook, std::string playerID,
    std::function<void(const std::string&)> recoverHandler, std::shared_ptr<FestClient> client)
    : facebook_(std::move(facebook)),
      playerID_(std::move(playerID)),
      recoverHandler_(std::move(recoverHandler)),
      client_(std::move(client)) {}

// Callbacks still waiting hold a weak reference to this flag and stop when they find it false or
// gone.
FestRecoverAccountViewController::~FestRecoverAccountViewController() { *alive_ = false; }

void FestRecoverAccountViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblFBName", lblFBName);
  b.outlet("actLoading", actLoading);
  b.outlet("btnYes", btnYes);
  b.outlet("btnNo", btnNo);
  b.action("yes", [this](View&) { yes(); });
  b.action("no", [this](View&) { no(); });
}

void FestRecoverAccountViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  if (actLoading) actLoading->setHidden(true);
  // The name is optional. Without one the label is hidden rather than left with its placeholder
  // text.
  const auto name = facebook_ ? facebook_->currentFacebookName() : std::nullopt;
  if (!lblFBName) return;
  if (name) {
    lblFBName->setText("Logged in as " + *name);
  } else {
    lblFBName->setHidden(true);
  }
}

ViewController& FestRecoverAccountViewController::presenter() {
  // The content sits inside its frame, which is what is on screen.
  return owner() ? *owner() : *this;
}

// Locks both buttons while the spinner runs, so neither answer can be given twice or changed
// during a request.
void FestRecoverAccountViewController::setLoading(bool on) {
  loading_ = on;
  if (actLoading) {
    actLoading->setHidden(!on);
    on ? actLoading->startAnimating() : actLoading->stopAnimating();
  }
  if (btnYes) btnYes->setEnabled(!on);
  if (btnNo) btnNo->setEnabled(!on);
}

void FestRecoverAccountViewController::no() { askOwnerToDismiss(*this); }

void FestRecoverAccountViewController::yes() {
  // Also the case after clear(), which releases facebook_.
  if (!facebook_) return;
  setLoading(true);
  // An account that is already connected skips the login and goes straight to the look-up.
  if (facebook_->connected()) {
    lookUp();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  facebook_->connectWithSuccess(
      [this, alive] {
        auto on = alive.lock();
        if (on && *on && facebook_) lookUp();
      },
      [this, alive] {
        auto on = alive.lock();
        if (!on || !*on) return;
        showError();
      });
}

void FestRecoverAccountViewController::lookUp() {
  std::weak_ptr<bool> alive = alive_;
  // Shared by the callbacks below. It holds only a weak reference, so a pending request does not
  // keep the flag alive.
  auto live = [alive] {
    auto on = alive.lock();
    return on && *on;
  };
  facebook_->retrieveAssociation(
      [this, live](const std::string& playerId) {
        if (live() && facebook_) askSwitch(playerId);
      },
      [this, live] {
        if (!live() || !facebook_) return;
        // Reached when the look-up reports no associated player: the account is free, so the
        // current player is linked to it. The client goes in as a raw pointer and client_ remains
        // its owner.
        facebook_->associate(
            playerID_, client_.get(),
            [this, live] {
              if (live()) askOwnerToDismiss(*this);
            },
            [this, live] {
              if (live()) showError();
            });
      },
      [this, live] {
        if (live()) showError();
      });
}

void FestRecoverAccountViewController::showError() {
  // Unlocks the buttons first, so the player can press yes again after reading the alert.
  setLoading(false);
  DVXAlertView::presentAlertWithTitle("Connection Problem",
                                      "Cannot complete operation. Please check your connection and try again.", {},
                                      DVXAction::actionWithTitle("OK"), presenter());
}

// The buttons stay locked while the question is open. playerId is copied into the answer, because
// the reference may no longer be valid when the player taps.
void FestRecoverAccountViewController::askSwitch(const std::string& playerId) {
  std::weak_ptr<bool> alive = alive_;
  const std::string name = facebook_->currentFacebookName().value_or("");
  DVXAlertView::presentAlertWithTitle(
      "Facebook Associated",
      "Your Facebook '" + name +
          "' is already associated with a Tournaments game. Do you wish to recover that game and lose access to your "
          "current game?",
      {DVXAction::actionWithTitle("Recover",
                                  [this, alive, playerId] {
                                    auto on = alive.lock();
                                    if (!on || !*on || !facebook_) return;
                                    facebook_->confirmAssociation(playerId);
                                    // Copied so that the dismissal's completion needs nothing from
                                    // this object, even if clear() has emptied recoverHandler_ by
                                    // then. The switch is thus handed over after the popup is
                                    // dismissed.
                                    auto handler = recoverHandler_;
                                    askOwnerToDismiss(*this, [handler, playerId] {
                                      if (handler) handler(playerId);
                                    });
                                  })},
      DVXAction::actionWithTitle("Cancel",
                                 [this, alive] {
                                   auto on = alive.lock();
                                   if (!on || !*on) return;
                                   setLoading(false);
                                   askOwnerToDismiss(*this);
                                 }),
      presenter());
}

// Releases the services, outlets and handler and drops the link to the owner. The object may live
// on, so the outlets are tested for null wherever they are used.
void FestRecoverAccountViewController::clear() {
  client_.reset();
  lblFBName.reset();
  actLoading.reset();
  btnYes.reset();
  btnNo.reset();
  facebook_.reset();
  playerID_.clear();
  recoverHandler_ = nullptr;
  dropOwner();
}

}  // namespace velkor
