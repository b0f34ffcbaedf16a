/*
 * Plays the scene in which a prize chest flies in, shakes until tapped, bursts open and shows what
 * it held, or an explanation with an offer of another try when there is no prize. Taps arrive in
 * openBox(), and timers and animation completions carry the scene on between them. The flags
 * hasOpenedChest_, showingOff_ and closing_ tell these paths which stage the scene is in, so they
 * must change in step with the animations. Delayed steps capture a weak reference to alive_ and
 * give up once it has expired. The extra chance is paid for with rubies or a rewarded video, and
 * both routes end in the same handler.
 */
#include "fest/hub/FestCollectPrizeAnimationViewController.hpp"

#include <cmath>

#include "common/NSNumberOrdinalize.hpp"
#include "common/UIViewPositioning.hpp"
#include "common/Utils.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestUtils.hpp"
#include "fest/hub/FestColors.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestEarnedCards.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestScreens.hpp"
#include "platform/ads/AdsControllerRewardedVideo.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
constexpr double kTwoPi = 2 * M_PI;
// Serves as both the bound of the random draw and the divisor in uniform(), so the two uses must
// stay equal.
constexpr std::uint32_t kRandomBound = 2147483647u;

// One full turn every 20 seconds, repeated until the animation is removed. Start and end differ by
// exactly one turn, so the restart shows no jump.
LayerAnimation spin() {
  LayerAnimation a;
  a.keyPath = "transform.rotation.z";
  a.fromValue = 0;
  a.toValue = -kTwoPi;
  a.duration = 20;
  a.repeatCount = LayerAnimation::kForever;
  return a;
}

// Grows one axis from 2 to 9. The end value matches the 9 by 9 transform that openBoxAnimation()
// sets on the same view, so the view does not snap to another size when the animation ends.
LayerAnimation growth(const char* keyPath) {
  LayerAnimation a;
  a.keyPath = keyPath;
  a.fromValue = 2;
  a.toValue = 9;
  a.duration = 1;
  return a;
}

// A point of `view`'s superview in `target`'s coordinates.
Point centerIn(const View& view, const View& target) {
  // A view's center is expressed in its superview's coordinates, so the conversion starts from the
  // superview. A view without one yields its raw center.
  return view.superview() ? view.superview()->convertPointToView(view.center(), &target) : view.center();
}
}  // namespace

// Without a hub the services stay empty, which the scene tolerates: random draws fall back to the
// shared source, and a ruby offer counts as nothing bought.
FestPrizeSceneServices FestPrizeSceneServices::ofHub(FestStackHost* hub) {
  FestPrizeSceneServices s;
  if (!hub) return s;
  s.rewardedVideo = hub->rewardedVideo();
  s.random = hub->randomSource();
  s.screens = hub->screens();
  if (FestPopupFactory* popups = hub->popupFactory()) {
    // The closure keeps the bare factory pointer, so the popup factory must outlive these
    // services.
    s.rubyOffer = [popups](ViewController& host, std::int64_t missing, std::function<void(int)> completion) {
      popups->presentRubyOffer(missing, std::move(completion), &host);
    };
  }
  return s;
}

FestCollectPrizeAnimationViewController::FestCollectPrizeAnimationViewController(
    double initialScale, FestResourcesFactory* catalog, Point initialPosition, std::shared_ptr<ItemProtocol> prize,
    std::shared_ptr<FestBike> mergedBike, ReturnBlock blockToReturn, std::int32_t extraChancePrice,
    ExtraChanceHandler extraChanceHandler, bool adForExtraReward)
    : initialScale_(initialScale),
      initialPosition_(initialPosition),
      factory_(catalog),
      prize_(std::move(prize)),
      mergedBike_(std::move(mergedBike)),
      blockToReturn_(std::move(blockToReturn)) {
  registerFestHubScreens();
  setExtraChanceHandler(std::move(extraChanceHandler));
  setExtraChancePrice(extraChancePrice);
  setAdForExtraReward(adForExtraReward);
}

