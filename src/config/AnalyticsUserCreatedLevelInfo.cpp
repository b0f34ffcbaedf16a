/*
 * Adds the level's source to the base parameters.
 */
#include "config/AnalyticsUserCreatedLevelInfo.hpp"

namespace velkor {

platform::PlistValue::Dictionary AnalyticsUserCreatedLevelInfo::levelParams() const {
  static const char* const kSources[] = {"Retry", "MyTracks", "Featured", "Code"};
  platform::PlistValue::Dictionary p = AnalyticsLevelInfo::levelParams();
  p["UserCreatedSource"] = stringWithType(source_, kSources);
  // The default of -1 means no count was given, whereas 0 is reported.
  if (remainingFeatured_ >= 0) p["RemainingFeatured"] = remainingFeatured_;
  return p;
}

}  // namespace velkor
