// Where the network clock gets its measurements: the SNTP pool in the game, a scripted source in
// tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"
#include "platform/system/SntpClient.hpp"

namespace velkor::platform {
class ServiceSettings;
}

namespace velkor {

class NetworkTimeSource {
 public:
  virtual ~NetworkTimeSource() = default;
  /// Network time minus device time in whole milliseconds, or none when nothing answered.
  virtual std::optional<std::int32_t> measureOffsetMs() = 0;
};

/// The configured network-time servers, asked in order, 200 ms per answer. None are configured by
/// default (the public pool is not ours to ask unbidden): every measurement then fails at once and
/// the offset stays 0.
class SntpPoolTimeSource final : public NetworkTimeSource {
 public:
  static constexpr double kTimeoutSeconds = 0.2;
  /// The service setting "ntp_servers" (comma-separated "host" or "host:port"; the environment's
  /// VELKOR_NTP_SERVERS or the data root's services.conf sets it); empty by default.
  static std::vector<platform::SntpServer> configuredServers();
  static std::vector<platform::SntpServer> configuredServers(const platform::ServiceSettings& settings);

  SntpPoolTimeSource(std::vector<platform::SntpServer> servers, const platform::Clock& device);
  std::optional<std::int32_t> measureOffsetMs() override;

 private:
  platform::SntpClient client_;
};

}  // namespace velkor
