// How the screens and the catalogue hear that a ruby purchase was credited on the tournaments
// server, or that a purchase or one attempt to credit it failed (the ruby store tells its
// delegates).
#pragma once

#include <string>

#include "platform/foundation/Json.hpp"

namespace velkor {

/// A failed purchase (the store's own domain and code, 2 when the player cancelled) or a failed
/// credit (domain "com.dravix.velkor", the server's status or -1 without a reply).
struct RubyStoreError {
  std::string domain;
  long code = 0;
  /// The product, where the purchase layer named it.
  std::string productId;
};

class RubyStoreDelegate {
 public:
  virtual ~RubyStoreDelegate() = default;
  /// `player`: the server's player object after the purchase. YES when the delegate took it.
  virtual bool purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string& productID) = 0;
  virtual void purchaseFinishedWithError(const RubyStoreError& /*error*/) {}
};

}  // namespace velkor
