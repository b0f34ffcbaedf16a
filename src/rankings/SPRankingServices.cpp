/*
 * Keeps one process-wide services object behind an atomic pointer, with a neutral fallback while
 * that pointer is null.
 */
#include "rankings/SPRankingServices.hpp"

#include <atomic>

#include "rankings/SinglePlayerRanking.hpp"

namespace velkor {

namespace {

// Not owned: setShared only swaps the address, so an installed object must outlive its use through
// shared().
std::atomic<SPRankingServices*> gShared{nullptr};

}  // namespace

SPRankingServices& SPRankingServices::shared() {
  static SPRankingServices neutral;
  SPRankingServices* s = gShared.load();
  return s ? *s : neutral;
}

SPRankingServices* SPRankingServices::setShared(SPRankingServices* services) { return gShared.exchange(services); }

float SPRankingServices::myBestTimeForReplay(SinglePlayerRanking& ranking, SinglePlayerRanking& sameBikeRanking,
                                             int bikeType, bool sameGroup) {
  return (sameGroup ? sameBikeRanking : ranking).myBestTimeForCurrentLevelWithBike(bikeType);
}

}  // namespace velkor
