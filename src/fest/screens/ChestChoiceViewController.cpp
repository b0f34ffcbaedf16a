/*
 * Runs the choice of a chest from the press to the dismissal. A press presents the prize scene,
 * whose extra chance can claim again and replace the stored prize. When the scene reports its end,
 * the chests fade in and open, the remaining prizes are revealed, and the overall button appears
 * last. Delayed steps and callbacks hold a weak pointer to alive_ and do nothing once this
 * controller is gone.
 */
#include "fest/screens/ChestChoiceViewController.hpp"

#include <algorithm>

#include "common/DVXAlertView.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestRewardClaimer.hpp"
#include "fest/FestUtils.hpp"
#include "fest/TournamentDetails.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/ui/Animator.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

ChestChoiceViewController::ChestChoiceViewController(
    FestResourcesFactory* catalog, const std::shared_ptr<TournamentDetails>& details,
    std::shared_ptr<ItemProtocol> presentItem, std::shared_ptr<FestBike> mergedBike, std::int32_t prizesCount,
    std::shared_ptr<ItemProtocol> modelItem, std::vector<float> probabilities, std::int32_t playerPosition,
    UIViewControllerResultsProtocol* delegate, std::shared_ptr<FestRewardClaimer> claimer, std::int32_t newRewardPrice,
    bool adForExtraReward)
    : resourcesFactory_(catalog),
      tournamentDetails_(details),
      presentItem_(std::move(presentItem)),
      modelItem_(std::move(modelItem)),
      mergedBike_(std::move(mergedBike)),
      prizesCount_(prizesCount),
      probabilities_(std::move(probabilities)),
      playerPosition_(playerPosition),
      claimer_(std::move(claimer)),
      newRewardPrice_(newRewardPrice),
      adForExtraReward_(adForExtraReward) {
  if (delegate) addDelegate(delegate);
}

ChestChoiceViewController::~ChestChoiceViewController() {
  *alive_ = false;
  // Stops steps still waiting in after(). Callbacks held elsewhere see that alive_ has expired
  // once the members are destroyed.
  for (const auto& t : timers_) t->invalidate();
  stopObserving();
}

void ChestChoiceViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("labelChestsCount", labelChestsCount);
  b.outlet("lblChooseChest", lblChooseChest);
  b.outlet("lblChestsHavePrize", lblChestsHavePrize);
  b.outlet("btnOverall", btnOverall);
  // These outlet names count from 0, the same as the arrays.
  for (int i = 0; i < kChests; ++i) {
    b.outlet("buttonsChest" + std::to_string(i), buttonsChest[static_cast<std::size_t>(i)]);
    b.outlet("dreamPrizes" + std::to_string(i), dreamPrizes[static_cast<std::size_t>(i)]);
  }
  b.action("pressedChest:", [this](View& sender) {
    if (auto* chest = dynamic_cast<Button*>(&sender)) pressedChest(*chest);
  });
  b.action("overallPressed", [this](View&) {
    // The sound belongs to the button, not to overallPressed, which the notification also calls.
    if (services_.buttonSound) services_.buttonSound();
    overallPressed();
  });
}

std::string ChestChoiceViewController::countText(std::int32_t prizesCount) {
  return std::to_string(prizesCount) + " of 10\nCHESTS HAVE A PRIZE.";
}

// Expects a single-digit frame: 3 gives "PRETO_00003.png" with the default prefix, while 10 would
// make the number one digit longer. The default is used when either the model item or the
// catalogue is missing.
std::string ChestChoiceViewController::chestImageName(int frame) const {
  const std::string prefix =
      modelItem_ && resourcesFactory_ ? FestUtils::getPrefixForChestsWithBike(*modelItem_, *resourcesFactory_) : "PRETO";
  return prefix + "_0000" + std::to_string(frame) + ".png";
}

// Gives a part when there is no model item, so showDreamPrizes can use the result without a null
// check.
std::shared_ptr<ItemProtocol> ChestChoiceViewController::dreamPrize() const {
  if (modelItem_) return modelItem_;
  return std::make_shared<FestPart>(std::nullopt, "suit", "1_R");
}

void ChestChoiceViewController::viewDidLoad() {
  UIViewControllerWithResults::viewDidLoad();
  if (labelChestsCount) labelChestsCount->setText(countText(prizesCount_));
  const auto closed = Image::named(chestImageName(0));
  for (const auto& chest : buttonsChest) {
    if (chest) chest->setImage(closed, ControlStateNormal);
  }
  if (btnOverall) btnOverall->setHidden(true);
}

void ChestChoiceViewController::viewDidAppear(bool animated) {
  UIViewControllerWithResults::viewDidAppear(animated);
  // The view can appear again after a presented scene; the flag prevents a second observer, which
  // would call overallPressed twice.
  if (observing_) return;
  observing_ = true;
  std::weak_ptr<bool> alive = alive_;
  // The notification ends this screen just as the overall button does, without waiting for a
  // press.
  center().addObserver(this, kDidBecomeActive, nullptr, [this, alive](const platform::Notification&) {
    if (!alive.expired()) overallPressed();
  });
}

