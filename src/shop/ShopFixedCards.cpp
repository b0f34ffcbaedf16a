/*
 * Fills two shop cards with how many bikes the player has and turns their buttons into calls the
 * shop wired in. Outlets are bound by bindInterface, viewDidLoad then sets fonts and titles, and
 * layout writes the numbers, asking the count callbacks afresh on each run. An unset outlet is
 * skipped and an unset count reads as 0, so a card can load before it is fully wired.
 */
#include "shop/ShopFixedCards.hpp"

#include "platform/foundation/LocalizedStrings.hpp"
#include "shop/ShopCardStyle.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

void CollectionCardViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("lblDescription", lblDescription);
}

void CollectionCardViewController::viewDidLoad() {
  ShopCard::viewDidLoad();
  // At the sizes of the card's interface file, which are larger on a tablet.
  shopstyle::font(lblTitle);
  shopstyle::font(lblDescription);
  if (lblTitle) lblTitle->setText(platform::localized(title_));
}

void CollectionCardViewController::layout() {
  if (!lblDescription) return;
  const int n = count ? count() : 0;
  // Only exactly 1 takes the singular, so 0 gives "0 bikes to ride".
  lblDescription->setText(n == 1 ? "1 bike to ride" : std::to_string(n) + " bikes to ride");
}

void WorldCupCardForRegularShopViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lblTitle", lblTitle);
  b.outlet("labelCollected", labelCollected);
  b.action("pressedGoToWorldCup:", [this](platform::ui::View& sender) { pressedGoToWorldCup(sender); });
}

void WorldCupCardForRegularShopViewController::viewDidLoad() {
  ShopCard::viewDidLoad();
  shopstyle::font(lblTitle);
  shopstyle::font(labelCollected);
  if (lblTitle) lblTitle->setText(platform::localized(cardName()));
}

void WorldCupCardForRegularShopViewController::layout() {
  if (labelCollected) {
    // With five complete bikes this reads "Collected bikes: 5/13".
    labelCollected->setText("Collected bikes: " + std::to_string(count ? count() : 0) + "/" + std::to_string(kCountryBikes));
  }
}

void WorldCupCardForRegularShopViewController::pressedGoToWorldCup(platform::ui::View&) {
  if (sendEvent) sendEvent("[WC] Go To World Tour - card shop");
  if (open) open();
}

void FestCardForRegularShopViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  CollectionCardViewController::bindInterface(b);
  b.outlet("labelCollectedBikes", labelCollectedBikes);
  b.action("onPressed:", [this](platform::ui::View&) { onPressed(); });
}

// Replaces the base layout without calling it, so this card shows owned against catalogue size and
// not the "bikes to ride" line.
void FestCardForRegularShopViewController::layout() {
  if (!labelCollectedBikes) return;
  shopstyle::font(labelCollectedBikes);
  labelCollectedBikes->setText("Collected bikes: " + std::to_string(count ? count() : 0) + "/" +
                               std::to_string(catalogueCount ? catalogueCount() : 0));
}

void FestCardForRegularShopViewController::onPressed() {
  if (buttonSound) buttonSound();
  if (!openCollection || !shop_) return;
  // A null grid from openCollection presents nothing, though the sound has already played.
  if (auto grid = openCollection()) shop_->presentViewController(grid, true);
}

}  // namespace velkor
