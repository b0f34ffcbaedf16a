/*
 * Fills five day cards from the daily bonus state and runs the popup from its appearance to its
 * dismissal. Interface parts are first bound into flat per-day slots, then handed to the card
 * views on load, after which updateScreen can paint them. Each refresh asks the context for a
 * bonus manager and derives the cards and the close button from its answers, so no day or
 * collected flag is stored here. Collecting starts a one-shot timer, and both the timer and the
 * close button end in close(), which cancels any pending timer before dismissing.
 */
#include "worldcup/screens/WCDailyBonusToCollectViewController.hpp"

#include "platform/ui/Image.hpp"
#include "platform/ui/InterfaceOwner.hpp"

namespace velkor {

using namespace platform::ui;

// The day is compared with today's to choose one of three looks. With dayToCollect 3 and collected
// false, days 1 and 2 read "Collected", day 3 shows its button, day 4 says "Come back tomorrow"
// and day 5 "Come back in 2 days". The collected flag matters only for the card whose day equals
// dayToCollect.
void DailyCardView::updateWithDay(int day, int dayToCollect, bool collected) {
  if (labelCurrentDay) labelCurrentDay->setText("DAY " + std::to_string(day));
  const bool last = day == 5;
  std::string background;
  bool showButton = false;
  std::string information;
  if (day < dayToCollect) {
    information = "Collected";
    background = last ? "WC_GreenBgSquare.png" : "WC_GreenBgSeta.png";
  } else if (day > dayToCollect) {
    information = day == dayToCollect + 1 ? "Come back tomorrow" : "Come back in " + std::to_string(day - dayToCollect) + " days";
    background = last ? "WC_BlueBgSquare.png" : "WC_BlueBgSeta.png";
  } else {
    showButton = !collected;
    information = collected ? "Collected" : "";
    background = last ? "WC_YellowBgSquare.png" : "WC_YellowBgSeta.png";
  }
  if (buttonToCollect) buttonToCollect->setHidden(!showButton);
  if (labelInformationText) {
    // Button and text exclude each other: while the button shows, the label is hidden and keeps
    // its previous text.
    labelInformationText->setHidden(showButton);
    if (!showButton) labelInformationText->setText(information);
  }
  if (imageBackground) imageBackground->setImage(Image::named(background));
}

bool WCDailyBonusToCollectViewController::addDailyBonusViewIfNecessaryOnTopOfController(
    ViewController& controller, const WorldCupScreenContext& context) {
  const bool due = context.dailyBonus()->hasToCollectTodaysBonus();
  if (due) {
    auto popup = std::make_shared<WCDailyBonusToCollectViewController>();
    // The context must be set before presenting, because loading the popup's view runs
    // updateScreen, which reads the bonus through it.
    popup->setContext(context);
    presentPopup(controller, popup);
  }
  return due;
}

WCDailyBonusToCollectViewController::~WCDailyBonusToCollectViewController() {
  if (closeTimer_) closeTimer_->invalidate();
}

void WCDailyBonusToCollectViewController::bindInterface(InterfaceBindings& b) {
  b.outlet("btnClose", btnClose);
  for (std::size_t i = 0; i < 5; ++i) {
    const std::string n = std::to_string(i + 1);
    b.outlet("viewForDay" + n, viewForDay[i]);
    b.outlet("imageBackground" + n, parts_[i].background);
    b.outlet("labelCurrentDay" + n, parts_[i].day);
    b.outlet("labelInformationText" + n, parts_[i].information);
    b.outlet("buttonToCollect" + n, parts_[i].collect);
  }
  b.action("pressedCollect:", [this](View& sender) { pressedCollect(sender); });
  b.action("pressedClose:", [this](View& sender) { pressedClose(sender); });
}

void WCDailyBonusToCollectViewController::viewDidLoad() {
  // The parts must reach the cards before updateScreen, since updateWithDay silently skips any
  // that are null and the cards would stay unfilled.
  WorldCupBaseViewController::viewDidLoad();
  // One interface file holds the five cards; each card gets its own parts.
  for (std::size_t i = 0; i < 5; ++i) {
    if (!viewForDay[i]) continue;
    viewForDay[i]->imageBackground = parts_[i].background;
    viewForDay[i]->labelCurrentDay = parts_[i].day;
    viewForDay[i]->labelInformationText = parts_[i].information;
    viewForDay[i]->buttonToCollect = parts_[i].collect;
  }
  updateScreen();
}

void WCDailyBonusToCollectViewController::viewWillAppear(bool animated) {
  WorldCupBaseViewController::viewWillAppear(animated);
  updateScreen();
}

void WCDailyBonusToCollectViewController::updateScreen() {
  if (!isViewLoaded()) return;
  auto bonus = context().dailyBonus();
  const int today = bonus->currentDayToCollect();
  const bool due = bonus->hasToCollectTodaysBonus();
  if (btnClose) btnClose->setHidden(due);
  for (int d = 1; d <= 5; ++d) {
    // Day d sits at index d - 1. Every card gets the same collected value, the opposite of due.
    if (const auto& card = viewForDay[static_cast<std::size_t>(d - 1)]) card->updateWithDay(d, today, !due);
  }
}

void WCDailyBonusToCollectViewController::pressedCollect(View&) {
  context().sound().buttonPressed();
  // The bonus is collected before the refresh so that updateScreen reads the new state and can
  // reveal the close button.
  context().dailyBonus()->collect();
  scheduleClose();
  updateScreen();
}

void WCDailyBonusToCollectViewController::scheduleClose() {
  // A pending timer is kept, so repeated calls neither extend the delay nor add a second close.
  if (closeTimer_) return;
  // The timer holds only a weak reference and so does not keep the popup alive; the locked pointer
  // keeps it alive while close() runs.
  std::weak_ptr<ViewController> self = shared_from_this();
  closeTimer_ = platform::Timer::scheduled(kSelfCloseSeconds, false, [self](platform::Timer&) {
    if (auto s = self.lock()) {
      auto& popup = static_cast<WCDailyBonusToCollectViewController&>(*s);
      // Dropping the fired timer first leaves close() with nothing to invalidate from inside the
      // timer's own callback.
      popup.closeTimer_.reset();
      popup.close();
    }
  });
}

void WCDailyBonusToCollectViewController::pressedClose(View&) {
  context().sound().buttonPressed();
  close();
}

void WCDailyBonusToCollectViewController::close() {
  if (isViewLoaded()) view().setUserInteractionEnabled(false);
  if (closeTimer_) closeTimer_->invalidate();
  closeTimer_.reset();
  ViewController* covered = presentingViewController();
  // presentPopup turns the covered view's touches off until its fade ends, so closing turns them
  // on again without relying on that animation.
  if (covered && covered->isViewLoaded()) covered->view().setUserInteractionEnabled(true);
  closePopup();
}

}  // namespace velkor
