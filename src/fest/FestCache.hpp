// The tournaments client's memory of raw server replies, by cache group and request address. A
// group expires as a whole at the earliest expiry of the replies stored into it since it was
// made; group 0 is never stored. Times are on the network-corrected clock. Only replies whose
// server signature passed are ever stored.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velkor {

class NetworkClock;

/// The reply groups of the tournaments server.
enum FestCacheGroup : int {
  kFestCacheNone = 0,
  kFestCachePlayer = 1,
  kFestCacheTournament = 2,
  kFestCacheTournamentLists = 3,
  kFestCacheConfiguration = 4,
};

class FestCache {
 public:
  /// `clock` none: the run's network clock.
  explicit FestCache(const NetworkClock* clock = nullptr) : clock_(clock) {}

  std::optional<std::string> responseObjectForRequestURL(const std::string& url, int group);
  void saveObject(const std::string& data, const std::string& url, int group, double maxAge);
  void invalidateGroups(const std::vector<int>& groups);

 private:
  double now() const;
  struct Group {
    std::map<std::string, std::string> replies;
    double expiresAt = 0;
  };
  const NetworkClock* clock_;
  std::map<int, Group> resources_;
};

}  // namespace velkor
