// What the cloud client manager needs from the rooms above it, handed in by the application at
// start-up: the analytics events it sends and the popup of its default problem handler.
#pragma once

#include <string>

namespace velkor {

class CloudServicesHost {
 public:
  virtual ~CloudServicesHost() = default;
  /// One named analytics event without parameters.
  virtual void sendEvent(const std::string& name) = 0;
  /// A one-button popup from the multiplayer flow; called on any thread, it moves to the main
  /// queue by itself.
  virtual void showPopUp(const std::string& title, const std::string& message, bool useOkForCancellingPopup) = 0;
};

}  // namespace velkor
