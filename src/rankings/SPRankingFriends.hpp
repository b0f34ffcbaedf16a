// The players a single-player ranking ranks the player among: the opponents of the player's
// multiplayer games (from the local game cache) and, while connected to Facebook, the Facebook
// friends who have the game. The multiplayer current user lives in the multiplayer flow, above
// this room: it comes through SPRankingCurrentUser, which the application hands in; without one
// (or without a current user) the player is the guest.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "multiplayer/data/User.hpp"
#include "rankings/SPRankingFacebookFriends.hpp"

namespace velkor {

class GuestManager;
class MultiplayerDBManager;

/// The multiplayer flow's current user, or none.
class SPRankingCurrentUser {
 public:
  virtual ~SPRankingCurrentUser() = default;
  virtual std::shared_ptr<User> currentUser() = 0;
};

class SPRankingFriends {
 public:
  using Success = std::function<void(const std::vector<User>& friends, const User& me)>;
  using Failure = std::function<void()>;

  /// Each one left unset is the application's.
  struct Collaborators {
    SPRankingCurrentUser* currentUser = nullptr;
    GuestManager* guests = nullptr;
    MultiplayerDBManager* games = nullptr;
  };

  SPRankingFriends(std::shared_ptr<SPRankingFacebookFriends> facebookFriends, Collaborators collaborators);
  static std::shared_ptr<SPRankingFriends> friendsWithFacebookFriends(std::shared_ptr<SPRankingFacebookFriends> facebookFriends,
                                                                      Collaborators collaborators);

  /// Opponents first, then the Facebook friends (with the Facebook user as me) while connected.
  void retrieveFriendsWithSuccess(Success success, Failure failure);
  void connectedToFacebook() { facebookFriends_->connectedToFacebook(); }
  User currentUser();
  /// The opponents, then every Facebook friend whose id none of them has.
  static std::vector<User> mergeMultiplayerFriends(const std::vector<User>& opponents, const std::vector<User>& facebook);
  static bool friendList(const std::vector<User>& list, const User& contains);

  SPRankingFacebookFriends& facebookFriends() const { return *facebookFriends_; }

 private:
  std::shared_ptr<SPRankingFacebookFriends> facebookFriends_;
  Collaborators collaborators_;
};

}  // namespace velkor