// Builds on the shorter constructor and adds what the chance lines need. The model prize stands in
// for a missing prize when the chest's pictures are chosen.
FestCollectPrizeAnimationViewController::FestCollectPrizeAnimationViewController(
    double initialScale, FestResourcesFactory* catalog, Point initialPosition, std::shared_ptr<ItemProtocol> prize,
    std::shared_ptr<ItemProtocol> modelPrize, std::shared_ptr<FestBike> mergedBike,
    std::optional<std::vector<double>> probabilities, std::int32_t playerPosition, ReturnBlock blockToReturn,
    std::int32_t extraChancePrice, ExtraChanceHandler extraChanceHandler, bool adForExtraReward)
    : FestCollectPrizeAnimationViewController(initialScale, catalog, initialPosition, std::move(prize),
                                              std::move(mergedBike), std::move(blockToReturn), extraChancePrice,
                                              std::move(extraChanceHandler), adForExtraReward) {
  probabilities_ = std::move(probabilities);
  model_ = std::move(modelPrize);
  playerPosition_ = playerPosition;
}

FestCollectPrizeAnimationViewController::~FestCollectPrizeAnimationViewController() {
  *alive_ = false;
  stopEverything();
}

void FestCollectPrizeAnimationViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("viewMainView", viewMainView);
  b.outlet("viewBackground", viewBackground);
  b.outlet("imgWithChest", imgWithChest);
  b.outlet("viewPrizeParticles", viewPrizeParticles);
  b.outlet("viewBackgroundShining1", viewBackgroundShining1);
  b.outlet("imageViewBackgroundShining1", imageViewBackgroundShining1);
  b.outlet("imageViewBackgroundShining2", imageViewBackgroundShining2);
  b.outlet("imageWithPrize", imageWithPrize);
  b.outlet("labelWithRarity", labelWithRarity);
  b.outlet("viewWithExplanationNoPrize", viewWithExplanationNoPrize);
  b.outlet("viewPrizeFlash", viewPrizeFlash);
  // Outlet names count from one while the array counts from zero, so lblChances[0] is bound to
  // lblChance1.
  for (std::size_t i = 0; i < lblChances.size(); ++i) b.outlet("lblChance" + std::to_string(i + 1), lblChances[i]);
  b.outlet("lblExtraChancePrice", lblExtraChancePrice);
  b.outlet("imgExtraChancePrice", imgExtraChancePrice);
  b.outlet("lblTryAgain", lblTryAgain);
  b.outlet("btnExtraChance", btnExtraChance);
  b.outlet("openBoxButton", openBoxButton);
  b.action("extraChance", [this](View&) { extraChance(); });
  b.action("openBox:", [this](View&) { openBox(); });
}

// The real prize decides the chest's look, then the model prize, so a scene without a prize can
// still show a matching chest. With neither, or without the factory, the prefix is PRETO and the
// closed chest is PRETO_00000.png.
std::string FestCollectPrizeAnimationViewController::chestPrefix() const {
  const ItemProtocol* item = prize_ ? prize_.get() : model_.get();
  return item && factory_ ? FestUtils::getPrefixForChestsWithBike(*item, *factory_) : "PRETO";
}

void FestCollectPrizeAnimationViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  showingOff_ = false;
  // Frame 0 of the sequence openBoxAnimation() plays, so the opening starts from the picture
  // already on screen.
  if (imgWithChest) imgWithChest->setImage(Image::named(chestPrefix() + "_00000.png"));
  if (imageWithPrize) {
    imageWithPrize->setImage(prize_ && !prize_->imageName().empty() ? Image::named(prize_->imageName()) : nullptr);
    imageWithPrize->setHidden(true);
  }
  if (labelWithRarity) labelWithRarity->setHidden(true);
  if (viewWithExplanationNoPrize) viewWithExplanationNoPrize->setHidden(true);
  setupChanceLines();
  // The views faded in later start at zero alpha: the background in intro(), the flash when the
  // chest opens.
  if (viewPrizeFlash) viewPrizeFlash->setAlpha(0);
  if (viewBackgroundShining1) viewBackgroundShining1->setAlpha(0);
  if (viewBackground) viewBackground->setAlpha(0);
  if (imageViewBackgroundShining2) imageViewBackgroundShining2->setHidden(true);
  if (labelWithRarity) {
    if (prize_ && factory_) {
      labelWithRarity->setText(factory_->rarityNameForBikeType(prize_->bikeType()));
      labelWithRarity->setTextColor(festColor(factory_->rarityColorForBikeType(prize_->bikeType())));
    } else {
      labelWithRarity->setText("");
    }
  }
}

// Cuts the probability down to whole tenths instead of rounding: 0.25 becomes 2.5 and then 2, so
// the line ends in "2 in 10". A negative place counts as 0, because casting it to unsigned would
// give a huge number.
std::string FestCollectPrizeAnimationViewController::chanceLine(std::int32_t place, double probability) {
  const auto tenths = static_cast<long long>(std::trunc(probability * 10));
  return NSNumberOrdinalize::ordinalize(place < 0 ? 0UL : static_cast<unsigned long>(place)) + " place: " +
         std::to_string(tenths) + " in 10";
}

