// What the menus and the race screen need of the shop: its screen, a purchase and the owned bikes
// (the gift-card store is the shop's own `GiftCardShelf`). The defaults: no shop screen, no store,
// nothing owned.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class ShopAccess {
 public:
  virtual ~ShopAccess() = default;

  /// The shop screen to present; none until the shop's screen exists.
  virtual platform::ui::ViewController::Ptr shopScreen() { return nullptr; }
  /// Buys a product, naming the screen it is bought from; `answered` runs once the purchase
  /// completed or failed. False: the store is not available, and `answered` never runs.
  virtual bool buyProduct(const std::string& /*productId*/, const std::string& /*source*/,
                          std::function<void()> /*answered*/) {
    return false;
  }
  /// The shop's owned bike types.
  virtual std::vector<int> ownedBikes() { return {}; }
  /// The card of the product is scrolled to when the shop screen next appears.
  virtual void scheduleAnimationToItemWithId(const std::string& /*productId*/) {}
};

}  // namespace velkor
