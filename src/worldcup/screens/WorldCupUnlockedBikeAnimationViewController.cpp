/*
 * Presents a newly completed bike over another screen and plays its entrance. addOnTopOfController
 * builds the screen, presents it, tells the shop and analytics, then calls startAnimation, which
 * loads the view and queues the glow, flare and bike animations. The flag acceptsTouches_ links
 * the two halves: startAnimation clears it, the end of the bike's animation sets it, and
 * touchesEnded ignores touches while it is clear.
 */
#include "worldcup/screens/WorldCupUnlockedBikeAnimationViewController.hpp"

#include "platform/ui/Animator.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "shop/ShopViewController.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/WorldCupUtils.hpp"

namespace velkor {

using namespace platform::ui;

std::shared_ptr<WorldCupUnlockedBikeAnimationViewController> WorldCupUnlockedBikeAnimationViewController::addOnTopOfController(
    ViewController& controller, WorldCupBike& bike, WorldCupScreenContext context) {
  // The screen must be owned by a shared_ptr, because startAnimation and touchesEnded call
  // shared_from_this. It keeps a plain pointer to the bike, which has to stay alive while
  // startAnimation reads its image and name.
  auto screen = std::make_shared<WorldCupUnlockedBikeAnimationViewController>(&bike);
  screen->setContext(context);
  screen->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
  controller.setModalPresentationStyle(ModalPresentationStyle::CurrentContext);
  controller.presentViewController(screen, false);
  if (context.shop) context.shop->earnedWorldCupBike(bike.countryKey());
  context.send("[WC] Desbloqueou moto " + bike.countryKey());
  screen->startAnimation();
  return screen;
}

void WorldCupUnlockedBikeAnimationViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("imageBike", imageBike);
  b.outlet("imageFlare", imageFlare);
  b.outlet("imageGlow", imageGlow);
  b.outlet("lblBikeName", lblBikeName);
}

void WorldCupUnlockedBikeAnimationViewController::startAnimation() {
  // Held off by a flag rather than by the view's interaction, so that an early touch is swallowed
  // here instead of reaching the screen underneath.
  acceptsTouches_ = false;
  context().sound().bikeEarned();
  loadViewIfNeeded();
  // With an image missing there is no animation whose end could set the flag again, so touches are
  // accepted at once and the screen can still be closed.
  if (!imageBike || !imageFlare || !imageGlow) {
    acceptsTouches_ = true;
    return;
  }
  if (bike_) WorldCupUtils::setImageWithRightProportionToImageView(bike_->bikeImage(), *imageBike);
  if (lblBikeName && bike_) lblBikeName->setText(bike_->countryKey());
  const AffineTransform small = AffineTransform::scale(0.2, 0.2);
  for (ImageView* v : {imageBike.get(), imageFlare.get(), imageGlow.get()}) v->setTransform(small);
  // The bike stays invisible through its 0.3 s delay, while glow and flare are faintly visible
  // from the start.
  imageBike->setAlpha(0);
  imageFlare->setAlpha(0.2);
  imageGlow->setAlpha(0.2);
  Animator& a = Animator::current();
  ImageView* glow = imageGlow.get();
  a.animate(kGlowSeconds, 0, AnimationOptionCurveEaseInOut, [glow] {
    glow->setTransform(AffineTransform::identity());
    glow->setAlpha(1);
  }, {});
  std::weak_ptr<ImageView> flare = imageFlare;
  a.animate(kFlareSeconds, 0, AnimationOptionCurveEaseInOut, [f = imageFlare.get()] {
    f->setTransform(AffineTransform::scale(0.9, 0.9));
    f->setAlpha(1);
  }, [flare](bool) {
    if (auto f = flare.lock()) {
      ImageView* raw = f.get();
      // The fade takes the time the glow has left, 0.8 - 0.64 = 0.16 s, so flare and glow finish
      // together. The bike ends then too, at 0.3 + 0.5 = 0.8 s.
      Animator::current().animate((kGlowSeconds - kFlareSeconds), 0, AnimationOptionCurveEaseInOut,
                                  [raw] { raw->setAlpha(0); }, {});
    }
  });
  // Held weakly so that a pending animation does not keep a closed screen alive.
  std::weak_ptr<ViewController> self = shared_from_this();
  a.animate(kBikeSeconds, kBikeDelaySeconds, AnimationOptionCurveEaseInOut | AnimationOptionAllowUserInteraction,
            [b = imageBike.get()] {
              b->setTransform(AffineTransform::identity());
              b->setAlpha(1);
            },
            [self](bool) {
              if (auto s = self.lock()) static_cast<WorldCupUnlockedBikeAnimationViewController&>(*s).acceptsTouches_ = true;
            });
}

void WorldCupUnlockedBikeAnimationViewController::touchesEnded(const Touch&) {
  if (!acceptsTouches_ || dismissing_) return;
  dismissing_ = true;
  // Dismissing may drop the last other owner, so this reference keeps the object alive until the
  // method returns.
  auto keep = shared_from_this();
  if (presentingViewController()) dismissViewController(false);
}

}  // namespace velkor
