// The analytics record of a user-made level: world 0, level 0, type 2, with where the level was
// started from (0 "Retry", 1 "MyTracks", 2 "Featured", 3 "Code") and, when given, how many free
// featured levels are left.
#pragma once

#include "config/AnalyticsLevelInfo.hpp"

namespace velkor {

class AnalyticsUserCreatedLevelInfo : public AnalyticsLevelInfo {
 public:
  AnalyticsUserCreatedLevelInfo(std::string bike, int source, int remainingFeatured = -1)
      : AnalyticsLevelInfo(0, 0, std::move(bike), 2), source_(source), remainingFeatured_(remainingFeatured) {}

  int source() const { return source_; }
  /// The level parameters plus "UserCreatedSource" and, from 0 on, "RemainingFeatured".
  platform::PlistValue::Dictionary levelParams() const override;

 private:
  int source_;
  int remainingFeatured_;
};

}  // namespace velkor
