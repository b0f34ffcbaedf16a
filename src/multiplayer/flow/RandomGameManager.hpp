// One search for a random opponent at a time. The flow registers itself as the search's parent and
// names the players who must not be drawn; while a search runs neither can change, so the answer
// reaches whoever asked. The answer reaches the parent as the friend picker's result 0 (a nil
// opponent included), then the end of the loading.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "social/OrbFacebookManagerEventListener.hpp"
#include "social/OrbFacebookUsersListViewControllerParent.hpp"

namespace velkor {

class RandomGameManager final : public OrbFacebookManagerEventListener {
 public:
  /// Asks the random-opponent service (excluded ids, the current user's id; the answer comes to
  /// the listener). Unset: the Facebook manager's.
  using Request = std::function<void(const std::vector<std::string>& avoid, const std::string& currentUserId,
                                     OrbFacebookManagerEventListener& listener)>;

  static RandomGameManager& sharedRandomGameManager();
  explicit RandomGameManager(Request request = {}) : request_(std::move(request)) {}

  void registerParent(OrbFacebookUsersListViewControllerParent* parent);
  void deregisterParent() { parent_ = nullptr; }
  void setFacebooksIdsNotAllowedDuringRandomSelection(const std::vector<std::string>& ids);
  void doRandomByCurrentUser(const std::string& currentUserId);
  void handleReceivedRandomFacebookAppUserInformation(const std::optional<OrbFacebookUser>& user) override;

  bool isWaiting() const { return isWaiting_; }
  OrbFacebookUsersListViewControllerParent* parent() const { return parent_; }
  const std::vector<std::string>& excludedIds() const { return excluded_; }

 private:
  Request request_;
  OrbFacebookUsersListViewControllerParent* parent_ = nullptr;
  std::vector<std::string> excluded_;
  bool isWaiting_ = false;
};

}  // namespace velkor