void ChestChoiceViewController::viewWillDisappear(bool animated) {
  UIViewControllerWithResults::viewWillDisappear(animated);
  stopObserving();
}

// Called on disappearing and again from the destructor; the flag makes the second call do nothing.
void ChestChoiceViewController::stopObserving() {
  if (!observing_) return;
  observing_ = false;
  center().removeObserver(this, kDidBecomeActive);
}

void ChestChoiceViewController::setChestsEnabled(bool on) {
  for (const auto& chest : buttonsChest) {
    if (chest) chest->setEnabled(on);
  }
}

// Runs a step once after the delay. The timer is kept in timers_ so the destructor can invalidate
// it, and it stays in the list after firing.
void ChestChoiceViewController::after(double seconds, std::function<void()> step) {
  std::weak_ptr<bool> alive = alive_;
  timers_.push_back(platform::Timer::scheduled(seconds, false, [alive, step = std::move(step)](platform::Timer&) {
    if (!alive.expired()) step();
  }));
}

void ChestChoiceViewController::pressedChest(Button& chest) {
  if (services_.buttonSound) services_.buttonSound();
  const int tag = chest.tag();
  chest.setHidden(true);
  for (const auto& prize : dreamPrizes) {
    // The prize behind the pressed chest is found by its tag, which must match the chest's. Hiding
    // it takes that place out of the draw in showDreamPrizes.
    if (prize && prize->tag() == tag) prize->setHidden(true);
  }
  // Blocks a second choice while the scene is being presented.
  setChestsEnabled(false);

  // A view's centre is in its superview's coordinates, so it is converted to this view's before
  // the scene uses it as its starting point.
  const Point start = chest.superview() ? chest.superview()->convertPointToView(chest.center(), &view()) : chest.center();
  std::vector<double> chances(probabilities_.begin(), probabilities_.end());
  std::weak_ptr<bool> alive = alive_;
  auto scene = std::make_shared<FestCollectPrizeAnimationViewController>(
      0.5, resourcesFactory_, start, presentItem_, modelItem_, mergedBike_, std::move(chances), playerPosition_,
      [this, alive, tag](bool) {
        // Looks at presentItem_ when the scene ends, not at the press, because an extra chance may
        // have won something since. A value of -1 means no prize was won.
        if (!alive.expired()) showChests(presentItem_ ? tag : -1);
      },
      newRewardPrice_,
      [this, alive](bool watchedVideo) {
        if (!alive.expired()) extraChance(watchedVideo);
      },
      adForExtraReward_);
  scene->setServices(services_.prizeScene);
  scene_ = scene;
  setModalPresentationStyle(ModalPresentationStyle::FullScreen);
  presentViewController(scene, false);
}

// Claims another reward for the open scene. Success stores the new result and closes the scene;
// failure leaves it open with a handler that repeats the claim.
void ChestChoiceViewController::extraChance(bool watchedVideo) {
  setChestsEnabled(true);
  std::weak_ptr<bool> alive = alive_;
  // Weak, so a claim that takes long doesn't hold on to a scene that has already gone.
  std::weak_ptr<FestCollectPrizeAnimationViewController> weakScene = scene_;
  auto failed = [this, alive, weakScene, watchedVideo] {
    if (alive.expired()) return;
    auto scene = weakScene.lock();
    if (!scene) return;
    if (scene->presentingViewController()) {
      DVXAlertView::presentWarningWithTitle(
          "Collect Failed", "Something went wrong. Please check your internet connection and try again.",
          std::nullopt, *scene);
    }
    // The same claim again, paid the same way.
    scene->setExtraChanceHandler([this, alive, watchedVideo](bool) {
      // Ignores the flag the scene passes and uses the captured one, so a retry after a watched
      // video still counts as watched.
      if (!alive.expired()) extraChance(watchedVideo);
    });
  };
  // A missing claimer is treated like a failed claim, so the scene gets the same warning and retry
  // handler.
  if (!claimer_) {
    failed();
    return;
  }
  claimer_->claimRewardWithAds(
      watchedVideo,
      [this, alive, weakScene](const std::shared_ptr<ItemProtocol>& prize, const std::vector<std::shared_ptr<FestPart>>&,
                               const std::shared_ptr<FestBike>& merged, const platform::Json&, long long retryPrice,
                               bool adForExtraReward) {
        if (alive.expired()) return;
        // Stored before the scene is checked, so the result is kept even if the scene is gone. The
        // scene's end handler reads presentItem_ to choose what showChests receives.
        presentItem_ = prize;
        mergedBike_ = merged;
        newRewardPrice_ = static_cast<std::int32_t>(retryPrice);
        adForExtraReward_ = adForExtraReward;
        auto scene = weakScene.lock();
        if (!scene) return;
        // The popups close first and the scene is dismissed in the completion, which holds it
        // strongly until then. It is checked again there, as it may have been dismissed in the
        // meantime.
        scene->closePopupsWithCompletion([scene] {
          if (scene->presentingViewController()) scene->dismissViewController(false);
        });
      },
      failed);
}

