/*
 * Drives the results popup from loading to retry or close. A TaskBarrier joins two events that may
 * come in either order, the view being loaded and the ranking arriving, and then update() replaces
 * the loading animation with the ranking table. Retry goes from pressedRetry() to returnRetry()
 * while attempts are left, and through purchaseExtraAttempt() when none is. Starting the race and
 * closing are the delegate's work, and it is held weakly, so it may be gone by then. Answers from
 * the barrier, alerts and purchases capture the raw this and test the alive_ flag before touching
 * it.
 */
#include "fest/hub/FestRaceResultsViewController.hpp"

#include <cstdio>

#include "common/DVXAlertView.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TrackAttempt.hpp"
#include "fest/hub/FestLoadingAnimationView.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

using platform::ui::ViewController;

FestRaceResultsViewController::FestRaceResultsViewController(FestResourcesFactory* resourcesFactory,
                                                             std::shared_ptr<TrackAttempt> attemptsManager, double time,
                                                             bool isPractice, Services services)
    : isPractice_(isPractice),
      attemptsManager_(std::move(attemptsManager)),
      time_(time),
      resourcesFactory_(resourcesFactory),
      services_(std::move(services)) {
  std::weak_ptr<bool> alive = alive_;
  rankingBarrier_ = std::make_unique<TaskBarrier>(std::vector<std::string>{"loadView", "rankingReady"}, [this, alive] {
    // The hop to the main queue also delays the drawing: when loadView is the last task, update()
    // runs after viewDidLoad() has finished setting up the outlets.
    platform::DispatchQueue::main().async([this, alive] {
      auto flag = alive.lock();
      if (!flag || !*flag) return;
      // A ranking that completes the barrier while the popup is off screen is not drawn here; it
      // stays in ranking_ for a later update().
      if (isViewLoaded() && view().window()) update();
    });
  });
  rankingBarrier_->destroyCompletionAfterExecution();
}

FestRaceResultsViewController::~FestRaceResultsViewController() { *alive_ = false; }

// Needs the popup to be owned by a shared_ptr already, so it cannot be used from the constructor.
std::shared_ptr<FestRaceResultsViewController> FestRaceResultsViewController::self() {
  return std::static_pointer_cast<FestRaceResultsViewController>(shared_from_this());
}

void FestRaceResultsViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("buttonRetry", buttonRetry);
  b.outlet("buttonClose", buttonClose);
  b.outlet("activityRetry", activityRetry);
  b.outlet("labelRetries", labelRetries);
  b.outlet("viewRanking", viewRanking);
  b.outlet("viewWithRetryForRealRace", viewWithRetryForRealRace);
  b.outlet("viewWithRetryForPractise", viewWithRetryForPractise);
  b.outlet("viewWithPractiseTime", viewWithPractiseTime);
  b.outlet("labelPractiseTime", labelPractiseTime);
  b.outlet("viewTourneyEnds", viewTourneyEnds);
  b.outlet("labelExpiresIn", labelExpiresIn);
  b.outlet("viewLoading", viewLoading);
  b.outlet("imageBike", loadingPictures_[0]);
  b.outlet("imageWheelBack", loadingPictures_[1]);
  b.outlet("imageWheelFront", loadingPictures_[2]);
  b.action("pressedRetry:", [this](platform::ui::View&) { pressedRetry(); });
  b.action("pressedClose:", [this](platform::ui::View&) { pressedClose(); });
}

void FestRaceResultsViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // Stays hidden until updateExpiresIn() brings a text that is not empty.
  if (viewTourneyEnds) viewTourneyEnds->setHidden(true);
  if (buttonRetry) buttonRetry->setExclusiveTouch(true);
  if (buttonClose) buttonClose->setExclusiveTouch(true);
  if (viewLoading) {
    viewLoading->setup();
    viewLoading->startAnimation();
  }
  rankingBarrier_->taskDone("loadView");
  if (viewWithPractiseTime) viewWithPractiseTime->setHidden(!isPractice_);
  if (viewWithRetryForPractise) viewWithRetryForPractise->setHidden(!isPractice_);
  if (viewWithRetryForRealRace) viewWithRetryForRealRace->setHidden(isPractice_);
  if (labelPractiseTime) {
    char text[64];
    // Plain seconds with two decimals and no minutes: 61.5 shows as "61.50s".
    std::snprintf(text, sizeof text, "%.2fs", time_);
    labelPractiseTime->setText(text);
  }
  isPresenting_ = true;
  updateRetry();
}

