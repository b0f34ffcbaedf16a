/*
 * Plays a chain of timed view animations for a new player level and then waits for a tap to close.
 * Loading and appearing put the views in their hidden starting state; after that each step starts
 * the next from its animation's completion. Touches are enabled by the last step, about 2.2
 * seconds after the view has appeared. The closures share a liveness flag that the destructor
 * clears, so a completion arriving late leaves the destroyed object alone.
 */
#include "fest/hub/FestPlayerLevelUpAnimationViewController.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "common/Utils.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/LayerAnimation.hpp"

namespace velkor {

using platform::ui::AffineTransform;
using platform::ui::ImageView;
using platform::ui::LayerAnimation;
using platform::ui::Point;
using platform::ui::Rect;
using platform::ui::View;

namespace {

// Names the rotation on a view, so that spinForever can find one already running.
constexpr const char* kSpinKey = "SpinAnimation";
// Seconds taken by most of the fades and moves.
constexpr double kStep = 0.3;

// Read by path so the ten pictures do not sit in the shared image cache for the whole run.
std::shared_ptr<platform::ui::Image> digitPicture(int digit) {
  char name[32];
  // Digit 7 gives "level_up_txt_7", and the extension is added below. A missing or unreadable file
  // yields null, which makeDigits treats as a picture of zero size.
  std::snprintf(name, sizeof name, FestPlayerLevelUpAnimationViewController::kDigitPicture, digit);
  const auto file = platform::Paths::resource(std::string(name) + ".png");
  if (!file) return nullptr;
  auto image = platform::ui::Image::load(*file);
  return image ? image.value() : nullptr;
}

// A whole turn, 2π or -2π, ends at the angle where it began, so the repeats join without a jump.
// The sign sets the direction, and one turn takes ten seconds.
void spinForever(View& view, double turn) {
  if (view.animationForKey(kSpinKey)) return;
  LayerAnimation spin;
  spin.keyPath = "transform.rotation.z";
  spin.fromValue = 0;
  spin.toValue = turn;
  spin.duration = 10;
  spin.repeatCount = LayerAnimation::kForever;
  view.addAnimation(spin, kSpinKey);
}

}  // namespace

FestPlayerLevelUpAnimationViewController::FestPlayerLevelUpAnimationViewController(std::uint64_t reward,
                                                                                   std::uint64_t level,
                                                                                   std::function<void()> completion,
                                                                                   std::function<void()> buttonSound)
    : reward_(reward), level_(level), completion_(std::move(completion)), buttonSound_(std::move(buttonSound)) {
  setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
}

// The flag lives on in the closures that copied it, so they can read it after this object is gone.
FestPlayerLevelUpAnimationViewController::~FestPlayerLevelUpAnimationViewController() { *alive_ = false; }

void FestPlayerLevelUpAnimationViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("viewShadow", viewShadow);
  b.outlet("viewBand", viewBand);
  b.outlet("imageViewLevelUp", imageViewLevelUp);
  b.outlet("imageViewSplash", imageViewSplash);
  b.outlet("imageViewLight", imageViewLight);
  b.outlet("viewGemBonus", viewGemBonus);
  b.outlet("labelGemBonus", labelGemBonus);
  b.outlet("imageViewGemIcon", imageViewGemIcon);
  b.outlet("labelGasRefill", labelGasRefill);
  b.outlet("labelTapToContinue", labelTapToContinue);
}

void FestPlayerLevelUpAnimationViewController::playButtonSound() const {
  // The sound is optional, and calling an empty std::function would throw.
  if (buttonSound_) buttonSound_();
}

void FestPlayerLevelUpAnimationViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  canDismissLevelUpAnimation_ = false;
  hasBeenDismissed_ = false;
  if (labelGemBonus) {
    labelGemBonus->setText("YOU EARNED " + std::to_string(reward_));
    // The label must take its final width before the icon is placed after it. The gap is a quarter
    // of the icon: a label at x 40 and 120 wide with a 20-wide icon puts the icon at 40 + 120 + 5
    // = 165.
    labelGemBonus->sizeToFit();
    if (imageViewGemIcon) {
      Rect icon = imageViewGemIcon->frame();
      const Rect label = labelGemBonus->frame();
      icon.origin.x = label.origin.x + label.size.width + icon.size.width / 4;
      imageViewGemIcon->setFrame(icon);
    }
  }
  // Touches wait for the tap line.
  view().setUserInteractionEnabled(false);
}

void FestPlayerLevelUpAnimationViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  for (const auto& v : std::initializer_list<std::shared_ptr<View>>{imageViewLight, imageViewSplash, labelGasRefill,
                                                                    labelTapToContinue, viewGemBonus, viewShadow}) {
    if (v) v->setAlpha(0);
  }
  // Flattens the band to almost nothing; unfoldBand animates it back to full height. Unlike a
  // scale of exactly 0, this transform can still be inverted.
  if (viewBand) viewBand->setTransform(AffineTransform::scale(1, 0.001));
}

void FestPlayerLevelUpAnimationViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  playButtonSound();
  // The shade fades in alongside the chain, which does not wait for it.
  if (viewShadow) {
    auto shade = viewShadow;
    View::animate(kStep, [shade] { shade->setAlpha(0.75); });
  }
  unfoldBand();
}

// Each step starts from the end of the one before; a step finding the screen gone stops the chain.
#define LEVEL_UP_NEXT(step)                           \
  [alive = alive_, this](bool) {                      \
    if (*alive) step();                               \
  }

// Starts after 0.2 seconds and takes 0.3, so the next step begins at 0.5. As in the later steps,
// the animation is started even when the outlet is null, so a missing view loses its own effect
// without cutting the chain.
void FestPlayerLevelUpAnimationViewController::unfoldBand() {
  auto band = viewBand;
  View::animate(
      kStep, 0.2, platform::ui::AnimationOptionCurveEaseOut,
      [band] {
        if (band) band->setTransform(AffineTransform::identity());
      },
      LEVEL_UP_NEXT(moveLevelUpPicture));
}

void FestPlayerLevelUpAnimationViewController::moveLevelUpPicture() {
  auto picture = imageViewLevelUp;
  auto splash = imageViewSplash;
  View::animate(
      kStep, 0, platform::ui::AnimationOptionCurveEaseOut,
      [picture, splash] {
        if (!picture || !splash) return;
        // Centres the picture midway between the left edge of the container and that of the
        // splash: a splash at x 200 puts the centre at 100. The height stays as it was. Both views
        // need to share a superview for this to hold.
        picture->setCenter(Point{splash->frame().origin.x / 2, picture->center().y});
      },
      LEVEL_UP_NEXT(showSplash));
}

void FestPlayerLevelUpAnimationViewController::showSplash() {
  auto splash = imageViewSplash;
  if (splash) spinForever(*splash, 2 * std::numbers::pi);
  View::animate(
      kStep,
      [splash] {
        if (splash) splash->setAlpha(1);
      },
      LEVEL_UP_NEXT(showDigits));
}

// Works from the ones upwards, so 305 gives 5, 0, 3. Widening to 64 bits before negating matters
// for the lowest 32-bit value, whose magnitude does not fit in 32 bits.
std::vector<int> FestPlayerLevelUpAnimationViewController::digitsRightToLeft(std::int32_t level) {
  // The picture layout of three digits extends to every digit of a larger level; a negative
  // number (a level above 2^31 read as signed) is drawn by its magnitude.
  std::int64_t rest = level < 0 ? -static_cast<std::int64_t>(level) : level;
  // Taking the first digit outside the loop gives level 0 its single 0.
  std::vector<int> digits{static_cast<int>(rest % 10)};
  while ((rest /= 10) > 0) digits.push_back(static_cast<int>(rest % 10));
  return digits;
}

// Works in two passes, because the container's size is known only once every picture has been
// measured. The first sums the advances and finds the tallest digit; the second places the digits
// from the right edge leftwards.
void FestPlayerLevelUpAnimationViewController::makeDigits() {
  if (viewDigits_) {
    viewDigits_->removeFromSuperview();
    viewDigits_.reset();
  }
  const double scale = kDigitScale * Utils::scaleRatio();
  std::vector<std::shared_ptr<ImageView>> pictures;
  double width = 0;
  double height = 0;
  for (int digit : digitsRightToLeft(static_cast<std::int32_t>(level_))) {
    auto picture = std::make_shared<ImageView>(digitPicture(digit));
    picture->setOutletName("digit" + std::to_string(digit));
    const auto size = picture->image() ? picture->image()->size() : platform::ui::Size{};
    picture->setFrame(Rect{{0, 0}, {size.width * scale, size.height * scale}});
    width += kDigitAdvance * picture->frame().size.width;
    height = std::max(height, picture->frame().size.height);
    pictures.push_back(std::move(picture));
  }
  viewDigits_ = std::make_shared<View>(Rect{{0, 0}, {width, height}});
  viewDigits_->setUserInteractionEnabled(false);
  double x = width;
  for (const auto& picture : pictures) {
    // Each digit takes up 0.7 of its width, centred on its picture. Two 100-wide digits give a
    // container of 140 with centres at 105 and 35, so the pictures overlap by 30 and stick out by
    // 15 at either end.
    const double half = kDigitAdvance / 2 * picture->frame().size.width;
    const double centre = x - half;
    picture->setCenter(Point{centre, height / 2});
    x = centre - half;
    viewDigits_->addSubview(picture);
  }
}

