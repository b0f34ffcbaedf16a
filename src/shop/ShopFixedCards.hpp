// The two collection cards at the head of the shop's row: the tournament bikes that can be ridden
// in regular play, and the World Tour's completed country bikes with the list to ride them.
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

// Shown once the player owns a tournament bike; its button opens the grid of them, which lives
// above the shop and comes through `openCollection`.
class FestCardForRegularShopViewController final : public CollectionCardViewController {
 public:
  FestCardForRegularShopViewController() : CollectionCardViewController("FestCardForRegularShopViewController", "Tournament Bikes") {}
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  bool shouldShowCard() override { return (count ? count() : 0) > 0; }
  void layout() override;
  void onPressed();
  /// How many bikes the stored catalogue holds.
  std::function<int()> catalogueCount;
  /// The grid to present; none: the button opens nothing.
  std::function<std::shared_ptr<platform::ui::ViewController>()> openCollection;
  std::function<void()> buttonSound;
  std::shared_ptr<platform::ui::Label> labelCollectedBikes;
};

/// The World Tour's card, shown once a country bike is complete: how many are, and the way to the
/// list where the player picks the one to ride (the application's, handed in as `open`).
class WorldCupCardForRegularShopViewController final : public ShopCard {
 public:
  static constexpr int kCountryBikes = 13;
  WorldCupCardForRegularShopViewController() : ShopCard("WorldCupCardForRegularShopViewController") {}
  void bindInterface(platform::ui::InterfaceBindings& bindings) override;
  void viewDidLoad() override;
  bool shouldShowCard() override { return count && count() > 0; }
  void layout() override;
  std::string cardName() const override { return "World Tour Bikes"; }
  void pressedGoToWorldCup(platform::ui::View& sender);

  /// How many country bikes are complete.
  std::function<int()> count;
  /// Opens the list of completed bikes over the shop.
  std::function<void()> open;
  std::function<void(const std::string&)> sendEvent;
  std::shared_ptr<platform::ui::Label> lblTitle, labelCollected;
};

}  // namespace velkor
