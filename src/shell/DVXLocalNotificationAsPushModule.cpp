/*
 * Keeps a list of dated messages and hands them to the local notifications when the application
 * leaves the foreground. New settings replace the list, each entry passing through conversion and
 * a duplicate check. Settings and reminders are decoupled: a new list changes nothing already
 * scheduled and takes effect at the next resign.
 */
#include "shell/DVXLocalNotificationAsPushModule.hpp"

#include <algorithm>
#include <cmath>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "common/DVXLocalNotification.hpp"

namespace velkor {

using platform::PlistValue;

namespace {
// A missing key and a value of another type both read as empty text, which the callers treat as
// absent.
std::string text(const PlistValue::Dictionary& d, const char* key) {
  const auto it = d.find(key);
  return it != d.end() && it->second.is(PlistValue::Type::String) ? it->second.stringValue() : std::string();
}
}  // namespace

bool DVXLocalNotificationUnit::operator==(const DVXLocalNotificationUnit& other) const {
  // Dates 100 and 109 match, 100 and 110 do not. The button text is not compared, so the first of
  // two equal entries decides it. The match does not chain: of dates 0, 8 and 16 in that order, 0
  // and 16 are kept, but with 8 first only 8 is.
  return message == other.message && std::fabs(dateToSend - other.dateToSend) < 10;
}

DVXLocalNotificationAsPushModule::DVXLocalNotificationAsPushModule(platform::NotificationCenter& center,
                                                                   const platform::Clock& deviceClock)
    : center_(center), clock_(deviceClock) {
  // The handlers capture this, so the destructor has to remove them before the object is gone.
  center_.addObserver(this, kWillResignActive, nullptr, [this](const platform::Notification&) { scheduleNotifications(); });
  center_.addObserver(this, kDidBecomeActive, nullptr, [this](const platform::Notification&) { cancelNotifications(); });
}

DVXLocalNotificationAsPushModule::~DVXLocalNotificationAsPushModule() { center_.removeObserver(this); }

void DVXLocalNotificationAsPushModule::setValues(const PlistValue& value, const std::string&) {
  // Cleared before the type is looked at, so a value that is neither a dictionary nor an array
  // leaves the list empty.
  units_.clear();
  if (value.is(PlistValue::Type::Dictionary)) {
    addNotificationUnit(value.dictionaryValue());
  } else if (value.is(PlistValue::Type::Array)) {
    for (const PlistValue& entry : value.arrayValue()) {
      if (entry.is(PlistValue::Type::Dictionary)) addNotificationUnit(entry.dictionaryValue());
    }
  }
}

void DVXLocalNotificationAsPushModule::addNotificationUnit(const PlistValue::Dictionary& entry) {
  auto unit = convertDictionaryToNoticationUnit(entry);
  if (!unit || std::find(units_.begin(), units_.end(), *unit) != units_.end()) return;
  units_.push_back(std::move(*unit));
}

std::optional<DVXLocalNotificationUnit> DVXLocalNotificationAsPushModule::convertDictionaryToNoticationUnit(
    const PlistValue::Dictionary& entry) {
  DVXLocalNotificationUnit unit;
  unit.message = text(entry, "message");
  unit.buttonMessage = text(entry, "buttonMessage");
  if (unit.buttonMessage.empty()) unit.buttonMessage = "Play";
  const auto date = dateFromString(text(entry, "date"));
  // Rejects the whole entry; a missing button text alone does not, since it was given a default
  // above.
  if (unit.message.empty() || !date) return std::nullopt;
  unit.dateToSend = *date;
  return unit;
}

std::optional<double> DVXLocalNotificationAsPushModule::dateFromString(const std::string& value) {
  if (value.empty()) return std::nullopt;
  const auto parsed = platform::DateFormatter("yyyy/MM/dd HH:mm:ss", platform::TimeZoneKind::Utc).parse(value);
  if (!parsed) return std::nullopt;
  return parsed.value();
}

void DVXLocalNotificationAsPushModule::scheduleNotification(const DVXLocalNotificationUnit& unit) const {
  // Turns the absolute date into a delay: date 1000 at time 940 gives 60 seconds, while at 1000 or
  // later nothing is sent. The unit stays listed either way.
  const double remaining = unit.dateToSend - clock_.now();
  if (remaining <= 0) return;
  // The remote text is handed on as it is: it never passes through a format.
  DVXLocalNotification::sendNotification(unit.message, unit.buttonMessage, remaining);
}

void DVXLocalNotificationAsPushModule::scheduleNotifications() const {
  // Nothing is cancelled first, so two calls without a cancel between them hand over each future
  // message twice.
  for (const auto& unit : units_) scheduleNotification(unit);
}

// The list itself is kept, so the next resign schedules whatever is still ahead.
void DVXLocalNotificationAsPushModule::cancelNotifications() const { DVXLocalNotification::clearAllNotifications(); }

}  // namespace velkor
