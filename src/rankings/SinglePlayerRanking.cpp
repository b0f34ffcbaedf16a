#include "rankings/SinglePlayerRanking.hpp"

#include <algorithm>

namespace velkor {

std::vector<SinglePlayerRankingEntry> SinglePlayerRanking::sortedRanking(std::vector<SinglePlayerRankingEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SinglePlayerRankingEntry& a, const SinglePlayerRankingEntry& b) { return a.time < b.time; });
  return entries;
}

}  // namespace velkor
