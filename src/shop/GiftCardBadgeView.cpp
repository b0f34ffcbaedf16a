/*
 * Builds a menu's gift-card badge and keeps its pictures and count in step with the storage. A
 * screen calls setupOn on each refresh; it creates the badge at most once per successful load, and
 * setup then rereads the cards. The storage and parent are borrowed pointers that must outlive the
 * badge.
 */
#include "shop/GiftCardBadgeView.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "common/Utils.hpp"
#include "shop/GiftCardStorage.hpp"

namespace velkor {

std::shared_ptr<GiftCardBadgeView> GiftCardBadgeView::initWithGiftCardStorage(GiftCardStorage* storage,
                                                                               platform::ui::ViewController* parent) {
  registerShopInterfaceClasses();
  auto badge = std::dynamic_pointer_cast<GiftCardBadgeView>(platform::ui::InterfaceLoader::loadSelfOwned("GiftCardBadgeView"));
  if (!badge) return nullptr;
  // Both pointers are set before setup, which reads storage_ and would leave the badge hidden
  // without it.
  badge->storage_ = storage;
  badge->parent_ = parent;
  badge->setup();
  return badge;
}

void GiftCardBadgeView::setupOn(std::shared_ptr<GiftCardBadgeView>& badge, GiftCardStorage* storage,
                                platform::ui::ViewController& screen, double centreY) {
  // If no storage, no loaded view or no badge comes of it, the reference stays null and the next
  // call tries again.
  if (!badge && storage && screen.isViewLoaded()) {
    badge = initWithGiftCardStorage(storage, &screen);
    if (badge) {
      const double share = Utils::isIpad() ? 0.85 : Utils::isFourInchDisplay() ? 0.8 : 0.785;
      // On a tablet whose long side is 1024 the centre lies at 1024 * 0.85 = 870.4.
      badge->setCenter(platform::ui::Point{Utils::getScreenHeight() * share, centreY});
      screen.view().addSubview(badge);
    }
  }
  if (badge) badge->setup();
}

std::shared_ptr<GiftCard> GiftCardBadgeView::generatePending(GiftCardStorage* storage,
                                                             const std::vector<int>& ownedBikes) {
  if (!storage) return nullptr;
  auto card = storage->produceGiftCardAtLevel(0, 0, ownedBikes);
  if (!card) return nullptr;
  auto second = storage->produceGiftCardAtLevel(0, 0, ownedBikes);
  // When the second request earns nothing, the first card is still reported.
  return second ? second : card;
}

void GiftCardBadgeView::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("btnGiftCard", btnGiftCard);
  b.outlet("imgViewBackgroundCard", imgViewBackgroundCard);
  b.outlet("lblGiftCount", lblGiftCount);
  b.action("checkGifts:", [this](platform::ui::View&) { checkGifts(); });
}

void GiftCardBadgeView::setup() {
  // Hidden first, so that each early return below leaves no outdated badge on screen.
  setHidden(true);
  if (!storage_ || !storage_->getAvailableGiftCard()) return;
  const auto cards = storage_->giftCards();
  if (cards.empty()) return;
  if (btnGiftCard) btnGiftCard->setImage(cards[0]->getImageThumbnail());
  if (imgViewBackgroundCard) {
    // Clearing the image matters when the count falls from two to one, as the old second card
    // would otherwise stay behind the first.
    imgViewBackgroundCard->setImage(cards.size() >= 2 ? cards[1]->getImageThumbnail() : nullptr);
  }
  if (lblGiftCount) lblGiftCount->setText(std::to_string(cards.size()));
  setHidden(false);
}

void GiftCardBadgeView::checkGifts() {
  if (!parent_ || !shopScreen_) return;
  if (auto shop = shopScreen_()) parent_->presentViewController(shop, false);
}

}  // namespace velkor