void FestPlayerLevelUpAnimationViewController::showDigits() {
  makeDigits();
  auto digits = viewDigits_;
  if (imageViewSplash) {
    digits->setCenter(imageViewSplash->center());
    // The digits become a sibling of the splash, not a child, since a child would turn with its
    // rotation.
    if (View* holder = imageViewSplash->superview()) holder->addSubview(digits);
  }
  digits->setAlpha(0);
  // Starts at double size and transparent, then shrinks into place over half a second.
  digits->setTransform(AffineTransform::scale(2, 2));
  View::animate(
      0.5,
      [digits] {
        digits->setAlpha(1);
        digits->setTransform(AffineTransform::identity());
      },
      LEVEL_UP_NEXT(showLightAndBonus));
}

void FestPlayerLevelUpAnimationViewController::showLightAndBonus() {
  if (auto light = imageViewLight) {
    spinForever(*light, -2 * std::numbers::pi);
    // The light runs beside the main chain: 0.3 seconds in, 2 held, 1 out. The tap line can
    // therefore appear while the rays still show. These closures hold just the view, so they need
    // no liveness check.
    View::animate(kStep, [light] { light->setAlpha(1); },
                  [light](bool) {
                    View::animate(1, 2, platform::ui::AnimationOptionCurveLinear, [light] { light->setAlpha(0); });
                  });
  }
  auto bonus = viewGemBonus;
  View::animate(
      kStep,
      [bonus] {
        if (bonus) bonus->setAlpha(1);
      },
      LEVEL_UP_NEXT(showGasRefill));
}

void FestPlayerLevelUpAnimationViewController::showGasRefill() {
  auto gas = labelGasRefill;
  View::animate(
      kStep,
      [gas] {
        if (gas) gas->setAlpha(1);
      },
      LEVEL_UP_NEXT(showTapToContinue));
}

void FestPlayerLevelUpAnimationViewController::showTapToContinue() {
  // Set before the label is looked at, so the screen can be closed even without a tap label.
  canDismissLevelUpAnimation_ = true;
  view().setUserInteractionEnabled(true);
  auto tap = labelTapToContinue;
  if (!tap) return;
  // Rises from 0 to 0.5 first, then pulses between 0.5 and 1, so the line never drops back to
  // invisible.
  View::animate(0.2, [tap] { tap->setAlpha(0.5); },
                [tap](bool) {
                  View::animate(kStep, 0,
                                platform::ui::AnimationOptionRepeat | platform::ui::AnimationOptionAutoreverse |
                                    platform::ui::AnimationOptionAllowUserInteraction,
                                [tap] { tap->setAlpha(1); });
                });
}

#undef LEVEL_UP_NEXT

void FestPlayerLevelUpAnimationViewController::touchesEnded(const platform::ui::Touch&) {
  playButtonSound();
  if (canDismissLevelUpAnimation_) dismiss();
}

// Works once per object, as dismissing_ is not reset.
void FestPlayerLevelUpAnimationViewController::dismiss() {
  // Taps during the fade find it under way.
  if (dismissing_) return;
  dismissing_ = true;
  View::animate(kStep, [this] { view().setAlpha(0); },
                [alive = alive_, this](bool) {
                  if (!*alive) return;
                  // Moved to a local first, so the callback stays valid while it runs even if it
                  // destroys this controller, and it cannot run a second time.
                  if (auto completion = std::move(completion_)) {
                    completion_ = nullptr;
                    completion();
                  }
                  // The completion may have released the controller, so the flag is checked again
                  // before any member is touched.
                  if (!*alive) return;
                  if (viewDigits_) {
                    viewDigits_->removeFromSuperview();
                    viewDigits_.reset();
                  }
                  view().removeFromSuperview();
                  hasBeenDismissed_ = true;
                });
}

}  // namespace velkor
