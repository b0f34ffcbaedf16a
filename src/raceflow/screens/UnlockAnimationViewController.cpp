/*
 * Plays the unlock celebration as a chain of one-shot timers, each tick adding a small turn and
 * growth to the views' present transforms. The clock decides when fading starts and when the
 * animation ends, while the transforms advance by a fixed share per tick.
 * `startAnimationOnTopView` sets the picture, the place and all the totals before the first tick,
 * which reads them. The last tick drops the timer, tells the delegate and takes the view off the
 * window.
 */
#include "raceflow/screens/UnlockAnimationViewController.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/foundation/Clock.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/InterfaceLoader.hpp"

namespace velkor {
namespace {

using platform::ui::AffineTransform;
using platform::ui::ImageView;

// Registers the factory during static initialisation, so the interface loader can create this
// class by name. The constant exists only to make the call happen.
const bool kOwnerRegistered = [] {
  platform::ui::InterfaceLoader::registerOwnerClass("UnlockAnimationViewController",
                                                    [] { return std::make_shared<UnlockAnimationViewController>(); });
  return true;
}();

/// The per-tick share of a total turn and a total growth, so that the ticks of the whole animation
/// compound to the totals.
void turnAndGrow(ImageView* view, double turn, double growth) {
  // Builds on the present transform, so n calls multiply the size by `growth` to the power n.
  // Growth is equal on both axes, so the order of turning and scaling does not matter.
  if (view) view->setTransform(view->transform().rotated(turn).scaled(growth, growth));
}

void setAlpha(ImageView* view, double alpha) {
  if (view) view->setAlpha(alpha);
}

}  // namespace

void UnlockAnimationViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("lightRay1", lightRay1);
  b.outlet("lightRay2", lightRay2);
  b.outlet("lightRay3", lightRay3);
  b.outlet("blurBack", blurBack);
  b.outlet("centralImage", centralImage);
}

void UnlockAnimationViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (centralImage) {
    centralImage->setImage(imgToShow);
    const platform::ui::Rect frame = centralImage->frame();
    const double side = std::min(frame.width(), frame.height());
    // A picture without area keeps the frame the interface file gave it.
    if (imgToShow && imgToShow->size().width > 0 && imgToShow->size().height > 0) {
      const platform::ui::Size p = imgToShow->size();
      centralImage->setFrame(platform::ui::Rect(0, 0, side, side * std::max(p.width, p.height) / std::min(p.width, p.height)));
    }
    const platform::ui::Rect b = view().bounds();
    // The frame above is placed at the origin, so centring has to come after it.
    centralImage->setCenter({b.midX(), b.midY()});
  }
  // The glow starts invisible because the ticks add to its present alpha.
  if (blurBack) blurBack->setAlpha(0);
}

platform::ui::Window& UnlockAnimationViewController::window() const {
  return window_ ? *window_ : platform::ui::Application::shared().keyWindow();
}

void UnlockAnimationViewController::startAnimationOnTopView(platform::ui::View& topView,
                                                            std::shared_ptr<platform::ui::Image> imageInTheCenter,
                                                            std::shared_ptr<UnlockAnimationDelegate> animationDelegate) {
  // Stored before the view is asked for, since `viewDidLoad` is what hands the picture to
  // `centralImage`.
  imgToShow = std::move(imageInTheCenter);
  delegate = std::move(animationDelegate);
  window().addSubview(viewPointer());
  view().setBounds(topView.bounds());
  view().setCenter(topView.center());
  view().setTransform(topView.transform());

  // The three seconds count from here, by the same clock that `animationTick` reads.
  animationStartTime = platform::Clock::shared().now();
  totalAnimationTime = 3.0;
  fadeOffTime = 0.5;
  timeFaddingOffBack = 0.5;
  totalRotationLightRay1 = 3 * std::numbers::pi;
  totalScaleOfLightRay1 = 18;
  totalRotationLightRay2 = -3 * std::numbers::pi;
  totalScaleOfLightRay2 = 24;
  totalRotationLightRay3 = 3 * std::numbers::pi;
  totalScaleOfLightRay3 = 30;
  totalScaleOfBlurInBack = 50;
  totalScaleOfCentralPicture = 20;
  // Cleared so that a new run reports the covered screen again.
  hasSendThatAnimationHasOccupiedAllScreen = false;
  animationTick();
}

