#include "social/GiftMediator.hpp"

#include "common/ApplicationInstance.hpp"

namespace velkor {

GiftMediator& GiftMediator::sharedInstance() { return ApplicationInstance<GiftMediator>::get(); }

void GiftMediator::sendSpecificTrackWithIdOrTryToLoginToFB(const std::string& levelId, Completion completion) {
  if (completion) completion("cannot send track " + levelId + ": not logged in to Facebook");
}

}  // namespace velkor
