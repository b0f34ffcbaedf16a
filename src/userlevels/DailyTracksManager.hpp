// The daily world's bookkeeping: today's list of eight levels (renewed when the calendar day of
// the network clock changes, crediting the tracks finished on the previous list), the stars of
// each level, the weekday medals (kept for good) and the daily bike earned with all seven.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "userlevels/DailyTracks.hpp"

namespace velkor {

namespace platform {
class UserDefaults;
}

class DailyTracksManager {
 public:
  static constexpr const char* kCurrentDayIdKey = "DailyTracksManager_currentDayId";
  static constexpr const char* kCurrentWeekdayNameKey = "DailyTracksManager_currentWeekdayName";
  static constexpr const char* kOrderedLevelsKey = "DailyTracksManager_orderedLevelsForToday";
  static constexpr const char* kMedalsKey = "DailyTracksManager_dictionaryWithMedalsCollected";
  static constexpr const char* kBikeAvailableKey = "DailyTracksManager_isBikeAvailable";
  static constexpr const char* kNotAllMedalsError =
      "Has not collected all medals. Collect all medals before trying to collect the bike.";
  static constexpr const char* kShowDailyWorldTest = "kABTest_showDailyWorld";

  using Levels = std::vector<std::shared_ptr<DailyTracksLevel>>;

  struct Environment {
    platform::UserDefaults* defaults = nullptr;
    /// The network-corrected now (seconds since 2001); none when the application has no date.
    std::function<std::optional<double>()> now;
    /// The device's calendar and time zone.
    platform::Calendar calendar = platform::Calendar::local();
    /// A 32-bit random number for each draw of the day's tracks.
    std::function<std::uint32_t()> random;
  };

  /// What the title screen's button asks; each is asked only when the rule needs it.
  struct AvailabilityInputs {
    std::function<int()> abGroup;
    std::function<bool()> isOnFirstFiveMinutesSession;
    std::function<bool()> dailyBikeOwned;
  };

  /// An error handed back by `collectBike`.
  struct Error {
    std::string domain;
    int code = 0;
  };

  explicit DailyTracksManager(Environment environment);

  void load();
  void save();

  /// Today's eight levels; none when there is no date.
  Levels arrayOfOrderedLevelsForToday();
  std::optional<std::string> getCurrentDayId() const;
  std::optional<std::string> getCurrentWeekDay() const;
  static std::string getWeekdayNameBasedOnWeekdayInteger(int weekday);
  bool isDayDifferentFromToday() const;

  /// Records a finish on the level at `index` of today's list; rising stars may earn the medal.
  void setStars(int stars, int index);
  void checkIfCollectedMedal();
  bool hasMedalForWeekDay(const std::string& name) const;
  bool hasMedalForWeekDayInteger(int weekday) const;
  bool checkIfHasCollectedAllMedals() const;
  /// Makes the bike available once all medals are held; otherwise fills `error` when given.
  void collectBike(Error* error);

  /// Group 1 of the A/B test outside the first five minutes, or an owned daily bike.
  static bool isDailyWorldAvailable(const AvailabilityInputs& inputs);

  const std::string& currentDayId() const { return currentDayId_; }
  const std::string& currentWeekdayName() const { return currentWeekdayName_; }
  const Levels& orderedLevelsForToday() const { return orderedLevelsForToday_; }
  bool isBikeAvailable() const { return isBikeAvailable_; }

 private:
  Environment env_;
  std::string currentDayId_;
  std::string currentWeekdayName_;
  Levels orderedLevelsForToday_;
  platform::PlistValue::Dictionary medals_;
  bool isBikeAvailable_ = false;
};

}  // namespace velkor
