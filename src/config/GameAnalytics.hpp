// The single entry point through which the game reports analytics. Every game event goes to two
// back ends at once: the outside analytics service's client and the in-house session
// (OrbAnalyticsSession), which stores it and uploads it. Besides events, it starts the session at
// launch, follows the application into the background and back, ends the session at
// termination, stores user attributes as the session's identifiers, and keeps the list of events
// sent only once per installation (user defaults "GameAnalytics_arrayWithEventsAlreadySent").
// A back end that is not given is skipped; the calls never wait for a back end's work.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class AnalyticsServiceClient;
class UserDefaults;
}  // namespace platform
class OrbAnalyticsSession;
class OrbUserRetentionManager;

/// Where GameAnalytics delivers: any may be missing.
struct GameAnalyticsBackEnds {
  platform::AnalyticsServiceClient* serviceClient = nullptr;
  OrbAnalyticsSession* session = nullptr;
  OrbUserRetentionManager* retention = nullptr;
};

class GameAnalytics {
 public:
  using Parameters = std::optional<platform::PlistValue::Dictionary>;
  enum class Destination { BothBackEnds, ServiceClient };
  /// The return-rate days checked at every session start and return to the foreground.
  static const std::vector<int>& returnRateDays();

  using BackEnds = GameAnalyticsBackEnds;

  /// `defaults` keeps the names of the one-time events already sent; none: the user's standard
  /// defaults, opened when the first one-time event is sent.
  explicit GameAnalytics(platform::UserDefaults* defaults = nullptr, BackEnds backEnds = {});

  /// The analytics of the run.
  static GameAnalytics& shared();

  /// Class-level forms: the event goes to the analytics of the run.
  static void sendEvent(const std::string& name) { shared().send(name, std::nullopt); }
  static void sendEvent(const std::string& name, platform::PlistValue::Dictionary parameters) {
    shared().record(name, std::move(parameters));
  }
  static void sendOneTimeEvent(const std::string& name, Parameters parameters = std::nullopt) {
    shared().sendOnce(name, std::move(parameters));
  }

  void setBackEnds(BackEnds backEnds);
  BackEnds backEnds() const;

  /// One event: with `Destination::ServiceClient` it goes to the service client only.
  void send(const std::string& name, Parameters parameters, Destination destination = Destination::BothBackEnds);
  void record(const std::string& name, platform::PlistValue::Dictionary parameters,
              Destination destination = Destination::BothBackEnds) {
    send(name, Parameters(std::move(parameters)), destination);
  }
  /// An event without parameters.
  void record(const std::string& name, std::nullopt_t, Destination destination = Destination::BothBackEnds) {
    send(name, std::nullopt, destination);
  }
  /// The service client's own call, with its dictionary.
  void logEvent(const std::string& name, platform::PlistValue::Dictionary parameters) {
    record(name, std::move(parameters), Destination::ServiceClient);
  }
  /// Sends "OneTime_" + name unless that name was sent before on this installation.
  void sendOnce(const std::string& name, Parameters parameters);

  // In-house only: the value as its shortest decimal text under "value".
  void sendEventWithValue(const std::string& name, double value);
  void sendEventWithValueAndInfo(const std::string& name, double value, const std::string& info);
  void sendEventWithValueAndParameters(const std::string& name, double value,
                                       const platform::PlistValue::Dictionary& parameters);
  void tagScreen(const std::string& name);

  /// Each value's text becomes the session's identifier of that key (an empty text deletes it).
  void setUserAttributes(const platform::PlistValue::Dictionary& attributes);
  void recoverableUserAttributesOnReinstall(std::vector<std::string> keys);
  void considerUserForRetention(bool newUser);

  void setFlurryID(const std::string& key);
  std::string flurryID() const;
  /// Raises "Flurry ID not set" when no service key is set; nothing is started then.
  void startSessionWithFirstSession(bool firstSession) { startSessionWithUserAttributes(std::nullopt, firstSession); }
  void startSessionWithUserAttributes(const Parameters& attributes, bool firstSession);
  void sessionDidEnterBackground();
  void sessionDidEnterForeground();
  void finishSession();

  /// The in-house application key: the bundle identifier with every "." replaced by "-".
  static std::string trimmedAppKey(const std::string& bundleIdentifier);
  static std::string generateUUID();

 private:
  platform::UserDefaults& defaults();
  void queueReturnRateCheck();

  mutable std::mutex mutex_;
  std::mutex oneTimeMutex_;
  platform::UserDefaults* defaults_;
  BackEnds backEnds_;
  std::string flurryId_;
};

}  // namespace velkor
