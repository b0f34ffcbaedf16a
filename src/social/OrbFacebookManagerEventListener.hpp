// What the Facebook manager tells a listener about the player's friends.
#pragma once

#include "platform/foundation/PlistValue.hpp"

namespace velkor {

class OrbFacebookManagerEventListener {
 public:
  virtual ~OrbFacebookManagerEventListener() = default;
  /// The player's friends who have the game, keyed by friend id; may arrive off the main thread.
  virtual void handleReceivedCurrentUserFriends(const platform::PlistValue::Dictionary& friends) {}
};

}  // namespace velkor