void FestCollectPrizeAnimationViewController::setupChanceLines() {
  // A missing list is treated as an empty one, which hides all the chance lines.
  const std::vector<double> chances = probabilities_.value_or(std::vector<double>{});
  for (std::size_t i = 0; i < lblChances.size(); ++i) {
    if (!lblChances[i]) continue;
    const bool shown = i < chances.size();
    lblChances[i]->setHidden(!shown);
    if (shown) lblChances[i]->setText(chanceLine(static_cast<std::int32_t>(i + 1), chances[i]));
  }
  // The fourth line is the player's own place; a place the list does not reach keeps the
  // fourth place's line rather than reading past the list.
  if (playerPosition_ >= 4 && lblChances[3]) {
    // Places count from one and the list from zero, so place 7 reads entry 6. When that entry
    // exists the list has more than three entries, so the loop above has already made the fourth
    // line visible.
    const std::size_t index = static_cast<std::size_t>(std::max(playerPosition_, 1) - 1);
    if (index < chances.size()) lblChances[3]->setText(chanceLine(playerPosition_, chances[index]));
  }
  UIViewPositioning::Views stacked;
  // Only labels that have a chance to show are stacked, so hidden ones leave no gap in the centred
  // block.
  for (std::size_t i = 0; i < lblChances.size() && i < chances.size(); ++i) {
    if (lblChances[i]) stacked.push_back(lblChances[i].get());
  }
  UIViewPositioning::centralizeViewsVertically(stacked);
}

void FestCollectPrizeAnimationViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // Puts the chest at the scale and position the caller gave, which is where intro() starts its
  // flight from.
  if (imgWithChest) {
    imgWithChest->setTransform(AffineTransform::scale(initialScale_, initialScale_));
    imgWithChest->setCenter(initialPosition_);
  }
  // Ends the registration made in showVideo() when the scene comes back. The flag keeps it from
  // removing a delegate that was not added.
  if (services_.rewardedVideo && videoDelegate_) services_.rewardedVideo->removeRewardedVideoDelegate(this);
  videoDelegate_ = false;
}

void FestCollectPrizeAnimationViewController::viewDidAppear(bool animated) {
  BaseViewController::viewDidAppear(animated);
  // A scene that appears again with its chest still shut repeats the fly-in, since
  // viewWillAppear() has just put the chest back at its start.
  if (!hasOpenedChest_ && !closing_) intro();
}

void FestCollectPrizeAnimationViewController::viewDidDisappear(bool animated) {
  BaseViewController::viewDidDisappear(animated);
  // Only a closed scene goes for good; one covered by the offer or a video carries on.
  if (closing_) stopEverything();
}

// Runs a step once after a delay. The timer goes into timers_ so that stopEverything() can cancel
// it, and it is returned so that callers can cancel that one step earlier. The weak reference
// covers a timer that fires after the controller is gone.
std::shared_ptr<platform::Timer> FestCollectPrizeAnimationViewController::after(double seconds, std::function<void()> step) {
  std::weak_ptr<bool> alive = alive_;
  auto timer = platform::Timer::scheduled(seconds, false, [alive, step = std::move(step)](platform::Timer&) {
    if (!alive.expired()) step();
  });
  timers_.push_back(timer);
  return timer;
}

// Can be called more than once: when the closed scene disappears and again from the destructor.
void FestCollectPrizeAnimationViewController::stopEverything() {
  for (const auto& t : timers_) t->invalidate();
  timers_.clear();
  shakeTimer_.reset();
  rearmTimer_.reset();
  cardStepTimer_.reset();
  // Timers are stopped before this return because they do not depend on the view, whereas the rest
  // touches views that exist only once it has loaded.
  if (!isViewLoaded()) return;
  for (View* v : {static_cast<View*>(imgWithChest.get()), static_cast<View*>(imageViewBackgroundShining1.get()),
                  static_cast<View*>(imageViewBackgroundShining2.get()), viewPrizeParticles.get()}) {
    if (v) v->removeAllAnimations();
  }
  for (const auto& p : particles_) {
    p->removeAllAnimations();
    p->removeFromSuperview();
  }
  particles_.clear();
}

