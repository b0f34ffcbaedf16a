// A small SNTP (RFC 4330) client over UDP/IPv4. It asks a list of servers in order, every IPv4
// address of each in turn, and the first valid answer within the time-out gives the offset of
// network time from the device clock. Device time comes from platform::Clock, so a test can put
// the device clock wherever it likes. Implements: client mode 3 requests, reply validation
// (mode, stratum, leap indicator, echoed origin timestamp, sender). Not: authentication, NTS,
// IPv6, clock filtering over several samples.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/Clock.hpp"

namespace velkor::platform {

struct SntpServer {
  std::string host;
  int port = 123;
  /// "host" or "host:port".
  static SntpServer parse(const std::string& text);
};

struct SntpSample {
  std::int32_t offsetMs = 0;  ///< network time minus device time, whole milliseconds
  double roundTripSeconds = 0;
  std::string address;  ///< the address that answered
  int stratum = 0;
};

class SntpClient {
 public:
  SntpClient(std::vector<SntpServer> servers, double timeoutSeconds, const Clock& clock);

  /// The first valid answer, or none when no server and no address answered. When given, error
  /// receives the reason of the last failure.
  std::optional<SntpSample> query(std::string* error = nullptr) const;
  /// One exchange with one IPv4 address (dotted text).
  std::optional<SntpSample> queryAddress(const std::string& address, int port, std::string* error) const;

  /// NTP's 64-bit timestamp (seconds since 1900, 32.32 fixed point) of a reference-date time.
  static std::uint64_t toNtp(double referenceSeconds);
  static double fromNtp(std::uint64_t ntp);

 private:
  std::vector<SntpServer> servers_;
  double timeoutSeconds_;
  const Clock& clock_;
};

}  // namespace velkor::platform
