/*
 * Fills the popup once from the values it was made with, then counts down while it is on show. A
 * repeating timer runs from viewWillAppear to viewWillDisappear and refreshes the times each
 * second; when the tournament's time is up, the popup stops the timer and asks its delegate to
 * remove it. It neither joins nor dismisses by itself: both buttons pass the press on through the
 * values.
 */
#include "fest/screens/JoinTournamentPopupViewController.hpp"

#include "common/NSDateNtp.hpp"
#include "common/UIViewPositioning.hpp"
#include "common/Utils.hpp"
#include "fest/TournamentRequirement.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/TournamentDescriptionView.hpp"
#include "platform/ui/Image.hpp"

namespace velkor {

using namespace platform::ui;

JoinTournamentPopupViewController::JoinTournamentPopupViewController(JoinPopupValues values)
    : values_(std::move(values)) {
  registerFestScreens();
  setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
}

// A repeating timer runs until it is invalidated, so one still running when the popup is destroyed
// is stopped here.
JoinTournamentPopupViewController::~JoinTournamentPopupViewController() { stopTimer(); }

void JoinTournamentPopupViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("lblTimeLeft", lblTimeLeft);
  b.outlet("lblWorldName", lblWorldName);
  b.outlet("lblPrizeName", lblPrizeName);
  b.outlet("lblPrizeHint", lblPrizeHint);
  b.outlet("lblRequirementName", lblRequirementName);
  b.outlet("lblStaminaCost", lblStaminaCost);
  b.outlet("lblSpecialEndDate", lblSpecialEndDate);
  for (std::size_t i = 0; i < stars.size(); ++i) b.outlet("star" + std::to_string(i + 1), stars[i]);
  b.outlet("viewRequirement", viewRequirement);
  b.outlet("viewJoinButton", viewJoinButton);
  b.outlet("viewUnknownPrize", viewUnknownPrize);
  b.outlet("viewSpecialPrize", viewSpecialPrize);
  b.outlet("imgSpecialPrize", imgSpecialPrize);
  b.outlet("imgBanner", imgBanner);
  b.action("joinPressed:", [this](View&) { joinPressed(); });
  b.action("closePressed:", [this](View&) { closePressed(); });
}

void JoinTournamentPopupViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  if (lblWorldName) lblWorldName->setText(values_.worldName);
  // A negative category marks a special prize, with its own name and picture; from 0 up it is a
  // number of stars.
  const bool special = values_.prizeCategory < 0;
  if (imgBanner) imgBanner->setHidden(!special);
  if (viewUnknownPrize) viewUnknownPrize->setHidden(special);
  if (viewSpecialPrize) viewSpecialPrize->setHidden(!special);
  if (special) {
    if (imgSpecialPrize) {
      imgSpecialPrize->setImage(values_.prizeImage ? Image::named(*values_.prizeImage) : nullptr);
      imgSpecialPrize->setContentMode(ContentMode::ScaleAspectFit);
      if (View* super = imgSpecialPrize->superview()) imgSpecialPrize->setFrame(super->bounds());
    }
    if (lblPrizeName) lblPrizeName->setText(values_.prizeName.value_or(""));
  } else {
    UIViewPositioning::Views shown;
    View* common = nullptr;
    for (std::size_t i = 0; i < stars.size(); ++i) {
      if (!stars[i]) continue;
      // Category 3 shows stars 1 to 3 and hides 4 and 5. Hidden stars are kept out of the list to
      // centre, so the three are centred by themselves.
      const bool visible = static_cast<int>(i + 1) <= values_.prizeCategory;
      stars[i]->setHidden(!visible);
      if (visible) shown.push_back(stars[i].get());
      common = stars[i]->superview();
    }
    if (common && !shown.empty()) UIViewPositioning::centralizeViewsHorizontally(*common, shown, 0);
    if (lblPrizeHint) lblPrizeHint->setText(std::to_string(values_.prizeCategory) + "-STAR BIKE OR PART");
  }
  if (values_.requirement && values_.factory) {
    if (lblRequirementName) lblRequirementName->setText(values_.requirement->descriptionWithResourcesFactory(*values_.factory));
    if (viewRequirement) showRequirementOnView(*values_.requirement, *viewRequirement, *values_.factory);
  }
  if (lblStaminaCost) lblStaminaCost->setText(std::to_string(values_.staminaCost));
  if (values_.specialEndDate && viewJoinButton && lblSpecialEndDate) {
    Rect f = viewJoinButton->frame();
    // Makes room for the special event's end date: the button keeps its size and x, and its top
    // moves to the label's bottom edge.
    f.origin.y = lblSpecialEndDate->frame().maxY();
    viewJoinButton->setFrame(f);
  }
}

void JoinTournamentPopupViewController::viewWillAppear(bool animated) {
  BaseViewController::viewWillAppear(animated);
  // Appearing twice without disappearing would otherwise leave a second timer running that no
  // member points to.
  stopTimer();
  std::weak_ptr<ViewController> weak = shared_from_this();
  timer_ = platform::Timer::scheduled(1.0, true, [weak](platform::Timer&) {
    // The lock holds the popup for the whole tick, which may end in removePopup.
    if (auto self = weak.lock()) static_cast<JoinTournamentPopupViewController&>(*self).updateTimeLeft();
  });
  // Fills the labels now, not after the first second, and closes at once a popup whose time has
  // already run out.
  updateTimeLeft();
}

void JoinTournamentPopupViewController::viewWillDisappear(bool animated) {
  stopTimer();
  BaseViewController::viewWillDisappear(animated);
}

void JoinTournamentPopupViewController::stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void JoinTournamentPopupViewController::updateTimeLeft() {
  // No expiry date counts as 0 seconds left, which the test at the end takes as expired.
  const double seconds = values_.expireDate ? NSDateNtp::timeIntervalSinceNTPNow(*values_.expireDate) : 0;
  if (lblTimeLeft) lblTimeLeft->setText(Utils::getFormattedTimeLeft(seconds));
  if (lblSpecialEndDate) {
    lblSpecialEndDate->setHidden(!values_.specialEndDate);
    if (values_.specialEndDate) {
      lblSpecialEndDate->setText("SPECIAL EVENT ENDS IN " +
                                 Utils::getFormattedTimeLeft(*values_.specialEndDate - NSDateNtp::dateNTP()));
    }
  }
  // The limit is half a tick: with 0.4 s left the popup closes now, with 0.6 s it waits for the
  // next tick. The timer is stopped first so that no later tick asks for the removal again.
  if (seconds < 0.5 && values_.delegate) {
    stopTimer();
    values_.delegate->removePopup();
  }
}

void JoinTournamentPopupViewController::joinPressed() {
  if (values_.joinBlock) values_.joinBlock();
}

void JoinTournamentPopupViewController::closePressed() {
  if (values_.delegate) values_.delegate->removePopup();
}

}  // namespace velkor