// Scales an integer draw to a fraction from 0 up to 1. A source passed in the services takes
// precedence over the shared one, which lets a caller control the particle pattern.
double FestCollectPrizeAnimationViewController::uniform() {
  platform::RandomSource& source = services_.random ? *services_.random : platform::RandomSource::shared();
  return static_cast<double>(source.uniform(kRandomBound)) / kRandomBound;
}

void FestCollectPrizeAnimationViewController::intro() {
  // Taps are blocked during the flight so the chest cannot be opened before it has reached the
  // middle.
  if (viewMainView) viewMainView->setUserInteractionEnabled(false);
  std::weak_ptr<bool> alive = alive_;
  View::animate(
      kIntroSeconds,
      [this] {
        if (viewBackground) viewBackground->setAlpha(1);
        if (imgWithChest && viewBackground) {
          // The background and the chest may have different superviews, so the target is converted
          // into the chest's own coordinates first.
          imgWithChest->setCenter(imgWithChest->superview() ? centerIn(*viewBackground, *imgWithChest->superview())
                                                             : viewBackground->center());
          imgWithChest->setTransform(AffineTransform::identity());
        }
      },
      [this, alive](bool) {
        // Once the scene is closing, neither the shaking nor the input may be switched on again.
        if (alive.expired() || closing_) return;
        scheduleShake(kShakeDelay);
        if (viewMainView) viewMainView->setUserInteractionEnabled(true);
      });
}

// The offsets are written for a screen 768 points wide and scale with the width: at 384 the first
// swing is 5 points to each side instead of 10. The final 0 brings the chest back to its place.
std::vector<double> FestCollectPrizeAnimationViewController::shakeValues(double width) {
  std::vector<double> values{-10, 10, -10, 10, -5, 5, -2, 2, 0};
  for (double& v : values) v *= width / 768.0;
  return values;
}

// Keeps at most one shake pending by cancelling the previous timer, and does nothing once the
// chest is open.
void FestCollectPrizeAnimationViewController::scheduleShake(double delay) {
  if (hasOpenedChest_) return;
  if (shakeTimer_) shakeTimer_->invalidate();
  shakeTimer_ = after(delay, [this] { doAnimationShakeBox(); });
}

void FestCollectPrizeAnimationViewController::doAnimationShakeBox() {
  if (hasOpenedChest_ || !imgWithChest) return;
  LayerAnimation shake;
  shake.keyPath = "transform.translation.x";
  shake.values = shakeValues(Utils::getScreenWidth());
  shake.duration = kShakeSeconds;
  shake.timing = TimingCurve::Linear;
  imgWithChest->addAnimation(std::move(shake), "shake");
  // Each shake arms the next, so the chest keeps shaking until hasOpenedChest_ breaks the chain.
  scheduleShake(kShakeEvery);
}

// One button drives the whole scene. The first tap opens the chest, a tap while the prize is on
// show moves on to the card, and a later one closes the scene.
void FestCollectPrizeAnimationViewController::openBox() {
  if (closing_) return;
  if (openBoxButton) {
    // The button sleeps for kOpenButtonRearm seconds after a tap, so a quick double tap does not
    // run two stages at once.
    openBoxButton->setUserInteractionEnabled(false);
    if (rearmTimer_) rearmTimer_->invalidate();
    rearmTimer_ = after(kOpenButtonRearm, [this] {
      if (openBoxButton) openBoxButton->setUserInteractionEnabled(true);
    });
  }
  if (!hasOpenedChest_) {
    // Input stays off until the prize has popped in and showingOff_ is set. Otherwise a tap during
    // the opening would find the chest open but nothing on show, and would close the scene.
    if (viewMainView) viewMainView->setUserInteractionEnabled(false);
    hasOpenedChest_ = true;
    openBoxAnimation();
  } else if (showingOff_) {
    openBoxAnimationStep2();
  } else {
    close();
  }
}

