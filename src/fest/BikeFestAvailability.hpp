// Whether the tournaments are open: until their end date (on the network-corrected clock) and only
// for a player who has unlocked multiplayer. Screens that show it subscribe and are told once a
// second to update, for as long as anyone subscribes.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/RunLoop.hpp"
#include "common/TournamentsAvailability.hpp"

namespace velkor {

class BikeFestAvailability final : public TournamentsAvailability {
 public:
  struct Collaborators {
    /// The network-corrected now, seconds since 2001-01-01 UTC.
    std::function<double()> now;
    std::function<bool()> multiplayerUnlocked;
    /// Whether the progress has opened the tournaments; none counts as not yet.
    std::function<bool()> festUnlocked;
    platform::RunLoop* loop = nullptr;  // the main one when null
  };
  /// 30 November 2014 23:59 in the device's time zone, until the settings give another.
  static double defaultEndDate();

  explicit BikeFestAvailability(Collaborators collaborators);
  ~BikeFestAvailability();
  BikeFestAvailability(const BikeFestAvailability&) = delete;
  BikeFestAvailability& operator=(const BikeFestAvailability&) = delete;

  void setEndDate(double secondsSinceReferenceDate) { endDate_ = secondsSinceReferenceDate; }
  /// A date replaces the end date, none keeps it; either way the subscribers are told.
  void updateFinalDate(std::optional<double> secondsSinceReferenceDate);
  /// Tells every subscriber, in the order they came.
  void updateAvailability();
  double endDate() const { return endDate_; }

  bool isAvailable() const override;
  double timeLeft() const;
  bool isLocked() const override;
  std::string timeLeftAsPrettyString() const override;

  void addSubscriber(BikeFestAvailabilitySubscriber* subscriber) override;
  void removeSubscriber(BikeFestAvailabilitySubscriber* subscriber) override;

 private:
  Collaborators c_;
  double endDate_ = defaultEndDate();
  std::vector<BikeFestAvailabilitySubscriber*> subscribers_;
  std::shared_ptr<platform::Timer> timer_;
};

}  // namespace velkor
