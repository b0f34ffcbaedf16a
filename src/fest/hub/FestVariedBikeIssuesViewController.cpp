/*
 * Fills a popup with a centred row of small buttons, one for each requirement that supplies one,
 * when its view loads. The tournament popup hands its base a filtered list, so the same layout
 * code serves both, then adds two choice buttons and a timer that renews the countdowns. A choice
 * goes through the owner, which is asked to dismiss the popup and is given the callback. clear()
 * ends the popup's use by letting go of buttons, callbacks and owner.
 */
#include "fest/hub/FestVariedBikeIssuesViewController.hpp"

#include "common/UIViewPositioning.hpp"
#include "fest/hub/FestMissingBikeViewController.hpp"

namespace velkor {

using namespace platform::ui;

void FestVariedBikeIssuesViewController::bindInterface(InterfaceBindings& b) { b.outlet("viewButtons", viewButtons); }

void FestVariedBikeIssuesViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  layout();
}

void FestVariedBikeIssuesViewController::layout() {
  buttons_.clear();
  if (!viewButtons) return;
  // A copy of the list, because removing a view changes the subviews being walked.
  const auto old = viewButtons->subviews();
  for (const auto& v : old) v->removeFromSuperview();
  UIViewPositioning::Views row;
  for (const auto& state : requirements_) {
    auto button = state->popupButtonWithPopup(owner());
    if (!button) continue;
    buttons_.push_back(button);
    viewButtons->addSubview(button->viewPointer());
    // The row holds plain pointers to the views; buttons_ keeps the controllers behind them alive.
    row.push_back(&button->view());
  }
  UIViewPositioning::centralizeViewsHorizontally(*viewButtons, row, 0);
}

void FestVariedBikeIssuesViewController::clear() {
  requirements_.clear();
  buttons_.clear();
  dropOwner();
}

namespace {
FestVariedBikeIssuesViewController::Requirements inUseOnly(const FestVariedBikeIssuesViewController::Requirements& all) {
  FestVariedBikeIssuesViewController::Requirements out;
  for (const auto& state : all) {
    if (std::dynamic_pointer_cast<FestEvolutionInUseBike>(state)) out.push_back(state);
  }
  return out;
}
}  // namespace

FestBikeInTournamentViewController::FestBikeInTournamentViewController(const Requirements& requirements,
                                                                       std::function<void()> evolveAction,
                                                                       std::function<void()> cancelAction)
    : FestVariedBikeIssuesViewController(inUseOnly(requirements)),
      evolveAction_(std::move(evolveAction)),
      cancelAction_(std::move(cancelAction)) {}

void FestBikeInTournamentViewController::bindInterface(InterfaceBindings& b) {
  // The base binds viewButtons; without it layout() would return early and the popup would list no
  // bikes.
  FestVariedBikeIssuesViewController::bindInterface(b);
  b.outlet("viewEvolveButton", viewEvolveButton);
  b.outlet("viewCancelButton", viewCancelButton);
  b.outlet("lblTop", lblTop);
  b.outlet("lblBottom", lblBottom);
}

void FestBikeInTournamentViewController::viewDidLoad() {
  FestVariedBikeIssuesViewController::viewDidLoad();
  // An empty list also gets the singular wording.
  const bool one = requirements_.size() < 2;
  if (lblTop) lblTop->setText(one ? "YOUR BIKE IS IN A TOURNAMENT" : "YOUR BIKES ARE IN TOURNAMENTS");
  if (lblBottom) {
    lblBottom->setText(one ? "YOU WON'T BE ABLE TO RACE THIS TOURNAMENT" : "YOU WON'T BE ABLE TO RACE THESE TOURNAMENTS");
  }
  // The controller owns both buttons and they own these lambdas, so a strong pointer here would
  // form a cycle that keeps the popup alive.
  std::weak_ptr<ViewController> weak = weak_from_this();
  btnCancel_ = std::make_shared<FestPopupButtonViewController>("DON'T EVOLVE", [weak] {
    if (auto self = weak.lock()) static_cast<FestBikeInTournamentViewController&>(*self).pressedCancel();
  });
  btnEvolve_ = std::make_shared<FestPopupButtonViewController>("EVOLVE ANYWAY", [weak] {
    if (auto self = weak.lock()) static_cast<FestBikeInTournamentViewController&>(*self).pressedEvolve();
  });
  if (viewCancelButton) btnCancel_->placeIn(*viewCancelButton);
  if (viewEvolveButton) btnEvolve_->placeIn(*viewEvolveButton);
}

void FestBikeInTournamentViewController::pressedCancel() {
  // Copied first: clear() sets the member to null, and the copy stays usable if the popup is
  // cleared while it is being dismissed.
  auto callback = cancelAction_;
  askOwnerToDismiss(*this, callback);
}

void FestBikeInTournamentViewController::pressedEvolve() {
  auto callback = evolveAction_;
  askOwnerToDismiss(*this, callback);
}

void FestBikeInTournamentViewController::refreshCountdowns() {
  for (std::size_t i = 0; i < buttons_.size() && i < requirements_.size(); ++i) {
    auto inUse = std::dynamic_pointer_cast<FestEvolutionInUseBike>(requirements_[i]);
    if (inUse) buttons_[i]->showSubtitle(availableInText(inUse->endDate()));
  }
}

void FestBikeInTournamentViewController::viewWillAppear(bool animated) {
  FestVariedBikeIssuesViewController::viewWillAppear(animated);
  // A second appearance with no disappearance in between would otherwise leave two timers running.
  stopTimer();
  std::weak_ptr<ViewController> weak = weak_from_this();
  timer_ = platform::Timer::scheduled(1.0, true, [weak](platform::Timer& t) {
    auto self = weak.lock();
    // With the controller gone, the timer ends itself at its next tick.
    if (!self) return t.invalidate();
    static_cast<FestBikeInTournamentViewController&>(*self).refreshCountdowns();
  });
  // Shows the times at once instead of after the first second.
  refreshCountdowns();
}

void FestBikeInTournamentViewController::viewWillDisappear(bool animated) {
  FestVariedBikeIssuesViewController::viewWillDisappear(animated);
  stopTimer();
}

void FestBikeInTournamentViewController::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void FestBikeInTournamentViewController::clear() {
  // The timer goes first and the base last, as the base empties the lists that refreshCountdowns
  // walks. Setting the callbacks to null also frees whatever they captured.
  stopTimer();
  if (btnEvolve_) btnEvolve_->clear();
  if (btnCancel_) btnCancel_->clear();
  evolveAction_ = nullptr;
  cancelAction_ = nullptr;
  FestVariedBikeIssuesViewController::clear();
}

}  // namespace velkor
