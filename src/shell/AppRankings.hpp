// The two single-player rankings of the run and what they share: the Facebook friends with the
// game, the friend list over them (with the multiplayer flow's current user), one staging factory
// of the best-times table and one overtake-push sender. Made once at start-up; the race flow and
// the race screen keep the rankings for the whole run. Also the ranking screens' services.
#pragma once

#include <memory>

#include "rankings/SPRankingFriends.hpp"
#include "rankings/SinglePlayerRankings.hpp"

namespace velkor {

class SinglePlayerRanking;
class SPRankingServices;

class AppRankings {
 public:
  AppRankings();
  ~AppRankings();
  AppRankings(const AppRankings&) = delete;
  AppRankings& operator=(const AppRankings&) = delete;

  /// The same-bike ranking first, then the all-bikes ranking, each over the shared parts.
  void build();
  bool built() const { return rankings_.allBike != nullptr; }

  const std::shared_ptr<SinglePlayerRanking>& allBikeRanking() const { return rankings_.allBike; }
  const std::shared_ptr<SinglePlayerRanking>& sameBikeRanking() const { return rankings_.sameBike; }

 private:
  // What the ranking screens reach above their room; installed for this object's lifetime.
  std::unique_ptr<SPRankingServices> services_;
  SPRankingServices* previousServices_ = nullptr;
  std::unique_ptr<SPRankingCurrentUser> currentUser_;
  SinglePlayerRankings rankings_;
};

}  // namespace velkor
