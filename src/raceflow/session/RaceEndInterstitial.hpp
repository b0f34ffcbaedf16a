// The race ends' interstitial request: an interstitial at the location "EndGame", noted in the end
// report. Whether one shows is the ads controller's decision.
#pragma once

namespace velkor {

struct RaceEndReport;

class RaceEndInterstitial {
 public:
  static constexpr const char* kLocation = "EndGame";
  static void request(RaceEndReport& report);
};

}  // namespace velkor
