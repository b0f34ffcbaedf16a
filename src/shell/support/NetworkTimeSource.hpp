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

namespace velkor {

class NetworkTimeSource {
 public:
  virtual ~NetworkTimeSource() = default;
  /// Network time minus device time in whole milliseconds, or none when nothing answered.
  virtual std::optional<std::int32_t> measureOffsetMs() = 0;
};

/// The public pool, asked in order, 200 ms per answer.
class SntpPoolTimeSource final : public NetworkTimeSource {
 public:
  static constexpr double kTimeoutSeconds = 0.2;
  /// The four pool servers; VELKOR_NTP_SERVERS (comma-separated "host" or "host:port") replaces them.
  static std::vector<platform::SntpServer> configuredServers();

  SntpPoolTimeSource(std::vector<platform::SntpServer> servers, const platform::Clock& device);
  std::optional<std::int32_t> measureOffsetMs() override;

 private:
  platform::SntpClient client_;
};

}  // namespace velkor
