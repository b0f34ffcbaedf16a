#include "social/OrbFacebookDialogManager.hpp"

#include "common/ApplicationInstance.hpp"
#include "social/OrbFacebookDialogManagerEventListener.hpp"

namespace velkor {

OrbFacebookDialogManager& OrbFacebookDialogManager::sharedOrbFacebookDialogManager() {
  return ApplicationInstance<OrbFacebookDialogManager>::get();
}

void OrbFacebookDialogManager::showPostToOponentWallDialog(const std::string&, const std::string&, const std::string&,
                                                           int, int, OrbFacebookDialogManagerEventListener& listener) {
  listener.handleFinishedDialogActionWithStatus(OrbFacebookDialogManagerEventListener::kClosed);
}

}  // namespace velkor
