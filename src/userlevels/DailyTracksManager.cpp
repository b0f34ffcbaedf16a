/*
 * Holds the day's list, the medals and the bike flag in memory and mirrors them in the user
 * defaults, read once at construction and written back by save. The list is renewed lazily:
 * arrayOfOrderedLevelsForToday compares the kept day with the clock's and builds and saves a new
 * list when they differ. setStars works on the list already in memory, so an index means something
 * only after that call. A raised star count leads to the medal check, and seven medals let
 * collectBike set the flag.
 */
#include "userlevels/DailyTracksManager.hpp"

#include <cstdio>

#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "userlevels/ChooseTracksForDailyWorld.hpp"

namespace velkor {

using platform::PlistValue;

// The environment's defaults must not be null, because load dereferences them at once.
DailyTracksManager::DailyTracksManager(Environment environment) : env_(std::move(environment)) { load(); }

void DailyTracksManager::load() {
  platform::UserDefaults& d = *env_.defaults;
  currentDayId_ = d.object(kCurrentDayIdKey).stringValue();
  currentWeekdayName_ = d.object(kCurrentWeekdayNameKey).stringValue();
  orderedLevelsForToday_.clear();
  const PlistValue levels = d.object(kOrderedLevelsKey);
  // A value of another type, or data that does not open as an archive, leaves the list empty.
  if (levels.is(PlistValue::Type::Data)) {
    auto archive = platform::KeyedUnarchiver::open(
        levels.dataValue(), {platform::KeyedUnarchiver::allow<DailyTracksLevel>(DailyTracksLevel::kClassName)});
    if (archive) orderedLevelsForToday_ = archive.value().decodeObjects<DailyTracksLevel>("root");
  }
  medals_.clear();
  const PlistValue medals = d.object(kMedalsKey);
  if (medals.is(PlistValue::Type::Data)) {
    auto value = platform::KeyedUnarchiver::unarchiveValue(medals.dataValue());
    // Only an archived dictionary is taken; otherwise the player starts with no medals.
    if (value && value.value().is(PlistValue::Type::Dictionary)) medals_ = value.value().dictionaryValue();
  }
  isBikeAvailable_ = d.object(kBikeAvailableKey).boolValue();
}

void DailyTracksManager::save() {
  platform::UserDefaults& d = *env_.defaults;
  // An empty day or weekday is not written, so the value stored before stays.
  if (!currentDayId_.empty()) d.set(kCurrentDayIdKey, PlistValue(currentDayId_));
  if (!currentWeekdayName_.empty()) d.set(kCurrentWeekdayNameKey, PlistValue(currentWeekdayName_));
  platform::KeyedArchiver levels;
  levels.encodeObjects("root", orderedLevelsForToday_);
  if (auto bytes = levels.finish()) d.set(kOrderedLevelsKey, PlistValue(bytes.value()));
  if (auto bytes = platform::KeyedArchiver::archivedValue(PlistValue(medals_))) d.set(kMedalsKey, PlistValue(bytes.value()));
  d.set(kBikeAvailableKey, PlistValue(isBikeAvailable_));
  (void)d.synchronize();
}

DailyTracksManager::Levels DailyTracksManager::arrayOfOrderedLevelsForToday() {
  const std::optional<std::string> day = getCurrentDayId();
  // On the same day the kept list is returned with its stars and play counts; drawing again would
  // lose them.
  if (day && *day == currentDayId_) return orderedLevelsForToday_;
  // Without a date the kept list is left alone, so its finished tracks can still be credited once
  // the clock answers.
  if (!day) return {};
  currentDayId_ = *day;
  currentWeekdayName_ = getCurrentWeekDay().value_or("");
  ChooseTracksForDailyWorld chooser(*env_.defaults, env_.random);
  // Only the list last opened is credited: days the mode was not opened count nothing.
  for (const auto& level : orderedLevelsForToday_) {
    if (level->playedTrack()) chooser.playedTrackWithId(level->trackId());
  }
  // The crediting above has to precede the replacement below, as the old list is the record of
  // which tracks were played.
  const std::vector<std::string> ids = chooser.getDailyTracksForDay(*day);
  Levels fresh;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The order is the position in the drawn list, the same index setStars takes, and stars start
    // at 0.
    fresh.push_back(std::make_shared<DailyTracksLevel>(ids[i], 0, static_cast<std::int32_t>(i)));
  }
  orderedLevelsForToday_ = std::move(fresh);
  save();
  return orderedLevelsForToday_;
}

