// The power-up screen's animation of a success: the screen darkens, every chosen item flies into
// the bike with a flash, the XP bar fills once for each level gained while the banner rises and the
// level label counts up, the bar settles at the new progress, the screen brightens and is reset.
// Every step holds the screen, so that a skipped chain (the screen popped) still runs to its end
// and gives the hub its buttons back.
#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/screens/PowerUpViewController.hpp"
#include "platform/foundation/DispatchGroup.hpp"
#include "platform/foundation/DispatchQueue.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
constexpr double kDarkenSeconds = 0.5;
// Shorter than a flight, so flights overlap: three items start at 0, 0.3 and 0.6 s, and the last
// lands at 1.1 s.
constexpr double kFlightGap = 0.3;
constexpr double kFlightSeconds = 0.5;
constexpr double kFlashSeconds = 0.5;
constexpr double kLevelCycleSeconds = 0.8;
// A third of the 0.8 s cycle: the banner rises, rests and leaves in three steps while the bar
// fills once, so both end together.
constexpr double kLevelStepSeconds = 0.26666668;
constexpr double kBannerRise = 20;
constexpr double kSettleSeconds = 0.5;

Rect shifted(const Rect& r, double dy) { return Rect(r.minX(), r.minY() + dy, r.width(), r.height()); }
}  // namespace

// Grows a frame about its centre, by rate on each side: 100 by 50 at rate 0.1 gains 10 left and
// right and 5 above and below, giving 120 by 60.
Rect PowerUpViewController::increaseFrame(const Rect& frame, double rate) {
  const double dx = frame.width() * rate, dy = frame.height() * rate;
  return Rect(frame.minX() - dx, frame.minY() - dy, frame.width() + 2 * dx, frame.height() + 2 * dy);
}

// Relies on startingLevel_ being set by the caller. The bike's new experience may be stored just
// after this call, because levels are first compared when the darkening is over.
void PowerUpViewController::startPowerUpAnimation() {
  animating_ = true;
  if (viewSkipAnimation) viewSkipAnimation->setHidden(false);
  for (const auto& v : {activityPowerUp, std::static_pointer_cast<View>(labelTotalXP),
                        std::static_pointer_cast<View>(labelXPGained), std::static_pointer_cast<View>(labelXPToNextLevel)}) {
    if (v) v->setHidden(true);
  }
  // Given back in animationEnded; a break in the chain of completions would leave the hub without
  // its buttons.
  if (FestControllerStack* s = stack()) s->disableAllButtonsFromMain();
  // The content is laid out for the narrowest phone and centred in a wider canvas: the darkening
  // covers the whole screen, not only the content's middle.
  if (blackAlpha && blackAlpha->superview()) {
    blackAlpha->setFrame(view().convertRectToView(view().bounds(), blackAlpha->superview()));
  }
  auto screen = self();
  View::animate(
      kDarkenSeconds, [screen] { if (screen->blackAlpha) screen->blackAlpha->setAlpha(1); },
      [screen](bool) {
        std::vector<std::shared_ptr<SelectableItemButtonViewController>> filled;
        for (const auto& slot : screen->selectableControllers_) {
          if (slot->item()) filled.push_back(slot);
        }
        screen->animateItems(filled);
      });
}

void PowerUpViewController::animateItems(const std::vector<std::shared_ptr<SelectableItemButtonViewController>>& slots) {
  // Set before the first flight, as a slot that can't be animated merges at once, inside the loop
  // below.
  nonEmptyItems_ = static_cast<std::int32_t>(slots.size());
  // With no item there is no merge to wait for, so the level part is started directly.
  if (slots.empty()) {
    animateLevelUpImage();
    return;
  }
  auto screen = self();
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (i == 0) {
      animateItem(slots[i]);
    } else {
      platform::DispatchQueue::main().after(static_cast<double>(i) * kFlightGap,
                                            [screen, slot = slots[i]] { screen->animateItem(slot); });
    }
  }
}

void PowerUpViewController::animateItem(const std::shared_ptr<SelectableItemButtonViewController>& slot) {
  auto screen = self();
  View* slotView = slot->isViewLoaded() ? slot->view().superview() : nullptr;
  // Must run once for each slot, flown or not: the last one starts the level part. A missed call
  // would stop the chain.
  const auto merged = [screen] {
    if (++screen->itemsMerged_ == screen->nonEmptyItems_) screen->animateLevelUpImage();
  };
  if (!slotView || !imageBike || !imageBike->superview()) {
    merged();
    return;
  }
  if (View* container = slotView->superview()) container->bringSubviewToFront(slotView);
  const Rect before = slotView->frame();
  const double targetX = imageBike->superview()->frame().midX();
  View::Ptr moving = slotView->shared_from_this();
  View::animate(
      kFlightSeconds,
      [moving, before, targetX] {
        // The flight is sideways: a slot 60 wide with its target at 160 ends with its left edge at
        // 130, while top and size stay.
        moving->setFrame(Rect(targetX - before.width() / 2, before.minY(), before.width(), before.height()));
      },
      [screen, moving, slot, before, merged](bool finished) {
        // After a full flight the container goes home with its item hidden, as if the bike had
        // taken it in. One cut short is left where it is until resetView restores its frame.
        if (finished) {
          moving->setFrame(before);
          slot->view().setHidden(true);
          screen->activateFlare();
        }
        merged();
      });
}

