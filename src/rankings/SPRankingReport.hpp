// A suspected-cheat report on one friend's replay: sent once as the "SPRankingReport" analytics
// event and remembered on the device (user defaults "SPRankingReport": replay id → friend id), so
// the same replay is never reported twice. A better time of the friend is a new replay.
#pragma once

#include <memory>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class VelkorAnalytics;

namespace platform {
class UserDefaults;
}

class SPRankingReport {
 public:
  static constexpr const char* kRecordKey = "SPRankingReport";

  /// `defaults` unset: the standard user defaults. Reads the record of reported replays.
  SPRankingReport(std::string facebookId, std::string levelDesc, int bikeType, float time, VelkorAnalytics& analytics,
                  platform::UserDefaults* defaults = nullptr);

  /// "%@_%@_%03d_%f": friend id, level description, the bike's group, the time.
  std::string getReplayId() const;
  static int categoryFromBike(int bikeType);
  bool alreadyReported() const;
  void sendReport();
  void save();

 private:
  platform::UserDefaults& defaults() const;

  std::string facebookId_;
  std::string levelDesc_;
  int bikeType_;
  float time_;
  platform::PlistValue::Dictionary reportedReplays_;
  VelkorAnalytics& analytics_;
  platform::UserDefaults* defaults_;
};

}  // namespace velkor
