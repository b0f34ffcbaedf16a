/*
 * Passes the game's Facebook requests to one cached session and hands the results to listeners
 * that still exist. Operations that need the session first go through started(), which fills in
 * unset collaborators and begins watching for session changes. Login and logout results go to a
 * registered list, most data requests carry their listener inside the callback, and the random
 * lookup and the dialogs each keep a single slot that a newer request takes over. A listener is
 * kept as a raw pointer beside a weak token, which is tested before the call. Login listeners must
 * register before the login starts, because an already open session reports at once.
 */
#include "social/OrbFacebookManager.hpp"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/Timer.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "social/DVXFacebookImageCached.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/DVXFacebookUserCached.hpp"
#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookRandomAppUserRequestManager.hpp"

namespace velkor {

namespace {

using Error = DVXFacebookSession::Error;

// Null entries are skipped, and for a repeated id the last user wins. The picture is left null
// here; pictures have their own request.
OrbFacebookUsers usersById(const DVXFacebookUserList& list) {
  OrbFacebookUsers users;
  for (const auto& u : list) {
    if (u) users[u->profileId()] = OrbFacebookUser{u->profileId(), u->name(), nullptr};
  }
  return users;
}

/// The listener while it still exists, else nullptr.
template <class Listener>
Listener* alive(Listener* listener, const std::weak_ptr<const int>& lifetime) {
  // The pointer is handed back only while its token lives. Callers take the token when the request
  // is made and test it when the answer arrives.
  return lifetime.expired() ? nullptr : listener;
}

}  // namespace

OrbFacebookManager::OrbFacebookManager() = default;

OrbFacebookManager::OrbFacebookManager(Collaborators collaborators) : c_(std::move(collaborators)) {}

// Waiting comes first, because a running lookup still uses the random-user manager and the run
// loop. Answers it has already posted to the loop later find lifetime_ expired and do nothing.
OrbFacebookManager::~OrbFacebookManager() {
  operationsQueue_.waitUntilAllOperationsAreFinished();
  // Without a call to started() no observer was added, and c_.notifications may still be null.
  if (watching_) c_.notifications->removeObserver(this);
  std::lock_guard lock(randomLock_);
  if (randomFacebookAppUserRequestTimeoutTimer_) randomFacebookAppUserRequestTimeoutTimer_->invalidate();
}

OrbFacebookManager& OrbFacebookManager::getInstance() { return ApplicationInstance<OrbFacebookManager>::get(); }

// The body runs once, on first use, so constructing a manager does not touch the shared game
// objects. Collaborators given to the constructor are kept and only the gaps are filled. The
// entries do not change afterwards, so callers may hold on to the returned reference while the
// manager lives.
const OrbFacebookManager::Collaborators& OrbFacebookManager::started() {
  std::call_once(started_, [this] {
    if (!c_.session) c_.session = &DVXFacebookSessionWithCache::instance();
    if (!c_.loop) c_.loop = &platform::RunLoop::main();
    if (!c_.notifications) c_.notifications = &platform::NotificationCenter::defaultCenter();
    if (!c_.random) c_.random = &OrbFacebookRandomAppUserRequestManager::getInstance();
    if (!c_.facebookAppId) {
      c_.facebookAppId = [] { return platform::ServiceSettings::shared().value("facebook_app_id"); };
    }
    if (!c_.paidEdition) {
      c_.paidEdition = [] {
        // Only the exact value "Pro" counts as paid; "pro" or an unset variable gives the free
        // edition.
        const char* mode = std::getenv("VELKOR_GAME_MODE");
        return mode && std::strcmp(mode, "Pro") == 0;
      };
    }
    // Once the session opens, the cache learns who is logged in.
    c_.notifications->addObserver(this, FBSessionStateChangedNotification, nullptr, [this](const auto&) {
      // The request is skipped when the user id is already known. The handler captures this
      // manager, which is why the destructor has to remove the observer.
      if (c_.session->isSessionOpen() && !c_.session->loggedUserId()) requestCurrentUserInformationWithoutListener();
    });
    watching_ = true;
  });
  return c_;
}

bool OrbFacebookManager::checkIfUserIsCurrentlyLoggedIn() { return started().session->isSessionOpen(); }

// With an open session the listeners hear success before this method returns, and errorHandler is
// not used. Otherwise the result comes through the session's completion handler.
void OrbFacebookManager::performLoginForced(bool forced, ErrorHandler errorHandler) {
  const Collaborators& c = started();
  if (c.session->isSessionOpen()) {
    reportLogin(true);
    return;
  }
  std::optional<std::string> appId = c.facebookAppId();
  // An empty id is turned into no id, so the session never receives an empty string as an
  // application id.
  if (appId && appId->empty()) appId.reset();
  const std::optional<std::string> suffix = c.paidEdition() ? std::optional<std::string>("paid") : std::nullopt;
  std::weak_ptr<const int> self = lifetime_;
  c.session->openSessionWithAllowLoginUI(
      forced, {"public_profile", "user_friends", "email"}, appId, suffix,
      [this, self, forced, errorHandler](bool open, const Error& error) {
        // The answer may come after the manager is gone, so the token is tested before any member
        // is touched.
        if (self.expired()) return;
        if (error) {
          // Only a forced login explains its failure, and it does so before the listeners hear
          // false. An unforced attempt just reports false.
          if (forced && errorHandler) explainError(error, errorHandler);
          reportLogin(false);
          return;
        }
        // A missing error is not yet success: open can still be false, and the listeners get that
        // value.
        reportLogin(open);
      });
}

// Chooses a text from the failure reason and the presence of an inner error. Codes other than
// kLoginFailed, and combinations not matched below, leave the handler uncalled.
void OrbFacebookManager::explainError(const Error& error, const ErrorHandler& handler) const {
  if (!error || error->code != platform::FacebookError::kLoginFailed) return;
  const std::string& reason = error->failureReason;
  const bool plain = reason == platform::FacebookError::kReasonLoginFailed;
  // Without an inner error both reasons give the "not allowed" text. With one, kReasonLoginFailed
  // gives the network text and kReasonSystemLoginDisallowed gives none.
  if ((plain || reason == platform::FacebookError::kReasonSystemLoginDisallowed) && !error->hasInnerError) {
    handler(kNotAllowedTitle, kNotAllowedMessage);
  } else if (plain && error->hasInnerError) {
    handler(kNetworkTitle, kNetworkMessage);
  }
}

// Each registration is good for one result. The list is moved out before the callbacks, so a
// listener that registers again from inside its callback waits for the next result and does not
// disturb the loop. The lock is recursive because such a call takes it again on the same thread.
void OrbFacebookManager::reportLogin(bool success) {
  std::lock_guard lock(authenticationLock_);
  const auto listeners = std::move(authenticationEventListeners_);
  // A moved-from vector has an unspecified content, so it is emptied explicitly before callbacks
  // can add to it.
  authenticationEventListeners_.clear();
  for (const auto& [listener, lifetime] : listeners) {
    if (auto* l = alive(listener, lifetime)) l->handleFinishedLoginProcedureWithSuccess(success);
  }
}

void OrbFacebookManager::performLogout() { performLogoutWithTimeOutInSeconds(kDefaultTimeout); }

// The time-out has no effect: the session is closed directly and every listener reached is told
// true. Whether a listener then stays depends on whether it overrides the logout callback.
void OrbFacebookManager::performLogoutWithTimeOutInSeconds(double) {
  started().session->closeSession();
  std::lock_guard lock(authenticationLock_);
  const auto listeners = std::move(authenticationEventListeners_);
  authenticationEventListeners_.clear();
  decltype(authenticationEventListeners_) kept;
  for (const auto& entry : listeners) {
    auto* l = alive(entry.first, entry.second);
    if (!l) continue;
    // Cleared before each call, since the default callback only ever sets it; a true left from an
    // earlier logout would keep a listener that does override the callback.
    l->logoutNotImplemented_ = false;
    l->handleFinishedLogoutProcedureWithSuccess(true);
    // A listener without the logout callback stays for the next login.
    if (l->logoutNotImplemented_) kept.push_back(entry);
  }
  // Those registered again from within a callback come after the ones that stayed.
  for (const auto& entry : authenticationEventListeners_) {
    // Compared by address so that nobody is listed twice. If A has no logout callback and B
    // registers again from inside its own, the list ends as A, B; had A registered again too, it
    // would still appear once.
    if (std::none_of(kept.begin(), kept.end(), [&](const auto& k) { return k.first == entry.first; })) {
      kept.push_back(entry);
    }
  }
  authenticationEventListeners_ = std::move(kept);
}

void OrbFacebookManager::registerAuthenticationEventListener(OrbFacebookManagerEventListener& listener) {
  std::lock_guard lock(authenticationLock_);
  auto& list = authenticationEventListeners_;
  // Expired entries go first because a new listener can be created at the address of a dead one.
  // The search below compares addresses only and would take the old entry for the new listener,
  // which would then never be added.
  std::erase_if(list, [](const auto& e) { return e.second.expired(); });
  if (std::none_of(list.begin(), list.end(), [&](const auto& e) { return e.first == &listener; })) {
    list.emplace_back(&listener, listener.listenerLifetime());
  }
}

// Removes the entry by address and does nothing when there is none. A round of callbacks already
// under way works on its own copy of the list and is not affected.
void OrbFacebookManager::deregisterAuthenticationEventListener(OrbFacebookManagerEventListener& listener) {
  std::lock_guard lock(authenticationLock_);
  std::erase_if(authenticationEventListeners_, [&](const auto& e) { return e.first == &listener; });
}

// Expired listeners are still counted until the next registration, login result or logout drops
// them.
std::size_t OrbFacebookManager::authenticationEventListenerCount() const {
  std::lock_guard lock(authenticationLock_);
  return authenticationEventListeners_.size();
}

// The picture flag has no effect, and the user is delivered with a null picture.
void OrbFacebookManager::requestCurrentUserInformationWithPicture(bool, OrbFacebookManagerEventListener& listener) {
  auto lifetime = listener.listenerLifetime();
  started().session->requestCurrentUserNameAndIdWithCompletionHandler(
      [l = &listener, lifetime](const std::optional<std::string>& id, const std::optional<std::string>& name,
                                const Error& error) {
        // On an error, or when the id or name is absent, the listener is not called at all.
        if (error || !id || !name) return;
        if (auto* listener = alive(l, lifetime)) listener->handleReceivedCurrentUserInformation({*id, *name, nullptr});
      });
}

void OrbFacebookManager::requestCurrentUserInformationWithoutListener() {
  started().session->requestCurrentUserNameAndIdWithCompletionHandler([](auto&&...) {});
}

void OrbFacebookManager::requestCurrentUserFriendsThatHaveTheAppWithPictures(bool withPictures,
                                                                             OrbFacebookManagerEventListener& listener,
                                                                             double seconds) {
  requestCurrentUserFriendsWithPictures(withPictures, 1, listener, seconds);
}

void OrbFacebookManager::requestCurrentUserFriendsWithPictures(bool, int friendsType,
                                                               OrbFacebookManagerEventListener& listener, double) {
  // The check belongs here because friends() treats any type other than 1 as "without the game".
  if (friendsType != 1 && friendsType != 2) return;
  friends(friendsType, listener, false);
}

void OrbFacebookManager::requestCachedUserFriendsThatHaveTheAppWithEventListener(
    OrbFacebookManagerEventListener& listener) {
  friends(1, listener, true);
}

// One handler serves all three session requests. It captures the listener and its token but not
// the manager, so it needs nothing of the manager when it runs. With cachedOnly set, the type is
// not looked at.
void OrbFacebookManager::friends(int type, OrbFacebookManagerEventListener& listener, bool cachedOnly) {
  auto answer = [l = &listener, lifetime = listener.listenerLifetime()](const std::optional<DVXFacebookUserList>& users,
                                                                         const Error& error) {
    // Failure is silent, whereas a successful but empty list reaches the listener as an empty map.
    if (error || !users) return;
    if (auto* listener = alive(l, lifetime)) listener->handleReceivedCurrentUserFriends(usersById(*users));
  };
  DVXFacebookSessionWithCache& session = *started().session;
  if (cachedOnly) {
    session.requestCachedOrderedUserFriendsWithAppWithCompletionHandler(answer);
  } else if (type == 1) {
    session.requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(answer);
  } else {
    session.requestOrderedUserFriendsThatDontHaveTheAppWithCompletionHandler(answer);
  }
}

void OrbFacebookManager::requestUsersInfo(const std::vector<std::string>& ids, bool,
                                          OrbFacebookManagerEventListener& listener, double) {
  started().session->requestFBUserInformationById(
      ids, [l = &listener, lifetime = listener.listenerLifetime()](const std::optional<DVXFacebookUserList>& users,
                                                                   const Error& error) {
        if (error || !users) return;
        if (auto* listener = alive(l, lifetime)) listener->handleReceivedSeveralUsersInformation(usersById(*users));
      });
}

void OrbFacebookManager::requestPicturesForUsers(const std::vector<std::string>& ids,
                                                 OrbFacebookManagerEventListener& listener) {
  DVXFacebookSessionWithCache& session = *started().session;
  // Each id is a request of its own. The listener tells the answers apart by the user id passed
  // with the picture, and an id that fails simply brings no call.
  for (const auto& id : ids) {
    session.requestUserSquarePictureByFBId(
        id, [l = &listener, lifetime = listener.listenerLifetime()](const std::shared_ptr<platform::ui::Image>& image,
                                                                    const std::string& userId, const Error& error) {
          if (error || !image) return;
          if (auto* listener = alive(l, lifetime)) listener->handleReceivedPicture(image, userId);
        });
  }
}

// Unlike the list requests, this one answers on failure too, so whoever waits for an opponent gets
// a usable name.
void OrbFacebookManager::requestUserInformationForUserId(const std::string& userId, bool,
                                                         OrbFacebookManagerEventListener& listener, double) {
  started().session->requestFBUserInformationById(
      {userId}, [userId, l = &listener, lifetime = listener.listenerLifetime()](
                    const std::optional<DVXFacebookUserList>& users, const Error& error) {
        auto* listener = alive(l, lifetime);
        if (!listener) return;
        // An error or a missing list is treated as an empty list, which leads to the guest name
        // below. For "123" the first non-null entry with id "123" is used, and entries with other
        // ids are passed over.
        for (const auto& u : error ? DVXFacebookUserList() : users.value_or(DVXFacebookUserList())) {
          if (u && u->profileId() == userId) {
            listener->handleReceivedRandomFacebookAppUserInformation(OrbFacebookUser{userId, u->name(), nullptr});
            return;
          }
        }
        listener->handleReceivedRandomFacebookAppUserInformation(
            OrbFacebookUser{userId, GuestManager::createNewGuestName(), nullptr});
      });
}

// The listener goes into the single slot, a timer is started and the lookup is queued. Time-out
// and answer compete for that slot: the first to empty it speaks to the listener, and the other
// finds nobody there.
void OrbFacebookManager::requestRandomFacebookAppUserWithUserIdNotIn(const std::vector<std::string>& avoid, bool,
                                                                     OrbFacebookManagerEventListener& listener,
                                                                     const std::optional<std::string>& currentUserId,
                                                                     double seconds) {
  const Collaborators& c = started();
  std::weak_ptr<const int> self = lifetime_;
  {
    std::lock_guard lock(randomLock_);
    randomFacebookAppUsersRequestsEventListener_ = &listener;
    randomListenerLifetime_ = listener.listenerLifetime();
    if (randomFacebookAppUserRequestTimeoutTimer_) randomFacebookAppUserRequestTimeoutTimer_->invalidate();
    randomFacebookAppUserRequestTimeoutTimer_ = c.loop->scheduleTimer(seconds, false, [this, self](platform::Timer& timer) {
      if (self.expired()) return;
      std::lock_guard lock(randomLock_);
      // A timer that was replaced while its callback was already waiting for the lock must not end
      // the newer lookup, so only the current timer may go on.
      if (randomFacebookAppUserRequestTimeoutTimer_.get() != &timer) return;
      randomFacebookAppUserRequestTimeoutTimer_.reset();
      auto* waiting = alive(randomFacebookAppUsersRequestsEventListener_, randomListenerLifetime_);
      // Slot and timer are emptied before the callback, so the listener can start a new lookup
      // from inside it without having that one wiped out afterwards. The recursive lock permits
      // this.
      randomFacebookAppUsersRequestsEventListener_ = nullptr;
      if (waiting) waiting->handleReceivedRandomFacebookAppUserInformation(std::nullopt);
    });
  }
  OrbFacebookRandomAppUserRequestManager* random = c.random;
  platform::RunLoop* loop = c.loop;
  // The lookup talks to the network, so it runs on the operation queue. It uses copies of the
  // pointers and arguments; the manager itself is reached only back on the main loop, after the
  // token test.
  operationsQueue_.addOperation([this, self, random, loop, avoid, currentUserId] {
    const auto id = random->getRandomFacebookAppUserIdNotIn(avoid, currentUserId);
    loop->queue().async([this, self, id] {
      if (!self.expired()) answerRandom(id);
    });
  });
}

// Empties the slot and stops the timer before anything is delivered, so the time-out cannot answer
// as well.
void OrbFacebookManager::answerRandom(const std::optional<std::string>& id) {
  std::lock_guard lock(randomLock_);
  auto* waiting = alive(randomFacebookAppUsersRequestsEventListener_, randomListenerLifetime_);
  randomFacebookAppUsersRequestsEventListener_ = nullptr;
  if (randomFacebookAppUserRequestTimeoutTimer_) {
    randomFacebookAppUserRequestTimeoutTimer_->invalidate();
    randomFacebookAppUserRequestTimeoutTimer_.reset();
  }
  // Nobody is waiting when the time-out came first or the listener has gone; the id is then
  // dropped.
  if (!waiting) return;
  // No id means no opponent. An id starting with 'b' is not a Facebook number, so "b7-x" gets a
  // guest name at once, while "10203" is looked up by the session first.
  if (!id || id->empty()) {
    waiting->handleReceivedRandomFacebookAppUserInformation(std::nullopt);
  } else if ((*id)[0] == 'b') {
    waiting->handleReceivedRandomFacebookAppUserInformation(
        OrbFacebookUser{*id, GuestManager::createNewGuestName(), nullptr});
  } else {
    // The timer is already stopped, so the time-out no longer covers this second request.
    requestUserInformationForUserId(*id, false, *waiting);
  }
}

std::shared_ptr<platform::ui::Image> OrbFacebookManager::getCachedUserPictureForUserId(const std::string& userId) {
  return started().session->getCachedUserPictureForUserId(userId);
}

// The picture is null even when one is cached; getCachedUserPictureForUserId fetches it.
std::optional<OrbFacebookUser> OrbFacebookManager::getCachedUserInformationForUserId(const std::string& userId) {
  const auto cached = started().session->getCachedUserInformationForUserId(userId);
  if (!cached) return std::nullopt;
  return OrbFacebookUser{cached->profileId(), cached->name(), nullptr};
}

// Sorts pointers into the map, which avoids copying users and needs the map unchanged meanwhile.
// Equal names keep the order in which the map yields them, thanks to the stable sort.
std::vector<std::string> OrbFacebookManager::getSortedIdsByNameFromUsers(const OrbFacebookUsers& users) {
  std::vector<const OrbFacebookUser*> sorted;
  for (const auto& [id, user] : users) sorted.push_back(&user);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const OrbFacebookUser* a, const OrbFacebookUser* b) { return a->compareByName(b) < 0; });
  std::vector<std::string> ids;
  for (const auto* u : sorted) ids.push_back(u->facebookId);
  return ids;
}

