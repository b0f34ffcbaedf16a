// The players a ranking ranks the player among, over the Graph server and a game cache on disk:
// multiplayer opponents first, then the Facebook friends with the game; requests made before the
// first load wait for it, and quick repeated connections load once.
#include <gtest/gtest.h>

#include "RankingFriendsTestbed.hpp"

using namespace velkor;
using test::Friends;

namespace {

std::vector<std::string> idsOf(const std::vector<User>& users) {
  std::vector<std::string> ids;
  for (const auto& u : users) ids.push_back(u.getUserId());
  return ids;
}

}  // namespace

TEST(RankingFriends, WithTheSessionClosedThePlayerRanksAmongOpponents) {
  Friends f;
  const auto alone = f.retrieve();
  ASSERT_TRUE(alone.done);
  EXPECT_TRUE(alone.users.empty());
  EXPECT_EQ(alone.me.getUserId(), "bDEVICE") << "no multiplayer user: the guest, logged in";

  f.current.user = std::make_shared<User>("me", "Me");
  f.games->insertMultiplayerGame(test::makeGame({.otherId = "o1", .otherName = "Ola"}));
  f.games->insertMultiplayerGame(test::makeGame({.otherId = "o2", .otherName = "Ben"}));
  const auto withGames = f.retrieve();
  EXPECT_EQ(withGames.me.getUserId(), "me");
  auto ids = idsOf(withGames.users);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"o1", "o2"}));
}

TEST(RankingFriends, FacebookFriendsFollowTheOpponentsOnceEach) {
  Friends f;
  // The games of the multiplayer user, created by "me".
  f.current.user = std::make_shared<User>("me", "Me");
  f.games->insertMultiplayerGame(test::makeGame({.otherId = "100002", .otherName = "Owen Opponent"}));
  f.world.logIn();

  // Connected before the first load: the request waits for it.
  auto early = std::make_shared<Friends::Answer>();
  f.friends.retrieveFriendsWithSuccess(
      [early](const std::vector<User>& users, const User& me) {
        early->done = true;
        early->users = users;
        early->me = me;
      },
      [early] { early->done = early->failed = true; });
  for (int i = 0; i < 5; ++i) f.world.loop.pump();
  EXPECT_FALSE(early->done) << "no load yet";

  const int friendRequests = f.world.server.hits("me/friends");
  f.friends.connectedToFacebook();
  f.friends.connectedToFacebook();
  ASSERT_TRUE(f.world.pumpUntil([early] { return early->done; }));
  EXPECT_EQ(f.world.server.hits("me/friends"), friendRequests + 1) << "two quick connections, one load";
  ASSERT_FALSE(early->failed);
  EXPECT_EQ(early->me.getUserId(), "100001");
  const auto ids = idsOf(early->users);
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(ids.front(), "100002");
  EXPECT_EQ(std::count(ids.begin(), ids.end(), "100002"), 1) << "the opponent is listed once";
  EXPECT_EQ(early->users.front().getName(), "Owen O.") << "as the opponent record";
  EXPECT_NE(std::find(ids.begin(), ids.end(), "100003"), ids.end());

  // Later requests are answered from the load.
  const auto later = f.retrieve();
  EXPECT_EQ(idsOf(later.users), ids);
  EXPECT_EQ(f.world.server.hits("me/friends"), friendRequests + 1);
}
