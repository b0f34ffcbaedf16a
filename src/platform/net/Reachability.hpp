// The desktop's network state in the flags a reachability test reports: whether the network can
// be reached, and whether a connection would first have to be set up (on demand, on traffic,
// with the user's intervention) or runs over a cellular route. Linux has no connection set-up of
// that kind: the state is read from the routing table (a default route over an interface that is
// up). Scripted runs and tests replace the answer with `setOverride`.
#pragma once

#include <optional>

namespace velkor::platform {

struct ReachabilityFlags {
  bool reachable = false;
  bool connectionRequired = false;
  bool connectionOnTraffic = false;
  bool connectionOnDemand = false;
  bool interventionRequired = false;
  bool isWWAN = false;
};

class Reachability {
 public:
  /// The flags for the IPv4 address 0.0.0.0 (any route out); nullopt when they cannot be read.
  static std::optional<ReachabilityFlags> flagsForAnyAddress();
  /// Replaces the answer (nullopt twice over: the flags cannot be read); `reset` restores the
  /// machine's own.
  static void setOverride(std::optional<ReachabilityFlags> flags);
  static void reset();
};

}  // namespace velkor::platform
