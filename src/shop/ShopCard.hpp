// A card of the shop's row: whether it is shown now, its own layout once placed, and the refresh
// the shop runs on the cards of bikes with an achievement group. Each card is named in the row's
// dump by `cardName`.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/ui/ViewController.hpp"

namespace velkor {

class ShopViewController;

class ShopCard : public platform::ui::ViewController {
 public:
  using ViewController::ViewController;
  virtual bool shouldShowCard() { return true; }
  virtual void layout() {}
  /// The refresh of an achievement or holiday card: its bike bought and in use, the bought bikes
  /// whose groups are not completed, and the price text (none before the store delivered it).
  virtual void update(bool bought, bool use, int bikesBought, const std::map<std::string, std::string>& bikesBoughtByGroup,
                      const std::optional<std::string>& price) {}
  virtual std::string cardName() const = 0;
  void setShop(ShopViewController* shop) { shop_ = shop; }
  ShopViewController* shop() const { return shop_; }

 protected:
  ShopViewController* shop_ = nullptr;
};

}  // namespace velkor
