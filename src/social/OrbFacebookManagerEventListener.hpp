// What the Facebook manager tells a listener. Every method is optional: the empty default is what
// a listener that does not implement it gets.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "social/OrbFacebookUser.hpp"
#include "social/SocialListener.hpp"

namespace velkor {

class OrbFacebookManagerEventListener : public SocialListener {
 public:
  /// The logged-in player, without picture.
  virtual void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {}
  /// Friends keyed by id; arrives on the queue the request came from.
  virtual void handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) {}
  virtual void handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) {}
  virtual void handleReceivedSeveralUsersInformation(const OrbFacebookUsers& users) {}
  /// A random opponent, or none; on the main queue.
  virtual void handleReceivedRandomFacebookAppUserInformation(const std::optional<OrbFacebookUser>& user) {}
  virtual void handleFinishedLoginProcedureWithSuccess(bool success) {}
  /// A logout removes from the login list exactly the listeners that implement this one.
  virtual void handleFinishedLogoutProcedureWithSuccess(bool success) { logoutNotImplemented_ = true; }

 private:
  friend class OrbFacebookManager;
  // Set by the default above, so the manager can tell afterwards that the listener has none.
  bool logoutNotImplemented_ = false;
};

}  // namespace velkor
