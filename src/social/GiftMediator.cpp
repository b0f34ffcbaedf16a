#include "social/GiftMediator.hpp"

namespace velkor {

GiftMediator& GiftMediator::sharedInstance() {
  static auto* mediator = new GiftMediator();
  return *mediator;
}

void GiftMediator::sendSpecificTrackWithIdOrTryToLoginToFB(const std::string& levelId, Completion completion) {
  if (completion) completion("cannot send track " + levelId + ": not logged in to Facebook");
}

}  // namespace velkor
