// The analytics record of one friend replay being watched: its level (world and level from 0,
// not floored) and bike, and which of its three events were sent, each being sent once.
#pragma once

#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class AnalyticsReplayLevelInfo {
 public:
  AnalyticsReplayLevelInfo(std::string bike, int world, int level)
      : bike_(std::move(bike)), world_(world - 1), level_(level - 1) {}
  /// A fresh record of the same bike, world and level, nothing sent yet.
  static AnalyticsReplayLevelInfo infoWithInfo(const AnalyticsReplayLevelInfo& info) {
    return AnalyticsReplayLevelInfo(info.bike_, info.world_ + 1, info.level_ + 1);
  }

  bool started = false;
  bool endOfReplayDisplayed = false;
  bool endOfReplayDismissed = false;

  /// {"LevelDesc", "Bike"}.
  platform::PlistValue::Dictionary levelParams() const {
    return {{"LevelDesc", level_ + 8 * world_}, {"Bike", bike_}};
  }

 private:
  std::string bike_;
  int world_;
  int level_;
};

}  // namespace velkor
