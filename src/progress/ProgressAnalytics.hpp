// The analytics events the progress sends, as the game's analytics take them. The application
// hands in its analytics through this; tests hand in a recorder.
#pragma once

#include <string>

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class ProgressAnalytics {
 public:
  virtual ~ProgressAnalytics() = default;

  /// An event for both analytics back ends.
  virtual void sendEvent(const std::string& name, platform::PlistValue::Dictionary parameters) = 0;
  /// The analytics service client's own event call.
  virtual void logEvent(const std::string& name, platform::PlistValue::Dictionary parameters) = 0;
};

}  // namespace velkor
