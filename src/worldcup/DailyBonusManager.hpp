// The World Tour's five-day gem bonus: one gem on each of days 1 to 4 of a run of consecutive
// calendar days (device calendar and time zone, network-corrected time), three on day 5; a missed
// day, or the day after day 5, starts a new run. The run's first day and the last collection are
// dates in the encrypted store. Main thread only.
#pragma once

#include <functional>
#include <optional>

#include "platform/foundation/NotificationCenter.hpp"
#include "common/OrbFileSaver.hpp"

namespace velkor {

class DailyBonusManager {
 public:
  static constexpr const char* kFirstDayKey = "DAILYBONUSMANAGER_FIRSTDAYID";
  static constexpr const char* kLastCollectedKey = "DAILYBONUSMANAGER_LASTCOLLECTEDDATE";

  struct Collaborators {
    /// Network-corrected now.
    std::function<double()> now;
    /// The event is available (the application's availability manager).
    std::function<bool()> eventAvailable;
    OrbFileSaver::Backing store;
    platform::NotificationCenter& notifications;
  };

  explicit DailyBonusManager(Collaborators collaborators);

  /// Whole calendar days from the day of `a` to the day of `b`; the largest 32-bit integer when `a` is none.
  static int daysBetweenDate(std::optional<double> a, double b);
  static int maxConsecutiveDayToCollect() { return 5; }

  bool hasToCollectTodaysBonus();
  /// Day 1 to 5 of the run; may start a new run.
  int currentDayToCollect();
  int getCollectValue();
  /// Pays the day's gems and records the collection (whether or not one is due).
  void collect();

  void load();
  void save();
  void resetDailyRewards();

  double firstDate() const { return firstDate_; }
  const std::optional<double>& lastCollectedDate() const { return lastCollectedDate_; }

 private:
  double now() const { return c_.now ? c_.now() : 0; }
  Collaborators c_;
  double firstDate_ = 0;
  std::optional<double> lastCollectedDate_;
};

}  // namespace velkor
