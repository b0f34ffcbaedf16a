#include "fest/FestCache.hpp"

#include "common/NSDateNtp.hpp"

namespace velkor {

double FestCache::now() const { return NSDateNtp::dateNTP(clock_ ? *clock_ : NetworkClock::shared()); }

std::optional<std::string> FestCache::responseObjectForRequestURL(const std::string& url, int group) {
  auto it = resources_.find(group);
  if (it == resources_.end()) return std::nullopt;
  if (it->second.expiresAt < now()) {
    resources_.erase(it);
    return std::nullopt;
  }
  auto reply = it->second.replies.find(url);
  if (reply == it->second.replies.end()) return std::nullopt;
  return reply->second;
}

void FestCache::saveObject(const std::string& data, const std::string& url, int group, double maxAge) {
  if (group == kFestCacheNone) return;
  const double expiry = now() + maxAge;
  auto [it, made] = resources_.try_emplace(group);
  if (made) it->second.expiresAt = expiry;
  it->second.replies[url] = data;
  if (it->second.expiresAt > expiry) it->second.expiresAt = expiry;
}

void FestCache::invalidateGroups(const std::vector<int>& groups) {
  for (int g : groups) resources_.erase(g);
}

}  // namespace velkor
