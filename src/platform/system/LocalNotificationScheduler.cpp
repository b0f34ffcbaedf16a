/*
 * Keeps the schedule and the badge in one property list, with no copy in memory. A change to one
 * part reads the whole file into a State, alters it and writes everything back; queries read the
 * file afresh. The public instance methods that touch the file hold the mutex for the whole cycle.
 * read and write expect it to be held already and must not lock it, since std::mutex is not
 * recursive.
 */
#include "platform/system/LocalNotificationScheduler.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"

namespace velkor::platform {

namespace {
// These keys are the file format: with a changed key, values in files already saved would no
// longer be found.
constexpr const char* kNotifications = "notifications";
constexpr const char* kBadge = "applicationIconBadgeNumber";
constexpr const char* kFireDate = "fireDate";
constexpr const char* kTimeZone = "timeZone";
constexpr const char* kAlertBody = "alertBody";
constexpr const char* kAlertAction = "alertAction";
constexpr const char* kUserInfo = "userInfo";
// Same text as kBadge, but looked up inside an entry's dictionary, not at the root, so the two
// values stay separate.
constexpr const char* kEntryBadge = "applicationIconBadgeNumber";
}  // namespace

LocalNotificationScheduler::LocalNotificationScheduler(std::filesystem::path file) : file_(std::move(file)) {}

std::filesystem::path LocalNotificationScheduler::defaultFile(const std::filesystem::path& dataRoot) {
  return dataRoot / "Library" / "LocalNotifications.plist";
}

LocalNotificationScheduler& LocalNotificationScheduler::shared() {
  static LocalNotificationScheduler scheduler(defaultFile(Paths::shared().root()));
  return scheduler;
}

std::string LocalNotificationScheduler::defaultTimeZoneName() {
  // TZ may start with a colon, which is dropped: ":Europe/Paris" gives "Europe/Paris". An empty TZ
  // counts as unset and falls through to the symlink.
  if (const char* tz = std::getenv("TZ"); tz && *tz) return *tz == ':' ? tz + 1 : tz;
  std::error_code error;
  const auto target = std::filesystem::read_symlink("/etc/localtime", error);
  if (!error) {
    const std::string path = target.string();
    const auto at = path.find("zoneinfo/");
    // 9 is the length of "zoneinfo/", so "/usr/share/zoneinfo/Europe/Paris" gives "Europe/Paris".
    if (at != std::string::npos) return path.substr(at + 9);
  }
  return "localtime";
}

// A missing or unreadable file gives the default State: no entries and badge 0.
LocalNotificationScheduler::State LocalNotificationScheduler::read() const {
  State state;
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return state;
  auto root = PropertyList::readFile(file_);
  if (!root) return state;
  state.badge = static_cast<int>((*root)[kBadge].intValue());
  for (const PlistValue& item : (*root)[kNotifications].arrayValue()) {
    // An item of the wrong type is skipped, so the rest of the schedule still loads.
    if (!item.is(PlistValue::Type::Dictionary)) continue;
    LocalNotificationEntry entry;
    // A fire date stored as a plain number is accepted too, taken as the same seconds a date
    // holds.
    entry.fireDate = item[kFireDate].is(PlistValue::Type::Date) ? item[kFireDate].dateValue().seconds
                                                                 : item[kFireDate].doubleValue();
    entry.timeZone = item[kTimeZone].stringValue();
    entry.alertBody = item[kAlertBody].stringValue();
    entry.alertAction = item[kAlertAction].stringValue();
    entry.applicationIconBadgeNumber = static_cast<int>(item[kEntryBadge].intValue());
    if (item[kUserInfo].is(PlistValue::Type::Dictionary)) {
      for (const auto& [key, value] : item[kUserInfo].dictionaryValue()) entry.userInfo[key] = value.stringValue();
    }
    state.entries.push_back(std::move(entry));
  }
  return state;
}

Result<void> LocalNotificationScheduler::write(const State& state) const {
  std::error_code error;
  std::filesystem::create_directories(file_.parent_path(), error);
  // Returns before the property list is touched, so the caller learns of the missing folder by its
  // path.
  if (error) return Error{"local notifications", "cannot create " + file_.parent_path().string() + ": " + error.message()};
  PlistValue::Array items;
  for (const auto& entry : state.entries) {
    PlistValue::Dictionary item;
    item[kFireDate] = PlistValue(PlistValue::Date{entry.fireDate});
    item[kTimeZone] = PlistValue(entry.timeZone);
    item[kAlertBody] = PlistValue(entry.alertBody);
    // An empty action, like empty user info below, is left out of the file and not stored as an
    // empty value.
    if (!entry.alertAction.empty()) item[kAlertAction] = PlistValue(entry.alertAction);
    item[kEntryBadge] = PlistValue(entry.applicationIconBadgeNumber);
    if (!entry.userInfo.empty()) {
      PlistValue::Dictionary info;
      for (const auto& [key, value] : entry.userInfo) info[key] = PlistValue(value);
      item[kUserInfo] = PlistValue(std::move(info));
    }
    items.emplace_back(std::move(item));
  }
  PlistValue::Dictionary root;
  root[kNotifications] = PlistValue(std::move(items));
  root[kBadge] = PlistValue(state.badge);
  return PropertyList::writeFile(file_, PlistValue(std::move(root)), PropertyList::Format::Xml);
}

Result<void> LocalNotificationScheduler::scheduleLocalNotification(LocalNotificationEntry entry) {
  // Resolved now and stored by name, so a later change of the machine's zone does not alter this
  // entry.
  if (entry.timeZone.empty()) entry.timeZone = defaultTimeZoneName();
  std::lock_guard lock(mutex_);
  State state = read();
  state.entries.push_back(std::move(entry));
  return write(state);
}

Result<void> LocalNotificationScheduler::cancelAllLocalNotifications() {
  std::lock_guard lock(mutex_);
  // Writes a default State without reading the old file, so cancelling also works when that file
  // cannot be parsed. The file stays, with an empty list.
  return write(State{});
}

Result<void> LocalNotificationScheduler::setApplicationIconBadgeNumber(int badge) {
  std::lock_guard lock(mutex_);
  State state = read();
  state.badge = badge;
  return write(state);
}

std::vector<LocalNotificationEntry> LocalNotificationScheduler::scheduledLocalNotifications() const {
  std::lock_guard lock(mutex_);
  return read().entries;
}

int LocalNotificationScheduler::applicationIconBadgeNumber() const {
  std::lock_guard lock(mutex_);
  return read().badge;
}

std::string LocalNotificationScheduler::describe(std::vector<LocalNotificationEntry> entries, int badge) {
  // The sort is stable, so entries with equal fire dates keep the order they came in. It works on
  // the by-value copy and leaves the caller's list alone.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& a, const auto& b) { return a.fireDate < b.fireDate; });
  // Times are printed in UTC; the entry's own zone is shown beside them but not applied.
  const DateFormatter utc("yyyy-MM-dd HH:mm:ss", TimeZoneKind::Utc);
  std::string out = "application badge " + std::to_string(badge) + ", " + std::to_string(entries.size()) +
                    (entries.size() == 1 ? " notification\n" : " notifications\n");
  for (const auto& e : entries) {
    out += utc.format(e.fireDate) + " UTC  " + e.timeZone + "  badge " + std::to_string(e.applicationIconBadgeNumber);
    if (!e.alertAction.empty()) out += "  [" + e.alertAction + "]";
    out += "  " + e.alertBody;
    // The map iterates in key order, so the same entry prints the same text each time.
    for (const auto& [key, value] : e.userInfo) out += "  " + key + "=" + value;
    out += "\n";
  }
  return out;
}

}  // namespace velkor::platform