std::optional<std::string> DailyTracksManager::getCurrentDayId() const {
  const std::optional<double> now = env_.now ? env_.now() : std::nullopt;
  if (!now) return std::nullopt;
  const platform::DateComponents c = env_.calendar.components(*now);
  char text[16];
  // Zero padding gives every day of a four-digit year eight characters: month 3 and day 7 end the
  // text in "0307".
  std::snprintf(text, sizeof text, "%04d%02d%02d", c.year, c.month, c.day);
  return std::string(text);
}

std::optional<std::string> DailyTracksManager::getCurrentWeekDay() const {
  const std::optional<double> now = env_.now ? env_.now() : std::nullopt;
  if (!now) return std::nullopt;
  return getWeekdayNameBasedOnWeekdayInteger(env_.calendar.weekday(*now));
}

std::string DailyTracksManager::getWeekdayNameBasedOnWeekdayInteger(int weekday) {
  // "Thrusday" is the stored medal key and stays spelt so; the screen shows the weekday correctly.
  static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thrusday", "Friday", "Saturday"};
  // Weekdays count from 1 for Sunday, so 7 reads names[6], "Saturday"; a number outside 1 to 7
  // gives "Today".
  return weekday >= 1 && weekday <= 7 ? names[weekday - 1] : "Today";
}

// With no date the empty text is compared, so a kept day then counts as different.
bool DailyTracksManager::isDayDifferentFromToday() const { return getCurrentDayId().value_or("") != currentDayId_; }

void DailyTracksManager::setStars(int stars, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= orderedLevelsForToday_.size()) return;
  if (orderedLevelsForToday_[static_cast<std::size_t>(index)]->setStars(stars)) {
    checkIfCollectedMedal();
    save();
  }
}

void DailyTracksManager::checkIfCollectedMedal() {
  // An empty list would pass the loop below and earn a medal without a race.
  if (orderedLevelsForToday_.empty()) return;
  for (const auto& level : orderedLevelsForToday_) {
    if (level->stars() == 0) return;
  }
  // The medal goes to the clock's weekday at this moment, and none is given without a date. A
  // second win on the same weekday rewrites the same entry.
  if (const auto weekday = getCurrentWeekDay()) medals_[*weekday] = PlistValue(1);
}

bool DailyTracksManager::hasMedalForWeekDay(const std::string& name) const {
  const auto found = medals_.find(name);
  return found != medals_.end() && found->second.boolValue();
}

bool DailyTracksManager::hasMedalForWeekDayInteger(int weekday) const {
  return hasMedalForWeekDay(getWeekdayNameBasedOnWeekdayInteger(weekday));
}

bool DailyTracksManager::checkIfHasCollectedAllMedals() const {
  for (int weekday = 1; weekday <= 7; ++weekday) {
    if (!hasMedalForWeekDayInteger(weekday)) return false;
  }
  return true;
}

void DailyTracksManager::collectBike(Error* error) {
  // The medals are checked again here, so a caller need not ask first; on refusal the flag keeps
  // its value.
  if (checkIfHasCollectedAllMedals()) {
    isBikeAvailable_ = true;
    save();
    return;
  }
  if (error) *error = Error{kNotAllMedalsError, 1};
}

bool DailyTracksManager::isDailyWorldAvailable(const AvailabilityInputs& in) {
  // A missing session question counts as being past the first five minutes. A player of group 1
  // still inside them falls through to the bike question, which answers no when it is not set.
  if (in.abGroup && in.abGroup() == 1 && !(in.isOnFirstFiveMinutesSession && in.isOnFirstFiveMinutesSession())) {
    return true;
  }
  return in.dailyBikeOwned && in.dailyBikeOwned();
}

}  // namespace velkor
