// The join popup on a headless UI with the manual clock: the star prize and its hint, the special
// prize with its banner, picture and name, the special event's countdown moving the join button,
// and the popup closing itself in the tournament's last half second.
#include <gtest/gtest.h>

#include "TournamentScreensFixture.hpp"
#include "fest/TournamentRequirement.hpp"
#include "fest/screens/JoinTournamentPopupViewController.hpp"
#include "platform/ui/Image.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Stands in for the canvas that would take the popup away: it counts the calls and leaves the
// popup presented. A test can therefore tell one close request from several, and has to call
// dismiss() itself before it shows the next popup.
struct Remover : JoinTournamentPopupDelegate {
  int removals = 0;
  void removePopup() override { ++removals; }
};

// Each test builds its popup with values(), presents it with show() and then reads its outlets
// directly. The popup holds raw pointers and a block into this fixture, so it must not be used
// after the fixture is gone.
struct JoinPopup : ::testing::Test, TournamentScreensGround {
  Remover delegate;
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
  int joins = 0;

  JoinPopup() { ui.window->setRootViewController(root); }
  // The window lets go of the root here, while the members are still alive; they are destroyed
  // after this body has run.
  ~JoinPopup() override { ui.window->setRootViewController(nullptr); }

  // The values for a tournament without a special prize or special event; tests add those fields
  // themselves. `secondsLeft` is counted from kNow, so 3600 reads as "1h 0m 0s" on a popup that
  // has just been shown.
  JoinPopupValues values(double secondsLeft) {
    JoinPopupValues v;
    v.requirement = std::make_shared<RequirementCategory>(2);
    v.expireDate = kNow + secondsLeft;
    // The percent signs would be altered or eaten if the name were ever used as a format string,
    // so a label that equals this text proves it was passed through as it is.
    v.worldName = "Dunes 100% %s%n";
    v.staminaCost = 4;
    v.factory = factory.get();
    v.delegate = &delegate;
    v.joinBlock = [this] { ++joins; };
    return v;
  }
  // Presents without animation, then steps the loop by zero seconds: pending work such as the
  // popup's first tick runs, but the countdown still shows the full time.
  std::shared_ptr<JoinTournamentPopupViewController> show(JoinPopupValues v) {
    auto popup = std::make_shared<JoinTournamentPopupViewController>(std::move(v));
    root->presentViewController(popup, false);
    ui.step(0);
    return popup;
  }
  void dismiss() {
    root->dismissViewController(false);
    ui.step(0);
  }
  // Looks at each star's own hidden flag; a hidden parent view would not change the count.
  static int shownStars(const JoinTournamentPopupViewController& p) {
    int n = 0;
    for (const auto& s : p.stars) n += s->isHidden() ? 0 : 1;
    return n;
  }
};

TEST_F(JoinPopup, AStarPrizeShowsItsStarsCentredAndTheHint) {
  // The two ends of the range: with 5 the row runs from stars[0] to stars[4], with 1 the first and
  // last star are the same view and the checks below must still hold.
  for (int category : {5, 1}) {
    SCOPED_TRACE(category);
    auto v = values(3600);
    v.prizeCategory = category;
    auto popup = show(v);
    EXPECT_EQ(shownStars(*popup), category);
    EXPECT_EQ(popup->lblPrizeHint->text(), std::to_string(category) + "-STAR BIKE OR PART");
    EXPECT_TRUE(popup->imgBanner->isHidden());
    EXPECT_TRUE(popup->viewSpecialPrize->isHidden());
    EXPECT_FALSE(popup->viewUnknownPrize->isHidden());
    const auto& first = popup->stars[0]->frame();
    const auto& last = popup->stars[static_cast<std::size_t>(category - 1)]->frame();
    // Both frames are in the superview's coordinates, so the middle between the first star's left
    // edge and the last one's right edge can be compared with half the superview's width.
    EXPECT_DOUBLE_EQ((first.minX() + last.maxX()) / 2, popup->stars[0]->superview()->bounds().width() / 2);
    // The visible stars stand edge to edge: for category 5 the row is exactly five star widths,
    // with no gaps.
    EXPECT_DOUBLE_EQ(last.maxX() - first.minX(), category * first.width());
    // The tournament's own texts are shown as they came.
    EXPECT_EQ(popup->lblWorldName->text(), "Dunes 100% %s%n");
    EXPECT_EQ(popup->lblStaminaCost->text(), "4");
    // The 2 comes from the RequirementCategory made in values().
    EXPECT_EQ(popup->lblRequirementName->text(), "Min 2 stars");
    EXPECT_EQ(popup->viewRequirement->subviews().size(), 2u);
    EXPECT_EQ(popup->lblTimeLeft->text(), "1h 0m 0s");
    EXPECT_TRUE(popup->lblSpecialEndDate->isHidden());
    popup->joinPressed();
    EXPECT_EQ(joins, 1);
    EXPECT_EQ(delegate.removals, 0) << "joining leaves closing to the canvas";
    dismiss();
    // The fixture is shared by both passes, so the count goes back to zero for the next pass to
    // expect exactly one join again.
    joins = 0;
  }
}

