// The offer of a friend's bike after watching the friend's replay: made when the friend beat the
// player on a shop bike the player does not own and the remote settings ("sp_bike_offers") list
// it. The offer itself is SPRankingBikeOfferViewController, which runs the completion on closing.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class SPRankingServices;

class SPRankingBikeOffer {
 public:
  SPRankingBikeOffer(std::string friendName, int bike, float time, float myTime, std::function<void()> completion,
                     SPRankingServices* services = nullptr)
      : friendName_(std::move(friendName)),
        bike_(bike),
        time_(time),
        myTime_(myTime),
        completion_(std::move(completion)),
        services_(services) {}

  /// The bike types a friend's bike may be offered as; every other type counts as owned.
  static bool isOfferableBike(int bike);

  const std::string& friendName() const { return friendName_; }
  int bike() const { return bike_; }
  float time() const { return time_; }
  float myTime() const { return myTime_; }
  bool hasOffer() const;
  /// The offer popup; none without an offer.
  platform::ui::ViewController::Ptr getBikeOffer() const;

 private:
  SPRankingServices& services() const;

  std::string friendName_;
  int bike_;
  float time_;
  float myTime_;
  std::function<void()> completion_;
  SPRankingServices* services_;
};

}  // namespace velkor
