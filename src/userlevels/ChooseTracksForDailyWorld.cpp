/*
 * Draws a day's tracks from the pool and counts which ones get played, so that later draws favour
 * the neglected ones. The constructor loads the state from the defaults, and a draw or a newly
 * counted track writes it back. getDailyTracksForDay has to be called for a new day before its
 * tracks are counted, because that call clears the list of tracks already counted.
 */
#include "userlevels/ChooseTracksForDailyWorld.hpp"

#include <algorithm>

#include "platform/foundation/UserDefaults.hpp"
#include "userlevels/DailyTracks.hpp"

namespace velkor {

using platform::PlistValue;

namespace {

// Tolerates a damaged record: a value that is no array gives an empty list, and entries that are
// not strings or are repeated are left out.
std::vector<std::string> idsOf(const PlistValue& value) {
  std::vector<std::string> ids;
  if (!value.is(PlistValue::Type::Array)) return ids;
  for (const PlistValue& id : value.arrayValue()) {
    if (id.is(PlistValue::Type::String) && std::find(ids.begin(), ids.end(), id.stringValue()) == ids.end()) {
      ids.push_back(id.stringValue());
    }
  }
  return ids;
}

PlistValue arrayOf(const std::vector<std::string>& ids) {
  PlistValue::Array out;
  for (const std::string& id : ids) out.emplace_back(id);
  return PlistValue(out);
}

}  // namespace

ChooseTracksForDailyWorld::ChooseTracksForDailyWorld(platform::UserDefaults& defaults,
                                                     std::function<std::uint32_t()> random)
    : defaults_(defaults), random_(std::move(random)) {
  dailyTracksForTheDay_ = idsOf(defaults_.object(kDailyTracksKey));
  const PlistValue day = defaults_.object(kCurrentDayKey);
  // The flag tells "no day chosen yet" apart from a day whose id is an empty text.
  hasDayChosen_ = day.is(PlistValue::Type::String);
  if (hasDayChosen_) currentDayChosen_ = day.stringValue();
  const PlistValue counts = defaults_.object(kTimesPlayedKey);
  if (counts.is(PlistValue::Type::Dictionary)) {
    for (const auto& [id, count] : counts.dictionaryValue()) {
      if (count.isNumber()) timesPlayed_[id] = static_cast<int>(count.intValue());
    }
  }
  playedToday_ = idsOf(defaults_.object(kPlayedTodayKey));
}

std::vector<std::string> ChooseTracksForDailyWorld::getDailyTracksForDay(const std::string& dayId) {
  if (hasDayChosen_ && dayId == currentDayChosen_) return dailyTracksForTheDay_;
  playedToday_.clear();
  std::map<int, std::vector<std::string>> groups;
  for (const std::string& id : DailyTracks::getAllDailyTracksId()) {
    const auto found = timesPlayed_.find(id);
    // A track without a count goes in group 0. The map runs through its keys in ascending order,
    // which puts the least played group first.
    groups[found == timesPlayed_.end() ? 0 : found->second].push_back(id);
  }
  dailyTracksForTheDay_.clear();
  // Least played first; within a count the members are drawn at random.
  for (auto& [count, group] : groups) {
    // With 3 tracks at count 0 and the rest at 1, all 3 are taken first and 5 more are drawn from
    // the second group.
    while (!group.empty() && dailyTracksForTheDay_.size() < kTracksPerDay) {
      // The group is not empty here, so the remainder is defined: a random 10 among 3 members
      // picks index 1. Erasing the pick keeps it from being drawn twice.
      const std::size_t pick = random_() % group.size();
      dailyTracksForTheDay_.push_back(group[pick]);
      group.erase(group.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    if (dailyTracksForTheDay_.size() >= kTracksPerDay) break;
  }
  currentDayChosen_ = dayId;
  hasDayChosen_ = true;
  // Saved before returning, so a restart on the same day finds the same choice.
  save();
  return dailyTracksForTheDay_;
}

void ChooseTracksForDailyWorld::playedTrackWithId(const std::string& trackId) {
  // Finishing a track again on the same day changes nothing. The id is not compared with the pool;
  // a count for an id outside it is kept but does not enter a draw.
  if (std::find(playedToday_.begin(), playedToday_.end(), trackId) != playedToday_.end()) return;
  playedToday_.push_back(trackId);
  ++timesPlayed_[trackId];
  save();
}

void ChooseTracksForDailyWorld::save() {
  defaults_.set(kDailyTracksKey, arrayOf(dailyTracksForTheDay_));
  if (hasDayChosen_) defaults_.set(kCurrentDayKey, PlistValue(currentDayChosen_));
  PlistValue::Dictionary counts;
  for (const auto& [id, count] : timesPlayed_) counts[id] = PlistValue(count);
  defaults_.set(kTimesPlayedKey, PlistValue(counts));
  defaults_.set(kPlayedTodayKey, arrayOf(playedToday_));
}

}  // namespace velkor
