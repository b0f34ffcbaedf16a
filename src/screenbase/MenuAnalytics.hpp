// What the menus report and ask of the experiments: their analytics events
// (`GameLogic.eventoFlurryE:`, `GameAnalytics.sendEvent:`) and the group of an A/B test. The
// defaults send nothing and answer group 0.
#pragma once

#include <string>

namespace velkor {

class MenuAnalytics {
 public:
  virtual ~MenuAnalytics() = default;

  virtual void send(const std::string& /*event*/) {}
  virtual int abTestGroup(const std::string& /*test*/) { return 0; }
};

}  // namespace velkor
