// The choice of the day's eight daily tracks: the least played ones, ties drawn at random. A
// track counts once per day on which it was finished; everything is kept in the user defaults.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace velkor {

namespace platform {
class UserDefaults;
}

class ChooseTracksForDailyWorld {
 public:
  static constexpr const char* kDailyTracksKey = "choosetracksfordailyworld_dailytrackskey";
  static constexpr const char* kCurrentDayKey = "choosetracksfordailyworld_currentdaychosekey";
  static constexpr const char* kTimesPlayedKey = "choosetracksfordailyworld_numberOfTimesPlayedEachTrackById";
  static constexpr const char* kPlayedTodayKey = "choosetracksfordailyworld_currentTracksPlayedToday";
  static constexpr std::size_t kTracksPerDay = 8;

  /// `random` answers a 32-bit random number for each draw.
  ChooseTracksForDailyWorld(platform::UserDefaults& defaults, std::function<std::uint32_t()> random);

  /// The day's ids: the stored choice for the same day, else a new draw (saved).
  std::vector<std::string> getDailyTracksForDay(const std::string& dayId);
  /// Counts a finished track once for the chosen day.
  void playedTrackWithId(const std::string& trackId);
  void save();

  const std::map<std::string, int>& numberOfTimesPlayedEachTrackById() const { return timesPlayed_; }
  const std::vector<std::string>& currentTracksPlayedToday() const { return playedToday_; }

 private:
  platform::UserDefaults& defaults_;
  std::function<std::uint32_t()> random_;
  // Sets kept in the order their ids were added; the order carries no meaning.
  std::vector<std::string> dailyTracksForTheDay_;
  std::string currentDayChosen_;
  bool hasDayChosen_ = false;
  std::map<std::string, int> timesPlayed_;
  std::vector<std::string> playedToday_;
};

}  // namespace velkor
