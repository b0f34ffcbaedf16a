/*
 * Answers from the override when one is set, otherwise scans the kernel's routing table for a
 * default route over a working interface. The override is shared state behind a mutex, which is
 * released before any system file is read. Nothing is cached, so each call without an override
 * reads the table afresh.
 */
#include "platform/net/Reachability.hpp"

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace velkor::platform {

namespace {

std::mutex overrideMutex;
// Separate from `overrideFlags`, since an override of nullopt is itself a valid answer.
bool overridden = false;
std::optional<ReachabilityFlags> overrideFlags;

bool interfaceIsUp(const std::string& name) {
  std::ifstream state("/sys/class/net/" + name + "/operstate");
  std::string text;
  if (!(state >> text)) return true;  // no state to read (some virtual links): the route decides
  // Tunnels and other virtual links often report "unknown" while they work.
  return text == "up" || text == "unknown";
}

}  // namespace

std::optional<ReachabilityFlags> Reachability::flagsForAnyAddress() {
  {
    std::lock_guard lock(overrideMutex);
    if (overridden) return overrideFlags;
  }
  std::ifstream routes("/proc/net/route");
  if (!routes) return std::nullopt;
  std::string line;
  std::getline(routes, line);  // the column names
  ReachabilityFlags flags;
  while (std::getline(routes, line)) {
    std::istringstream fields(line);
    std::string iface, destination;
    if (!(fields >> iface >> destination)) continue;
    if (destination == "00000000" && iface != "lo" && interfaceIsUp(iface)) {
      flags.reachable = true;
      break;
    }
  }
  return flags;
}

void Reachability::setOverride(std::optional<ReachabilityFlags> flags) {
  std::lock_guard lock(overrideMutex);
  overridden = true;
  overrideFlags = flags;
}

void Reachability::reset() {
  std::lock_guard lock(overrideMutex);
  overridden = false;
  overrideFlags.reset();
}

}  // namespace velkor::platform
