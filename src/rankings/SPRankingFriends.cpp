/*
 * Builds the list of players to rank against from two sources in turn. The game cache is asked
 * first for the player's games; its answer gives the opponents, and while Facebook is connected
 * the friends are then fetched and merged in. The object itself keeps no state between calls, just
 * its collaborators, and the pending blocks hold copies and the shared Facebook source rather than
 * this.
 */
#include "rankings/SPRankingFriends.hpp"

#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"

namespace velkor {

SPRankingFriends::SPRankingFriends(std::shared_ptr<SPRankingFacebookFriends> facebookFriends, Collaborators collaborators)
    : facebookFriends_(std::move(facebookFriends)), collaborators_(collaborators) {}

std::shared_ptr<SPRankingFriends> SPRankingFriends::friendsWithFacebookFriends(
    std::shared_ptr<SPRankingFacebookFriends> facebookFriends, Collaborators collaborators) {
  return std::make_shared<SPRankingFriends>(std::move(facebookFriends), collaborators);
}

// Without a multiplayer user the player is the guest, who is logged in here if there is no guest
// id yet. So a call that looks like a read can create the guest session.
User SPRankingFriends::currentUser() {
  if (collaborators_.currentUser) {
    if (auto user = collaborators_.currentUser->currentUser()) return *user;
  }
  GuestManager& guests = collaborators_.guests ? *collaborators_.guests : GuestManager::sharedGuestManager();
  if (!guests.getGuestId()) guests.logIn();
  User guest(guests.getGuestId().value_or(""), std::nullopt);
  guest.setStoredName(guests.getGuestName());
  return guest;
}

bool SPRankingFriends::friendList(const std::vector<User>& list, const User& contains) {
  for (const auto& user : list) {
    if (user.getUserId() == contains.getUserId()) return true;
  }
  return false;
}

// Compared by user id against the growing result, so repeats among the Facebook friends are
// dropped as well, while repeats among the opponents stay: opponents A, B, A with friends B, C, C
// give A, B, A, C.
std::vector<User> SPRankingFriends::mergeMultiplayerFriends(const std::vector<User>& opponents,
                                                            const std::vector<User>& facebook) {
  std::vector<User> merged = opponents;
  for (const auto& user : facebook) {
    if (!friendList(merged, user)) merged.push_back(user);
  }
  return merged;
}

void SPRankingFriends::retrieveFriendsWithSuccess(Success success, Failure failure) {
  const User me = currentUser();
  MultiplayerDBManager& games =
      collaborators_.games ? *collaborators_.games : MultiplayerDBManager::sharedMultiplayerDBManager();
  auto facebook = facebookFriends_;
  games.selectAsyncAllMultiplayerGamesUserId(
      me.getUserId(), [me, facebook, success, failure](std::vector<std::shared_ptr<MultiplayerGame>> list) {
        std::vector<User> opponents;
        for (const auto& game : list) {
          // Games without an other user are skipped. Two games against one opponent list that
          // opponent twice.
          if (game && game->getOtherUser()) opponents.push_back(*game->getOtherUser());
        }
        // The connection is tested when the games arrive, not when the call was made.
        if (!facebook->isConnected()) {
          if (success) success(opponents, me);
          return;
        }
        // From here the Facebook user takes the place of me. If Facebook fails, the caller's
        // failure runs and the opponents found so far are not delivered.
        facebook->retrieveFriendsWithSuccess(
            [opponents, success](const std::vector<User>& friends, const User& loggedUser) {
              if (success) success(mergeMultiplayerFriends(opponents, friends), loggedUser);
            },
            failure);
      });
}

}  // namespace velkor