void FestCollectPrizeAnimationViewController::openBoxAnimation() {
  std::weak_ptr<bool> alive = alive_;
  if (shakeTimer_) shakeTimer_->invalidate();
  const std::string prefix = chestPrefix();
  if (imgWithChest) {
    // Stops a shake that is still running before the opening frames start.
    imgWithChest->removeAllAnimations();
    std::vector<std::shared_ptr<Image>> frames;
    for (int i = 0; i <= 5; ++i) frames.push_back(Image::named(prefix + "_0000" + std::to_string(i) + ".png"));
    // The last frame becomes the resting image, so the chest stays open when the single
    // half-second run of the frames is over.
    imgWithChest->setImage(frames.back());
    imgWithChest->setAnimationImages(frames);
    imgWithChest->setAnimationDuration(0.5);
    imgWithChest->setAnimationRepeatCount(1);
    imgWithChest->startAnimating();
  }
  if (viewBackgroundShining1) viewBackgroundShining1->setAlpha(1);
  if (imageViewBackgroundShining1) {
    imageViewBackgroundShining1->addAnimation(spin(), "SpinAnimation");
    imageViewBackgroundShining1->addAnimation(growth("transform.scale.x"), "ScaleXAnimation");
    imageViewBackgroundShining1->addAnimation(growth("transform.scale.y"), "ScaleYAnimation");
    imageViewBackgroundShining1->setTransform(AffineTransform::scale(9, 9));
  }
  doAnimationParticles();

  // Picks what pops out of the chest: the prize's picture, or the explanation when there is no
  // prize.
  View* reveal = prize_ ? static_cast<View*>(imageWithPrize.get()) : viewWithExplanationNoPrize.get();
  if (!prize_) {
    // The way to pay for another try is settled at this moment. If no video is ready,
    // adForExtraReward_ is cleared below, so extraChance() takes the ruby route and the price is
    // shown.
    const bool video = adForExtraReward_ && services_.rewardedVideo && services_.rewardedVideo->isVideoAvailable();
    if (video) {
      if (lblExtraChancePrice) lblExtraChancePrice->setHidden(true);
      if (imgExtraChancePrice) imgExtraChancePrice->setHidden(true);
      if (lblTryAgain && lblTryAgain->superview()) {
        const Rect f = lblTryAgain->frame();
        // With the price hidden, the label takes over its room and keeps equal margins: starting
        // at 20 in a parent 300 wide, it becomes 260 wide.
        lblTryAgain->setFrame(
            Rect(f.minX(), f.minY(), lblTryAgain->superview()->bounds().width() - 2 * f.minX(), f.height()));
      }
    } else {
      adForExtraReward_ = false;
      if (lblExtraChancePrice) {
        lblExtraChancePrice->setText(std::to_string(extraChancePrice_));
        lblExtraChancePrice->setHidden(false);
      }
      if (imgExtraChancePrice) imgExtraChancePrice->setHidden(false);
    }
  }

  // The spin repeats forever, so it has to be removed explicitly once the shine has faded out.
  View::animate(0.5, 0.6, AnimationOptionCurveLinear,
                [this] {
                  if (viewBackgroundShining1) viewBackgroundShining1->setAlpha(0);
                },
                [this, alive](bool) {
                  if (!alive.expired() && imageViewBackgroundShining1) imageViewBackgroundShining1->removeAllAnimations();
                });
  // The flash starts at 0.6 s, after the 0.5 s of chest frames, and is at full strength at 0.85 s.
  // The completion then swaps in the prize while the flash covers the change.
  View::animate(
      0.25, 0.6, AnimationOptionCurveLinear,
      [this] {
        if (viewPrizeFlash) viewPrizeFlash->setAlpha(1);
        if (imgWithChest) imgWithChest->setAlpha(0);
      },
      [this, alive, reveal](bool) {
        if (alive.expired() || closing_) return;
        std::vector<View*> popping{reveal, labelWithRarity.get()};
        for (View* v : popping) {
          if (!v) continue;
          v->setHidden(false);
          v->setTransform(AffineTransform::scale(0.2, 0.2));
          v->setAlpha(0.3);
        }
        View::animate(0.25, [this] {
          if (viewPrizeFlash) viewPrizeFlash->setAlpha(0);
        });
        View::animate(
            0.6,
            [popping] {
              for (View* v : popping) {
                if (!v) continue;
                v->setTransform(AffineTransform::identity());
                v->setAlpha(1);
              }
            },
            [this, alive](bool) {
              if (alive.expired() || closing_) return;
              // The rarity's own fade starts a second after the pop-in began.
              View::animate(
                  0.3, 0.4, AnimationOptionAllowUserInteraction,
                  [this] {
                    if (!labelWithRarity) return;
                    labelWithRarity->setTransform(AffineTransform::scale(2, 2));
                    labelWithRarity->setAlpha(0);
                  },
                  [this, alive](bool) {
                    if (!alive.expired() && labelWithRarity) labelWithRarity->setHidden(true);
                  });
              if (imageViewBackgroundShining2) {
                imageViewBackgroundShining2->setHidden(false);
                imageViewBackgroundShining2->addAnimation(spin(), "SpinAnimation");
              }
              // Set only after the pop-in has finished. It lets either a tap or the timer below
              // run the card step.
              showingOff_ = true;
              if (viewMainView) viewMainView->setUserInteractionEnabled(true);
              // Moves on to the card by itself if the player does not tap. openBoxAnimationStep2()
              // cancels this timer when a tap comes first.
              cardStepTimer_ = after(kCardStepDelay, [this] { openBoxAnimationStep2(); });
            });
      });
}

