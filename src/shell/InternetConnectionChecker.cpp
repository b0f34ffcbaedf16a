#include "shell/InternetConnectionChecker.hpp"

namespace velkor {

bool InternetConnectionChecker::hasConnectivity() {
  return hasConnectivity(platform::Reachability::flagsForAnyAddress());
}

bool InternetConnectionChecker::hasConnectivity(const std::optional<platform::ReachabilityFlags>& flags) {
  if (!flags || !flags->reachable) return false;
  if (!flags->connectionRequired) return true;
  // A connection that comes up by itself, on demand or on traffic, is as good as one that is up.
  if ((flags->connectionOnDemand || flags->connectionOnTraffic) && !flags->interventionRequired) return true;
  return flags->isWWAN;
}

}  // namespace velkor
