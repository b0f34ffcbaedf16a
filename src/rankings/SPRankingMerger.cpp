/*
 * Joins the answers of two ranking fetches and reconciles their rows by user id and bike type.
 * retrieveRankingSuccess starts both fetches, and the second answer triggers mergeEntries and the
 * caller's block. The merge steps are static functions that build new lists, so their inputs stay
 * unchanged while rows are compared. The answer count and the success flag belong to one
 * retrieval, so a second must not start on the same merger before the first has ended.
 */
#include "rankings/SPRankingMerger.hpp"

#include <cmath>
#include <string>

namespace velkor {

namespace {

// Two times count as different when they are further apart than this.
constexpr float kTimeTolerance = 2.220446e-16f;

// Matches user and bike together. The pointer refers into `in` and is good as long as that list is
// not changed.
const SinglePlayerRankingEntry* findEntry(const SinglePlayerRankingEntry& entry, const SPRankingMerger::Entries& in) {
  for (const auto& e : in) {
    if (e.bikeTypeString == entry.bikeTypeString && e.facebookId == entry.facebookId) return &e;
  }
  return nullptr;
}

// Matches the user on any bike, unlike findEntry.
bool hasSameUser(const SinglePlayerRankingEntry& entry, const SPRankingMerger::Entries& in) {
  for (const auto& e : in) {
    if (e.facebookId == entry.facebookId) return true;
  }
  return false;
}

}  // namespace

SPRankingMerger::SPRankingMerger(std::shared_ptr<SinglePlayerRanking> allBikeRanking,
                                 std::shared_ptr<SinglePlayerRanking> sameBikeRanking)
    : allBikeRanking_(std::move(allBikeRanking)), sameBikeRanking_(std::move(sameBikeRanking)) {}

std::shared_ptr<SPRankingMerger> SPRankingMerger::mergerWithAllBikeRanking(
    std::shared_ptr<SinglePlayerRanking> allBikeRanking, std::shared_ptr<SinglePlayerRanking> sameBikeRanking) {
  return std::shared_ptr<SPRankingMerger>(new SPRankingMerger(std::move(allBikeRanking), std::move(sameBikeRanking)));
}

void SPRankingMerger::retrieveRankingSuccess(Success success, Failure failure) {
  retrievedBoth_ = true;
  answered_ = 0;
  // Both rankings answer on the main thread, so the count needs no lock; the blocks hold the
  // merger until the second answer.
  auto finished = [self = shared_from_this(), success, failure] {
    // The first answer just raises the count. Either failure clears retrievedBoth_, and nothing
    // sets it again during the retrieval, so the outcome does not depend on which ranking answers
    // first.
    if (++self->answered_ < 2) return;
    if (self->retrievedBoth_) {
      self->mergeEntries();
      if (success) success(self->allBikeEntries_, self->sameBikeEntries_);
    } else if (failure) {
      failure();
    }
  };
  auto self = shared_from_this();
  allBikeRanking_->retrieveFriendRanking(
      [self, finished](const Entries& entries) {
        self->allBikeEntries_ = entries;
        finished();
      },
      [self, finished] {
        self->retrievedBoth_ = false;
        finished();
      });
  sameBikeRanking_->retrieveFriendRanking(
      [self, finished](const Entries& entries) {
        self->sameBikeEntries_ = entries;
        finished();
      },
      [self, finished] {
        self->retrievedBoth_ = false;
        finished();
      });
}

// The order matters: the second merge reads the all-bikes list as the first one left it. Sorting
// comes last because both merges append rows at the end.
void SPRankingMerger::mergeEntries() {
  allBikeEntries_ = mergeSameBikeRanking(sameBikeEntries_, allBikeEntries_);
  sameBikeEntries_ = mergeAllBikeRanking(allBikeEntries_, sameBikeEntries_, sameBikeRanking_->currentBike());
  allBikeEntries_ = SinglePlayerRanking::sortedRanking(allBikeEntries_);
  sameBikeEntries_ = SinglePlayerRanking::sortedRanking(sameBikeEntries_);
}

// The same-group row wins when the times differ, whichever is faster. With A on bike 12 at 40.1 in
// `same` and at 41.3 in `all`, the 41.3 row goes and 40.1 is added. If `all` knows A just on bike
// 15, nothing is added; if it lacks A, the row is.
SPRankingMerger::Entries SPRankingMerger::mergeSameBikeRanking(const Entries& same, const Entries& all) {
  std::vector<const SinglePlayerRankingEntry*> removals;
  Entries additions;
  for (const auto& s : same) {
    const SinglePlayerRankingEntry* e = findEntry(s, all);
    if (e && std::fabs(e->time - s.time) > kTimeTolerance) {
      removals.push_back(e);
      additions.push_back(s);
    } else if (!e && !hasSameUser(s, all)) {
      additions.push_back(s);
    }
  }
  Entries result;
  for (const auto& a : all) {
    bool removed = false;
    // Rows are recognised by address, which works because the removals point into `all` itself and
    // not into a copy.
    for (const auto* r : removals) removed = removed || r == &a;
    if (!removed) result.push_back(a);
  }
  result.insert(result.end(), additions.begin(), additions.end());
  return result;
}

SPRankingMerger::Entries SPRankingMerger::mergeAllBikeRanking(const Entries& all, const Entries& same, int currentBike) {
  Entries result = same;
  // Bike types are compared as text: 7 becomes "7" and would not match "07".
  const std::string bike = std::to_string(currentBike);
  for (const auto& a : all) {
    if (a.bikeTypeString == bike && !hasSameUser(a, same)) result.push_back(a);
  }
  return result;
}

}  // namespace velkor