TEST_F(JoinPopup, ASpecialPrizeShowsBannerPictureAndNameWithItsOwnEnd) {
  // A popup without a special event is shown first, to learn where the join button stands when
  // nothing moves it.
  auto plain = show(values(3600));
  const double joinTop = plain->viewJoinButton->frame().minY();
  dismiss();

  auto v = values(3600);
  v.prizeName = "Comet (bike or part)";
  v.prizeImage = "3_A_S_bike";
  // Later than the tournament's own end at 3600 s, so the two countdowns can't be mistaken for
  // each other. One second on, 7199 s reads "1h 59m 59s" and 3599 s reads "59m 59s", without an
  // hours part.
  v.specialEndDate = kNow + 7200;
  auto popup = show(v);
  EXPECT_FALSE(popup->imgBanner->isHidden());
  EXPECT_TRUE(popup->viewUnknownPrize->isHidden());
  EXPECT_FALSE(popup->viewSpecialPrize->isHidden());
  ASSERT_TRUE(popup->imgSpecialPrize->image());
  EXPECT_EQ(popup->imgSpecialPrize->image()->name(), "3_A_S_bike");
  EXPECT_EQ(popup->imgSpecialPrize->frame(), popup->viewSpecialPrize->bounds());
  EXPECT_EQ(popup->lblPrizeName->text(), "Comet (bike or part)");
  // The join button moves under the special event's label, keeping its x and size.
  const Rect join = popup->viewJoinButton->frame();
  EXPECT_DOUBLE_EQ(join.minY(), popup->lblSpecialEndDate->frame().maxY());
  // Without this the check above could also pass on a button that had not moved.
  EXPECT_NE(join.minY(), joinTop);
  EXPECT_FALSE(popup->lblSpecialEndDate->isHidden());
  EXPECT_EQ(popup->lblSpecialEndDate->text(), "SPECIAL EVENT ENDS IN 2h 0m 0s");
  seconds(1);
  EXPECT_EQ(popup->lblSpecialEndDate->text(), "SPECIAL EVENT ENDS IN 1h 59m 59s");
  EXPECT_EQ(popup->lblTimeLeft->text(), "59m 59s");
}

TEST_F(JoinPopup, ClosesInTheTournamentsLastHalfSecond) {
  show(values(0.4));
  EXPECT_EQ(delegate.removals, 1) << "closed at the first tick, as it shows";

  // The first popup was counted but is still presented, so the count is cleared and the popup
  // dismissed before the second one.
  delegate.removals = 0;
  dismiss();
  // After two seconds 0.7 s are left, which is more than half a second, so the popup stays. The
  // tick at three seconds finds the time below the limit and asks for removal once.
  auto popup = show(values(2.7));
  seconds(2);
  EXPECT_EQ(delegate.removals, 0) << "0.7 s left";
  seconds(1);
  EXPECT_EQ(delegate.removals, 1);
  // The popup is still presented here, because the delegate just counts; the countdown must have
  // been stopped by the closing itself.
  EXPECT_FALSE(popup->isCountingDown());
}

TEST_F(JoinPopup, LeavingTheScreenStopsTheTimer) {
  // A baseline taken before the popup exists, so timers that belong to others on the main loop
  // don't disturb the comparison at the end.
  const auto timers = platform::RunLoop::main().timerCount();
  auto popup = show(values(3600));
  EXPECT_TRUE(popup->isCountingDown());
  popup->closePressed();
  EXPECT_EQ(delegate.removals, 1);
  dismiss();
  // `popup` still holds the controller, so the timer has to stop because the screen was left, not
  // because the controller was destroyed.
  EXPECT_FALSE(popup->isCountingDown());
  EXPECT_EQ(platform::RunLoop::main().timerCount(), timers);
}

}  // namespace
}  // namespace velkor::test
