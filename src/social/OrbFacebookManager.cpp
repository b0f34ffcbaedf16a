#include "social/OrbFacebookManager.hpp"

#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"

namespace velkor {

OrbFacebookManager& OrbFacebookManager::getInstance() {
  static auto* manager = new OrbFacebookManager();
  return *manager;
}

void OrbFacebookManager::postMessage(const std::string&, const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&,
                                     OrbFacebookManagerDialogRequestEventListener& listener) {
  listener.handleDialogExhibitionFailed();
}

}  // namespace velkor
