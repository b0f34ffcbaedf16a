// The players a ranking ranks the player among, for tests: the Graph server of a Facebook test
// world, a game cache on disk, a guest and a multiplayer current user the test sets.
#pragma once

#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/PerformanceManager.hpp"
#include "rankings/SPRankingFriends.hpp"
#include "social/FacebookTestWorld.hpp"
#include "support/MultiplayerGames.hpp"

namespace velkor::test {

struct FixedCurrentUser final : SPRankingCurrentUser {
  // Null until a test sets it, and then currentUser() reports no user.
  std::shared_ptr<User> user;
  std::shared_ptr<User> currentUser() override { return user; }
};

struct Friends {
  test::FacebookTestWorld world;
  MultiplayerLocalDB database{{world.dir / "Documents", world.dir / "Library" / "Caches"}};
  MultiplayerConfiguration settings;
  PerformanceManager performance{*world.clock};
  GameThreadManager queues;
  // makeGames() runs during construction and uses world, database, settings, performance and
  // queues, so this must stay declared below them.
  std::unique_ptr<MultiplayerDBManager> games = makeGames();
  GuestManager guests{{world.dir / "Documents", [] { return std::optional<std::string>("DEVICE"); },
                       [] { return std::optional<std::string>("Pilot"); }}};
  FixedCurrentUser current;
  // Works on the test world's loop queue, which is why retrieve() has to pump that loop to get its
  // answer.
  std::shared_ptr<SPRankingFacebookFriends> facebook =
      std::make_shared<SPRankingFacebookFriends>(*world.session, &world.loop.queue());
  // Keeps raw addresses of current, guests and the games object, so it comes after them and is
  // destroyed first; replacing games later would leave it a dangling pointer.
  SPRankingFriends friends{facebook, {&current, &guests, games.get()}};

  std::unique_ptr<MultiplayerDBManager> makeGames() {
    MultiplayerDBManager::Environment e;
    e.database = &database;
    e.configuration = &settings;
    e.performance = &performance;
    e.queues = &queues;
    e.mainQueue = &world.loop.queue();
    e.clock = world.clock.get();
    return std::make_unique<MultiplayerDBManager>(e);
  }

  struct Answer {
    // Set on success and failure alike; if it is still false after retrieve(), no callback came
    // before the pumping ended, and failed says nothing.
    bool done = false;
    bool failed = false;
    std::vector<User> users;
    User me;
  };
  Answer retrieve() {
    // Shared with both callbacks, so one that fires after retrieve() has returned still writes to
    // a live object.
    auto answer = std::make_shared<Answer>();
    friends.retrieveFriendsWithSuccess(
        [answer](const std::vector<User>& users, const User& me) {
          answer->done = true;
          answer->users = users;
          answer->me = me;
        },
        [answer] {
          answer->done = true;
          answer->failed = true;
        });
    world.pumpUntil([answer] { return answer->done; });
    return *answer;
  }
};

}  // namespace velkor::test
