// The new-bike screen: what it shows for a bike and its achievement group, its buttons and what
// they tell the delegate, and the unlock animation it plays over itself first.
#include <gtest/gtest.h>

#include <cmath>

#include "raceflow/screens/NewBikeTestSupport.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "raceflow/screens/NewBikeAnimationViewController.hpp"
#include "raceflow/screens/UnlockAnimationViewController.hpp"

namespace velkor::test {
namespace {

using platform::ui::View;

// The bitmap is blank because the tests compare only its size and its identity, not its pixels.
// With a scale of 1.0 the size in points equals the size in pixels, so picture(300, 150) is
// exactly twice as wide as it is high.
std::shared_ptr<platform::ui::Image> picture(int width, int height) {
  return std::make_shared<platform::ui::Image>(platform::Bitmap(width, height), 1.0);
}

// Hands the screen its window and achievements manager before showNewBike, which needs both to
// place the view and fill the rows. The delegate is passed on as a plain pointer, so a test
// declares it before the screen and keeps it alive until the screen has closed.
std::shared_ptr<NewBikeAnimationViewController> show(NewBikeTest& t, NewBikeUnlockAnimationDelegate& delegate,
                                                     const std::string& group,
                                                     std::shared_ptr<platform::ui::Image> image = picture(300, 150)) {
  auto screen = std::make_shared<NewBikeAnimationViewController>();
  screen->setWindow(t.ui.window.get());
  screen->setAchievementsManager(&t.achievements);
  screen->showNewBike(std::move(image), "Retro Bike", group, &delegate);
  return screen;
}

/// The button whose touch-up action is `action`.
platform::ui::Button* buttonWithAction(View& root, const std::string& action) {
  // The root itself is tested first, then its children depth first, so the first button found in
  // view order wins if two carry the same action.
  if (auto* b = dynamic_cast<platform::ui::Button*>(&root)) {
    for (const auto& name : b->actionNames()) {
      if (name == action) return b;
    }
  }
  for (const auto& sub : root.subviews()) {
    if (auto* b = buttonWithAction(*sub, action)) return b;
  }
  return nullptr;
}

// Taps through the window at the middle of the button instead of firing its action directly, so a
// covering view would make the test fail. The failed ASSERT leaves only this helper, and the
// calling test goes on to its next check.
void tapButton(NewBikeTest& t, View& root, const std::string& action) {
  platform::ui::Button* b = buttonWithAction(root, action);
  ASSERT_TRUE(b) << action;
  // The centre is in the button's own coordinates, while the tap needs window coordinates. A null
  // target view asks for that conversion.
  const platform::ui::Point p = b->convertPointToView({b->bounds().midX(), b->bounds().midY()}, nullptr);
  t.ui.tap(p.x, p.y);
}

// The rays turn as well as grow, so one matrix entry is not enough to read the scale. A rotation
// has determinant 1 and a uniform scale s has s * s: a ray grown three times gives 9 at whatever
// angle, and the root gives 3 back.
double scaleOf(const platform::ui::AffineTransform& m) { return std::sqrt(std::fabs(m.determinant())); }

TEST(NewBikeScreen, InterfaceFilesOfBothScreensBindOnPhoneAndTablet) {
  UITest ui;
  for (const char* name : {"NewBikeAnimationViewController", "UnlockAnimationViewController"}) {
    for (const auto& screen : {platform::ui::Screen::phone(), platform::ui::Screen::tablet()}) {
      SCOPED_TRACE(name);
      const auto file = platform::ui::InterfaceLoader::locate(name, screen);
      ASSERT_TRUE(file);
      // The owner is made from the class named in the file, so a file naming the wrong class gets
      // no outlets from the right one. The casts below then choose which outlets have to be bound.
      auto owner = platform::ui::InterfaceLoader::makeOwner(platform::ui::InterfaceLoader::ownerClassOf(*file));
      ASSERT_TRUE(owner);
      ASSERT_NO_THROW(platform::ui::InterfaceLoader::loadFile(*file, owner.get()));
      if (auto* bike = dynamic_cast<NewBikeAnimationViewController*>(owner.get())) {
        EXPECT_TRUE(bike->viewWithInformation && bike->imgOfPrize && bike->lblTitle && bike->lblCongratulations &&
                    bike->lblCongratulationsSubTitle && bike->lblUseIt);
        for (int i = 0; i < NewBikeAnimationViewController::kAchievementRows; ++i) {
          EXPECT_TRUE(bike->achievementText[i] && bike->imgAchievement[i] && bike->imgCheckedAchievement[i]) << i;
        }
      } else if (auto* unlock = dynamic_cast<UnlockAnimationViewController*>(owner.get())) {
        EXPECT_TRUE(unlock->lightRay1 && unlock->lightRay2 && unlock->lightRay3 && unlock->blurBack && unlock->centralImage);
      }
    }
  }
  EXPECT_EQ(platform::ui::InterfaceLoader::locate("NewBikeAnimationViewController", platform::ui::Screen::tablet())->filename(),
            "NewBikeAnimationViewController~ipad.json");
}

// The three groups cover fewer achievements than rows, more than rows, and a name that was never
// registered. In kSix the achievement at index 5 is completed but gets no row, so just the check
// mark of row 0 may show.
TEST(NewBikeScreen, ShowsTheGroupsAchievementsWithTheirCheckMarks) {
  struct Case {
    const char* group;
    int achievements;
    std::vector<int> completed;
    int rowsShown;
  };
  const Case cases[] = {
      {"kThree", 3, {1}, 3},
      {"kSix", 6, {0, 5}, 5},
      {"kAchivGroupNoSuchGroup", 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group);
    NewBikeTest t;
    // The last case registers nothing, so the screen has to cope with an unknown group by hiding
    // its rows.
    if (c.achievements > 0) t.addGroup(c.group, c.achievements, c.completed);
    RecordingBikeDelegate delegate;
    auto screen = show(t, delegate, c.group);
    EXPECT_EQ(screen->lblTitle->text(), "Retro Bike");
    for (int i = 0; i < NewBikeAnimationViewController::kAchievementRows; ++i) {
      SCOPED_TRACE(i);
      const bool shown = i < c.rowsShown;
      EXPECT_EQ(!screen->achievementText[i]->isHidden(), shown);
      EXPECT_EQ(!screen->imgAchievement[i]->isHidden(), shown);
      // A check mark needs both a visible row and a completed achievement. Looking only at the
      // completed list would expect a mark on a hidden row.
      const bool checked = shown && std::find(c.completed.begin(), c.completed.end(), i) != c.completed.end();
      EXPECT_EQ(!screen->imgCheckedAchievement[i]->isHidden(), checked);
      if (shown) {
        EXPECT_EQ(screen->achievementText[i]->text(), "Task " + std::to_string(i + 1));
      }
    }
    screen->dismiss();
  }
}

TEST(NewBikeScreen, ThePrizeTakesThePicturesShapeAroundItsCentre) {
  NewBikeTest t;
  RecordingBikeDelegate delegate;
  // This screen is loaded but not shown, so its prize view still has the centre and height from
  // the interface file. They are the reference for the resized frame below.
  auto probe = std::make_shared<NewBikeAnimationViewController>();
  probe->setWindow(t.ui.window.get());
  probe->setAchievementsManager(&t.achievements);
  probe->loadViewIfNeeded();
  const platform::ui::Point centre = probe->imgOfPrize->center();
  const double height = probe->imgOfPrize->frame().height();

  auto screen = show(t, delegate, "kAchivGroupRetroBike", picture(300, 150));
  // The height stays and the width follows the picture: 300 by 150 is a ratio of 2, so the width
  // must be twice the laid-out height.
  EXPECT_NEAR(screen->imgOfPrize->frame().width(), 2 * height, 1e-9);
  EXPECT_NEAR(screen->imgOfPrize->frame().height(), height, 1e-9);
  EXPECT_NEAR(screen->imgOfPrize->center().x, centre.x, 1e-9);
  EXPECT_NEAR(screen->imgOfPrize->center().y, centre.y, 1e-9);
  EXPECT_EQ(screen->imgOfPrize->image(), screen->imgToShow);
  screen->dismiss();

  auto none = show(t, delegate, "kAchivGroupRetroBike", nullptr);
  EXPECT_EQ(none->imgOfPrize->frame().height(), height) << "no picture: the frame stays as laid out";
  // A ratio taken from a missing picture could turn into 0 / 0. NaN would then spread through the
  // frame without an error, so it is checked for by name.
  EXPECT_FALSE(std::isnan(none->controllerAnimation->centralImage->frame().height()));
  none->dismiss();
}

TEST(NewBikeScreen, ThePanelAppearsOnceTheGlowCoversTheScreenAndTheAnimationRemovesItself) {
  NewBikeTest t;
  RecordingBikeDelegate delegate;
  auto screen = show(t, delegate, "kAchivGroupRetroBike");
  ASSERT_TRUE(screen->controllerAnimation);
  // Held weakly so that the test does not keep the animation alive. The expired() check further
  // down relies on this, and so do the short-lived locks in between.
  std::weak_ptr<UnlockAnimationViewController> unlock = screen->controllerAnimation;
  // This refers to the window's live list, so the later size checks see views leave without asking
  // the window again.
  const auto& subviews = t.ui.window->subviews();
  ASSERT_EQ(subviews.size(), 2u);
  EXPECT_EQ(subviews[0].get(), &screen->view());
  EXPECT_EQ(subviews[1].get(), &unlock.lock()->view()) << "the animation lies over the new-bike screen";
  EXPECT_EQ(screen->view().frame(), platform::ui::Rect(0, 0, 568, 320));
  EXPECT_EQ(unlock.lock()->view().frame(), screen->view().frame());
  EXPECT_EQ(screen->viewWithInformation->alpha(), 0);
  // The expected value is 0.024, and no time has been run yet, so it can only come from a tick
  // made while the animation was being started.
  EXPECT_EQ(unlock.lock()->blurBack->alpha(), 0.06 / 2.5) << "the first tick already ran";

  // The runs add up: 2.45 s is just before the screen is covered, 2.55 s just after, and 3.05 s is
  // past the end. The panel must switch from alpha 0 to 1 between the first two, while the glow
  // hides the change.
  t.run(2.45);
  EXPECT_FALSE(unlock.lock()->hasSendThatAnimationHasOccupiedAllScreen);
  EXPECT_EQ(screen->viewWithInformation->alpha(), 0);
  EXPECT_LT(unlock.lock()->lightRay1->alpha(), 0.1) << "the rays fade from 2 s";
  t.run(0.1);
  EXPECT_TRUE(unlock.lock()->hasSendThatAnimationHasOccupiedAllScreen);
  EXPECT_EQ(screen->viewWithInformation->alpha(), 1);
  EXPECT_EQ(subviews.size(), 2u);
  t.run(0.5);
  EXPECT_TRUE(unlock.expired()) << "let go of once finished";
  ASSERT_EQ(subviews.size(), 1u);
  EXPECT_EQ(subviews[0].get(), &screen->view());
  EXPECT_TRUE(delegate.log.empty()) << "the screen stays until a button closes it";
  screen->dismiss();
}

// Growth is counted per tick but the end is decided by elapsed time. Ticks that come late must
// therefore end the animation on time and leave its totals incomplete, and each delegate call must
// still come exactly once.
TEST(NewBikeScreen, DelayedTicksEndTheAnimationByTheClockWithTheTotalsShort) {
  NewBikeTest t;
  struct Counting : UnlockAnimationDelegate {
    int covered = 0, finished = 0;
    void animationHasOccupiedAllScreen() override { ++covered; }
    void animationHasFinished() override { ++finished; }
  };
  auto delegate = std::make_shared<Counting>();
  auto unlock = std::make_shared<UnlockAnimationViewController>();
  unlock->setWindow(t.ui.window.get());
  View cover(platform::ui::Rect(0, 0, 568, 320));
  unlock->startAnimationOnTopView(cover, picture(300, 150), delegate);
  // Starts at one because the first tick runs inside the start call, before the loop takes a step.
  int ticks = 1;
  // The limit of 100 turns an animation that never finishes into a failed check instead of an
  // endless loop.
  while (delegate->finished == 0 && ticks < 100) {
    t.ui.step(0.4);  // each tick comes late
    platform::RunLoop::main().pump();
    ++ticks;
  }
  EXPECT_EQ(delegate->finished, 1);
  EXPECT_EQ(delegate->covered, 1);
  // The first tick is at 0 s and the eighth at 7 * 0.4 = 2.8 s, still within the animation. The
  // ninth comes at 3.2 s and only ends it.
  EXPECT_EQ(ticks, 9) << "eight late ticks run, the ninth finds the time up";
  EXPECT_TRUE(t.ui.window->subviews().empty());
  // Eight ticks give 18 to the power 8/60, about 1.47. All sixty would have given 18.
  EXPECT_NEAR(scaleOf(unlock->lightRay1->transform()), std::pow(18.0, 8.0 / 60), 1e-9)
      << "the eight ticks that ran grew the ray by eight sixtieths of its total, not by all of it";
  // Running on for another second shows that no timer is left to report the end a second time.
  t.run(1.0);
  EXPECT_EQ(delegate->finished, 1);
}

TEST(NewBikeScreen, ButtonsTellTheDelegateOnceAndClose) {
  struct Case {
    const char* action;
    int presses;
    std::vector<std::string> log;
  };
  const Case cases[] = {
      {"pressedUseIt:", 2, {"useIt kAchivGroupRetroBike", "finished"}},
      {"pressedShop:", 1, {"shop kAchivGroupRetroBike", "finished"}},
      {"dismissCurrentView:", 1, {"finished"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    NewBikeTest t;
    RecordingBikeDelegate delegate;
    auto screen = show(t, delegate, "kAchivGroupRetroBike");
    // Long enough for the animation to finish and leave the window. Until then its view lies over
    // the buttons and the tap would not reach them.
    t.run(3.2);
    ASSERT_EQ(t.ui.window->subviews().size(), 1u);
    tapButton(t, screen->view(), c.action);
    EXPECT_TRUE(t.ui.window->subviews().empty());
    for (int i = 1; i < c.presses; ++i) {
      // The first press took the view off the window, so a tap can no longer find the button. The
      // action is sent to it directly, as a quick second press would do, and must add nothing to
      // the log.
      buttonWithAction(screen->view(), c.action)->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    }
    screen->dismiss();  // a closed screen reports nothing more
    // After the test drops its own pointer, the screen can only survive if something else still
    // owns it, such as itself or a running timer.
    std::weak_ptr<NewBikeAnimationViewController> weak = screen;
    screen.reset();
    EXPECT_TRUE(weak.expired()) << "the screen let go of itself when it closed";
    EXPECT_EQ(delegate.log, c.log);
  }
}

}  // namespace
}  // namespace velkor::test
