// What the Facebook manager tells a listener: the player's friends, the logged-in player and the
// pictures asked for.
#pragma once

#include <memory>
#include <string>

#include "platform/foundation/PlistValue.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

/// A Facebook player as the manager answers one.
struct OrbFacebookUser {
  std::string facebookId;
  std::string name;
  std::shared_ptr<platform::ui::Image> squarePicture;
};

class OrbFacebookManagerEventListener {
 public:
  virtual ~OrbFacebookManagerEventListener() = default;
  /// The player's friends who have the game, keyed by friend id; may arrive off the main thread.
  virtual void handleReceivedCurrentUserFriends(const platform::PlistValue::Dictionary& friends) {}
  virtual void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {}
  virtual void handleReceivedPicture(std::shared_ptr<platform::ui::Image> picture, const std::string& userId) {}
};

}  // namespace velkor