// Two cards take turns because a flash lasts 0.5 s while items land 0.3 s apart. A card is then
// needed again after 0.6 s, when its own flash is over.
void PowerUpViewController::activateFlare() {
  const std::shared_ptr<View> flash = nextYellowCard_ == 0 ? viewYellowCard1 : viewYellowCard2;
  nextYellowCard_ = nextYellowCard_ == 0 ? 1 : 0;
  if (!flash) return;
  const Rect original = originalFlareFrame_;
  flash->setFrame(original);
  flash->setAlpha(1);
  flash->setHidden(false);
  View::animate(
      kFlashSeconds,
      [flash, original] {
        flash->setFrame(increaseFrame(original, 0.1));
        flash->setAlpha(0);
      },
      [flash, original](bool) {
        flash->setFrame(original);
        flash->setHidden(true);
        flash->setAlpha(1);
      });
}

void PowerUpViewController::animateLevelUpImage() {
  // Catches the slots no flight has hidden: the empty ones and those that merged without moving.
  for (const auto& slot : selectableControllers_) {
    if (slot->isViewLoaded()) slot->view().setHidden(true);
  }
  auto screen = self();
  animateLevelUpsStartingFromLevel(startingLevel_, [screen] {
    View::animate(
        kSettleSeconds,
        [screen] {
          if (screen->values_.resourcesFactory && screen->values_.bike) {
            screen->setXpBarProgress(screen->values_.resourcesFactory->xpProgressToNextLevel(*screen->values_.bike));
          }
        },
        [screen](bool) {
          View::animate(
              kSettleSeconds, [screen] { if (screen->blackAlpha) screen->blackAlpha->setAlpha(0); },
              [screen](bool) { screen->animationEnded(); });
        });
  });
}

void PowerUpViewController::animationEnded() {
  if (FestControllerStack* s = stack()) s->enableAllButtonsFromMain();
  resetView();
  animating_ = false;
}

// Plays one round per level and calls itself for the next until level has reached the bike's
// present one: from 3 to 5 it plays two rounds, and the call with 5 goes straight to completion. A
// missing view, bike or factory goes there too, so the chain does not stop.
void PowerUpViewController::animateLevelUpsStartingFromLevel(int level, std::function<void()> completion) {
  if (!values_.resourcesFactory || !values_.bike || !viewLevelUp || !labelLevel || !xpBarBG || !xpBarFG ||
      values_.resourcesFactory->levelForBike(*values_.bike) <= level) {
    completion();
    return;
  }
  auto screen = self();
  const Rect banner = viewLevelUp->frame();
  const Rect label = labelLevel->frame();
  auto allFinished = std::make_shared<bool>(true);
  auto tracks = std::make_shared<platform::DispatchGroup>();
  viewLevelUp->setHidden(false);
  // Starts 20 below its place and, with y growing downwards, fades out 20 above it.
  viewLevelUp->setFrame(shifted(banner, kBannerRise));
  viewLevelUp->setAlpha(0);
  // One entry for the banner and one for the bar, both made before the notification is registered,
  // which would fire at once on an empty group.
  tracks->enter();
  tracks->enter();
  View::animate(
      kLevelStepSeconds,
      [screen, banner] {
        screen->viewLevelUp->setAlpha(1);
        screen->viewLevelUp->setFrame(banner);
        screen->labelLevel->setTransform(screen->labelLevel->transform().scaled(1.25, 1.25));
      },
      [screen, level, banner, allFinished, tracks](bool) {
        screen->labelLevel->setText(screen->levelString(level + 1));
        platform::DispatchQueue::main().after(kLevelStepSeconds, [screen, banner, allFinished, tracks] {
          View::animate(
              kLevelStepSeconds,
              [screen, banner] {
                // Undoes the first step's growth: 1.25 times 0.8 is 1.
                screen->labelLevel->setTransform(screen->labelLevel->transform().scaled(0.8, 0.8));
                screen->viewLevelUp->setAlpha(0);
                screen->viewLevelUp->setFrame(shifted(banner, -kBannerRise));
              },
              [allFinished, tracks](bool finished) {
                if (!finished) *allFinished = false;
                tracks->leave();
              });
        });
      });
  View::animate(
      kLevelCycleSeconds, [screen] { screen->xpBarFG->setFrame(screen->xpBarBG->frame()); },
      [allFinished, tracks](bool finished) {
        if (!finished) *allFinished = false;
        tracks->leave();
      });
  tracks->notify(platform::DispatchQueue::main(), [screen, level, banner, label, allFinished, tracks,
                                                    completion = std::move(completion)] {
    screen->viewLevelUp->setFrame(banner);
    // The label's two scalings undo each other only when both ran to their end.
    screen->labelLevel->setTransform(AffineTransform::identity());
    screen->labelLevel->setFrame(label);
    if (*allFinished) {
      const Rect bg = screen->xpBarBG->frame();
      // Empties the bar for the next level. After the last round it stays empty until the settling
      // step fills it to the new progress.
      screen->xpBarFG->setFrame(Rect(bg.minX(), bg.minY(), 0, bg.height()));
      screen->animateLevelUpsStartingFromLevel(level + 1, completion);
    } else {
      screen->viewLevelUp->setHidden(true);
      // A round cut short drops the levels still to come, but completion is called all the same,
      // so animationEnded is reached.
      completion();
    }
  });
}

}  // namespace velkor
