/*
 * Shows a newly earned card in a popup with a live countdown. The static presenters build it and
 * put it over a screen; viewWillAppear then starts a repeating timer, which viewWillDisappear and
 * the destructor stop. The value is fixed as text in the constructor and placed by setupMessage,
 * while updateTimer asks the card for its time left at each tick.
 */
#include "shop/GiftCardEarnViewController.hpp"

#include "platform/ui/InterfaceLoader.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "shop/GiftCard.hpp"

namespace velkor {

using platform::ui::Color;

GiftCardEarnViewController::GiftCardEarnViewController() : MultiPurposePopUpViewController("GiftCardEarnViewController") {
  registerShopInterfaceClasses();
}

GiftCardEarnViewController::GiftCardEarnViewController(std::shared_ptr<GiftCard> giftCard,
                                                       std::function<void()> success_, std::function<void()> failure_)
    : MultiPurposePopUpViewController("GiftCardEarnViewController"), giftCard_(std::move(giftCard)) {
  registerShopInterfaceClasses();
  success = std::move(success_);
  failure = std::move(failure_);
  if (giftCard_) message = std::to_string(giftCard_->discount()) + " dollars";
}

GiftCardEarnViewController::~GiftCardEarnViewController() { stopTimer(); }

std::shared_ptr<GiftCardEarnViewController> GiftCardEarnViewController::presentOver(
    platform::ui::ViewController& presenter, std::shared_ptr<GiftCard> giftCard, std::function<void()> success,
    std::function<void()> failure) {
  auto popup = std::make_shared<GiftCardEarnViewController>(std::move(giftCard), std::move(success), std::move(failure));
  popup->setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
  // The presenter's own style is saved, replaced for the presentation and put back by the
  // completion, so later presentations from that screen are unaffected.
  const auto previous = presenter.modalPresentationStyle();
  presenter.setModalPresentationStyle(platform::ui::ModalPresentationStyle::CurrentContext);
  platform::ui::ViewController* at = &presenter;
  presenter.presentViewController(popup, false, [at, previous] { at->setModalPresentationStyle(previous); });
  return popup;
}

std::shared_ptr<GiftCardEarnViewController> GiftCardEarnViewController::presentEarned(
    platform::ui::ViewController& presenter, std::shared_ptr<GiftCard> giftCard,
    std::function<platform::ui::ViewController::Ptr()> shopScreen, std::function<void()> failure) {
  // The confirm callback needs the popup, but has to exist before the popup does. The shared
  // holder is filled in after creation, and its weak pointer keeps the popup from owning itself
  // through its own callback.
  auto holder = std::make_shared<std::weak_ptr<GiftCardEarnViewController>>();
  platform::ui::ViewController* at = &presenter;
  auto popup = presentOver(
      presenter, std::move(giftCard),
      [holder, at, shopScreen] {
        auto self = holder->lock();
        if (!self) return;
        // The shop is created and presented only once the popup has closed, since the same
        // presenter shows both. It is captured as a plain pointer and must outlive the popup.
        self->dismissViewController(false, [at, shopScreen] {
          if (auto shop = shopScreen ? shopScreen() : nullptr) at->presentViewController(shop, true);
        });
      },
      std::move(failure));
  *holder = popup;
  return popup;
}

void GiftCardEarnViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  MultiPurposePopUpViewController::bindInterface(b);
  b.outlet("lblRemainingTime", lblRemainingTime);
  b.outlet("viewDollars", viewDollars);
  b.outlet("lblDollars", lblDollars);
  b.outlet("viewSimpleGiftCard", viewSimpleGiftCard);
  b.outlet("viewDoubleGiftCard", viewDoubleGiftCard);
}

void GiftCardEarnViewController::viewDidLoad() {
  MultiPurposePopUpViewController::viewDidLoad();
  if (giftCard_ && imageView) imageView->setImage(giftCard_->getImage());
}

void GiftCardEarnViewController::viewWillAppear(bool animated) {
  // Not the screen base's steps: the popup never counts as displayed, so it does not bring the
  // shop forward itself.
  platform::ui::ViewController::viewWillAppear(animated);
  // A second appearance without a disappearance between them would otherwise leave two timers
  // running.
  stopTimer();
  auto self = std::weak_ptr<GiftCardEarnViewController>(
      std::static_pointer_cast<GiftCardEarnViewController>(shared_from_this()));
  timer_ = platform::Timer::scheduled(1.0, true, [self](platform::Timer&) {
    if (auto s = self.lock()) s->updateTimer();
  });
  // Fills the label at once; the first tick comes a second later.
  updateTimer();
  setupMessage();
}

void GiftCardEarnViewController::viewWillDisappear(bool animated) {
  platform::ui::ViewController::viewWillDisappear(animated);
  stopTimer();
}

void GiftCardEarnViewController::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void GiftCardEarnViewController::setupMessage() {
  // All three views are hidden first, so just the variant chosen below is visible, and none
  // without a card.
  for (const auto& v : {viewDollars, viewSimpleGiftCard, viewDoubleGiftCard}) {
    if (v) v->setHidden(true);
  }
  if (!giftCard_) return;
  if (!giftCard_->environment().dollars) {
    // A discount of 10 shows the double card; other values show the simple one.
    const auto& shown = giftCard_->discount() == 10 ? viewDoubleGiftCard : viewSimpleGiftCard;
    if (shown) shown->setHidden(false);
    return;
  }
  if (viewDollars) viewDollars->setHidden(false);
  if (lblDollars) {
    lblDollars->setText(message);
    lblDollars->setTextColor(giftCard_->discount() == 10 ? Color::rgba(210 / 255.0f, 123 / 255.0f, 122 / 255.0f)
                                                         : Color::rgba(151 / 255.0f, 219 / 255.0f, 97 / 255.0f));
  }
}

void GiftCardEarnViewController::updateTimer() {
  if (!giftCard_ || !lblRemainingTime) return;
  const std::string left = giftCard_->getRemainingTimeString();
  if (left.empty()) return;
  // An expired card's text is already "EXPIRED" and stands alone; a running one reads, for
  // example, "Expires in 1d 2h 3m 4s".
  lblRemainingTime->setText(giftCard_->isExpired() ? left : "Expires in " + left);
}

}  // namespace velkor
