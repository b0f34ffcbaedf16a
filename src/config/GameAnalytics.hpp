// The game's analytics events as the rest of the program sends them: `sendEvent` goes to both
// analytics back ends, `logEvent` is the analytics service client's own event call. For now the
// events are kept in memory, in order, for the delivery layer to take.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class GameAnalytics {
 public:
  enum class Destination { BothBackEnds, ServiceClient };
  struct Event {
    std::string name;
    platform::PlistValue::Dictionary parameters;
    Destination destination = Destination::BothBackEnds;
  };

  /// The analytics of the run.
  static GameAnalytics& shared();

  /// Class-level forms: the event goes to the analytics of the run.
  static void sendEvent(const std::string& name) { shared().record(name, {}); }
  static void sendEvent(const std::string& name, platform::PlistValue::Dictionary parameters) {
    shared().record(name, std::move(parameters));
  }

  void record(const std::string& name, platform::PlistValue::Dictionary parameters,
              Destination destination = Destination::BothBackEnds);
  /// The service client's call, with its dictionary of strings.
  void logEvent(const std::string& name, platform::PlistValue::Dictionary parameters) {
    record(name, std::move(parameters), Destination::ServiceClient);
  }

  std::vector<Event> events() const;
  /// Hands over the events recorded so far and forgets them.
  std::vector<Event> takeEvents();

 private:
  mutable std::mutex mutex_;
  std::vector<Event> events_;
};

}  // namespace velkor
