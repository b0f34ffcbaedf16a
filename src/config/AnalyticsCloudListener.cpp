/*
 * Forwards the recovered flag to one of two analytics calls and does nothing without an analytics
 * object; items and collection are ignored.
 */
#include "config/AnalyticsCloudListener.hpp"

#include "config/VelkorAnalytics.hpp"

namespace velkor {

void AnalyticsCloudListener::acquiredItems(const std::vector<std::string>&, const std::string&, bool recovered) {
  if (!analytics_) return;
  if (recovered) {
    analytics_->receivedBikesFromOrbCloud();
  } else {
    analytics_->receivedNoBikesFromOrbCloud();
  }
}

}  // namespace velkor