// Throws small pictures outward from the centre of the particle view. All random values are drawn
// before the animation starts, and the end states are collected in flights.
void FestCollectPrizeAnimationViewController::doAnimationParticles() {
  if (!viewPrizeParticles) return;
  const double width = Utils::getScreenWidth();
  const double side = width * 0.05;
  const Rect b = viewPrizeParticles->bounds();
  const Point centre{b.midX(), b.midY()};
  const auto picture = Image::named("Particula0.png");
  struct Flight {
    std::shared_ptr<ImageView> view;
    Point to;
    AffineTransform transform;
  };
  std::vector<Flight> flights;
  for (int i = 0; i < kParticles; ++i) {
    auto p = View::make<ImageView>(Rect(0, 0, side, side));
    p->setImage(picture);
    p->setCenter(centre);
    viewPrizeParticles->addSubview(p);
    // Kept in a member as well, so stopEverything() can remove particles in mid-flight.
    particles_.push_back(p);
    // Distance is at most 35% of the screen width, in any direction.
    const double distance = uniform() * 0.35 * width;
    const double angle = uniform() * kTwoPi;
    // Maps the draw to between one full turn backwards and one forwards: 0.25 gives half a turn
    // backwards, 0.5 gives none.
    const double rotation = uniform() * 2 * kTwoPi - kTwoPi;
    const double scale = 1.5 + 2 * uniform();
    flights.push_back({p, {centre.x + distance * std::cos(angle), centre.y + distance * std::sin(angle)},
                       AffineTransform::rotation(rotation).concat(AffineTransform::scale(scale, scale))});
  }
  std::weak_ptr<bool> alive = alive_;
  // The particle view fades to half strength in 0.25 s, waits 1.5 s and fades out in another 0.25
  // s. That adds up to the 2 s flight below, so the particles are invisible when they are removed.
  viewPrizeParticles->setAlpha(0);
  View::animate(
      0.25, [this] { viewPrizeParticles->setAlpha(0.5); },
      [this, alive](bool) {
        if (alive.expired() || !viewPrizeParticles) return;
        View::animate(0.25, 1.5, AnimationOptionCurveLinear, [this] { viewPrizeParticles->setAlpha(0); });
      });
  View::animate(
      2.0,
      [flights] {
        for (const auto& f : flights) {
          f.view->setCenter(f.to);
          f.view->setTransform(f.transform);
        }
      },
      [this, alive](bool) {
        if (alive.expired()) return;
        for (const auto& p : particles_) p->removeFromSuperview();
        particles_.clear();
      });
}

std::size_t FestCollectPrizeAnimationViewController::particleCount() const { return particles_.size(); }

// Fills the card from the catalog by the bike's type. Without the factory only the picture is set,
// and a type with no name gives an empty one.
std::shared_ptr<ViewController> FestCollectPrizeAnimationViewController::bikeCardFor(const FestBike& bike, bool completed) {
  FestBikeCardViewController::Values v;
  v.imageName = bike.imageName();
  if (factory_) {
    const std::string& t = bike.type();
    v.rarity = factory_->rarityNameForBikeType(t);
    v.rarityColor = festColor(factory_->rarityColorForBikeType(t));
    v.category = factory_->categoryForBikeType(t);
    v.starImageName = factory_->starImageNameForBike(t);
    v.powers = factory_->powersForBikeType(t);
    v.bikeName = factory_->nameForBikeType(t).value_or("");
  }
  return std::make_shared<BikeEarnedCardViewController>(std::move(v), completed);
}