void FestRaceResultsViewController::showOnTopOfController(ViewController& presenter,
                                                          std::weak_ptr<FestRaceResultsViewProtocol> delegate,
                                                          std::function<void()> completion) {
  delegate_ = std::move(delegate);
  presenter.setModalPresentationStyle(platform::ui::ModalPresentationStyle::CurrentContext);
  setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
  std::weak_ptr<bool> alive = alive_;
  // Presented without animation because the fade is done by hand: the view becomes transparent
  // once presented, then goes to full alpha in kFadeSeconds.
  presenter.presentViewController(self(), false, [this, alive, completion] {
    auto flag = alive.lock();
    if (!flag || !*flag) return;
    view().setAlpha(0);
    platform::ui::View::animate(kFadeSeconds, [this] { view().setAlpha(1); });
    if (completion) completion();
  });
}

// The ranking is stored before the task is reported, since the barrier's completion leads to
// update(), which reads it.
void FestRaceResultsViewController::rankingReadyWithStandings(std::vector<TrackRank> ranking) {
  ranking_ = std::move(ranking);
  rankingBarrier_->taskDone("rankingReady");
}

// Can run more than once: the previous ranking controller is taken out before a new one is made,
// so tables do not pile up in viewRanking.
void FestRaceResultsViewController::update() {
  if (viewLoading) {
    viewLoading->stopAnimation();
    viewLoading->setHidden(true);
  }
  if (controllerRanking_) {
    // Asking for view() would load it, so a controller whose view was never loaded is just
    // released.
    if (controllerRanking_->isViewLoaded()) controllerRanking_->view().removeFromSuperview();
    controllerRanking_.reset();
  }
  // The id is empty when there is no factory or no player, and the table is still made.
  const std::string playerId =
      resourcesFactory_ && resourcesFactory_->player() ? resourcesFactory_->player()->uid : std::string();
  if (services_.screens) controllerRanking_ = services_.screens->makeTrackRanking(ranking_, playerId);
  if (controllerRanking_ && viewRanking) {
    controllerRanking_->view().setFrame(viewRanking->bounds());
    viewRanking->addSubview(controllerRanking_->viewPointer());
  }
  updateRetry();
}

// Buttons and spinner are opposites: disabling the buttons shows and starts activityRetry,
// enabling them stops and hides it.
void FestRaceResultsViewController::setButtonsEnabled(bool enabled) {
  if (buttonRetry) buttonRetry->setEnabled(enabled);
  if (buttonClose) buttonClose->setEnabled(enabled);
  if (activityRetry) {
    activityRetry->setHidden(enabled);
    if (enabled) {
      activityRetry->stopAnimating();
    } else {
      activityRetry->startAnimating();
    }
  }
}

void FestRaceResultsViewController::updateRetry() {
  setButtonsEnabled(true);
  updateRetryText();
}

// Without an attempts manager the label shows 0. Only the text changes here, so it can be
// refreshed while the buttons are still locked.
void FestRaceResultsViewController::updateRetryText() {
  if (!labelRetries) return;
  labelRetries->setHidden(false);
  labelRetries->setText(std::to_string(attemptsManager_ ? attemptsManager_->attemptsLeft() : 0));
}

// An empty text hides the whole viewTourneyEnds block, not just its label.
void FestRaceResultsViewController::updateExpiresIn(const std::string& text, platform::ui::Color color) {
  if (viewTourneyEnds) viewTourneyEnds->setHidden(text.empty());
  if (labelExpiresIn) {
    labelExpiresIn->setText(text);
    labelExpiresIn->setTextColor(color);
  }
}

// Gives 0 when the factory or the player is missing.
std::uint64_t FestRaceResultsViewController::extraAttemptPrice() const {
  return resourcesFactory_ && resourcesFactory_->player() ? resourcesFactory_->player()->extraTurnPrice : 0;
}

// The "No" answer of the retry alert: redraws the ranking and releases the buttons that
// pressedRetry() locked.
void FestRaceResultsViewController::enableButtons() {
  update();
  setButtonsEnabled(true);
}

void FestRaceResultsViewController::closeWithCompletion(std::function<void()> completion) {
  // Stops further taps during the dismissal; isViewLoaded() avoids loading a view just to close
  // it.
  if (isViewLoaded()) view().setUserInteractionEnabled(false);
  // Pending delayed calls hold the old flag.
  *alive_ = false;
  // A fresh flag, because the object may outlive its closing: callbacks made from now on work,
  // while those made before, the barrier's included, do nothing.
  alive_ = std::make_shared<bool>(true);
  dismissWithCompletion(std::move(completion));
}

