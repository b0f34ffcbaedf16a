// The game's analytics events as the rest of the program sends them: `sendEvent` goes to both
// analytics back ends, `logEvent` is the analytics service client's own event call, and a
// one-time event goes out once per installation under the name "OneTime_" + name. The events are
// kept in memory, in order, for the delivery layer to take; with an event store, every event for
// both back ends is also stored there as a record {"name", "attributes"} for the in-house upload.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class UserDefaults;
}
class OrbAnalyticsDatabase;

class GameAnalytics {
 public:
  enum class Destination { BothBackEnds, ServiceClient };
  struct Event {
    std::string name;
    platform::PlistValue::Dictionary parameters;
    Destination destination = Destination::BothBackEnds;
  };

  /// `defaults` keeps the names of the one-time events already sent; none: the user's standard
  /// defaults, opened when the first one-time event is sent.
  explicit GameAnalytics(platform::UserDefaults* defaults = nullptr);

  /// The analytics of the run.
  static GameAnalytics& shared();

  /// Class-level forms: the event goes to the analytics of the run.
  static void sendEvent(const std::string& name) { shared().record(name, {}); }
  static void sendEvent(const std::string& name, platform::PlistValue::Dictionary parameters) {
    shared().record(name, std::move(parameters));
  }
  static void sendOneTimeEvent(const std::string& name, platform::PlistValue::Dictionary parameters = {}) {
    shared().sendOnce(name, std::move(parameters));
  }

  void record(const std::string& name, platform::PlistValue::Dictionary parameters,
              Destination destination = Destination::BothBackEnds);
  /// The service client's call, with its dictionary of strings.
  void logEvent(const std::string& name, platform::PlistValue::Dictionary parameters) {
    record(name, std::move(parameters), Destination::ServiceClient);
  }
  /// Sends "OneTime_" + name unless that name was sent before on this installation.
  void sendOnce(const std::string& name, platform::PlistValue::Dictionary parameters);

  /// Where the in-house analytics keep their records; none: kept in memory only.
  void setEventStore(OrbAnalyticsDatabase* store);
  OrbAnalyticsDatabase* eventStore() const {
    std::lock_guard lock(mutex_);
    return store_;
  }

  std::vector<Event> events() const;
  /// Hands over the events recorded so far and forgets them.
  std::vector<Event> takeEvents();

 private:
  platform::UserDefaults& defaults();

  mutable std::mutex mutex_;
  std::mutex oneTimeMutex_;
  platform::UserDefaults* defaults_;
  OrbAnalyticsDatabase* store_ = nullptr;
  std::vector<Event> events_;
};

}  // namespace velkor
