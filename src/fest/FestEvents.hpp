// The tournaments' analytics events, named "[CHAMPS][<type word>] <name>", their bucket labels,
// and the named counters kept in the user defaults ("fest_events_<name>").
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

namespace platform {
class UserDefaults;
}

class FestEvents {
 public:
  enum Type {
    kEntrance = 0,
    kTutorial = 1,
    kTournament = 2,
    kRubies = 3,
    kPowerup = 4,
    kEvolution = 5,
    kIssues = 6,
    kBike = 7,
    kPlayer = 8,
    kChest = 9,
  };
  using Parameters = std::optional<platform::PlistValue::Dictionary>;
  /// Where events go: the run's analytics unless replaced (tests, tools).
  using Sink = std::function<void(const std::string& fullName, const Parameters& parameters, bool oneTime)>;
  static void setSink(Sink sink);

  static std::string suffixByType(int type);
  static std::string suffixFest() { return "CHAMPS"; }
  static std::string completeSuffixByType(int type);
  static std::string eventName(const std::string& name, int type);

  static void sendEvent(const std::string& name, int type, Parameters parameters = std::nullopt);
  static void sendOneTimeEvent(const std::string& name, int type, Parameters parameters = std::nullopt);

  static std::string convertIntToRange(long long value);
  static std::string convertIntToRangeDetailed(long long value);

  /// `defaults` none: the user's standard defaults.
  static std::string convertToRealKey(const std::string& name) { return "fest_events_" + name; }
  static long long counterForKey(const std::string& name, platform::UserDefaults* defaults = nullptr);
  static void increaseCountForKey(const std::string& name, platform::UserDefaults* defaults = nullptr);
  static void zeroCountForKey(const std::string& name, platform::UserDefaults* defaults = nullptr);
};

}  // namespace velkor
