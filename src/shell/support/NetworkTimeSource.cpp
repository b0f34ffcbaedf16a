/*
 * Builds the list of SNTP servers, from the environment if it names any and otherwise from four
 * pool hosts, and turns one client query into an optional offset.
 */
#include "shell/support/NetworkTimeSource.hpp"

#include <cstdlib>
#include <sstream>

namespace velkor {

std::vector<platform::SntpServer> SntpPoolTimeSource::configuredServers() {
  std::vector<platform::SntpServer> servers;
  if (const char* list = std::getenv("VELKOR_NTP_SERVERS"); list && *list) {
    std::stringstream in(list);
    std::string item;
    while (std::getline(in, item, ',')) {
      // Empty items are skipped: "a,,b:124" gives two servers, and a list of commas alone falls
      // through to the pool hosts.
      if (!item.empty()) servers.push_back(platform::SntpServer::parse(item));
    }
    if (!servers.empty()) return servers;
  }
  for (const char* host : {"0.pool.ntp.org", "1.pool.ntp.org", "2.pool.ntp.org", "3.pool.ntp.org"}) {
    servers.push_back({host, 123});
  }
  return servers;
}

SntpPoolTimeSource::SntpPoolTimeSource(std::vector<platform::SntpServer> servers, const platform::Clock& device)
    : client_(std::move(servers), kTimeoutSeconds, device) {}

std::optional<std::int32_t> SntpPoolTimeSource::measureOffsetMs() {
  const auto sample = client_.query();
  if (!sample) return std::nullopt;
  return sample->offsetMs;
}

}  // namespace velkor
