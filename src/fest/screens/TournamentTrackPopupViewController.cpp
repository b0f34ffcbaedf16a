/*
 * Runs a modal track popup whose buttons forward to blocks handed over by showOnTopOfController
 * and dropped again by close. The race button differs: with no attempt left in a running
 * tournament it first offers a purchase. viewDidLoad fills the outlets from values_ and ends in
 * updateRaceButton, which derives the button's face from the attempts left and the finished flag.
 * Answers that arrive later, from alerts, purchases or the opening fade, hold a weak pointer to
 * alive_ and do nothing once the popup is closed or destroyed.
 */
#include "fest/screens/TournamentTrackPopupViewController.hpp"

#include <algorithm>

#include "common/DVXAlertView.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestTrack.hpp"
#include "fest/TrackAttempt.hpp"
#include "fest/screens/RankingTables.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"
#include "platform/ui/View.hpp"

namespace velkor {

using platform::ui::ViewController;

TournamentTrackPopupViewController::TournamentTrackPopupViewController(TrackPopupValues values)
    : values_(std::move(values)) {}

// A callback may hold a locked copy of the flag, so it is written false and not merely released.
TournamentTrackPopupViewController::~TournamentTrackPopupViewController() { *alive_ = false; }

void TournamentTrackPopupViewController::bindInterface(platform::ui::InterfaceBindings& b) {
  b.outlet("labelTitle", labelTitle);
  b.outlet("imageThumb", imageThumb);
  b.outlet("viewRanking", viewRanking);
  b.outlet("buttonRace", buttonRace);
  b.outlet("viewWithRaceText", viewWithRaceText);
  b.outlet("labelRaceButton", labelRaceButton);
  b.outlet("viewWithExtraChanceText", viewWithExtraChanceText);
  b.outlet("labelExtraChancePrice", labelExtraChancePrice);
  b.outlet("labelRetriesAvailable", labelRetriesAvailable);
  b.outlet("imageRetryBackground", imageRetryBackground);
  b.outlet("buttonPractice", buttonPractice);
  b.outlet("closeButton", closeButton);
  b.outlet("activityRace", activityRace);
  b.outlet("labelExpiresAt", labelExpiresAt);
  b.action("pressedRace:", [this](platform::ui::View&) { pressedRace(); });
  b.action("onPracticePressed:", [this](platform::ui::View&) { onPracticePressed(); });
  b.action("pressedClose:", [this](platform::ui::View&) { pressedClose(); });
}

std::string TournamentTrackPopupViewController::thumbnailName(const std::string& trackName) {
  std::string name = trackName;
  std::replace(name.begin(), name.end(), ' ', '_');
  return "Thumb_" + name + ".PNG";
}

void TournamentTrackPopupViewController::viewDidLoad() {
  BaseViewController::viewDidLoad();
  // Stays hidden until updateExpiresIn brings a non-empty text.
  if (labelExpiresAt) labelExpiresAt->setHidden(true);
  // Exclusive touch keeps race and practice from being pressed together with two fingers.
  if (buttonRace) buttonRace->setExclusiveTouch(true);
  if (buttonPractice) buttonPractice->setExclusiveTouch(true);
  const auto& player = values_.resourcesFactory ? values_.resourcesFactory->player() : nullptr;
  // Held in a member so that it outlives this method, since viewRanking is given only its view.
  // Without a player the uid is empty.
  controllerRanking = std::make_shared<TrackRankingViewController>(values_.ranking, player ? player->uid : "");
  if (viewRanking) {
    controllerRanking->view().setFrame(viewRanking->bounds());
    viewRanking->addSubview(controllerRanking->viewPointer());
  }
  const std::string name = values_.track ? values_.track->name() : std::string();
  if (labelTitle) labelTitle->setText(name);
  if (labelExtraChancePrice) labelExtraChancePrice->setText(std::to_string(player ? player->extraTurnPrice : 0));
  if (imageThumb) {
    // The thumbnails are drawn as ".png"; the name keeps the form the popup has always asked for.
    std::string file = thumbnailName(name);
    // thumbnailName ends in the four characters ".PNG" for every input, so the position cannot
    // underflow, even with an empty track name. "Big Jump" gives "Thumb_Big_Jump.PNG" and then
    // "Thumb_Big_Jump.png".
    file.replace(file.size() - 4, 4, ".png");
    imageThumb->setImage(platform::ui::Image::named(file));
  }
  updateRaceButton();
}

void TournamentTrackPopupViewController::showOnTopOfController(ViewController& presenter, Block pressedRace,
                                                               Block pressedPractice, Block pressedClose,
                                                               Block completion) {
  // Stored before presenting, so the buttons have their targets by the time the view can be
  // touched.
  pressedRace_ = std::move(pressedRace);
  pressedPractice_ = std::move(pressedPractice);
  pressedClose_ = std::move(pressedClose);
  presenter.setModalPresentationStyle(platform::ui::ModalPresentationStyle::CurrentContext);
  // Over-current-context presentation leaves the presenter's view in place beneath, so the fade
  // plays over it.
  setModalPresentationStyle(platform::ui::ModalPresentationStyle::OverCurrentContext);
  std::weak_ptr<bool> alive = alive_;
  presenter.presentViewController(shared_from_this(), false, [this, alive, completion] {
    if (auto flag = alive.lock(); !flag || !*flag) return;
    platform::ui::View& shown = view();
    // The presentation itself is not animated; the view starts transparent and fades in over
    // kFadeSeconds. Touches stay off until the fade's end block runs, so a half-visible button
    // cannot be pressed.
    shown.setAlpha(0);
    shown.setUserInteractionEnabled(false);
    platform::ui::View::animate(
        kFadeSeconds, [&shown] { shown.setAlpha(1); },
        [this, alive](bool) {
          if (auto flag = alive.lock(); flag && *flag) view().setUserInteractionEnabled(true);
        });
    // Called right after the fade is requested, outside its end block, so a caller must not take
    // it to mean that the buttons already react.
    if (completion) completion();
  });
}

void TournamentTrackPopupViewController::showActivity(bool shown) {
  if (!activityRace) return;
  activityRace->setHidden(!shown);
  if (shown) {
    activityRace->startAnimating();
  } else {
    activityRace->stopAnimating();
  }
}

void TournamentTrackPopupViewController::setButtonsEnabled(bool race, bool practice, bool close) {
  if (buttonRace) buttonRace->setEnabled(race);
  if (buttonPractice) buttonPractice->setEnabled(practice);
  if (closeButton) closeButton->setEnabled(close);
}

void TournamentTrackPopupViewController::updateRaceButton() {
  showActivity(false);
  // Practice is the one button a finished tournament turns off; race stays on because it then
  // serves as replay.
  setButtonsEnabled(true, !values_.tournamentFinished, true);
  const std::int64_t left = values_.attemptsManager ? values_.attemptsManager->attemptsLeft() : 0;
  if (labelRetriesAvailable) labelRetriesAvailable->setText(std::to_string(left));
  const bool finished = values_.tournamentFinished;
  // Running with 2 attempts left shows "RACE"; running with 0 swaps the race text for the view
  // with the price; finished with 0 is no offer but "REPLAY", with the attempt count hidden.
  const bool extra = !finished && left <= 0;
  if (viewWithExtraChanceText) viewWithExtraChanceText->setHidden(!extra);
  if (viewWithRaceText) viewWithRaceText->setHidden(extra);
  if (labelRaceButton && !extra) labelRaceButton->setText(finished ? "REPLAY" : "RACE");
  if (labelRetriesAvailable) labelRetriesAvailable->setHidden(finished);
  if (imageRetryBackground) imageRetryBackground->setHidden(finished);
}

void TournamentTrackPopupViewController::enableButtons() {
  setButtonsEnabled(true, true, true);
  showActivity(false);
}

// Without a manager or a player, done(false) runs before this returns, so callers must have their
// buttons and spinner set up before the call.
void TournamentTrackPopupViewController::buyAttempt(std::function<void(bool)> done) {
  const auto& player = values_.resourcesFactory ? values_.resourcesFactory->player() : nullptr;
  if (!values_.attemptsManager || !player) {
    done(false);
    return;
  }
  values_.attemptsManager->purchaseExtraTurnWithPrice(player->extraTurnPrice, std::move(done));
}

void TournamentTrackPopupViewController::pressedRace() {
  if (values_.buttonSound) values_.buttonSound();
  const auto& player = values_.resourcesFactory ? values_.resourcesFactory->player() : nullptr;
  const std::int64_t left = values_.attemptsManager ? values_.attemptsManager->attemptsLeft() : 0;
  // Without a player there is no price to offer, so the press falls through to the race block even
  // with no attempt left.
  if (left <= 0 && !values_.tournamentFinished && player) {
    const std::uint64_t price = player->extraTurnPrice;
    std::weak_ptr<bool> alive = alive_;
    // Holding exactly the price is enough. With a price of 5, a player with 5 rubies is asked to
    // confirm, and one with 3 is sent to the ruby offer.
    if (player->gemsCount() >= price) {
      DVXAlertView::presentAlertWithTitle(
          "Extra Retry", "Use " + std::to_string(price) + " ruby to get another retry?",
          {DVXAction::actionWithTitle("No")}, DVXAction::actionWithTitle("Yes", [this, alive] {
            if (auto flag = alive.lock(); flag && *flag) purchaseRetry();
          }),
          *this);
      return;
    }
    if (!values_.presentRubyOffer) return;
    // This branch is reached only with fewer gems than the price, so the result is at least 1: a
    // price of 5 with 3 held gives 2.
    const std::int64_t missing = static_cast<std::int64_t>(price) - static_cast<std::int64_t>(player->gemsCount());
    values_.presentRubyOffer(*this, missing, [this, alive](std::int64_t bought) {
      // Buying nothing leaves the popup as it was; this path has not disabled any button, so none
      // needs restoring.
      if (auto flag = alive.lock(); !flag || !*flag || bought < 1) return;
      buyAttempt([this, alive](bool ok) {
        if (auto flag = alive.lock(); !flag || !*flag) return;
        // Unlike purchaseRetry, this path does not go on to the race: the button changes its face
        // and the player presses it again.
        if (ok) updateRaceButton();
        enableButtons();
      });
    });
    return;
  }
  // The spinner runs and the three buttons stay off until enableButtons or updateRaceButton is
  // called, which keeps a second press from running the block twice.
  showActivity(true);
  setButtonsEnabled(false, false, false);
  if (pressedRace_) pressedRace_();
}

void TournamentTrackPopupViewController::purchaseRetry() {
  setButtonsEnabled(false, false, false);
  showActivity(true);
  std::weak_ptr<bool> alive = alive_;
  buyAttempt([this, alive](bool ok) {
    if (auto flag = alive.lock(); !flag || !*flag) return;
    // The answer counts only while the hub is open and the popup on screen.
    if (values_.isFestOpen && !values_.isFestOpen()) return;
    if (!isViewLoaded() || !view().window()) return;
    if (ok) {
      // Goes back through pressedRace and not straight to the block, so the attempts are read
      // afresh before the race starts.
      pressedRace();
    } else {
      // Nothing was bought, so the face is worked out again, which also stops the spinner and
      // turns the buttons back on.
      updateRaceButton();
    }
  });
}

void TournamentTrackPopupViewController::onPracticePressed() {
  setButtonsEnabled(false, false, false);
  if (values_.buttonSound) values_.buttonSound();
  if (pressedPractice_) pressedPractice_();
}

void TournamentTrackPopupViewController::pressedClose() {
  if (values_.buttonSound) values_.buttonSound();
  if (pressedClose_) pressedClose_();
}

void TournamentTrackPopupViewController::close() {
  if (isViewLoaded()) view().setUserInteractionEnabled(false);
  // Delayed calls and answers aimed at the popup find the old flag cleared.
  *alive_ = false;
  // A fresh flag lets the same object be shown again, while callbacks from the earlier showing
  // still point at the old one.
  alive_ = std::make_shared<bool>(true);
  if (presentingViewController()) dismissViewController(false);
  // Dropping the blocks also releases whatever they captured.
  pressedRace_ = nullptr;
  pressedPractice_ = nullptr;
  pressedClose_ = nullptr;
}

// Shared by both refusals. A race press has left the buttons off, so the popup becomes usable
// again only when OK is pressed.
void TournamentTrackPopupViewController::refuse(const std::string& title, const std::string& message) {
  std::weak_ptr<bool> alive = alive_;
  DVXAlertView::presentWarningWithTitle(title, message, DVXAction::actionWithTitle("OK", [this, alive] {
                                          if (auto flag = alive.lock(); flag && *flag) enableButtons();
                                        }),
                                        *this);
}

void TournamentTrackPopupViewController::showMissingBikePopup() {
  refuse("Missing bike", "You cannot race this tournament anymore because you do not have the subscribed bike");
}

void TournamentTrackPopupViewController::showTournamentExpiredPopup() {
  refuse("Tournament finished", "You cannot race this tournament anymore because it has finished");
}

void TournamentTrackPopupViewController::updateExpiresIn(const std::string& text, platform::ui::Color color) {
  if (!labelExpiresAt) return;
  // An empty text is the way to take the label off the screen.
  labelExpiresAt->setHidden(text.empty());
  labelExpiresAt->setText("TOURNEY ENDS IN: " + text);
  labelExpiresAt->setTextColor(color);
}

}  // namespace velkor