// Closes from the top down. With an alert over the popup, the first pass dismisses the alert and
// calls this again, and the second dismisses the popup itself. When the popup is not presented at
// all, the completion runs at once.
void FestRaceResultsViewController::dismissWithCompletion(std::function<void()> completion) {
  if (ViewController* presented = presentedViewController()) {
    std::weak_ptr<ViewController> weak = weak_from_this();
    presented->dismissViewController(false, [weak, completion] {
      if (auto me = weak.lock()) std::static_pointer_cast<FestRaceResultsViewController>(me)->dismissWithCompletion(completion);
    });
    return;
  }
  if (presentingViewController()) {
    dismissViewController(false, std::move(completion));
  } else if (completion) {
    completion();
  }
}

void FestRaceResultsViewController::pressedRetry() {
  auto delegate = delegate_.lock();
  if (isPractice_) {
    // Practice uses no attempts, so the buttons are not locked and the delegate gets an empty
    // completion.
    if (delegate) delegate->raceResultsViewEndedWithResultRetry(nullptr);
    return;
  }
  // Locked before anything else, so a second tap cannot start another retry while an alert, a
  // purchase or a race load is pending.
  setButtonsEnabled(false);
  if (attemptsManager_ && attemptsManager_->attemptsLeft() == 0) {
    std::weak_ptr<bool> alive = alive_;
    // Wraps a member function as an alert answer that does nothing once the flag is cleared or
    // gone.
    auto guarded = [this, alive](void (FestRaceResultsViewController::*step)()) {
      return [this, alive, step] {
        if (auto flag = alive.lock(); flag && *flag) (this->*step)();
      };
    };
    DVXAlertView::presentAlertWithTitle(
        "Retry", "Use " + std::to_string(extraAttemptPrice()) + " ruby to get another retry?",
        {DVXAction::actionWithTitle("Yes", guarded(&FestRaceResultsViewController::purchaseExtraAttempt))},
        DVXAction::actionWithTitle("No", guarded(&FestRaceResultsViewController::enableButtons)), *this);
    return;
  }
  returnRetry();
}

void FestRaceResultsViewController::returnRetry() {
  auto delegate = delegate_.lock();
  if (!delegate) return;
  std::weak_ptr<bool> alive = alive_;
  // Frees the buttons whether or not a race was loaded, as the argument is ignored.
  delegate->raceResultsViewEndedWithResultRetry([this, alive](bool) {
    if (auto flag = alive.lock(); flag && *flag) setButtonsEnabled(true);
  });
}

void FestRaceResultsViewController::purchaseExtraAttempt() {
  const std::uint64_t price = extraAttemptPrice();
  const auto player = resourcesFactory_ ? resourcesFactory_->player() : nullptr;
  std::weak_ptr<bool> alive = alive_;
  // An exact balance is enough: with a price of 5, a player with 5 gems buys the attempt and one
  // with 4 goes on to the ruby offer.
  if (player && player->gemsCount() >= price) {
    if (!attemptsManager_) return;
    attemptsManager_->purchaseExtraTurnWithPrice(price, [this, alive](bool ok) {
      if (auto flag = alive.lock(); !flag || !*flag) return;
      updateRetryText();
      if (!ok) {
        DVXAlertView::presentWarningWithTitle("Connection error",
                                              "There was an error processing the extra attempt purchase",
                                              DVXAction::actionWithTitle("OK"), *this);
        setButtonsEnabled(true);
        return;
      }
      // pressedClose() clears isPresenting_, so a purchase that succeeds after the player chose to
      // close does not start a race.
      if (!isPresenting_) return;
      returnRetry();
      // The count was already refreshed above; this second refresh picks up a change made while
      // the retry is being started.
      platform::RunLoop::main().after(kRetryTextRefreshSeconds, platform::DispatchQueue::main(), [this, alive] {
        if (auto flag = alive.lock(); flag && *flag) updateRetryText();
      });
    });
    return;
  }
  if (!services_.presentRubyOffer) {
    setButtonsEnabled(true);
    return;
  }
  services_.presentRubyOffer(*this, 1, [this, alive](std::int64_t bought) {
    if (auto flag = alive.lock(); !flag || !*flag) return;
    if (bought < 1) {
      setButtonsEnabled(true);
      return;
    }
    // Starts over and reads price and balance again, so a player who is still short gets the offer
    // once more.
    purchaseExtraAttempt();
  });
}

// Does not dismiss the popup; the delegate is told and decides. The buttons are disabled one by
// one because setButtonsEnabled(false) would also start the retry spinner.
void FestRaceResultsViewController::pressedClose() {
  isPresenting_ = false;
  if (buttonClose) buttonClose->setEnabled(false);
  if (buttonRetry) buttonRetry->setEnabled(false);
  if (services_.buttonSound) services_.buttonSound();
  if (auto delegate = delegate_.lock()) delegate->raceResultsViewEndedWithResultClose();
}

}  // namespace velkor