std::string OrbFacebookManager::adjustUserName(const std::string& name) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(name);
  while (std::getline(in, part, ' ')) {
    // Repeated, leading and trailing spaces produce empty pieces, which are dropped: " Ana  Maria
    // Lopez " becomes "Ana Lopez".
    if (!part.empty()) parts.push_back(part);
  }
  // With fewer than two words the original text is returned untouched, including its spaces, so "
  // Ana " stays " Ana ".
  if (parts.size() < 2) return name;
  return parts.front() + " " + parts.back();
}

// The manager's side of a dialog: the helper's answer goes to whichever listener holds the slot.
struct OrbFacebookManager::DialogRelay final : DVXFacebookDialogDelegate {
  explicit DialogRelay(OrbFacebookManager& m) : manager(m) {}
  void handleDialogExhibitionFinishedWithSuccessAndCompletedAction(bool completed) override {
    manager.dialogFinished(completed);
  }
  void handleDialogExhibitionFailed() override { manager.dialogFinished(false); }
  OrbFacebookManager& manager;
};

// The relay is created for the first dialog and then reused, so the returned reference is good for
// the manager's whole life. A later dialog replaces the listener, not the relay.
DVXFacebookDialogDelegate& OrbFacebookManager::dialogSlot(OrbFacebookManagerDialogRequestEventListener& listener) {
  std::lock_guard lock(dialogLock_);
  dialogRequestEventListener_ = &listener;
  dialogListenerLifetime_ = listener.listenerLifetime();
  if (!dialogRelay_) dialogRelay_ = std::make_unique<DialogRelay>(*this);
  return *dialogRelay_;
}

