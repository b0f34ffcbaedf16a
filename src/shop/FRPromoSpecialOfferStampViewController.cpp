/*
 * Runs a pulsing, shining countdown stamp over a host view until the campaigns' time left drops to
 * one second. addToViewController loads and places the view, then startAnimating sets off the
 * pulse, which chains three animations and a timer, the countdown, which re-arms a one-second
 * timer, and the endless spin of imgShine. Pulse and countdown share isAnimating_ and check it at
 * each step, so clearing it ends them without cancelling anything. Their delayed callbacks also
 * check alive_, which the destructor sets to false, before they touch the object.
 */
#include "shop/FRPromoSpecialOfferStampViewController.hpp"

#include <cmath>

#include "platform/foundation/Timer.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "shop/ShopInterfaceClasses.hpp"
#include "platform/ui/LayerAnimation.hpp"
#include "common/Utils.hpp"
#include "shop/FRPromoManager.hpp"

namespace velkor {

using platform::ui::AffineTransform;
using platform::ui::View;

namespace {

// User interaction stays allowed so that a tap still lands while the stamp is in the middle of a
// pulse.
constexpr unsigned kPulseOptions =
    platform::ui::AnimationOptionLayoutSubviews | platform::ui::AnimationOptionAllowUserInteraction;
}  // namespace

FRPromoSpecialOfferStampViewController::FRPromoSpecialOfferStampViewController(Collaborators collaborators)
    : c_(std::move(collaborators)) {
  registerShopInterfaceClasses();
}

FRPromoSpecialOfferStampViewController::~FRPromoSpecialOfferStampViewController() {
  *alive_ = false;
  if (view_) {
    if (imgShine) imgShine->removeAllAnimations();
    view_->removeFromSuperview();
  }
}

void FRPromoSpecialOfferStampViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("imgShine", imgShine);
  b.outlet("viewWithStamp", viewWithStamp);
  b.outlet("lblTimeLeft", lblTimeLeft);
  b.action("pressedSpecialOffer:", [this](View&) { pressedSpecialOffer(); });
}

const std::shared_ptr<View>& FRPromoSpecialOfferStampViewController::view() {
  if (!view_) {
    // Passing this as the owner lets the loader hand the outlets and the tap action over through
    // bindInterface.
    view_ = platform::ui::InterfaceLoader::load("FRPromoSpecialOfferStampViewController", this);
    isAnimating_ = false;
  }
  return view_;
}

FRPromoManager& FRPromoSpecialOfferStampViewController::promotions() const {
  return c_.promotions ? *c_.promotions : FRPromoManager::getInstance();
}

void FRPromoSpecialOfferStampViewController::addToViewController(platform::ui::ViewController& controller) {
  addToViewController(controller, controller.view());
}

void FRPromoSpecialOfferStampViewController::addToViewController(platform::ui::ViewController& controller,
                                                                 View& host) {
  // Kept as a plain pointer and used by a later tap, so the controller has to outlive the stamp's
  // use.
  parent_ = &controller;
  const auto& stamp = view();
  const double w = stamp->bounds().width();
  const double h = stamp->bounds().height();
  // The centre is half the stamp's size away from the edges: a 100 by 80 stamp in a view 568 wide
  // gets (518, 40). The width is that of the controller's view, even when another host is given.
  stamp->setCenter({controller.view().bounds().width() - w / 2, h / 2});
  host.addSubview(stamp);
  startAnimating();
}

void FRPromoSpecialOfferStampViewController::startAnimating() {
  view();
  // Set before the calls below, because updateLabels and pulse both return at once while it is
  // false.
  isAnimating_ = true;
  // The resting transform, which the last phase of each pulse restores.
  originalTransform_ = viewWithStamp ? viewWithStamp->transform() : AffineTransform::identity();
  updateLabels();
  pulse();
  startShine();
}

void FRPromoSpecialOfferStampViewController::stopAnimating() {
  if (imgShine) imgShine->removeAllAnimations();
  isAnimating_ = false;
}