void FestCollectPrizeAnimationViewController::openBoxAnimationStep2() {
  // Both the tap and the timer lead here. Clearing showingOff_ right after this check makes the
  // step run once, so the events and counters are not recorded twice.
  if (!showingOff_ || closing_) return;
  showingOff_ = false;
  if (cardStepTimer_) cardStepTimer_->invalidate();
  if (viewMainView) viewMainView->setUserInteractionEnabled(false);
  std::shared_ptr<ViewController> card;
  if (auto* bike = dynamic_cast<FestBike*>(prize_.get())) {
    card = bikeCardFor(*bike, false);
    sendEventWonBike(*bike);
  } else if (auto* part = dynamic_cast<FestPart*>(prize_.get())) {
    // A merged bike means the part completed it, so the scene shows and reports the whole bike
    // instead of the part.
    if (mergedBike_) {
      card = bikeCardFor(*mergedBike_, true);
      sendEventWonBike(*mergedBike_);
    } else {
      // Counts parts that did not complete a bike. sendEventWonBike() reports the count and resets
      // it: three such parts followed by a bike are sent as 3.
      FestEvents::increaseCountForKey(kPrizesUntilCollected);
      if (services_.screens && factory_) {
        UncompleteBikeValues v;
        v.bikeType = part->bikeType();
        v.bikeName = factory_->nameForBikeType(part->bikeType()).value_or("");
        v.category = factory_->categoryForBikeType(part->bikeType());
        v.parts = factory_->partQuantitiesForBikeType(part->bikeType());
        v.factory = factory_;
        card = services_.screens->makeUncompleteBike(std::move(v));
        // The card is only for display here, so touches are kept from its own controls.
        if (card) card->view().setUserInteractionEnabled(false);
      }
    }
  } else {
    // There is no card without a prize, so the explanation stays up and input comes back. As
    // showingOff_ is now false, the next tap on the box button closes the scene.
    if (viewMainView) viewMainView->setUserInteractionEnabled(true);
    return;
  }
  // Only the card's view is added to the scene, so this member keeps its controller alive.
  card_ = card;
  std::weak_ptr<bool> alive = alive_;
  View::animate(
      0.25,
      [this] {
        if (viewPrizeFlash) viewPrizeFlash->setAlpha(1);
      },
      [this, alive, card](bool) {
        if (alive.expired() || closing_) return;
        if (imageViewBackgroundShining2) {
          imageViewBackgroundShining2->setHidden(true);
          imageViewBackgroundShining2->removeAllAnimations();
        }
        if (card && viewMainView) {
          viewMainView->addSubview(card->viewPointer());
          const Point target = imageWithPrize ? centerIn(*imageWithPrize, *viewMainView) : viewMainView->center();
          // An earned card is positioned through its own method, which centres the card itself;
          // other cards are placed by moving their whole view.
          if (auto* earned = dynamic_cast<BikeEarnedCardViewController*>(card.get())) {
            earned->centerCardToPoint(target);
          } else {
            card->view().setCenter(target);
          }
        }
        // The card's view was just added on top, so the button is raised above it to keep
        // receiving the tap that closes the scene.
        if (openBoxButton && viewMainView) viewMainView->bringSubviewToFront(openBoxButton.get());
        if (imageWithPrize) imageWithPrize->setHidden(true);
        if (labelWithRarity) labelWithRarity->setHidden(true);
        if (viewPrizeFlash) {
          // The flash has to cover both the card and the button while it fades out.
          if (viewPrizeFlash->superview()) viewPrizeFlash->superview()->bringSubviewToFront(viewPrizeFlash.get());
          View::animate(
              0.25, [this] { viewPrizeFlash->setAlpha(0); },
              [this, alive](bool) {
                if (!alive.expired() && viewMainView) viewMainView->setUserInteractionEnabled(true);
              });
        }
      });
}

// The flag is set before the fade, so further taps and completions still under way leave the scene
// alone.
void FestCollectPrizeAnimationViewController::close() {
  if (closing_) return;
  closing_ = true;
  if (shakeTimer_) shakeTimer_->invalidate();
  if (cardStepTimer_) cardStepTimer_->invalidate();
  std::weak_ptr<bool> alive = alive_;
  View::animate(
      kCloseSeconds, [this] { view().setAlpha(0); },
      [this, alive](bool) {
        if (alive.expired()) return;
        // Dismissing the scene can release its last outside owner. This reference keeps it alive
        // while the popups go away and while blockToReturn_ is read below.
        auto self = shared_from_this();
        closePopupsWithCompletion([self] {
          if (self->presentingViewController()) self->dismissViewController(false);
        });
        if (blockToReturn_) blockToReturn_(true);
      });
}

