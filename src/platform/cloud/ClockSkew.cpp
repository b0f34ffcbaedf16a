/*
 * Holds one atomic number for the process, so threads can read it without a lock while another
 * measures: device time 1060 against server time 1000 stores 60.
 */
#include "platform/cloud/ClockSkew.hpp"

#include <atomic>
#include <ctime>

namespace velkor::platform {

namespace {
std::atomic<double> skew{0.0};
}

double ClockSkew::seconds() { return skew.load(); }

void ClockSkew::set(double seconds) { skew.store(seconds); }

bool ClockSkew::measure(const std::string& httpDate, double deviceUnixSeconds) {
  std::tm tm{};
  const char* end = strptime(httpDate.c_str(), "%a, %d %b %Y %H:%M:%S", &tm);
  if (!end) return false;
  // Reads the fields as UTC, whatever the local time zone.
  const std::time_t server = timegm(&tm);
  if (server <= 0) return false;
  set(deviceUnixSeconds - static_cast<double>(server));
  return true;
}

}  // namespace velkor::platform
