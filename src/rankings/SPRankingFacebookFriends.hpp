// The Facebook friends who have the game and the logged-in Facebook user, loaded once per
// connection (two requests, each falling back on the session's cache) and served from the last
// load. Requests made before the first load, or while a load is under way, wait for its end.
// Called on the main thread; answers go to the result queue (the main queue).
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "multiplayer/data/User.hpp"

namespace velkor {

class DVXFacebookSessionWithCache;

namespace platform {
class DispatchQueue;
}

class SPRankingFacebookFriends {
 public:
  using Success = std::function<void(const std::vector<User>& friends, const User& loggedUser)>;
  using Failure = std::function<void()>;

  /// `resultQueue` unset: the main queue.
  explicit SPRankingFacebookFriends(DVXFacebookSessionWithCache& session, platform::DispatchQueue* resultQueue = nullptr);

  bool isConnected() const;
  /// Starts a load unless the session is closed or a load is under way.
  void connectedToFacebook();
  /// Exactly one block runs, on the result queue, once no load is under way.
  void retrieveFriendsWithSuccess(Success success, Failure failure);

 private:
  struct Request {
    Success success;
    Failure failure;
  };
  void finishLoad(std::optional<std::vector<User>> friends, std::optional<User> user);
  void answer(const Request& request);
  platform::DispatchQueue& resultQueue() const;

  DVXFacebookSessionWithCache& session_;
  platform::DispatchQueue* resultQueue_;
  std::mutex mutex_;
  std::vector<User> facebookFriends_;
  User loggedUser_;
  bool successful_ = false;
  bool waitingForGroup_ = false;
  bool loadedOnce_ = false;
  std::vector<Request> waiting_;
};

}  // namespace velkor
