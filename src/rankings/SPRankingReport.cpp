/*
 * Sends a suspect replay to analytics at most once per replay id and remembers it in the user
 * defaults. The record is read on construction, checked by alreadyReported, and written back after
 * each sending.
 */
#include "rankings/SPRankingReport.hpp"

#include <cstdio>

#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/BikeGrouping.hpp"

namespace velkor {

SPRankingReport::SPRankingReport(std::string facebookId, std::string levelDesc, int bikeType, float time,
                                 VelkorAnalytics& analytics, platform::UserDefaults* defaults)
    : facebookId_(std::move(facebookId)),
      levelDesc_(std::move(levelDesc)),
      bikeType_(bikeType),
      time_(time),
      analytics_(analytics),
      defaults_(defaults) {
  // The parameter hides the method of the same name, hence this->. With no defaults given, the
  // method falls back to the standard ones.
  reportedReplays_ = this->defaults().dictionary(kRecordKey);
}

platform::UserDefaults& SPRankingReport::defaults() const {
  return defaults_ ? *defaults_ : platform::UserDefaults::standard();
}

int SPRankingReport::categoryFromBike(int bikeType) {
  const BikeGrouping grouping;
  return BikeGrouping_groupTypeForBikeType(grouping, bikeType);
}

std::string SPRankingReport::getReplayId() const {
  char tail[64];
  // Id "42", level "L1", bike group 2 and time 12.5 give "42_L1_002_12.500000". Stored records are
  // matched by this exact text, so a changed format would no longer find them.
  std::snprintf(tail, sizeof tail, "_%03d_%f", categoryFromBike(bikeType_), static_cast<double>(time_));
  return facebookId_ + "_" + levelDesc_ + tail;
}

bool SPRankingReport::alreadyReported() const { return reportedReplays_.count(getReplayId()) > 0; }

void SPRankingReport::sendReport() {
  if (alreadyReported()) return;
  analytics_.reportSinglePlayerReplay(getReplayId());
  save();
}

void SPRankingReport::save() {
  reportedReplays_[getReplayId()] = facebookId_;
  defaults().set(kRecordKey, reportedReplays_);
}

}  // namespace velkor
