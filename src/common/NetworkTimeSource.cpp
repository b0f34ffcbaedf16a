/*
 * Reads the list of time servers from the service settings and measures the clock offset by
 * querying them through an SNTP client.
 */
#include "common/NetworkTimeSource.hpp"

#include <sstream>

#include "platform/net/ServiceSettings.hpp"

namespace velkor {

std::vector<platform::SntpServer> SntpPoolTimeSource::configuredServers() {
  return configuredServers(platform::ServiceSettings::shared());
}

std::vector<platform::SntpServer> SntpPoolTimeSource::configuredServers(const platform::ServiceSettings& settings) {
  std::vector<platform::SntpServer> servers;
  std::stringstream in(settings.value("ntp_servers"));
  for (std::string item; std::getline(in, item, ',');) {
    // Empty pieces are skipped, so an empty setting gives no servers and "a,,b" gives two. Spaces
    // around a name are passed to the parser as they are.
    if (!item.empty()) servers.push_back(platform::SntpServer::parse(item));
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
