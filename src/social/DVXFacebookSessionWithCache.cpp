/*
 * Answers requests for users, friends and pictures from a cache and goes to the network as the age
 * of an entry demands. A fresh entry is simply returned, one due for renewal is returned and
 * fetched again behind the caller's back, and an expired one is fetched anew. Lookups run on one
 * operation queue per kind, and answers are posted to the queue the request came from. Network
 * replies are written to the cache on their way back. The logged user's id, held under a mutex and
 * mirrored in the user defaults, selects the friend lists, so the current user has to be known
 * before friends are asked for.
 */
#include "social/DVXFacebookSessionWithCache.hpp"

#include "common/ApplicationInstance.hpp"

namespace velkor {

using platform::CallerQueue;
using platform::FacebookError;
using platform::FacebookSessionState;

namespace {
// These names are where the values are found again at the next start; with a changed name, an id
// or email already stored would no longer be read.
constexpr const char* kLoggedIdKey = "FBUserLoggedId";
constexpr const char* kLoggedEmailKey = "FBUserLoggedEmail";
}  // namespace

DVXFacebookSessionWithCache::DVXFacebookSessionWithCache(Collaborators collaborators, DVXFacebookCache& cache)
    : DVXFacebookSession(collaborators), cache_(cache) {}

// Waiting operations capture this, so they are cancelled here, while the members they use still
// exist; members are destroyed only after this body.
DVXFacebookSessionWithCache::~DVXFacebookSessionWithCache() {
  queueToSearchForFriends_.cancelAllOperations();
  queueToSearchForPictures_.cancelAllOperations();
  queueToSearchForUser_.cancelAllOperations();
}

DVXFacebookSessionWithCache& DVXFacebookSessionWithCache::instance() {
  return ApplicationInstance<DVXFacebookSessionWithCache>::get();
}

std::unique_ptr<DVXFacebookSessionWithCache> DVXFacebookSessionWithCache::makeDefault() {
  return std::make_unique<DVXFacebookSessionWithCache>(Collaborators::game(), DVXFacebookCache::instance());
}

// Returns a copy made under the lock, so the caller keeps no reference to a value that another
// thread may change.
std::optional<std::string> DVXFacebookSessionWithCache::loggedUserId() const {
  std::lock_guard lock(loggedMutex_);
  return loggedUserId_;
}

std::optional<std::string> DVXFacebookSessionWithCache::loggedUserEmail() const {
  std::lock_guard lock(loggedMutex_);
  return loggedUserEmail_;
}

// Memory and defaults change under one lock, so a clear on another thread cannot fall between them
// and leave the two in disagreement.
void DVXFacebookSessionWithCache::setLoggedUserId(const std::string& userId) {
  std::lock_guard lock(loggedMutex_);
  loggedUserId_ = userId;
  defaults().set(kLoggedIdKey, userId);
  defaults().synchronize();
}

// A user without an email removes the stored one, so the address of an earlier user does not stay
// behind.
void DVXFacebookSessionWithCache::setLoggedUserEmail(const std::optional<std::string>& email) {
  std::lock_guard lock(loggedMutex_);
  loggedUserEmail_ = email;
  if (email) {
    defaults().set(kLoggedEmailKey, *email);
  } else {
    defaults().remove(kLoggedEmailKey);
  }
  defaults().synchronize();
}

// With the id gone, friend requests answer "User not logged" until a new id is set or restored.
void DVXFacebookSessionWithCache::clearLoggedUserCacheInformation() {
  std::lock_guard lock(loggedMutex_);
  loggedUserId_.reset();
  loggedUserEmail_.reset();
  defaults().remove(kLoggedIdKey);
  defaults().remove(kLoggedEmailKey);
  defaults().synchronize();
}

// Uses the cache's clock for now, and the entry works out its own age. A picture updated at 1000
// and looked at when the clock shows 1600 is judged by an age of 600 against the expire and renew
// times.
int DVXFacebookSessionWithCache::stateOf(const DVXFacebookCacheProtocol& entry) const {
  return entry.getCacheStatedBasedOnExpireTime(expireTime(), renewTime(), cache_.now());
}

void DVXFacebookSessionWithCache::sessionStateChanged(platform::FacebookSession& session, FacebookSessionState state,
                                                      const Error& error) {
  if (state == FacebookSessionState::Closed || state == FacebookSessionState::ClosedLoginFailed) {
    client().activeSession()->closeAndClearTokenInformation();
    clearLoggedUserCacheInformation();
  } else if (state == FacebookSessionState::Open && !error) {
    // Brings back the id kept from an earlier run, so friend lists can be used before the current
    // user has been requested again. If nothing is stored, the value in memory is left alone.
    if (defaults().contains(kLoggedIdKey)) {
      // The member is set directly, because setLoggedUserId would write the value just read back
      // to the defaults.
      std::lock_guard lock(loggedMutex_);
      loggedUserId_ = defaults().string(kLoggedIdKey);
    }
    // setLoggedUserEmail takes loggedMutex_ itself, so the lock above has to end with its block
    // before this call.
    if (defaults().contains(kLoggedEmailKey)) setLoggedUserEmail(defaults().string(kLoggedEmailKey));
  }
  // Comes last because the base posts the notification, and observers should find the logged user
  // already restored or cleared.
  DVXFacebookSession::sessionStateChanged(session, state, error);
}

// The logged user is forgotten at once on the calling thread, while the platform's close may still
// be waiting for the main thread.
void DVXFacebookSessionWithCache::closeSession() {
  clearLoggedUserCacheInformation();
  DVXFacebookSession::closeSession();
}

// The cache is asked before the session is tested, so a known user is answered even while no
// session is open.
void DVXFacebookSessionWithCache::requestCurrentUserNameAndIdWithCompletionHandler(CurrentUserCompletion completion) {
  const CallerQueue caller = CallerQueue::current(loop().queue());
  queueToSearchForUser_.addOperation([this, caller, completion] {
    const auto id = loggedUserId();
    // Without a logged id there is nothing to look up, and the request goes straight to the
    // network.
    const auto cached = id ? cache_.getUserInDatabaseById(*id) : nullptr;
    if (cached) {
      const int state = stateOf(*cached);
      if (state != kDVXCacheExpired) {
        if (completion) {
          caller.post([cached, completion] { completion(cached->profileId(), cached->name(), std::nullopt); });
        }
        // The caller has its answer already; the empty completion keeps the renewal from answering
        // a second time.
        if (state == kDVXCacheRenew) updateCurrentUserNameAndIdOnOperatioQueue(caller, {});
        return;
      }
      // Deleted before the fetch, so if the network fails the expired user is not found by a later
      // request either.
      cache_.deleteUserFromDatabaseById(cached->profileId());
    }
    updateCurrentUserNameAndIdOnOperatioQueue(caller, completion);
  });
}

void DVXFacebookSessionWithCache::updateCurrentUserNameAndIdOnOperatioQueue(CallerQueue queue,
                                                                           CurrentUserCompletion completion) {
  // Called on the users queue, so the inherited request answers there too.
  DVXFacebookSession::requestCurrentUserNameAndIdWithCompletionHandler(
      [this, alive = lifetime(), queue, completion](const std::optional<std::string>& id,
                                                    const std::optional<std::string>& name,
                                                    const std::optional<std::string>& email, const Error& error) {
        if (alive.expired()) return;
        // Both values are needed for a cache entry. On an error the logged user stays as it was,
        // and the error goes to the caller.
        if (!error && id && name) {
          setLoggedUserId(*id);
          setLoggedUserEmail(email);
          // The write is an operation of its own on the users queue, so the caller may be answered
          // before the entry is stored.
          queueToSearchForUser_.addOperation([this, id = *id, name = *name] { cache_.insertUserInDatabaseById(id, name); });
        }
        // The email is not passed on here; it can be read from loggedUserEmail, which was set just
        // before.
        if (completion) queue.post([completion, id, name, error] { completion(id, name, error); });
      });
}

void DVXFacebookSessionWithCache::requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(UsersCompletion completion) {
  requestOrderedUserFriendsWithApp(true, std::move(completion));
}

void DVXFacebookSessionWithCache::requestOrderedUserFriendsThatDontHaveTheAppWithCompletionHandler(
    UsersCompletion completion) {
  requestOrderedUserFriendsWithApp(false, std::move(completion));
}

// Answers the caller once: from the cache if there is anything to go by, otherwise when the
// network replies. The network is then asked only if the last refresh of this list is old enough.
void DVXFacebookSessionWithCache::requestOrderedUserFriendsWithApp(bool withApp, UsersCompletion completion) {
  const auto playerId = loggedUserId();
  if (!playerId) {
    if (completion) completion(std::nullopt, FacebookError::module("User not logged"));
    return;
  }
  const CallerQueue caller = CallerQueue::current(loop().queue());
  queueToSearchForFriends_.addOperation([this, alive = lifetime(), withApp, playerId = *playerId, caller, completion] {
    const auto cached = cache_.getOrderedFriendsListByUserId(playerId, withApp);
    const double lastRefreshTime = lastRefresh(withApp).load();
    // True only if this list has not been refreshed yet and the cache holds nothing for it; only
    // then is the caller kept waiting for the network.
    const bool waitsForNetwork = lastRefreshTime == 0 && cached.empty();
    DVXFacebookUserList remaining;
    std::vector<std::string> freshIds;
    std::vector<std::string> expiredIds;
    // Given A fresh, B due for renewal and C expired, remaining becomes A and B, freshIds holds A,
    // and expiredIds holds C. The caller gets A and B, and C is deleted.
    for (const auto& user : cached) {
      const int state = stateOf(*user);
      if (state == kDVXCacheExpired) {
        expiredIds.push_back(user->profileId());
        continue;
      }
      if (state == kDVXCacheFresh) freshIds.push_back(user->profileId());
      remaining.push_back(user);
    }
    if (!waitsForNetwork && completion) caller.post([remaining, completion] { completion(remaining, std::nullopt); });
    for (const auto& id : expiredIds) cache_.deleteUserFromDatabaseById(id);
    // A refresh exactly kFriendsRefreshInterval old still counts as recent. A caller who is
    // waiting has to go on regardless, or it would get no answer.
    if (cache_.now() - lastRefreshTime <= kFriendsRefreshInterval && !waitsForNetwork) return;
    const bool heldUsers = !remaining.empty();
    requestUserFriendsThatHaveTheapp(
        withApp, !withApp, freshIds,
        [this, alive, withApp, waitsForNetwork, heldUsers, caller, completion](
            const std::optional<DVXFacebookUserList>& users, const Error& error) {
          if (alive.expired()) return;
          if (!error) {
            // Saved before the answer is posted, so a caller that asks again from its completion
            // finds these friends in the cache.
            if (users) saveLocalUserFriends(*users, withApp);
            if (waitsForNetwork && completion) caller.post([users, completion] { completion(users, std::nullopt); });
            lastRefresh(withApp) = cache_.now();
            return;
          }
          // A caller that was served from the cache is not told of the failed refresh.
          if (waitsForNetwork && completion) caller.post([error, completion] { completion(std::nullopt, error); });
          // With an empty cache the next request tries the network again at once.
          if (heldUsers) lastRefresh(withApp) = cache_.now();
        });
  });
}

// The logged id is read again when the reply arrives, and nothing is saved if the user has been
// cleared in the meantime.
void DVXFacebookSessionWithCache::saveLocalUserFriends(const DVXFacebookUserList& users, bool isFriendAppUser) {
  const auto playerId = loggedUserId();
  if (!playerId) return;
  for (const auto& user : users) {
    // Two entries per friend: this one ties the friend to the player with the app flag, the next
    // one stores the friend's own name.
    cache_.insertUserInDatabaseById(*playerId, user->profileId(), isFriendAppUser);
    cache_.insertUserInDatabaseById(user->profileId(), user->name());
  }
}

void DVXFacebookSessionWithCache::requestCachedOrderedUserFriendsWithAppWithCompletionHandler(UsersCompletion completion) {
  requestCachedOrderedUserFriends(true, std::move(completion));
}

// Neither judges ages nor deletes nor asks the network, so friends past their expire time are
// included.
void DVXFacebookSessionWithCache::requestCachedOrderedUserFriends(bool withApp, UsersCompletion completion) {
  const auto playerId = loggedUserId();
  if (!playerId) {
    if (completion) completion(std::nullopt, FacebookError::module("User not logged"));
    return;
  }
  const CallerQueue caller = CallerQueue::current(loop().queue());
  queueToSearchForFriends_.addOperation([this, withApp, playerId = *playerId, caller, completion] {
    const auto cached = cache_.getOrderedFriendsListByUserId(playerId, withApp);
    const DVXFacebookUserList users(cached.begin(), cached.end());
    if (completion) caller.post([users, completion] { completion(users, std::nullopt); });
  });
}

// Cached users come first, in the order of ids, followed by the fetched ones. With 1 fresh, 2
// unknown and 3 due for renewal, 2 is fetched, 3 is renewed and the answer is 1, 3, 2. An empty
// list of ids gives an empty answer without an error.
void DVXFacebookSessionWithCache::requestFBUserInformationById(const std::vector<std::string>& ids,
                                                               UsersCompletion completion) {
  const CallerQueue caller = CallerQueue::current(loop().queue());
  queueToSearchForUser_.addOperation([this, ids, caller, completion] {
    DVXFacebookUserList usable;
    std::vector<std::string> toFetch, toRenew;
    for (const auto& id : ids) {
      auto cached = cache_.getUserInDatabaseById(id);
      if (!cached) cached = DVXFacebookUserCached::userExpiredWithId(id);
      const int state = stateOf(*cached);
      if (state == kDVXCacheExpired) {
        toFetch.push_back(id);
        continue;
      }
      usable.push_back(cached);
      if (state == kDVXCacheRenew) toRenew.push_back(id);
    }
    if (!toFetch.empty()) {
      requestFBUserInformationSavingLocallyById(
          toFetch, [usable, caller, completion](const std::optional<DVXFacebookUserList>& users, const Error& error) {
            if (!completion) return;
            DVXFacebookUserList answer = usable;
            // If the fetch fails, the cached users are still delivered together with the error, so
            // a caller can get both at once.
            if (users && !error) answer.insert(answer.end(), users->begin(), users->end());
            caller.post([answer, error, completion] { completion(answer, error); });
          });
    } else if (completion) {
      caller.post([usable, completion] { completion(usable, std::nullopt); });
    }
    if (!toRenew.empty()) requestFBUserInformationSavingLocallyById(toRenew, {});
  });
}

// Names the base class in its call on purpose: the method is virtual, and an unqualified call
// would come back to the cached version and go round again.
void DVXFacebookSessionWithCache::requestFBUserInformationSavingLocallyById(const std::vector<std::string>& ids,
                                                                            UsersCompletion completion) {
  // The inherited request answers on the main thread, which may write while a race holds the lock.
  DVXFacebookSession::requestFBUserInformationById(
      ids, [this, alive = lifetime(), completion](const std::optional<DVXFacebookUserList>& users, const Error& error) {
        if (alive.expired()) return;
        // An empty reply counts as no result: the completion gets nullopt, possibly with no error,
        // so it must test the users too.
        if (error || !users || users->empty()) {
          if (completion) completion(std::nullopt, error);
          return;
        }
        for (const auto& user : *users) cache_.insertUserInDatabaseById(user->profileId(), user->name());
        if (completion) completion(users, std::nullopt);
      });
}

void DVXFacebookSessionWithCache::requestUserSquarePictureByFBId(const std::string& userId, PictureCompletion completion) {
  const CallerQueue caller = CallerQueue::current(loop().queue());
  queueToSearchForPictures_.addOperation([this, userId, caller, completion] {
    // Covers the cache lookup and the start of a fetch; the network's answer comes later, outside
    // this block.
    try {
      const auto cached = cache_.getUserImageInDatabaseById(userId);
      // A missing picture is treated as an expired one. An expired picture is not deleted yet: it
      // is replaced when the fetch succeeds and removed when it fails.
      const int state = cached ? stateOf(*cached) : kDVXCacheExpired;
      if (state == kDVXCacheExpired) {
        requestUserSquarePictureByFBId(userId, false, caller, completion);
        return;
      }
      if (completion) caller.post([cached, userId, completion] { completion(cached, userId, std::nullopt); });
      if (state == kDVXCacheRenew) requestUserSquarePictureByFBId(userId, true, caller, completion);
    } catch (const std::exception&) {
      if (completion) {
        caller.post([userId, completion] { completion(nullptr, userId, FacebookError::module("Error happened")); });
      }
    }
  });
}

// With renewingOnly the caller has been answered already, so the reply only updates the cache and
// the completion stays silent.
void DVXFacebookSessionWithCache::requestUserSquarePictureByFBId(const std::string& userId, bool renewingOnly,
                                                                 CallerQueue queue, PictureCompletion completion) {
  DVXFacebookSession::requestUserSquarePictureByFBId(
      userId, [this, alive = lifetime(), renewingOnly, queue, completion](
                  const std::shared_ptr<platform::ui::Image>& image, const std::string& id, const Error& error) {
        if (alive.expired()) return;
        if (!error) {
          cache_.insertUserImageInDatabaseById(id, image);
          if (!renewingOnly && completion) queue.post([image, id, completion] { completion(image, id, std::nullopt); });
          return;
        }
        if (renewingOnly) return;  // the old picture stays
        // Reached only when the cached picture was missing or expired, so an outdated one is not
        // kept after a failed fetch.
        cache_.deleteUserImageFromDatabaseById(id);
        if (completion) queue.post([id, error, completion] { completion(nullptr, id, error); });
      });
}

// Looks in the cache directly on the calling thread, starts no fetch and does not judge the age;
// the result may be null or expired.
std::shared_ptr<DVXFacebookImageCached> DVXFacebookSessionWithCache::getCachedUserPictureForUserId(const std::string& userId) {
  return cache_.getUserImageInDatabaseById(userId);
}

std::shared_ptr<DVXFacebookUserCached> DVXFacebookSessionWithCache::getCachedUserInformationForUserId(
    const std::string& userId) {
  return cache_.getUserInDatabaseById(userId);
}

// Waits for the queues one after another, so work added to an earlier queue during a later wait is
// not covered, nor are network replies still on their way. Calling it from an operation of one of
// these queues would make that operation wait for itself.
void DVXFacebookSessionWithCache::waitUntilQueuesAreIdle() {
  queueToSearchForFriends_.waitUntilAllOperationsAreFinished();
  queueToSearchForPictures_.waitUntilAllOperationsAreFinished();
  queueToSearchForUser_.waitUntilAllOperationsAreFinished();
}

}  // namespace velkor
