// The offer of a friend's bike after watching the friend's replay. Only bikes sold in the shop
// could be offered, and the shop's purchases are not in this build: nothing is ever offered, and
// the completion is the caller's to run.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class SPRankingBikeOffer {
 public:
  SPRankingBikeOffer(std::string friendName, int bike, float time, float myTime, std::function<void()> completion)
      : friendName_(std::move(friendName)), bike_(bike), time_(time), myTime_(myTime), completion_(std::move(completion)) {}

  int bike() const { return bike_; }
  float time() const { return time_; }
  float myTime() const { return myTime_; }
  bool hasOffer() const { return false; }
  /// The offer popup, which runs the completion when it closes; none without an offer.
  platform::ui::ViewController::Ptr getBikeOffer() const { return nullptr; }

 private:
  std::string friendName_;
  int bike_;
  float time_;
  float myTime_;
  std::function<void()> completion_;
};

}  // namespace velkor
