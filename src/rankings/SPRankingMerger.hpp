// Fetches the all-bikes and the same-group ranking of the current level at once and cross-merges
// them so that the two lists agree: a friend's same-group time that the all-bikes list lacks or
// holds with another time for that bike is carried into it, and an all-bikes time made with the
// exact bike the player rides goes into the same-group list when that friend has no row there.
// A new merger for every panel; it keeps itself alive until both rankings have answered.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "rankings/SinglePlayerRanking.hpp"

namespace velkor {

class SPRankingMerger : public std::enable_shared_from_this<SPRankingMerger> {
 public:
  using Entries = std::vector<SinglePlayerRankingEntry>;
  using Success = std::function<void(const Entries& allBike, const Entries& sameBike)>;
  using Failure = std::function<void()>;

  static std::shared_ptr<SPRankingMerger> mergerWithAllBikeRanking(std::shared_ptr<SinglePlayerRanking> allBikeRanking,
                                                                   std::shared_ptr<SinglePlayerRanking> sameBikeRanking);

  /// Both merged lists, fastest first, once both rankings answered; one failure fails the panel.
  void retrieveRankingSuccess(Success success, Failure failure);

  void mergeEntries();
  static Entries mergeSameBikeRanking(const Entries& same, const Entries& all);
  /// `currentBike`: the exact bike type the player rides.
  static Entries mergeAllBikeRanking(const Entries& all, const Entries& same, int currentBike);

  const Entries& allBikeEntries() const { return allBikeEntries_; }
  const Entries& sameBikeEntries() const { return sameBikeEntries_; }

 private:
  SPRankingMerger(std::shared_ptr<SinglePlayerRanking> allBikeRanking,
                  std::shared_ptr<SinglePlayerRanking> sameBikeRanking);

  std::shared_ptr<SinglePlayerRanking> allBikeRanking_;
  std::shared_ptr<SinglePlayerRanking> sameBikeRanking_;
  Entries allBikeEntries_;
  Entries sameBikeEntries_;
  bool retrievedBoth_ = true;
  int answered_ = 0;
};

}  // namespace velkor
