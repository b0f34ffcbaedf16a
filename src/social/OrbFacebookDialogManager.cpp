#include "social/OrbFacebookDialogManager.hpp"

#include "social/OrbFacebookDialogManagerEventListener.hpp"

namespace velkor {

OrbFacebookDialogManager& OrbFacebookDialogManager::sharedOrbFacebookDialogManager() {
  static auto* manager = new OrbFacebookDialogManager();
  return *manager;
}

void OrbFacebookDialogManager::showPostToOponentWallDialog(const std::string&, const std::string&, const std::string&,
                                                           int, int, OrbFacebookDialogManagerEventListener& listener) {
  listener.handleFinishedDialogActionWithStatus(OrbFacebookDialogManagerEventListener::kClosed);
}

}  // namespace velkor
