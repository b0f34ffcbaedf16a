/*
 * Runs one opponent search at a time, with isWaiting_ as the gate. The parent and the excluded ids
 * are set first, then the search starts and the answer goes back to that parent, between a start
 * and an end of loading.
 */
#include "multiplayer/flow/RandomGameManager.hpp"

#include "common/ApplicationInstance.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

RandomGameManager& RandomGameManager::sharedRandomGameManager() {
  return ApplicationInstance<RandomGameManager>::get();
}

void RandomGameManager::registerParent(OrbFacebookUsersListViewControllerParent* parent) {
  if (!isWaiting_) parent_ = parent;
}

void RandomGameManager::setFacebooksIdsNotAllowedDuringRandomSelection(const std::vector<std::string>& ids) {
  if (!isWaiting_) excluded_ = ids;
}

void RandomGameManager::doRandomByCurrentUser(const std::string& currentUserId) {
  if (isWaiting_) return;
  // Set before the request, so an answer that arrives inside the call can clear it again.
  isWaiting_ = true;
  if (parent_) parent_->handleOrbFacebookUsersListViewControllerStartedActionThatRequiresLoading();
  if (request_) {
    request_(excluded_, currentUserId, *this);
  } else {
    OrbFacebookManager::getInstance().requestRandomFacebookAppUserWithUserIdNotIn(excluded_, false, *this, currentUserId);
  }
}

void RandomGameManager::handleReceivedRandomFacebookAppUserInformation(const std::optional<OrbFacebookUser>& user) {
  // Cleared even when the parent has deregistered, otherwise every later search would be refused.
  isWaiting_ = false;
  if (!parent_) return;
  parent_->handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(
      user, OrbFacebookUsersListViewControllerParent::kResultRandom);
  parent_->handleOrbFacebookUsersListViewControllerFinishedActionThatRequiresLoading();
}

}  // namespace velkor
