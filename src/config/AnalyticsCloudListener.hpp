// Turns the cloud bike sync's answer into analytics: a download that recovered bikes of an
// earlier installation, or one that found none.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velkor {

class VelkorAnalytics;

class AnalyticsCloudListener {
 public:
  explicit AnalyticsCloudListener(std::shared_ptr<VelkorAnalytics> analytics) : analytics_(std::move(analytics)) {}

  void acquiredItems(const std::vector<std::string>& items, const std::string& collection, bool recovered);

 private:
  std::shared_ptr<VelkorAnalytics> analytics_;
};

}  // namespace velkor
