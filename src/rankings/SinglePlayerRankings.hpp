// The two single-player rankings of a run and what they share: the Facebook friends with the
// game, the friend list over them, one staging factory of the best-times table and one
// overtake-push sender. The application makes them once at start-up; the race runner and
// velkor-online make them the same way, so a row they write is the row the game writes.
#pragma once

#include <memory>

namespace velkor {

namespace platform {
class SerialQueue;
}
class RDStagingFactory;
class SPRankingCurrentUser;
class SPRankingFacebookFriends;
class SPRankingFriends;
class SPRankingNotificationSender;
class SinglePlayerRanking;

struct SinglePlayerRankings {
  /// Where the overtake pushes are sent from; none: the global concurrent queue, as in the game.
  std::shared_ptr<platform::SerialQueue> pushQueue;
  std::shared_ptr<SPRankingFacebookFriends> facebookFriends;
  std::shared_ptr<SPRankingFriends> friends;
  std::shared_ptr<RDStagingFactory> factory;
  std::shared_ptr<SPRankingNotificationSender> pushSender;
  std::shared_ptr<SinglePlayerRanking> sameBike;
  std::shared_ptr<SinglePlayerRanking> allBike;

  /// Over the game's Facebook session, settings and data root; the same-bike ranking is made
  /// first. `currentUser` (none: the guest) is the multiplayer player and must outlive them.
  /// `ownPushQueue`: the pushes go out on `pushQueue`, which `settle` waits for.
  static SinglePlayerRankings make(SPRankingCurrentUser* currentUser, bool ownPushQueue = false);

  /// Reopens the kept Facebook login as the game does at start-up and waits, up to `seconds` of
  /// the main loop's clock, until the rankings know the player. False: no login kept, the Graph
  /// host off or away, or no answer in time (the rankings then write under the guest id).
  bool reopenFacebookLogin(double seconds) const;
  /// Waits until both rankings' cloud work, the pushes of an own push queue, the answers they
  /// queued on the main loop and the Facebook session's background stores have run (not while a
  /// race holds the queues). For the tools, whose process ends after one run.
  void settle() const;
  /// The rows of both rankings' tables, logged-out ones included, still waiting for the cloud.
  std::size_t pendingCount() const;
};

}  // namespace velkor