void FRPromoSpecialOfferStampViewController::removeFromView() {
  stopAnimating();
  if (view_) view_->removeFromSuperview();
}

void FRPromoSpecialOfferStampViewController::updateLabels() {
  if (!isAnimating_) return;
  // Read before the expiry check, so whatever that check changes does not affect this step's
  // value. With 1.4 seconds left the label is set and another step armed; at exactly 1.0 the stamp
  // goes and no timer follows.
  const double left = promotions().timeLeftOnRunningCampaigns();
  promotions().checkIfHasExpiredCampaign();
  if (left <= 1.0) {
    removeFromView();
    return;
  }
  if (lblTimeLeft) lblTimeLeft->setText(Utils::formatTimeAsPrettyString(left));
  scheduleCountdown();
}

void FRPromoSpecialOfferStampViewController::scheduleCountdown() {
  // The timer may fire after the stamp is destroyed; the weak reference lets the callback find
  // that out without reading a member.
  std::weak_ptr<bool> alive = alive_;
  platform::Timer::scheduled(1.0, false, [this, alive](platform::Timer&) {
    if (auto a = alive.lock(); a && *a) updateLabels();
  });
}

void FRPromoSpecialOfferStampViewController::pulse() {
  if (!isAnimating_ || !viewWithStamp) return;
  std::weak_ptr<bool> alive = alive_;
  auto stamp = viewWithStamp;
  auto stillOn = [this, alive] {
    auto a = alive.lock();
    return a && *a && isAnimating_;
  };
  // One beat scales the stamp to 1.14, then to 1.14 * 0.78125 = 0.890625 of its resting size, then
  // back to the stored transform. With the 1.5 second pause a beat takes 0.3 + 0.2 + 0.2 + 1.5 =
  // 2.2 seconds. The blocks hold the view by shared pointer, so it outlives a running animation.
  View::animate(
      0.3, 0, kPulseOptions, [stamp] { stamp->setTransform(stamp->transform().scaled(1.14, 1.14)); },
      [this, stamp, stillOn](bool) {
        if (!stillOn()) return;
        View::animate(
            0.2, 0, kPulseOptions, [stamp] { stamp->setTransform(stamp->transform().scaled(0.78125, 0.78125)); },
            [this, stamp, stillOn](bool) {
              if (!stillOn()) return;
              const AffineTransform original = originalTransform_;
              View::animate(
                  0.2, 0, kPulseOptions, [stamp, original] { stamp->setTransform(original); },
                  [this, stillOn](bool) {
                    if (!stillOn()) return;
                    std::weak_ptr<bool> alive = alive_;
                    platform::Timer::scheduled(1.5, false, [this, alive](platform::Timer&) {
                      if (auto a = alive.lock(); a && *a) pulse();
                    });
                  });
            });
      });
}

void FRPromoSpecialOfferStampViewController::startShine() {
  // A spin already under this key is left running, so a repeated start neither stacks a second one
  // nor makes the shine jump.
  if (!imgShine || imgShine->animationForKey(kSpinAnimation)) return;
  platform::ui::LayerAnimation spin;
  spin.keyPath = "transform.rotation.z";
  spin.fromValue = 0.0;
  // A full turn ends at the angle it began with, so the repeats join without a visible step.
  spin.toValue = 2 * M_PI;
  spin.duration = 3.0;
  spin.repeatCount = platform::ui::LayerAnimation::kForever;
  imgShine->addAnimation(std::move(spin), kSpinAnimation);
}

void FRPromoSpecialOfferStampViewController::pressedSpecialOffer() {
  if (!parent_) return;
  if (auto shop = c_.shopScreen ? c_.shopScreen() : nullptr) parent_->presentViewController(shop, true);
  // Looked up at the tap, not when the stamp was added; with several campaigns running, the first
  // one's product is passed on.
  const auto running = promotions().getRunningCampaings();
  if (!running.empty() && c_.scheduleAnimationToItemWithId) c_.scheduleAnimationToItemWithId(running.front()->productId());
}

}  // namespace velkor
