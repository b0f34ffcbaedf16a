// How the screens and the catalogue hear that a ruby purchase was credited on the tournaments
// server (the ruby store tells its delegates).
#pragma once

#include <string>

#include "platform/foundation/Json.hpp"

namespace velkor {

class RubyStoreDelegate {
 public:
  virtual ~RubyStoreDelegate() = default;
  /// `player`: the server's player object after the purchase. YES when the delegate took it.
  virtual bool purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string& productID) = 0;
  virtual void purchaseFinishedWithError(long status) {}
};

}  // namespace velkor
