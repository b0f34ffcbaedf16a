// The purchase layer's events, under one name prefix, through the game's analytics.
#pragma once

#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class DVXStoreKitAnalytics {
 public:
  static std::string eventName(const std::string& name) { return "[DVX_STORE_KIT] " + name; }
  static void sendEvent(const std::string& name, platform::PlistValue::Dictionary parameters);
};

/// The purchase layer's diagnostic hook: every step hands it a message and it keeps none, so no
/// purchase log is ever written.
class DVXStoreKitLogger {
 public:
  template <class... Parts>
  static void logInfo(const char*, const Parts&...) {}
};

}  // namespace velkor
