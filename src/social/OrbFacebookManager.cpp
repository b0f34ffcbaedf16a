#include "social/OrbFacebookManager.hpp"

#include "common/ApplicationInstance.hpp"
#include "social/OrbFacebookManagerDialogRequestEventListener.hpp"

namespace velkor {

OrbFacebookManager& OrbFacebookManager::getInstance() { return ApplicationInstance<OrbFacebookManager>::get(); }

void OrbFacebookManager::postMessage(const std::string&, const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&,
                                     OrbFacebookManagerDialogRequestEventListener& listener) {
  listener.handleDialogExhibitionFailed();
}

}  // namespace velkor
