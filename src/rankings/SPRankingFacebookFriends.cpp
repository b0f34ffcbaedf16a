/*
 * Runs the two Facebook requests of a load side by side, joins their answers and hands the outcome
 * to whoever asked for the friends. A load starts in connectedToFacebook, collects its parts in a
 * shared Load and ends in finishLoad on the result queue. retrieveFriendsWithSuccess either parks
 * a request or answers it from the stored members. Those members and the list of parked requests
 * are guarded by mutex_, which is released before a caller's block runs. The pending blocks hold a
 * plain this, so the object has to outlive a load and its answers.
 */
#include "rankings/SPRankingFacebookFriends.hpp"

#include <memory>

#include "platform/foundation/DispatchQueue.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"

namespace velkor {

namespace {

// No list stays nullopt while an empty list becomes an empty vector, so "no friends" still counts
// as an answer and "no answer" leads to the fallback. Null entries are skipped.
std::optional<std::vector<User>> usersOf(const std::optional<DVXFacebookUserList>& list) {
  if (!list) return std::nullopt;
  std::vector<User> users;
  for (const auto& user : *list) {
    if (user) users.emplace_back(user->profileId(), user->name());
  }
  return users;
}

}  // namespace

SPRankingFacebookFriends::SPRankingFacebookFriends(DVXFacebookSessionWithCache& session,
                                                   platform::DispatchQueue* resultQueue)
    : session_(session), resultQueue_(resultQueue) {}

platform::DispatchQueue& SPRankingFacebookFriends::resultQueue() const {
  return resultQueue_ ? *resultQueue_ : platform::DispatchQueue::main();
}

bool SPRankingFacebookFriends::isConnected() const { return session_.isSessionOpen(); }

void SPRankingFacebookFriends::connectedToFacebook() {
  // With the session closed nothing changes: requests already parked stay parked until a later
  // load ends.
  if (!isConnected()) return;
  {
    // Testing and setting the flag under one lock lets a single load run even when two calls come
    // together.
    std::lock_guard lock(mutex_);
    if (waitingForGroup_) return;
    waitingForGroup_ = true;
    successful_ = false;
  }
  // The two steps answer on any thread; the second to finish hands the load's end to the result
  // queue.
  struct Load {
    std::mutex mutex;
    int left = 2;
    std::optional<std::vector<User>> friends;
    std::optional<User> user;
  };
  auto load = std::make_shared<Load>();
  // Counts a finished step; the one that brings left to 0 queues finishLoad. It takes load->mutex
  // itself, so a step must have let go of that mutex before calling it, or it would deadlock.
  auto stepDone = [this, load] {
    std::lock_guard lock(load->mutex);
    if (--load->left > 0) return;
    resultQueue().async([this, load] { finishLoad(load->friends, load->user); });
  };
  session_.requestOrderedUserFriendsThatHaveTheAppWithCompletionHandler(
      [this, load, stepDone](const std::optional<DVXFacebookUserList>& users, const DVXFacebookSession::Error&) {
        if (auto friends = usersOf(users)) {
          {
            std::lock_guard lock(load->mutex);
            load->friends = std::move(friends);
          }
          stepDone();
          return;
        }
        // No live list: the cached one is asked for, and the step is counted in that second answer
        // instead, so left still drops once for the friends. A cached miss leaves friends unset
        // and the load fails.
        session_.requestCachedOrderedUserFriendsWithAppWithCompletionHandler(
            [load, stepDone](const std::optional<DVXFacebookUserList>& cached, const DVXFacebookSession::Error&) {
              {
                std::lock_guard lock(load->mutex);
                load->friends = usersOf(cached);
              }
              stepDone();
            });
      });
  session_.requestCurrentUserNameAndIdWithCompletionHandler(
      [this, load, stepDone](const std::optional<std::string>& id, const std::optional<std::string>& name,
                             const DVXFacebookSession::Error& error) {
        std::optional<User> user;
        // The live answer needs both id and name. Otherwise the cached record of the logged-in id
        // is used, unless its profile id is empty; failing that, user stays unset.
        if (!error && id && name) {
          user = User(*id, *name);
        } else if (const auto logged = session_.loggedUserId()) {
          if (const auto cached = session_.getCachedUserInformationForUserId(*logged); cached && !cached->profileId().empty()) {
            user = User(cached->profileId(), cached->name());
          }
        }
        {
          std::lock_guard lock(load->mutex);
          load->user = std::move(user);
        }
        stepDone();
      });
}

// A load succeeds with both parts present. A part that did arrive replaces the old one even if the
// other is missing. loadedOnce_ is set after a failure too, so later requests get the failure at
// once instead of waiting.
void SPRankingFacebookFriends::finishLoad(std::optional<std::vector<User>> friends, std::optional<User> user) {
  std::vector<Request> waiting;
  {
    std::lock_guard lock(mutex_);
    waitingForGroup_ = false;
    loadedOnce_ = true;
    successful_ = friends && user;
    if (friends) facebookFriends_ = std::move(*friends);
    if (user) loggedUser_ = std::move(*user);
    // The parked requests are taken out under the lock and answered after it, because answer's
    // block locks the same mutex.
    waiting.swap(waiting_);
  }
  for (const auto& request : waiting) answer(request);
}

void SPRankingFacebookFriends::answer(const Request& request) {
  // Answered on the result queue with what the last load left.
  resultQueue().async([this, request] {
    // Copies are made under the lock and the block runs without it, so a block may ask for the
    // friends again without deadlocking.
    std::vector<User> friends;
    User user;
    bool successful;
    {
      std::lock_guard lock(mutex_);
      successful = successful_;
      friends = facebookFriends_;
      user = loggedUser_;
    }
    if (successful) {
      if (request.success) request.success(friends, user);
    } else if (request.failure) {
      request.failure();
    }
  });
}

void SPRankingFacebookFriends::retrieveFriendsWithSuccess(Success success, Failure failure) {
  Request request{std::move(success), std::move(failure)};
  {
    std::lock_guard lock(mutex_);
    // Checked under the lock that finishLoad swaps the list under: a request is either parked
    // before the swap or sees the load as ended, and none is left behind between the two.
    if (waitingForGroup_ || !loadedOnce_) {
      waiting_.push_back(std::move(request));
      return;
    }
  }
  answer(request);
}

}  // namespace velkor
