// Whether the network can be reached now, as the race screen asks before it offers the rating.
#pragma once

#include <optional>

#include "platform/net/Reachability.hpp"

namespace velkor {

class InternetConnectionChecker {
 public:
  static bool hasConnectivity();
  /// The answer for a set of flags (none: the test could not be made).
  static bool hasConnectivity(const std::optional<platform::ReachabilityFlags>& flags);
};

}  // namespace velkor