// Dismisses whatever is presented and calls itself again from the dismissal's completion, until
// nothing is left. The completion then runs, at once if nothing was presented to begin with.
void FestCollectPrizeAnimationViewController::closePopupsWithCompletion(std::function<void()> completion) {
  if (!presentedViewController()) {
    if (completion) completion();
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  presentedViewController()->dismissViewController(false, [this, alive, completion] {
    if (alive.expired()) return;
    closePopupsWithCompletion(completion);
  });
}

void FestCollectPrizeAnimationViewController::sendEventWonBike(const FestBike& bike) {
  if (!factory_) return;
  const std::string& t = bike.type();
  const int category = factory_->categoryForBikeType(t);
  const int rarity = factory_->rarityForBikeType(t);
  const long long total = factory_->player() ? static_cast<long long>(factory_->player()->bikes.size()) : 0;
  // Must be read before the reset on the next line, or the event would report zero.
  const long long sinceLast = FestEvents::counterForKey(kPrizesUntilCollected);
  FestEvents::zeroCountForKey(kPrizesUntilCollected);
  const platform::PlistValue::Dictionary parameters{
      {"total_bikes", total}, {"prizes_until_collected", sinceLast}, {"rarity", rarity}, {"bike", t}};
  const std::string name = "Ganhou moto " + std::to_string(category) + " category";
  // The same name and parameters go out twice, once as an ordinary event and once through the
  // one-time call.
  FestEvents::sendEvent(name, FestEvents::kBike, parameters);
  FestEvents::sendOneTimeEvent(name, FestEvents::kBike, parameters);
  // Raised before the range is worked out, so the bike just won is included in it.
  FestEvents::increaseCountForKey(kBikesGot);
  FestEvents::sendOneTimeEvent("Ganhou moto " + FestEvents::convertIntToRange(FestEvents::counterForKey(kBikesGot)),
                               FestEvents::kBike, parameters);
}

// Also enables the button, even when the call clears the handler. The constructor calls this
// before the outlets are bound, hence the check.
void FestCollectPrizeAnimationViewController::setExtraChanceHandler(ExtraChanceHandler handler) {
  extraChanceHandler_ = std::move(handler);
  if (btnExtraChance) btnExtraChance->setEnabled(true);
}

void FestCollectPrizeAnimationViewController::extraChance() {
  // Disabled first so that repeated taps cannot start a second payment or video.
  // setExtraChanceHandler() or an offer that falls short enables it again.
  if (btnExtraChance) btnExtraChance->setEnabled(false);
  if (adForExtraReward_) {
    showVideo();
  } else if (extraChanceHandler_) {
    payRubiesForExtraChance();
  }
}

void FestCollectPrizeAnimationViewController::showVideo() {
  if (!services_.rewardedVideo) return;
  services_.rewardedVideo->showOneVideoOnTopOfController(this);
  services_.rewardedVideo->addRewardedVideoDelegate(this);
  // Remembered so that viewWillAppear() knows there is a registration to remove.
  videoDelegate_ = true;
}

// Uses up the handler, so a repeated callback for the same chance does nothing. The argument true
// tells the handler the chance was earned by video; the ruby route passes false.
void FestCollectPrizeAnimationViewController::watchedFullVideo() {
  if (!extraChanceHandler_) return;
  // Cleared before the call, so a handler that arms a new one keeps it.
  ExtraChanceHandler handler = extraChanceHandler_;
  setExtraChanceHandler(nullptr);
  handler(true);
}

// Compares the price with the player's gems, counting none if there is no factory or player. A
// price of 30 with 12 gems leaves 18 missing and leads to the offer; with 30 or more the handler
// runs directly. No gems are deducted here.
void FestCollectPrizeAnimationViewController::payRubiesForExtraChance() {
  const long long gems = factory_ && factory_->player() ? static_cast<long long>(factory_->player()->gemsCount()) : 0;
  const long long missing = static_cast<long long>(extraChancePrice_) - gems;
  if (missing <= 0) {
    ExtraChanceHandler handler = extraChanceHandler_;
    setExtraChanceHandler(nullptr);
    handler(false);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  // Runs when the offer ends, possibly after the scene has gone. In the example, buying 18 or more
  // goes on to the handler, while a smaller purchase or none enables the button for another try.
  auto done = [this, alive, missing](int bought) {
    if (alive.expired()) return;
    if (bought >= missing && extraChanceHandler_) {
      extraChanceHandler_(false);
    } else if (btnExtraChance) {
      btnExtraChance->setEnabled(true);
    }
  };
  if (services_.rubyOffer) {
    services_.rubyOffer(*this, missing, done);
  } else {
    // With no offer to show, this counts as nothing bought, which enables the button again.
    done(0);
  }
}

}  // namespace velkor