// The listener is taken out under the lock but called after its release. dialogLock_ is not
// recursive, and a listener that opens another dialog from its callback would lock it again in
// dialogSlot(). Emptying the slot also makes a second answer go nowhere.
void OrbFacebookManager::dialogFinished(bool completed) {
  OrbFacebookManagerDialogRequestEventListener* listener = nullptr;
  {
    std::lock_guard lock(dialogLock_);
    listener = alive(dialogRequestEventListener_, dialogListenerLifetime_);
    dialogRequestEventListener_ = nullptr;
  }
  if (listener) listener->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(completed);
}

void OrbFacebookManager::postMessage(const std::string& message, const std::string& userId, const std::string& imageURL,
                                     const std::string& link, const std::string& dialogTitle,
                                     const std::string& dialogName,
                                     OrbFacebookManagerDialogRequestEventListener& listener) {
  const Collaborators& c = started();
  // The slot is filled before the dialog is shown, so even an immediate answer finds its listener.
  auto& relay = dialogSlot(listener);
  DVXFacebookDialogHelper::make(c.dialogs)->postMessage(message, userId, imageURL, link, dialogTitle, dialogName, relay);
}

void OrbFacebookManager::sendRequest(const std::string& message, const std::string& userId,
                                     OrbFacebookManagerDialogRequestEventListener& listener) {
  const Collaborators& c = started();
  auto& relay = dialogSlot(listener);
  DVXFacebookDialogHelper::make(c.dialogs)->sendRequest(message, userId, relay);
}

void OrbFacebookManager::sendGeneralRequest(const std::string& message, int filter,
                                            OrbFacebookManagerDialogRequestEventListener& listener) {
  const Collaborators& c = started();
  auto& relay = dialogSlot(listener);
  DVXFacebookDialogHelper::make(c.dialogs)->sendGeneralRequest(message, std::nullopt, filter, relay);
}

bool OrbFacebookManager::handleOpenURL(const std::string& url) { return started().session->handleOpenURL(url); }

void OrbFacebookManager::migrateToFBSDK3() { started().session->migrateToSDK3_1(); }

}  // namespace velkor
