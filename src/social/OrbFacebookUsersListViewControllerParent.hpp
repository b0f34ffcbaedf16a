// What the friend picker tells the screen that opened it (the multiplayer flow). Every event is
// optional. The results of the last one: 0 a random opponent (sent by the random game manager),
// 1 back, 2 a friend chosen, 3 logged out from the account panel.
#pragma once

#include <optional>

#include "social/OrbFacebookUser.hpp"

namespace velkor {

class OrbFacebookUsersListViewControllerParent {
 public:
  static constexpr int kResultRandom = 0;
  static constexpr int kResultBack = 1;
  static constexpr int kResultFriend = 2;
  static constexpr int kResultLogout = 3;

  virtual ~OrbFacebookUsersListViewControllerParent() = default;
  virtual void handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading() {}
  /// Part of the protocol; the picker never sends it.
  virtual void handleOrbFacebookUsersListViewControllerShowRankingList() {}
  virtual void handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading() {}
  virtual void handleOrbFacebookUsersListViewControllerWillBeDismissed() {}
  virtual void handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(
      const std::optional<OrbFacebookUser>& user, int result) {}
};

}  // namespace velkor
