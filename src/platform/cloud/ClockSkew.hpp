// How far this device's clock runs ahead of the cloud services' (seconds; negative when behind),
// as last measured from a service that refused a request for its time. Signed requests, and the
// token server's timestamp, subtract it. One value for the process, as there is one device clock
// and the services agree on the time; 0 until a refusal measured it.
#pragma once

#include <string>

namespace velkor::platform {

class ClockSkew {
 public:
  static double seconds();
  static void set(double seconds);
  /// Records the skew from a refusal's HTTP Date header ("Sun, 06 Nov 1994 08:49:37 GMT") against
  /// the device time of the answer (Unix seconds); false when the header cannot be read.
  static bool measure(const std::string& httpDate, double deviceUnixSeconds);
};

}  // namespace velkor::platform
