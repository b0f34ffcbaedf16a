// The refresh times of key sets that every retriever of one factory shares: cache key → the
// network time until which that set's last refresh from the cloud stays good. One lock guards it,
// since callers on any thread and refresh results on the main queue read and write it.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace velkor {

class RDStagingCache {
 public:
  std::optional<double> date(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto it = dates_.find(key);
    if (it == dates_.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, double date) {
    std::lock_guard lock(mutex_);
    dates_[key] = date;
  }
  void remove(const std::string& key) {
    std::lock_guard lock(mutex_);
    dates_.erase(key);
  }
  /// Whether the entry holds at `now`; an entry that has run out is removed.
  bool isGood(const std::string& key, double now) {
    std::lock_guard lock(mutex_);
    const auto it = dates_.find(key);
    if (it == dates_.end()) return false;
    if (it->second - now >= 0) return true;
    dates_.erase(it);
    return false;
  }

 private:
  mutable std::mutex mutex_;
  std::map<std::string, double> dates_;
};

}  // namespace velkor
