// The two collection cards at the head of the shop's row: the tournament bikes that can be ridden
// in regular play and the World Tour's completed country bikes, each with how many are had.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Label.hpp"
#include "shop/ShopCard.hpp"

namespace velkor {

class CollectionCardViewController : public ShopCard {
 public:
  CollectionCardViewController(std::string interfaceFile, std::string title) : ShopCard(std::move(interfaceFile)), title_(std::move(title)) {}
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  void layout() override;
  std::string cardName() const override { return title_; }
  /// How many bikes of the collection the player has; none: nothing to count.
  std::function<int()> count;
  std::shared_ptr<platform::ui::Label> lblTitle, lblDescription;

 private:
  std::string title_;
};

class FestCardForRegularShopViewController final : public CollectionCardViewController {
 public:
  FestCardForRegularShopViewController() : CollectionCardViewController("FestCardForRegularShopViewController", "Tournament Bikes") {}
};

class WorldCupCardForRegularShopViewController final : public CollectionCardViewController {
 public:
  WorldCupCardForRegularShopViewController()
      : CollectionCardViewController("WorldCupCardForRegularShopViewController", "World Tour Bikes") {}
};

}  // namespace velkor
