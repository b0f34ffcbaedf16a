/*
 * Lists the player's gift cards in a popup, using one of two prepared layouts: a single card, or
 * an active card with a second on standby. setup picks the layout from the number of cards and
 * fills it, and can be repeated freely because it sets both layouts' visibility every time. A
 * one-second timer runs between viewWillAppear and viewWillDisappear, and cancel closes the popup
 * before it runs the caller's dismiss block.
 */
#include "shop/GiftCardListViewController.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/GiftCard.hpp"

namespace velkor {

GiftCardListViewController::GiftCardListViewController() : MultiPurposePopUpViewController("GiftCardListViewController") {
  registerShopInterfaceClasses();
}

GiftCardListViewController::GiftCardListViewController(std::vector<std::shared_ptr<GiftCard>> giftCards,
                                                       std::function<void()> dismissBlock)
    : MultiPurposePopUpViewController("GiftCardListViewController"), giftCards_(std::move(giftCards)) {
  registerShopInterfaceClasses();
  // The dismiss block is stored in the base popup's failure slot, where cancel picks it up.
  failure = std::move(dismissBlock);
}

GiftCardListViewController::~GiftCardListViewController() {
  // Stops a timer still running if the popup is destroyed without viewWillDisappear.
  if (timer_) timer_->invalidate();
}

void GiftCardListViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  MultiPurposePopUpViewController::bindInterface(b);
  b.outlet("viewOneGiftCard", viewOneGiftCard);
  b.outlet("imgViewOneGiftCard", imgViewOneGiftCard);
  b.outlet("lblExpiresOneGiftCard", lblExpiresOneGiftCard);
  b.outlet("viewTwoGiftCards", viewTwoGiftCards);
  b.outlet("imgViewTwoGiftCardsActive", imgViewTwoGiftCardsActive);
  b.outlet("lblExpiresTwoGiftCardsActive", lblExpiresTwoGiftCardsActive);
  b.outlet("imgViewTwoGiftCardsStandby", imgViewTwoGiftCardsStandby);
  b.outlet("lblExpiresTwoGiftCardsStandby", lblExpiresTwoGiftCardsStandby);
}

void GiftCardListViewController::viewDidLoad() {
  MultiPurposePopUpViewController::viewDidLoad();
  setup();
}

void GiftCardListViewController::viewWillAppear(bool animated) {
  MultiPurposePopUpViewController::viewWillAppear(animated);
  // Invalidated before being replaced, so repeated appearances leave a single timer ticking.
  if (timer_) timer_->invalidate();
  // The timer holds the popup weakly; a strong pointer would keep it alive for as long as the
  // timer repeats. The popup itself must be owned by a shared_ptr for shared_from_this to work.
  auto self = std::weak_ptr<GiftCardListViewController>(
      std::static_pointer_cast<GiftCardListViewController>(shared_from_this()));
  timer_ = platform::Timer::scheduled(1.0, true, [self](platform::Timer&) {
    if (auto s = self.lock()) s->updateTimer();
  });
  setup();
}

void GiftCardListViewController::viewDidAppear(bool animated) {
  MultiPurposePopUpViewController::viewDidAppear(animated);
  setup();
}

void GiftCardListViewController::viewWillDisappear(bool animated) {
  MultiPurposePopUpViewController::viewWillDisappear(animated);
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void GiftCardListViewController::cancel() {
  // Blocks further taps during the closing animation, so a second one cannot start another close.
  view().setUserInteractionEnabled(false);
  // Copied into the closing block, which therefore does not need the popup's own member when it
  // runs.
  auto dismiss = failure;
  doAnimationCloseWithBlock([dismiss] {
    if (dismiss) dismiss();
  });
}

void GiftCardListViewController::setup() {
  // No card and one card both take the single layout. From two cards on, the first two are shown
  // and further ones are not.
  if (giftCards_.size() < 2) {
    setupOneGiftCardInterface();
  } else {
    setupTwoGiftCardsInterface();
  }
}

void GiftCardListViewController::setupOneGiftCardInterface() {
  if (viewOneGiftCard) viewOneGiftCard->setHidden(false);
  if (viewTwoGiftCards) viewTwoGiftCards->setHidden(true);
  // With an empty list the single layout is visible but its label and picture are left as they
  // were.
  if (giftCards_.empty()) return;
  if (lblExpiresOneGiftCard) lblExpiresOneGiftCard->setText(giftCards_[0]->getRemainingTimeString());
  if (imgViewOneGiftCard) imgViewOneGiftCard->setImage(giftCards_[0]->getImage());
}

void GiftCardListViewController::setupTwoGiftCardsInterface() {
  if (viewOneGiftCard) viewOneGiftCard->setHidden(true);
  if (viewTwoGiftCards) viewTwoGiftCards->setHidden(false);
  // Indexes 0 and 1 are read unchecked, so this may only be called with at least two cards, as
  // setup ensures. The list's order decides which card is active: the first, with the second on
  // standby.
  if (lblExpiresTwoGiftCardsActive) lblExpiresTwoGiftCardsActive->setText(giftCards_[0]->getRemainingTimeString());
  if (imgViewTwoGiftCardsActive) imgViewTwoGiftCardsActive->setImage(giftCards_[0]->getImage());
  if (lblExpiresTwoGiftCardsStandby) lblExpiresTwoGiftCardsStandby->setText(giftCards_[1]->getRemainingTimeString());
  if (imgViewTwoGiftCardsStandby) imgViewTwoGiftCardsStandby->setImage(giftCards_[1]->getImage());
}

}  // namespace velkor
