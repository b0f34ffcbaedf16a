/*
 * Counts the days since the stored first run and sends a return-rate event for the listed ones,
 * but just for installations marked as new users. The constructor settles whether this is a first
 * run; if it is, setNewUserOfApp() stores the time and the flag that later runs read back. The
 * public member functions that touch this state share one mutex, while save() relies on its
 * callers to hold it.
 */
#include "config/OrbUserRetentionManager.hpp"

#include <cmath>
#include <cstdio>

#include "config/GameAnalytics.hpp"
#include "config/OrbAnalyticsSession.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

OrbUserRetentionManager::OrbUserRetentionManager(GameAnalytics& analytics, platform::UserDefaults& defaults,
                                                 platform::Clock& clock, std::string appVersion)
    : analytics_(analytics), defaults_(defaults), clock_(clock), appVersion_(std::move(appVersion)) {
  const platform::PlistValue stored = defaults_.object(kInstallTimeKey);
  // A missing entry and one that is not a Date are treated alike: both make this a first run.
  if (stored.type() == platform::PlistValue::Type::Date) {
    timeInstalledApp_ = stored.dateValue().seconds;
    considered_ = defaults_.boolean(kConsideredKey);
  } else {
    timeInstalledApp_ = clock_.now();
    considered_ = false;
    considerNewUserOfApp_ = true;
  }
}

// Call with mutex_ held. It must not lock by itself, because std::mutex is not recursive.
void OrbUserRetentionManager::save() {
  if (timeInstalledApp_) defaults_.set(kInstallTimeKey, platform::PlistValue(platform::PlistValue::Date{*timeInstalledApp_}));
  defaults_.set(kConsideredKey, platform::PlistValue(considered_));
  (void)defaults_.synchronize();
}

void OrbUserRetentionManager::setNewUserOfApp(bool newUser) {
  std::lock_guard lock(mutex_);
  // Comes before the assignment so that a later run keeps the flag it loaded.
  if (!considerNewUserOfApp_) return;
  considered_ = newUser;
  if (newUser) {
    if (OrbAnalyticsSession* session = analytics_.backEnds().session) {
      GameAnalytics* analytics = &analytics_;
      // Captures the analytics pointer and not this, so the queued event needs the analytics
      // object alive but not this manager.
      session->openSessionQueue().async([analytics] { analytics->sendOnce("ReturnRate_Init", std::nullopt); });
    } else {
      analytics_.sendOnce("ReturnRate_Init", std::nullopt);
    }
  }
  save();
}

int OrbUserRetentionManager::dayNumber(double seconds) {
  // The half-day shift rounds to the nearest day: 43199 seconds give day 0, 43200 give day 1 and
  // 129600 give day 2. A clock set back by more than half a day also gives 0.
  const double shifted = seconds + 43200.0;
  if (shifted < 0) return 0;
  return static_cast<int>(std::floor(shifted / 86400.0));
}

void OrbUserRetentionManager::userHasEnteredApplicationWithTimeToSendEvent(const std::vector<int>& days) {
  std::lock_guard lock(mutex_);
  if (!considered_ || !timeInstalledApp_) return;
  const int day = dayNumber(clock_.now() - *timeInstalledApp_);
  for (int entry : days) {
    if (entry != day) continue;
    char name[32];
    // Two digits are a minimum width: day 3 gives "ReturnRate_03", day 100 gives "ReturnRate_100".
    std::snprintf(name, sizeof name, "ReturnRate_%02d", day);
    const platform::DateFormatter format("yyyy-MM-dd HH:mm", platform::TimeZoneKind::Utc);
    analytics_.sendOnce(name, platform::PlistValue::Dictionary{{"installDate", format.format(*timeInstalledApp_)},
                                                               {"timeZone", "UTC"},
                                                               {"appVersion", appVersion_}});
    save();
    // Stops at the first match, so a day listed twice is sent once.
    return;
  }
}

bool OrbUserRetentionManager::isOnFirst5MinutesSession() const {
  std::lock_guard lock(mutex_);
  // Exactly 300 seconds still counts, and so does a negative difference after the clock was set
  // back.
  return timeInstalledApp_ && clock_.now() - *timeInstalledApp_ <= 300.0;
}

bool OrbUserRetentionManager::isUserBeingConsideredForRetention() const {
  std::lock_guard lock(mutex_);
  return considered_;
}

std::optional<double> OrbUserRetentionManager::timeInstalledApp() const {
  std::lock_guard lock(mutex_);
  return timeInstalledApp_;
}

}  // namespace velkor