// Takes the pressed chest's tag, or -1 without a win. The steps are nested, so the delays add up:
// fade, opening, kPrizesDelay, prizes, kOverallDelay, button. The pressed chest stays hidden,
// because only alpha changes here.
void ChestChoiceViewController::showChests(int tag) {
  if (lblChooseChest) lblChooseChest->setHidden(true);
  if (lblChestsHavePrize) lblChestsHavePrize->setHidden(true);
  for (const auto& chest : buttonsChest) {
    if (chest) chest->setAlpha(0);
  }
  std::weak_ptr<bool> alive = alive_;
  View::animate(
      kChestsFade,
      [this] {
        for (const auto& chest : buttonsChest) {
          if (chest) chest->setAlpha(1);
        }
      },
      [this, alive, tag](bool) {
        if (alive.expired()) return;
        openChests();
        after(kPrizesDelay, [this, tag] {
          showDreamPrizes(tag);
          after(kOverallDelay, [this] {
            if (btnOverall) btnOverall->setHidden(false);
          });
        });
      });
}

void ChestChoiceViewController::openChests() {
  std::vector<std::shared_ptr<Image>> frames;
  for (int i = 0; i < kFrames; ++i) frames.push_back(Image::named(chestImageName(i)));
  for (std::size_t i = 0; i < buttonsChest.size(); ++i) {
    const auto& chest = buttonsChest[i];
    if (!chest) continue;
    // The button draws no image of its own while its frames play over it; the last frame stays.
    chest->setImage(nullptr, ControlStateNormal);
    // Each chest keeps one overlay view in openings_, so opening again reuses it instead of
    // stacking another on the button.
    auto opening = openings_[i];
    if (!opening) {
      opening = View::make<ImageView>(chest->bounds());
      opening->setContentMode(ContentMode::ScaleAspectFit);
      opening->setAutoresizingMask(AutoresizingFlexibleWidth | AutoresizingFlexibleHeight);
      chest->addSubview(opening);
      openings_[i] = opening;
    }
    opening->setImage(frames.back());
    opening->setAnimationImages(frames);
    opening->setAnimationDuration(kOpening);
    opening->setAnimationRepeatCount(1);
    opening->startAnimating();
  }
}

void ChestChoiceViewController::showDreamPrizes(int tag) {
  // A win uses up one of the prizes: with prizesCount_ 3, tag 4 leaves 2 to show and tag -1 leaves
  // 3. The lower bound of 0 matters because a negative number would become huge in the size
  // comparison below.
  const int wanted = std::max(0, tag >= 0 && tag < kChests ? prizesCount_ - 1 : prizesCount_);
  std::vector<std::shared_ptr<ImageView>> shown;
  for (const auto& prize : dreamPrizes) {
    if (prize && !prize->isHidden()) shown.push_back(prize);
  }
  platform::RandomSource& random = services_.random ? *services_.random : platform::RandomSource::shared();
  // Removes random places until the wanted number is left: nine visible and two wanted means seven
  // draws. If there are fewer places than wanted, all are used. The index drawn must be below the
  // current size.
  while (shown.size() > static_cast<std::size_t>(wanted)) {
    shown.erase(shown.begin() + random.uniform(static_cast<std::uint32_t>(shown.size())));
  }
  const auto item = dreamPrize();
  std::shared_ptr<Image> picture;
  if (const auto* part = dynamic_cast<const FestPart*>(item.get())) {
    picture = Image::named(FestPart::imageForType(part->type(), part->bikeType()));
  } else {
    picture = Image::named(FestBike::imageForType(item->type()));
  }
  for (const auto& prize : shown) {
    prize->setImage(picture);
    // Keeps the height and the centre and fits the width to the picture: a height of 60 with a 200
    // by 100 picture gives a width of 120. A missing picture or a zero height leaves the frame
    // alone and avoids dividing by zero.
    if (picture && picture->size().height > 0) {
      const Rect f = prize->frame();
      const Point centre = f.center();
      const double width = f.height() * picture->size().width / picture->size().height;
      prize->setFrame(Rect(centre.x - width / 2, f.minY(), width, f.height()));
    }
    // Comes after the frame is set, because pulse changes the view's transform.
    pulse(*prize);
  }
}

// Fades the prize in first and starts the endless swelling to 1.1 and back only when that is done.
// The completion holds the view weakly, so a prize removed during the fade isn't animated further.
void ChestChoiceViewController::pulse(ImageView& prize) {
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<View> weak = std::static_pointer_cast<View>(prize.shared_from_this());
  View::animate(
      kPrizeFade, [&prize] { prize.setAlpha(0.9); },
      [alive, weak](bool) {
        auto view = weak.lock();
        if (alive.expired() || !view) return;
        View::animate(kPulse, 0, AnimationOptionRepeat | AnimationOptionAutoreverse,
                      [view] { view->setTransform(AffineTransform::scale(1.1, 1.1)); });
      });
}

// Reports success whether or not a prize was won; the result carries nothing about the prize
// itself.
void ChestChoiceViewController::overallPressed() {
  dismissWithResults(std::any(platform::PlistValue::Dictionary{{"success", true}}));
}

}  // namespace velkor
