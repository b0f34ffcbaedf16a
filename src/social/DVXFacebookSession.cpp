/*
 * Carries the game's Facebook calls to the platform's active session and brings the answers back.
 * Work passes through onMain, and a request that answers on the caller's queue notes that queue
 * before the hop, since inside the hop the current queue would be another one. Session changes
 * arrive through the handler built by stateHandler, which runs sessionStateChanged first and the
 * opener's completion after it. sessionStateChanged keeps fbFrictionlessCache in step with the
 * session and then posts the notification. Late answers test a weak lifetime token before they go
 * on.
 */
#include "social/DVXFacebookSession.hpp"

#include <algorithm>

#include "common/ApplicationInstance.hpp"
#include "platform/foundation/CallerQueue.hpp"
#include "platform/system/Keychain.hpp"
#include "platform/ui/Image.hpp"
#include "social/DVXFBCache.hpp"
#include "social/DVXFacebookUtils.hpp"
#include "social/HTTPRequest.hpp"

namespace velkor {

using platform::CallerQueue;
using platform::FacebookError;
using platform::FacebookSession;
using platform::FacebookSessionState;
using platform::Json;

namespace {
// Built at the first call and kept for the life of the process, so the returned reference stays
// valid and every closed-session answer copies the same error.
const FacebookError& notOpened() {
  static const FacebookError error = FacebookError::module("Session is not opened.");
  return error;
}
}  // namespace

// The pointers are borrowed: the session frees none of them. http stays null here, and
// requestUserSquarePictureByFBId chooses the shared HTTP session in its place.
DVXFacebookSession::Collaborators DVXFacebookSession::Collaborators::game() {
  Collaborators c;
  c.client = &platform::FacebookClient::shared();
  c.loop = &platform::RunLoop::main();
  c.notifications = &platform::NotificationCenter::defaultCenter();
  c.defaults = &platform::UserDefaults::standard();
  return c;
}

// Only pointers are copied. client, loop, defaults and notifications are dereferenced later
// without a test, so they must be set and must outlive this object; http alone may be null.
DVXFacebookSession::DVXFacebookSession(Collaborators collaborators) : c_(collaborators) {}

DVXFacebookSession::~DVXFacebookSession() = default;

DVXFacebookSession& DVXFacebookSession::instance() { return ApplicationInstance<DVXFacebookSession>::get(); }

std::unique_ptr<DVXFacebookSession> DVXFacebookSession::makeDefault() {
  return std::make_unique<DVXFacebookSession>(Collaborators::game());
}

// On the owner thread the work has finished when this returns, so a completion can run before the
// call that was given it comes back. From another thread the work is queued and this returns
// first. Callers have to cope with both orders.
void DVXFacebookSession::onMain(std::function<void()> work) const {
  if (loop().isOwnerThread()) {
    work();
  } else {
    loop().queue().async(std::move(work));
  }
}

bool DVXFacebookSession::isSessionOpen() const { return client().activeSession()->isOpen(); }

// The flag is shared through a pointer because a std::function may be copied, and all copies must
// agree on whether the opener was answered. If the platform reports Open and later Closed, the
// first call runs sessionStateChanged and the completion, the second only sessionStateChanged.
FacebookSession::StateHandler DVXFacebookSession::stateHandler(OpenCompletion completion) {
  auto answered = std::make_shared<bool>(false);
  return [this, alive = lifetime(), completion, answered](FacebookSession& session, FacebookSessionState state,
                                                          const Error& error) {
    // Has to come before anything that uses this, because the platform can hold the handler longer
    // than the wrapper lives.
    if (alive.expired()) return;
    // Runs ahead of the completion, so the opener already finds the frictionless cache made and
    // the notification posted. The call is virtual: a subclass restores its own state at this
    // point too.
    sessionStateChanged(session, state, error);
    // The platform keeps telling of later changes (a close); the caller hears of the open only.
    if (*answered || !completion) return;
    *answered = true;
    // The answer is read back from the active session rather than worked out from state, so it
    // also reflects what sessionStateChanged has just done, such as closing after a failed login.
    completion(isSessionOpen(), error);
  };
}

void DVXFacebookSession::openSessionWithAllowLoginUI(bool allowLoginUI, const std::vector<std::string>& readPermissions,
                                                     OpenCompletion completion) {
  onMain([this, alive = lifetime(), allowLoginUI, readPermissions, completion] {
    if (alive.expired()) return;
    // A session that is already open is answered directly. No state change takes place, so
    // sessionStateChanged does not run and no notification is posted.
    if (isSessionOpen()) {
      if (completion) completion(true, std::nullopt);
      return;
    }
    // Without a kept token and without login screens the platform calls nobody back.
    client().openActiveSession(readPermissions, allowLoginUI, stateHandler(completion));
  });
}

void DVXFacebookSession::openSessionWithAllowLoginUI(bool allowLoginUI, const std::vector<std::string>& readPermissions,
                                                     const std::optional<std::string>& facebookAppId,
                                                     const std::optional<std::string>& suffix,
                                                     OpenCompletion completion) {
  // Both values are needed to build a session of its own; with just one of them the default open
  // is used and the given one is ignored.
  if (!facebookAppId || facebookAppId->empty() || !suffix || suffix->empty()) {
    openSessionWithAllowLoginUI(allowLoginUI, readPermissions, std::move(completion));
    return;
  }
  onMain([this, alive = lifetime(), allowLoginUI, readPermissions, appId = *facebookAppId, suffix = *suffix,
          completion] {
    if (alive.expired()) return;
    if (isSessionOpen()) {
      if (completion) completion(true, std::nullopt);
      return;
    }
    auto session = client().makeSession(appId, readPermissions, suffix);
    // The session becomes the active one before it is opened, because the state handler and
    // isSessionOpen look at the client's active session and not at this local pointer.
    client().setActiveSession(session);
    // Without login screens only a session that came up with a loaded token can go on. Otherwise
    // this returns with the new session active but unopened, and the completion is not called.
    if (session->state() != FacebookSessionState::CreatedTokenLoaded && !allowLoginUI) return;
    session->open(platform::FacebookLoginBehavior::NoEmbeddedWebView, stateHandler(completion));
  });
}

// Only a close, a failed login and an error-free open change anything here; the remaining states
// pass straight on to the notification.
void DVXFacebookSession::sessionStateChanged(FacebookSession& session, FacebookSessionState state, const Error& error) {
  if (state == FacebookSessionState::Closed || state == FacebookSessionState::ClosedLoginFailed) {
    client().activeSession()->closeAndClearTokenInformation();
    // Drops this object's share only; a dialog that still holds the pointer keeps its cache until
    // it lets go.
    fbFrictionlessCache.reset();
  } else if (state == FacebookSessionState::Open && !error) {
    // Each open makes a new cache, so recipients gathered for an earlier session are not carried
    // into the next one.
    fbFrictionlessCache = std::make_shared<platform::FacebookFrictionlessRecipientCache>(client());
    fbFrictionlessCache->prefetchAndCacheForSession();
  }
  // Posted last, so that observers reading fbFrictionlessCache see the value that belongs to the
  // new state.
  c_.notifications->post(FBSessionStateChangedNotification, &session);
}

// Needs both the token and its expiration date; if either is absent it returns and leaves the
// defaults as they are.
void DVXFacebookSession::migrateToSDK3_1() {
  const platform::PlistValue token = defaults().object("FBAccessTokenKey");
  const platform::PlistValue expiration = defaults().object("FBExpirationDateKey");
  if (token.isNone() || expiration.isNone()) return;
  // The date may have been stored as a date or as a plain number. Both are read as seconds and
  // compared with the client's clock.
  const double expires =
      expiration.is(platform::PlistValue::Type::Date) ? expiration.dateValue().seconds : expiration.doubleValue();
  const double now = client().now();
  // The comparison is strict. With now at 900, a token that expires at 1000 is moved, with 1000 as
  // its expiration and 900 as its refresh date; with now at 1000 it is not moved.
  if (expires > now && !token.stringValue().empty()) {
    platform::FacebookTokenInformation info;
    info.token = token.stringValue();
    info.expirationDate = expires;
    info.refreshDate = now;
    // Must come before the open below, which shows no login screen and so depends on finding a
    // kept token.
    client().tokenCache().cache(info);
    onMain([this, alive = lifetime()] {
      if (alive.expired()) return;
      client().openActiveSession({}, false, stateHandler({}));
    });
  }
  // The old keys go whether or not the token was moved, so a later call returns at the first test
  // and cannot bring back an outdated token.
  defaults().remove("FBAccessTokenKey");
  defaults().remove("FBExpirationDateKey");
  defaults().synchronize();
}

// The frictionless cache is not touched here; it is dropped in sessionStateChanged once the
// platform reports the close.
void DVXFacebookSession::closeSession() {
  onMain([this, alive = lifetime()] {
    if (!alive.expired()) client().activeSession()->closeAndClearTokenInformation();
  });
}

void DVXFacebookSession::handleDidBecomeActive() {
  onMain([this, alive = lifetime()] {
    if (!alive.expired()) client().activeSession()->handleDidBecomeActive();
  });
}

// The caller needs the result at once, so this cannot be queued through onMain and runs on the
// calling thread.
bool DVXFacebookSession::handleOpenURL(const std::string& url) { return client().activeSession()->handleOpenURL(url); }

void DVXFacebookSession::requestCurrentUserNameAndIdWithCompletionHandler(CurrentUserWithEmailCompletion completion) {
  if (!isSessionOpen()) {
    if (completion) completion(std::nullopt, std::nullopt, std::nullopt, notOpened());
    return;
  }
  const CallerQueue caller = CallerQueue::current(loop().queue());
  onMain([this, caller, completion] {
    // The caller may be a queue of this session: the late answer of a session that is gone is dropped.
    client().startGraphRequest("me", {{"fields", "id,name,email"}}, "GET", [alive = lifetime(), caller, completion](const Json& result, const Error& error) {
      if (alive.expired()) return;
      caller.post([result, error, completion] {
        if (!completion) return;
        if (error) {
          completion(std::nullopt, std::nullopt, std::nullopt, error);
          return;
        }
        const auto name = DVXFacebookUtils::convertToString(result["name"]);
        const auto id = DVXFacebookUtils::convertToString(result["id"]);
        // Only the name and id are required. A reply with id "42" and name "Ann" but no email
        // succeeds, with nullopt for the email.
        if (!name || !id) {
          completion(std::nullopt, std::nullopt, std::nullopt, FacebookError::module("Could not retrieve user information"));
          return;
        }
        completion(id, name, DVXFacebookUtils::convertToString(result["email"]), std::nullopt);
      });
    });
  });
}

void DVXFacebookSession::requestUserFriendsThatHaveTheapp(bool, bool, const std::vector<std::string>&,
                                                          UsersCompletion completion) {
  if (!isSessionOpen()) {
    if (completion) completion(std::nullopt, notOpened());
    return;
  }
  const CallerQueue caller = CallerQueue::current(loop().queue());
  onMain([this, caller, completion] {
    client().startGraphRequest("me/friends", {{"fields", "name"}, {"limit", "5000"}}, "GET",
                               [alive = lifetime(), caller, completion](const Json& result, const Error& error) {
                                 if (alive.expired()) return;
                                 // The raw reply is copied into the operation and turned into
                                 // users there, so a long list is parsed on the caller's queue and
                                 // not where the answer arrived.
                                 caller.post([result, error, completion] {
                                   if (!completion) return;
                                   if (error) {
                                     completion(std::nullopt, error);
                                   } else {
                                     completion(DVXFacebookUtils::deserializeFacebookFriendsData(result), std::nullopt);
                                   }
                                 });
                               });
  });
}

bool DVXFacebookSession::hasFriendsPermission() const { return client().activeSession()->hasPermission("user_friends"); }

// Calls at most one of the two callbacks, and neither when the session is not open. They run
// wherever the platform delivers its answer, not on the caller's queue.
void DVXFacebookSession::requestFriendsPermissionWithSuccess(std::function<void()> success,
                                                             std::function<void(bool declined)> failure) {
  onMain([this, alive = lifetime(), success, failure] {
    if (alive.expired()) return;
    auto session = client().activeSession();
    if (!session->isOpen()) return;
    session->requestNewReadPermissions({"user_friends"}, [success, failure](FacebookSession& s, const Error& error) {
      if (error) {
        if (failure) failure(false);
      } else if (s.hasPermission("user_friends")) {
        // The end of the dialog without an error does not prove a grant, so the permission itself
        // is looked up. If it is still absent the user declined, and failure gets true; a platform
        // error gives false.
        if (success) success();
      } else if (failure) {
        failure(true);
      }
    });
  });
}

void DVXFacebookSession::requestAppRequestToCurrentUserWithCompletionHandler(ResultCompletion completion) {
  if (!isSessionOpen()) {
    if (completion) completion(Json(), notOpened());
    return;
  }
  const CallerQueue caller = CallerQueue::current(loop().queue());
  onMain([this, caller, completion] {
    client().startGraphRequest("me/apprequests", {{"limit", "100000"}}, "GET",
                               [alive = lifetime(), caller, completion](const Json& result, const Error& error) {
                                 if (alive.expired()) return;
                                 caller.post([result, error, completion] {
                                   // On an error the caller gets an empty Json, so a partial or
                                   // error body is not taken for a list of requests.
                                   if (completion) completion(error ? Json() : result, error);
                                 });
                               });
  });
}

void DVXFacebookSession::deleteAppRequestWithId(const std::string& requestId, ErrorCompletion completion) {
  if (!isSessionOpen()) {
    if (completion) completion(notOpened());
    return;
  }
  const CallerQueue caller = CallerQueue::current(loop().queue());
  // The id becomes the whole Graph path of a DELETE, so it is checked before anything is sent.
  // This refusal is posted to the caller's queue, unlike the closed-session answer above, which
  // runs inside the call.
  if (!DVXFacebookUtils::isValidRequestId(requestId)) {
    caller.post([completion] {
      if (completion) completion(FacebookError::module("Invalid request id"));
    });
    return;
  }
  onMain([this, caller, requestId, completion] {
    client().startGraphRequest(requestId, {}, "DELETE", [alive = lifetime(), caller, completion](const Json&, const Error& error) {
      if (alive.expired()) return;
      caller.post([error, completion] {
        if (completion) completion(error);
      });
    });
  });
}

void DVXFacebookSession::requestFBUserInformationById(const std::vector<std::string>& ids, UsersCompletion completion) {
  // Without this test an empty list would end in an empty answer with no error. It is answered
  // inside the call, on the calling thread.
  if (ids.empty()) {
    if (completion) completion(std::nullopt, FacebookError::module("No users requested"));
    return;
  }
  onMain([this, ids, completion] {
    // Touched on the main thread only: the answers and the count of those still to come.
    struct Gathering {
      nlohmann::json answers = nlohmann::json::array();
      std::size_t outstanding = 0;
      UsersCompletion completion;
    };
    auto gathering = std::make_shared<Gathering>();
    gathering->completion = completion;
    // Must run exactly once for each id and once more after the loop; the call that brings the
    // count to zero delivers. The answers are wrapped in a "data" array so that the friends-list
    // parser can read them.
    auto finishOne = [gathering] {
      if (--gathering->outstanding > 0) return;
      const auto users = DVXFacebookUtils::deserializeFacebookFriendsData(Json(nlohmann::json{{"data", gathering->answers}}));
      if (gathering->completion) gathering->completion(users, std::nullopt);
    };
    // For two ids of which the first is invalid the count starts at 3. The invalid id makes it 2,
    // the call after the loop 1, and the answer for the second id 0, which delivers one user.
    gathering->outstanding = ids.size() + 1;  // held open until every request is on its way
    for (const std::string& id : ids) {
      if (!DVXFacebookUtils::isValidFacebookId(id)) {
        finishOne();
        continue;
      }
      // Captures the shared gathering and not this, so the completion still runs if the session
      // object is gone. A completion that uses its owner has to test the owner's lifetime itself.
      client().startGraphRequest(id, {{"fields", "name"}}, "GET", [gathering, finishOne](const Json& result, const Error& error) {
        if (!error && !result.isMissing()) gathering->answers.push_back(result.raw());
        finishOne();
      });
    }
    finishOne();
  });
}

void DVXFacebookSession::requestUserSquarePictureByFBId(const std::string& userId, PictureCompletion completion) {
  onMain([this, userId, completion] {
    if (!DVXFacebookUtils::isValidFacebookId(userId)) {
      // Queued even when already on the main thread, so a refusal, like a real answer, does not
      // arrive inside the call.
      loop().queue().async([userId, completion] {
        if (completion) completion(nullptr, userId, FacebookError::module("Invalid Facebook id"));
      });
      return;
    }
    const std::string url = client().graphUrl(userId + "/picture", "type=square").value_or("");
    auto request = HTTPRequest::make(c_.http ? *c_.http : platform::HttpSession::shared(), loop());
    // The loop is taken as a plain pointer so that the handler needs nothing from this object; the
    // loop has to outlive the request.
    platform::RunLoop* mainLoop = &loop();
    request->httpRequest(url, [mainLoop, userId, completion](const std::optional<std::string>& data, const Error& error) {
      mainLoop->queue().async([data, error, userId, completion] {
        if (!completion) return;
        // A reply without data and without an error gives a null picture and no error, so callers
        // must test the picture as well.
        if (!data || error) {
          completion(nullptr, userId, error);
          return;
        }
        completion(DVXFBCache::getImageForData(std::vector<std::uint8_t>(data->begin(), data->end())), userId, std::nullopt);
      });
    });
  });
}

}  // namespace velkor
