/*
 * Runs gift actions that need an open Facebook session, asking the player to log in first when
 * there is none. Each public action is wrapped in a block and passed to doOrLogIn(), which runs it
 * at once or parks it in pendingBlock_. The path from there is alert, login, the listener callback
 * and, after a short delay, executePendingBlock(). There is a single slot, guarded by lock_, so
 * only the latest parked action survives.
 */
#include "social/GiftMediator.hpp"

#include "common/ApplicationInstance.hpp"
#include "common/DVXAlertView.hpp"
#include "platform/foundation/LocalizedStrings.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/Screen.hpp"
#include "platform/ui/ViewController.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/GiftListViewController.hpp"
#include "social/GiftManager.hpp"
#include "social/GiftUtils.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

GiftMediator& GiftMediator::sharedInstance() { return ApplicationInstance<GiftMediator>::get(); }

GiftManager& GiftMediator::gifts() const { return c_.gifts ? *c_.gifts : GiftManager::getInstance(); }

bool GiftMediator::loggedIn() const {
  return (c_.session ? *c_.session : DVXFacebookSessionWithCache::instance()).isSessionOpen();
}

// With an open session the work runs synchronously on the caller's thread. Otherwise it replaces
// whatever was waiting: asking to send a gift and then to open the list leaves only the list to
// run after login.
void GiftMediator::doOrLogIn(std::function<void()> work) {
  if (loggedIn()) {
    work();
    return;
  }
  {
    std::lock_guard lock(lock_);
    // Stored before the alert is shown, so the block is in place whenever the login finishes.
    pendingBlock_ = std::move(work);
  }
  tryToLogInToFB();
}

void GiftMediator::sendGeneralGiftOneMoreTrackOrTryLoginToFB() {
  doOrLogIn([this] { gifts().sendGift(GiftUtils::kOneMoreTrack); });
}

void GiftMediator::sendOneMoreTrackOrTryLoginToFBToSpecificUser(const std::string& facebookId) {
  doOrLogIn([this, facebookId] { gifts().sendGift(GiftUtils::kOneMoreTrack, facebookId); });
}

void GiftMediator::askForMoreTracksOrTryToLoginToFB() {
  doOrLogIn([this] { gifts().sendGift(GiftUtils::kAskForTracks); });
}

// The completion gets nullopt only for a request that was really sent. While the action waits for
// a login, the completion is not called.
void GiftMediator::sendSpecificTrackWithIdOrTryToLoginToFB(const std::string& levelId, Completion completion) {
  doOrLogIn([this, levelId, completion] {
    gifts().sendGiftWithTrackId(GiftUtils::kSpecificTrack, levelId,
                                [completion](bool sent, const std::optional<platform::FacebookError>& error) {
                                  if (!completion) return;
                                  if (error) {
                                    completion(error);
                                  } else if (!sent) {
                                    // A dialog that ended with neither a query nor an error is
                                    // turned into an error here, so callers need to test only one
                                    // value.
                                    completion(platform::FacebookError::module(kNotSentDomain));
                                  } else {
                                    completion(std::nullopt);
                                  }
                                });
  });
}

void GiftMediator::showGiftListOnTopOfController(const std::shared_ptr<platform::ui::ViewController>& controller,
                                                 std::shared_ptr<GiftListParent> parent) {
  // Held weakly so that an action waiting for login does not keep a dismissed screen alive; if the
  // screen is gone by then, no list is shown. The parent, in contrast, is held strongly by the
  // block.
  std::weak_ptr<platform::ui::ViewController> weak = controller;
  doOrLogIn([this, weak, parent] {
    if (auto c = weak.lock()) showGiftListInternalOnTopOfController(c, parent);
  });
}

std::shared_ptr<GiftListViewController> GiftMediator::showGiftListInternalOnTopOfController(
    const std::shared_ptr<platform::ui::ViewController>& controller, std::shared_ptr<GiftListParent> parent) {
  auto list = std::make_shared<GiftListViewController>(gifts(), c_.host);
  list->setParent(std::move(parent));
  platform::ui::View& view = list->view();
  if (platform::ui::Screen::main().idiom() == platform::ui::UserInterfaceIdiom::Pad) {
    // On a pad the list gets a fixed 1024 by 768 frame; other devices keep the frame the view was
    // loaded with.
    view.setFrame(platform::ui::Rect{0, 0, 1024, 768});
  }
  controller->view().addSubview(list->viewPointer());
  controller->view().bringSubviewToFront(&view);
  // The caller above drops the returned pointer, so without this self-reference the controller
  // would be destroyed on return. close() ends it.
  list->retainWhileShown(list);
  return list;
}

void GiftMediator::tryToLogInToFB() {
  platform::ui::ViewController* presenter =
      c_.presenter ? c_.presenter() : platform::ui::Application::shared().keyWindow().topViewController();
  // Without a controller to present on, no alert appears, but the parked block stays and runs
  // after a later successful login reported to this object.
  if (!presenter) return;
  std::weak_ptr<const int> alive = lifetime_;
  DVXAlertView::presentAlertWithTitle(platform::localized("Log in to FB"),
                                      platform::localized("To be able to send gifts/ask for help, you have to log in to FB."),
                                      {DVXAction::actionWithTitle(platform::localized("Log in to FB"),
                                                                  [this, alive] {
                                                                    if (!alive.expired()) logIn();
                                                                  })},
                                      DVXAction::actionWithTitle(platform::localized("No, thanks")), *presenter);
}

// Registers as a listener before starting the login, so that the result cannot arrive unheard.
// With no host there is no way to log in, and the attempt is reported as failed at once.
void GiftMediator::logIn() {
  (c_.facebook ? *c_.facebook : OrbFacebookManager::getInstance()).registerAuthenticationEventListener(*this);
  if (c_.host) {
    c_.host->logInWithFacebook();
  } else {
    handleFinishedLoginProcedureWithSuccess(false);
  }
}

void GiftMediator::handleFinishedLoginProcedureWithSuccess(bool success) {
  // A failed login leaves the block parked; a later success or a newer action decides what becomes
  // of it.
  if (!success) return;
  std::weak_ptr<const int> alive = lifetime_;
  platform::RunLoop& loop = c_.loop ? *c_.loop : platform::RunLoop::main();
  loop.after(kLoginDelay, loop.queue(), [this, alive] {
    if (!alive.expired()) executePendingBlock();
  });
}

// Takes the block out under the lock but calls it after unlocking, because the block may come back
// into doOrLogIn(), which locks the same mutex.
void GiftMediator::executePendingBlock() {
  std::function<void()> block;
  {
    std::lock_guard lock(lock_);
    block = std::move(pendingBlock_);
    // A moved-from std::function has an unspecified value; clearing it ensures that a second login
    // success does not run the block again and that hasPendingBlock() answers correctly.
    pendingBlock_ = nullptr;
  }
  if (block) block();
}

bool GiftMediator::hasPendingBlock() const {
  std::lock_guard lock(lock_);
  return static_cast<bool>(pendingBlock_);
}

}  // namespace velkor