void UnlockAnimationViewController::animationTick() {
  auto keep = shared_from_this();  // the delegate may let go of this controller from its callbacks
  const double elapsed = platform::Clock::shared().now() - animationStartTime;
  // The comparison is strict: a tick at exactly 3.0 s still draws, and the next one finishes.
  if (elapsed > totalAnimationTime) {
    timer_.reset();
    if (delegate) delegate->animationHasFinished();
    view().removeFromSuperview();
    return;
  }
  // Three seconds in ticks of 0.05 s make 60 ticks. The first ray therefore turns 3π / 60, or 9
  // degrees, per tick and grows by the 60th root of 18, about 1.049. The totals are reached only
  // if all those ticks run; late ticks mean fewer steps, not larger ones.
  const double ticks = totalAnimationTime / kTickSeconds;
  const double turnShare = kTickSeconds / totalAnimationTime;
  // With the set times, rays and picture fade from 2.0 s and the glow from 2.5 s.
  const double raysAndPictureFadeFrom = totalAnimationTime - fadeOffTime - timeFaddingOffBack;
  const double glowFadeFrom = totalAnimationTime - timeFaddingOffBack;
  bool tellCovered = false;
  platform::ui::View::animate(kTickSeconds, [&] {
    turnAndGrow(lightRay1.get(), totalRotationLightRay1 * turnShare, std::pow(totalScaleOfLightRay1, 1 / ticks));
    turnAndGrow(lightRay2.get(), totalRotationLightRay2 * turnShare, std::pow(totalScaleOfLightRay2, 1 / ticks));
    turnAndGrow(lightRay3.get(), totalRotationLightRay3 * turnShare, std::pow(totalScaleOfLightRay3, 1 / ticks));
    if (blurBack) {
      // With the set times this adds 0.06 / 2.5 = 0.024 a tick, so full brightness takes about 42
      // ticks, roughly 2.1 s, before the glow's own fade begins.
      blurBack->setAlpha(blurBack->alpha() + 0.06 / (totalAnimationTime - timeFaddingOffBack));
      turnAndGrow(blurBack.get(), 0, std::pow(totalScaleOfBlurInBack, 1 / ticks));
    }
    turnAndGrow(centralImage.get(), 0, std::pow(totalScaleOfCentralPicture, 1 / ticks));
    if (elapsed > raysAndPictureFadeFrom) {
      // The factor 1.1 brings alpha to zero early, about 0.45 s into the 0.5 s fade, and the
      // maximum keeps it from going negative.
      const double alpha = std::max(0.0, 1 - 1.1 * (elapsed - raysAndPictureFadeFrom) / fadeOffTime);
      for (ImageView* v : {lightRay1.get(), lightRay2.get(), lightRay3.get(), centralImage.get()}) setAlpha(v, alpha);
    }
    if (elapsed > glowFadeFrom) {
      // True only on the first tick past the glow's fade start. It is read right after `animate`,
      // so the block has to run before that call returns.
      tellCovered = !hasSendThatAnimationHasOccupiedAllScreen;
      hasSendThatAnimationHasOccupiedAllScreen = true;
      // Overrides the brightening done earlier in the same tick.
      setAlpha(blurBack.get(), std::max(0.0, 1 - (elapsed - glowFadeFrom) / timeFaddingOffBack));
    }
  });
  // Told outside the animation block, so that what the delegate changes is not animated with it.
  if (tellCovered && delegate) delegate->animationHasOccupiedAllScreen();
  scheduleNextTick();
}

void UnlockAnimationViewController::scheduleNextTick() {
  // The timer holds the controller weakly; a strong reference would form a cycle through `timer_`.
  // If the controller is gone when the timer fires, nothing happens.
  std::weak_ptr<ViewController> weak = weak_from_this();
  timer_ = platform::Timer::scheduled(kTickSeconds, false, [weak](platform::Timer&) {
    if (auto self = std::static_pointer_cast<UnlockAnimationViewController>(weak.lock())) self->animationTick();
  });
}

}  // namespace velkor
