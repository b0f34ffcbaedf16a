// The player level-up celebration on a headless UI with the manual clock: the level's digit
// pictures from right to left, the ruby line with its icon after the text, taps before the tap
// line, and the completion running once.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "fest/hub/FestHubScreens.hpp"
#include "fest/hub/FestPlayerLevelUpAnimationViewController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

// Plays the level-up screen on a clock moved by hand and counts its callbacks. A test presents the
// screen through show, then steps time and taps by calling touchesEnded directly. The counters
// live in the fixture and the callbacks capture it, so the destructor takes the root off the
// window while they still exist.
struct LevelUp : ::testing::Test {
  UITest ui;
  std::shared_ptr<ViewController> root = std::make_shared<ViewController>();
  int completions = 0, sounds = 0;

  LevelUp() {
    registerFestHubScreens();
    ui.window->setRootViewController(root);
  }
  ~LevelUp() override { ui.window->setRootViewController(nullptr); }

  std::shared_ptr<FestPlayerLevelUpAnimationViewController> show(std::uint64_t level, std::uint64_t reward = 1) {
    auto screen = std::make_shared<FestPlayerLevelUpAnimationViewController>(
        reward, level, [this] { ++completions; }, [this] { ++sounds; });
    root->presentViewController(screen, false);
    // Steps of no time let the screen appear without moving its animations forward.
    ui.step(0);
    ui.step(0);
    return screen;
  }
  void tap(FestPlayerLevelUpAnimationViewController& screen) { screen.touchesEnded(Touch{}); }
};

TEST_F(LevelUp, TheLevelsDigitsStandRightToLeftOverlappingByAThird) {
  struct Case {
    std::int32_t level;
    std::vector<int> digits;  // as placed, right to left
  };
  // Last digit first: 42 gives 2, then 4, and the zeros of 100 are kept.
  for (const Case& c : {Case{7, {7}}, Case{42, {2, 4}}, Case{100, {0, 0, 1}}, Case{1234, {4, 3, 2, 1}}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(FestPlayerLevelUpAnimationViewController::digitsRightToLeft(c.level), c.digits);
  }
  auto screen = show(42);
  // Called directly, so the digits can be measured without playing up to their stage.
  screen->makeDigits();
  const auto& digits = screen->viewDigits()->subviews();
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(digits[0]->outletName(), "digit2");
  EXPECT_EQ(digits[1]->outletName(), "digit4");
  EXPECT_LT(digits[1]->center().x, digits[0]->center().x) << "the 4 stands left of the 2";
  const double w = digits[0]->frame().size.width;
  ASSERT_GT(w, 0) << "the digit pictures are found by path";
  // With digits 100 wide, the centres are 70 apart and the holder is 140 wide, 70 for each digit.
  EXPECT_NEAR(digits[0]->center().x - digits[1]->center().x, 0.7 * w, 1e-6);
  EXPECT_NEAR(screen->viewDigits()->frame().size.width, 1.4 * w, 1e-6);
}

TEST_F(LevelUp, TapsCountOnlyOnceTheTapLineShowsAndTheCompletionRunsOnce) {
  auto screen = show(7);
  ASSERT_TRUE(screen->labelGemBonus && screen->imageViewGemIcon);
  EXPECT_EQ(screen->labelGemBonus->text(), "YOU EARNED 1");
  const Rect label = screen->labelGemBonus->frame();
  // The icon starts a quarter of its width after the text: a label ending at 200 and an icon 40
  // wide give 210.
  EXPECT_NEAR(screen->imageViewGemIcon->frame().origin.x,
              label.origin.x + label.size.width + screen->imageViewGemIcon->frame().size.width / 4, 1e-6);
  EXPECT_EQ(sounds, 1) << "as it appears";

  // An early tap plays the sound, yet a second later nothing has completed.
  tap(*screen);
  EXPECT_EQ(sounds, 2);
  ui.step(1);
  EXPECT_FALSE(screen->canDismissLevelUpAnimation());
  EXPECT_EQ(completions, 0);

  // Band, picture, splash, digits, bonus, gas line, tap line.
  for (int i = 0; i < 40 && !screen->canDismissLevelUpAnimation(); ++i) ui.step(0.1);
  ASSERT_TRUE(screen->canDismissLevelUpAnimation());
  ASSERT_TRUE(screen->imageViewSplash->animationForKey("SpinAnimation"));
  tap(*screen);
  // Tapped again at once and once more a second later, to catch a completion run twice.
  tap(*screen);
  for (int i = 0; i < 10; ++i) ui.step(0.1);
  tap(*screen);
  ui.step(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(screen->hasBeenDismissed());
  EXPECT_FALSE(screen->viewDigits());
}

}  // namespace
}  // namespace velkor::test
