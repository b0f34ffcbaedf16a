// Whatever can ask the push queue to tell an opponent something: the synchroniser is one.
#pragma once

#include <memory>

#include "multiplayer/data/User.hpp"

namespace velkor {

class SendPushServiceProtocol {
 public:
  /// The push types in use.
  enum Type : int { kNudge = 0, kChallenge = 1, kNewUser = 2 };

  virtual ~SendPushServiceProtocol() = default;
  /// Returns at once; the message goes out later.
  virtual void sendPush(const std::shared_ptr<User>& sender, const std::shared_ptr<User>& opponent, int type) = 0;
};

}  // namespace velkor
