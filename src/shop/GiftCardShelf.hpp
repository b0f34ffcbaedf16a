// Where the screens find the gift-card store: the shop access the application hands the menus
// offers it too, once the store's start barrier has completed. A shop access that is not one
// (the neutral one, a test's) has no gift cards.
#pragma once

#include "screenbase/ShopAccess.hpp"

namespace velkor {

class GiftCardStorage;

class GiftCardShelf {
 public:
  /// `AppDelegate.giftCardStorage`, none until its start barrier completes.
  virtual GiftCardStorage* giftCards() { return nullptr; }

 protected:
  ~GiftCardShelf() = default;
};

/// The gift-card store behind a shop access, if it offers one.
inline GiftCardStorage* giftCardsOf(ShopAccess& shop) {
  auto* shelf = dynamic_cast<GiftCardShelf*>(&shop);
  return shelf ? shelf->giftCards() : nullptr;
}

}  // namespace velkor
