// The hub's status bar: rubies, gas with the time to the next gas point, the level with its XP bar
// and the pending-XP preview, the level balloon, and the three ways to refill gas.
#include <algorithm>
#include <limits>

#include "common/DVXAlertView.hpp"
#include "common/NSDateMissingFunctions.hpp"
#include "common/NSDateNtp.hpp"
#include "fest/FestClient.hpp"
#include "fest/FestEvents.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestMainViewController.hpp"
#include "fest/hub/FestPopupFactory.hpp"
#include "fest/hub/FestProgressView.hpp"
#include "fest/hub/PlayerInfoView.hpp"

namespace velkor {

using namespace platform::ui;

namespace {
// Returned by requiredXP when no next level is known. Callers compare against it and draw no
// progress, so it must not be used as a real XP amount.
constexpr std::int32_t kLastLevel = std::numeric_limits<std::int32_t>::max();
constexpr double kBalloonFadeSeconds = 0.3;

// Prefers the width of the view that holds the part, because the part's frame is measured in that
// view. Falls back to the given view, then to 0.
double containerWidth(const View* part, const View* fallback) {
  if (part && part->superview()) return part->superview()->bounds().width();
  return fallback ? fallback->bounds().width() : 0;
}

/// The fraction of the level's span, in single precision, as the bar draws it.
double fillFraction(long long xp, std::int32_t required) {
  // The added 1 keeps the bar just short of full and avoids dividing by zero when the span is 0.
  // With 99 required, 50 XP gives 0.5 and 99 XP gives 0.99.
  return static_cast<double>(static_cast<float>(xp) / (static_cast<float>(required) + 1.0f));
}
}  // namespace

// The scale holds the total XP at which each level starts. With {0, 100, 250}, level 1 needs 250 -
// 100 = 150, and level 2 has no next entry, so it returns kLastLevel. A missing scale does the
// same, and a missing player counts as level 0.
std::int32_t FestMainViewController::requiredXP() const {
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  const std::vector<long long> scale = fameScale_.value_or(std::vector<long long>{});
  const long long level = player ? player->level : 0;
  if (level < 0 || level + 1 >= static_cast<long long>(scale.size())) return kLastLevel;
  const long long span = scale[static_cast<std::size_t>(level + 1)] - scale[static_cast<std::size_t>(level)];
  // Clamped in 64 bits before narrowing, so an oversized span becomes kLastLevel instead of
  // wrapping.
  return static_cast<std::int32_t>(std::clamp<long long>(span, std::numeric_limits<std::int32_t>::min(), kLastLevel));
}

// XP earned since the current level began, as the player's xp is a running total: with the scale
// {0, 100, 250}, 130 XP at level 1 gives 30. This still works on the last level, where requiredXP
// has no answer. It is negative if the total lies below the level's start.
std::int32_t FestMainViewController::currentXP() const {
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  const std::vector<long long> scale = fameScale_.value_or(std::vector<long long>{});
  const long long level = player ? player->level : 0;
  if (!player || level < 0 || level >= static_cast<long long>(scale.size())) return 0;
  const long long earned = player->xp - scale[static_cast<std::size_t>(level)];
  return static_cast<std::int32_t>(std::clamp<long long>(earned, std::numeric_limits<std::int32_t>::min(), kLastLevel));
}

// Redraws everything from the factory's current player. Without one, the counts and the gas bar
// show 0 and the timer label is hidden.
void FestMainViewController::updateTopHud() {
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  if (labelGems) {
    labelGems->setText(std::to_string(player ? player->gemsCount() : 0));
    labelGems->setHidden(false);
  }
  updateXP();
  if (viewLevelBalloon) viewLevelBalloon->updateLevelBalloon();
  if (progressGas) progressGas->setProgress(player ? player->staminaPercentage() : 0);
  // Only the label's visibility is decided here; its text comes from updateTimeToExpire.
  if (labelStaminaTimer) labelStaminaTimer->setHidden(!player || player->staminaFull());
}

void FestMainViewController::updateXP() {
  const std::int32_t required = requiredXP();
  // Two equal neighbouring thresholds give a span of 0; the bar and the level number then stay as
  // they are.
  if (required == 0) return;
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  if (imgXPProgress) {
    const double width = containerWidth(imgXPProgress.get(), viewXP.get());
    // On the last level the bar is empty. Otherwise a 200 wide holder with 50 of 99 XP gives 100.
    // The lower limit covers negative XP.
    const double fill = required == kLastLevel ? 0 : std::max(0.0, width * fillFraction(currentXP(), required));
    const Rect f = imgXPProgress->frame();
    imgXPProgress->setFrame(Rect(f.minX(), f.minY(), fill, f.height()));
    if (imgXPEnd) {
      Rect e = imgXPEnd->frame();
      // The end piece is a separate image, so it has to be moved to wherever the fill now stops.
      e.origin.x = f.minX() + fill;
      imgXPEnd->setFrame(e);
    }
  }
  if (lblLevel) lblLevel->setText(std::to_string(player ? player->level : 0));
}

// Previews a gain without changing the player. It starts from the frame updateXP last gave the
// bar, so the bar must be up to date first; hideDeltaXP takes the preview away.
void FestMainViewController::showDeltaXP(std::int32_t gain) {
  // The preview continues from the end of the fill, where this end piece would otherwise show.
  if (imgXPEnd) imgXPEnd->setHidden(true);
  for (View* v : {static_cast<View*>(imgDeltaXPProgress.get()), static_cast<View*>(imgDeltaXPEnd.get()),
                  static_cast<View*>(lblDeltaXP.get())}) {
    if (v) v->setHidden(false);
  }
  const std::int32_t required = requiredXP();
  const Rect fill = imgXPProgress ? imgXPProgress->frame() : Rect();
  const double width = containerWidth(imgXPProgress.get(), viewXP.get());
  const double start = fill.minX() + fill.width();
  double segment = 0;
  if (required != kLastLevel) {
    segment = static_cast<double>(gain) * width / (static_cast<double>(required) + 1);
    // The preview stops at the end of the bar even if the gain would pass the level. With width
    // 200 and 99 required, a gain of 30 is 60 wide; if the fill already takes 160, it is cut to
    // 40.
    segment = std::clamp(segment, 0.0, std::max(0.0, width - fill.width()));
  }
  if (imgDeltaXPProgress) {
    const Rect f = imgDeltaXPProgress->frame();
    imgDeltaXPProgress->setFrame(Rect(start, f.minY(), segment, f.height()));
  }
  if (imgDeltaXPEnd) {
    Rect e = imgDeltaXPEnd->frame();
    e.origin.x = start + segment;
    imgDeltaXPEnd->setFrame(e);
  }
  if (lblDeltaXP) {
    lblDeltaXP->setText("+ " + std::to_string(gain) + " XP");
    const double half = lblDeltaXP->bounds().width() / 2;
    const View* holder = lblDeltaXP->superview();
    const double holderWidth = holder ? holder->bounds().width() : width;
    // Puts the label's left edge where the preview starts, but pulls it back to stay inside the
    // holder. With start 150, half 30 and holder 200, the centre is 170, not 180.
    double x = std::min(start + half, holderWidth - half);
    // Applied last, so this lower limit wins over the one above: at width 200 the centre is never
    // left of 88.
    x = std::max(x, 0.44 * width);
    lblDeltaXP->setCenter(Point{x, holder ? holder->bounds().height() / 2 : lblDeltaXP->center().y});
  }
}

// Only visibility is restored. The preview's frames and text stay as they were, since showDeltaXP
// works them out anew each time.
void FestMainViewController::hideDeltaXP() {
  if (imgXPEnd) imgXPEnd->setHidden(false);
  for (View* v : {static_cast<View*>(imgDeltaXPProgress.get()), static_cast<View*>(imgDeltaXPEnd.get()),
                  static_cast<View*>(lblDeltaXP.get())}) {
    if (v) v->setHidden(true);
  }
}

void FestMainViewController::startGasTimer() {
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  // With no gas point due there is nothing to count down. A timer already running is left alone
  // and stops itself at its next tick.
  if (!player || !player->nextStaminaReleasesAt) return;
  // Ends any earlier timer, so that repeated calls do not leave several ticking at once.
  stopGasTimer();
  auto tick = guarded([](FestMainViewController& hub) { hub.updateTimeToExpire(); });
  repeatingTimer_ = platform::Timer::scheduled(1.0, true, [tick](platform::Timer&) { tick(); });
}

// Does nothing when no timer is held, so callers need not check first.
void FestMainViewController::stopGasTimer() {
  if (repeatingTimer_) repeatingTimer_->invalidate();
  repeatingTimer_.reset();
}

// Runs once a second while gas is refilling. Before the due time it rewrites the countdown; once
// that has passed it asks for a fresh player and stops.
void FestMainViewController::updateTimeToExpire() {
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  if (!player || !player->nextStaminaReleasesAt) {
    stopGasTimer();
    return;
  }
  const double next = *player->nextStaminaReleasesAt;
  // Read once, so the test and the text below agree on the time left.
  const double now = NSDateNtp::dateNTP();
  if (NSDateMissingFunctions::future(next, now)) {
    if (labelStaminaTimer) {
      labelStaminaTimer->setHidden(false);
      labelStaminaTimer->setText("+1 in " + NSDateMissingFunctions::timeLeftString(next, now));
    }
    return;
  }
  // The new player restarts the timer through the catalogue's replacement notice.
  if (festClient_) resourcesFactory_->refreshPlayerWithClient(*festClient_);
  if (labelStaminaTimer) labelStaminaTimer->setHidden(true);
  // Stopped without waiting for the refresh, otherwise each further tick would ask for the player
  // again.
  stopGasTimer();
}

// The refill popup opens only when gas is missing; a full tank gets a notice instead.
void FestMainViewController::pressedFillGas() {
  playButtonSound();
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  if (!player) return;
  if (!player->staminaFull()) {
    if (popupFactory_) popupFactory_->presentFillGasPopup();
    return;
  }
  DVXAlertView::presentWarningWithTitle("Fill Gas", "Gas is full.\nRace Tournaments to win more bikes.", std::nullopt,
                                        *this);
}

// Refills at once if the player can pay, otherwise offers the missing rubies first: a price of 50
// with 20 held gives an offer for 30. The early exits report false to the completion, which may be
// empty.
void FestMainViewController::tryRestoreStaminaWithCompletion(std::function<void(bool)> completion,
                                                             ViewController* controller) {
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  if (!player || !popupFactory_) {
    if (completion) completion(false);
    return;
  }
  if (player->canAffordFillingStamina()) {
    restoreStaminaWithCompletion(std::move(completion));
    return;
  }
  // Signed 64-bit: both counts are unsigned and would wrap, or be cut, in 32 bits.
  const std::int64_t missing =
      static_cast<std::int64_t>(player->fullStaminaPrice) - static_cast<std::int64_t>(player->gemsCount());
  std::weak_ptr<bool> alive = alive_;
  FestMainViewController* hub = this;
  popupFactory_->presentRubyOffer(
      missing,
      [alive, hub, completion](int bought) {
        auto on = alive.lock();
        // Buying nothing counts as a refusal. The completion hears false even if the hub has gone,
        // because it belongs to the caller.
        if (!on || !*on || bought < 1) {
          if (completion) completion(false);
          return;
        }
        hub->restoreStaminaWithCompletion(completion);
      },
      controller);
}

// Spends the rubies through the player's request, with the loading view up until the answer. Also
// called straight after a ruby purchase.
void FestMainViewController::restoreStaminaWithCompletion(std::function<void(bool)> completion) {
  const std::shared_ptr<FestPlayer> player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  if (!player || !festClient_) {
    if (completion) completion(false);
    return;
  }
  showLoading();
  std::weak_ptr<bool> alive = alive_;
  player->restoreStaminaWithClient(
      *festClient_,
      [alive, this, completion](bool succeeded) {
        auto on = alive.lock();
        if (on && *on) {
          dismissLoading();
          FestEvents::sendEvent("Gastou rubies refill gas", 3);
          if (succeeded) {
            updateTopHud();
            // After updateTopHud, which may show the label again. Gas has just been refilled, so
            // the countdown and its timer have no more use.
            if (labelStaminaTimer) labelStaminaTimer->setHidden(true);
            stopGasTimer();
          }
        }
        // Outside the check on the hub, so the caller gets its answer even when there is no hub
        // left to update.
        if (completion) completion(succeeded);
      },
      analytics_.get());
}

void FestMainViewController::retryJoinOnCanvas() {
  // The cast gives null for an empty canvas or a controller without this protocol, and then
  // nothing is pressed.
  if (auto* canvas = dynamic_cast<FestStackedControllerProtocol*>(controllerCanvas_.get())) canvas->pressedJoin();
}

// Takes up the join again after the popup closes, without looking at whether any gas was gained.
void FestMainViewController::refillPopupClosed() { retryJoinOnCanvas(); }

// On success this retries the join itself, instead of reporting to a completion as the full refill
// does. A failure only removes the loading view.
void FestMainViewController::incrementStamina() {
  const std::shared_ptr<FestPlayer> player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  if (!player || !festClient_) return;
  showLoading();
  std::weak_ptr<bool> alive = alive_;
  player->incrementStaminaWithClient(
      *festClient_,
      [alive, this](bool succeeded) {
        auto on = alive.lock();
        if (!on || !*on) return;
        dismissLoading();
        if (!succeeded) return;
        updateTopHud();
        retryJoinOnCanvas();
      },
      analytics_.get());
}

void FestMainViewController::pressedLevel() {
  playButtonSound();
  // Passing the open state as "hidden" makes each press a toggle.
  setLevelBalloonHidden(balloonOpen_);
}

void FestMainViewController::setLevelBalloonHidden(bool hidden) {
  // Returns when the balloon is already in the requested state: asking to hide a closed one
  // compares true with true.
  if (!viewLevelBalloon || hidden == !balloonOpen_) return;
  // Changed before the animation, not after it, so that the fade-out's completion can tell whether
  // the balloon was reopened.
  balloonOpen_ = !hidden;
  const FestPlayer* player = resourcesFactory_ ? resourcesFactory_->player().get() : nullptr;
  viewLevelBalloon->setupWithCurrentLevel(player ? player->level : 0, currentXP(), requiredXP(),
                                          fameScale_.value_or(std::vector<long long>{}));
  std::shared_ptr<PlayerInfoView> balloon = viewLevelBalloon;
  if (!hidden) {
    updateTopHud();
    if (buttonOverall) buttonOverall->setHidden(false);
    balloon->setHidden(false);
    // Made visible but fully transparent first, so the fade has a starting point.
    balloon->setAlpha(0);
    View::animate(kBalloonFadeSeconds, [balloon] { balloon->setAlpha(1); });
    return;
  }
  if (buttonOverall) buttonOverall->setHidden(true);
  balloon->setAlpha(1);
  std::weak_ptr<bool> alive = alive_;
  // Both blocks hold the balloon itself, so the fade can finish and hide it even if the hub is
  // destroyed meanwhile.
  View::animate(
      kBalloonFadeSeconds, [balloon] { balloon->setAlpha(0); },
      [alive, this, balloon](bool) {
        auto on = alive.lock();
        // Opened again while it faded: it stays.
        if (on && *on && balloonOpen_) return;
        balloon->setHidden(true);
        balloon->setAlpha(1);
      });
}

void FestMainViewController::setFacebookBalloon(FacebookBalloon state, std::string facebookId) {
  // Remembered before the view is checked, so the state is kept even while there is no balloon to
  // show it.
  facebookBalloon_ = state;
  facebookBalloonId_ = std::move(facebookId);
  if (!viewLevelBalloon) return;
  switch (state) {
    case FacebookBalloon::Synced:
      viewLevelBalloon->setupFacebookSynced(facebookBalloonId_);
      break;
    case FacebookBalloon::DifferentAssociation:
      viewLevelBalloon->setupFacebookDifferentAssociation(facebookBalloonId_);
      break;
    case FacebookBalloon::NotAssociated:
      viewLevelBalloon->setupFacebookNotAssociated();
      break;
    // Nothing is drawn for this state; the balloon keeps its previous look.
    case FacebookBalloon::Unknown:
      break;
  }
}

void FestMainViewController::setFacebookButtonLoading(bool loading) {
  // Recorded even without a balloon, as in setFacebookBalloon.
  facebookButtonLoading_ = loading;
  if (!viewLevelBalloon) return;
  if (loading) {
    viewLevelBalloon->showLoadingOnFBButton();
  } else {
    viewLevelBalloon->hideLoadingOnFBButton();
  }
}

}  // namespace velkor
