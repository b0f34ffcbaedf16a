/*
 * Builds prefixed event names, sends them, sorts numbers into bucket labels and keeps named
 * counters. Both send methods compose the full name and meet in deliver, which picks the installed
 * sink or, without one, the game's analytics. The sink is shared by the whole process and guarded
 * by a mutex; the counters live in the user defaults.
 */
#include "fest/FestEvents.hpp"

#include <mutex>

#include "config/GameAnalytics.hpp"
#include "config/GameAnalyticsOneTimeEvents.hpp"
#include "platform/foundation/UserDefaults.hpp"

namespace velkor {

namespace {

std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
FestEvents::Sink& sinkSlot() {
  static FestEvents::Sink sink;
  return sink;
}

// A sink gets one-time events on every call, only flagged by oneTime; no repeats are filtered
// before it.
void deliver(const std::string& fullName, const FestEvents::Parameters& parameters, bool oneTime) {
  FestEvents::Sink sink;
  {
    // The sink is copied under the lock and called after its release, so a sink that itself sends
    // events or calls setSink does not deadlock.
    std::lock_guard lock(sinkMutex());
    sink = sinkSlot();
  }
  if (sink) {
    sink(fullName, parameters, oneTime);
  } else if (oneTime) {
    GameAnalyticsOneTimeEvents once(GameAnalytics::shared(), platform::UserDefaults::standard());
    once.sendOneTimeEventWithSpecificInformation(fullName, parameters);
  } else {
    GameAnalytics::shared().send(fullName, parameters);
  }
}

platform::UserDefaults& defaultsOr(platform::UserDefaults* defaults) {
  return defaults ? *defaults : platform::UserDefaults::standard();
}

}  // namespace

// An empty sink brings back the default analytics route.
void FestEvents::setSink(Sink sink) {
  std::lock_guard lock(sinkMutex());
  sinkSlot() = std::move(sink);
}

std::string FestEvents::suffixByType(int type) {
  static const char* const kWords[] = {"ENTRANCE", "Tutorial", "Tournament", "Rubies", "Powerup",
                                       "Evolution", "Issues", "Bike", "Player", "Chest"};
  // Keeps the index inside kWords: 9 gives "Chest", 10 or -1 gives "NONE".
  if (type < 0 || type > 9) return "NONE";
  return kWords[type];
}

std::string FestEvents::completeSuffixByType(int type) { return "[" + suffixFest() + "][" + suffixByType(type) + "]"; }

std::string FestEvents::eventName(const std::string& name, int type) { return completeSuffixByType(type) + " " + name; }

void FestEvents::sendEvent(const std::string& name, int type, Parameters parameters) {
  deliver(eventName(name, type), parameters, false);
}

void FestEvents::sendOneTimeEvent(const std::string& name, int type, Parameters parameters) {
  deliver(eventName(name, type), parameters, true);
}

// The label is the bucket's lower bound, so 7 gives "5" and 120 gives "100"; zero and negative
// values fall into "1".
std::string FestEvents::convertIntToRange(long long v) {
  if (v < 2) return "1";
  if (v < 5) return "2";
  if (v < 10) return "5";
  if (v < 20) return "10";
  if (v < 50) return "20";
  if (v < 100) return "50";
  if (v < 500) return "100";
  if (v < 1000) return "500";
  if (v < 5000) return "1000";
  return ">5000";
}

// Values below 10 keep their exact number, zero and negatives included; above that 17 gives "15".
std::string FestEvents::convertIntToRangeDetailed(long long v) {
  if (v < 10) return std::to_string(v);
  if (v < 15) return "10";
  if (v < 20) return "15";
  if (v < 50) return "20";
  if (v < 100) return "50";
  if (v < 200) return "100";
  return ">200";
}

long long FestEvents::counterForKey(const std::string& name, platform::UserDefaults* defaults) {
  return defaultsOr(defaults).integer(convertToRealKey(name));
}

void FestEvents::increaseCountForKey(const std::string& name, platform::UserDefaults* defaults) {
  auto& d = defaultsOr(defaults);
  d.set(convertToRealKey(name), static_cast<long long>(d.integer(convertToRealKey(name)) + 1));
}

void FestEvents::zeroCountForKey(const std::string& name, platform::UserDefaults* defaults) {
  defaultsOr(defaults).set(convertToRealKey(name), 0);
}

}  // namespace velkor
