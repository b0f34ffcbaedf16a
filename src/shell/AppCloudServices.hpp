// What the application hands the cloud client manager at start-up: its analytics events go to
// the game's analytics, and its default problem popup to the multiplayer flow, on the main queue.
#pragma once

#include "multiplayer/data/CloudServicesHost.hpp"

namespace velkor {

class AppCloudServices final : public CloudServicesHost {
 public:
  void sendEvent(const std::string& name) override;
  void showPopUp(const std::string& title, const std::string& message, bool useOkForCancellingPopup) override;
};

}  // namespace velkor
