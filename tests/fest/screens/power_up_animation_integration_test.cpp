// The power-up's animation, moved frame by frame on the manual clock after the local server's
// answer: flights 0.3 s apart with alternating flashes, one level-up cycle per level gained, the
// bar settling at the new progress, the reset, and a skip that pops the screen while the chain
// still gives the hub its buttons back.
#include <gtest/gtest.h>

#include "PowerUpGround.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

class PowerUpAnimation : public PowerUpGround {
 protected:
  PowerUpAnimation() { player("five_bikes"); }
  /// The base bike (350 XP, level 3) powered up with `items`, answered with `xp` (the server
  /// itself consumes nothing then).
  std::shared_ptr<PowerUpViewController> powerUpTo(long long xp, const std::vector<std::string>& items) {
    refresh();
    auto screen = open();
    for (std::size_t i = 0; i < items.size(); ++i) choose(*screen, i, items[i]);
    answerPowerUp(xp);
    powerUp(*screen);
    return screen;
  }
  /// Runs the chain to its end, noting every level text and the bar's width on screen at each frame.
  void watch(PowerUpViewController& screen, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      run(kFrame);
      const std::string text = screen.labelLevel->text();
      if (levels.empty() || levels.back() != text) levels.push_back(text);
      bars.push_back(screen.xpBarFG->presentation().bounds.width() / screen.xpBarBG->bounds().width());
    }
  }
  bool fullBarSeen() const { return std::any_of(bars.begin(), bars.end(), [](double b) { return b > 0.999; }); }

  std::vector<std::string> levels;
  std::vector<double> bars;
};

TEST_F(PowerUpAnimation, EachLevelGainedIsOneCycleAndTheBarSettlesAtTheNewProgress) {
  struct Case {
    long long xp;
    std::vector<std::string> levels;
    double finalBar;
  };
  const Case cases[] = {
      {360, {"LEVEL 3"}, 60.0 / 400},                               // no level
      {800, {"LEVEL 3", "LEVEL 4"}, 100.0 / 800},                   // one
      {1600, {"LEVEL 3", "LEVEL 4", "LEVEL 5"}, 100.0 / 1600},      // two, from 3
      {3200, {"LEVEL 3", "LEVEL 4", "LEVEL 5", "LEVEL MAX"}, 0.0},  // up to the top
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xp);
    levels.clear();
    bars.clear();
    auto screen = powerUpTo(c.xp, {"p-front-1"});
    ASSERT_TRUE(screen->animating());
    EXPECT_FALSE(screen->viewSkipAnimation->isHidden());
    EXPECT_TRUE(screen->labelXPGained->isHidden());
    EXPECT_EQ(hub->buttons.back(), "off");
    watch(*screen, 6);
    EXPECT_EQ(levels, c.levels);
    EXPECT_EQ(fullBarSeen(), c.levels.size() > 1) << "the bar fills once for each level";
    EXPECT_FALSE(screen->animating());
    EXPECT_NEAR(bars.back(), c.finalBar, 1e-6);
    // Reset for the next power-up.
    EXPECT_TRUE(screen->consumables().empty());
    EXPECT_EQ(screen->labelXPGained->text(), "XP GAINED: 0");
    EXPECT_TRUE(screen->viewSkipAnimation->isHidden());
    EXPECT_TRUE(screen->viewLevelUp->isHidden() || screen->viewLevelUp->alpha() == 0);
    EXPECT_DOUBLE_EQ(screen->blackAlpha->alpha(), 0);
    EXPECT_FALSE(screen->selectableControllers()[0]->view().isHidden());
    EXPECT_EQ(hub->buttons.back(), "on");
    stack.clear();
  }
}

TEST_F(PowerUpAnimation, TwoLevelsEmptyTheBarBetweenCycles) {
  auto screen = powerUpTo(1600, {"p-front-1"});
  watch(*screen, 6);
  const auto firstFull = std::find_if(bars.begin(), bars.end(), [](double b) { return b > 0.999; });
  ASSERT_NE(firstFull, bars.end());
  const auto emptied = std::find_if(firstFull, bars.end(), [](double b) { return b < 0.5; });
  ASSERT_NE(emptied, bars.end());
  EXPECT_NE(std::find_if(emptied, bars.end(), [](double b) { return b > 0.999; }), bars.end()) << "full a second time";
}

TEST_F(PowerUpAnimation, ItemsFlyInTurnWithAlternatingFlashesBeforeAnyLevelCycle) {
  auto screen = powerUpTo(800, {"p-front-1", "p-front-2", "b-3"});
  View& first = *screen->selectableSlots[0];
  View& second = *screen->selectableSlots[1];
  const Rect firstHome = first.frame(), secondHome = second.frame();
  run(0.5 + 0.1);  // darkened; the first item flies
  EXPECT_NE(first.frame().minX(), firstHome.minX());
  EXPECT_EQ(second.frame().minX(), secondHome.minX()) << "the second starts 0.3 s later";
  run(0.3);
  EXPECT_NE(second.frame().minX(), secondHome.minX());

  std::vector<int> flashes;
  bool levelUpBeforeLastMerge = false;
  for (double t = 0; t < 2; t += kFrame) {
    const bool card1 = !screen->viewYellowCard1->isHidden(), card2 = !screen->viewYellowCard2->isHidden();
    run(kFrame);
    if (!card1 && !screen->viewYellowCard1->isHidden()) flashes.push_back(1);
    if (!card2 && !screen->viewYellowCard2->isHidden()) flashes.push_back(2);
    const bool lastMerged = screen->selectableControllers()[2]->view().isHidden();
    if (!screen->viewLevelUp->isHidden() && !lastMerged) levelUpBeforeLastMerge = true;
  }
  EXPECT_EQ(flashes, (std::vector<int>{1, 2, 1}));
  EXPECT_FALSE(levelUpBeforeLastMerge);
  EXPECT_EQ(first.frame(), firstHome) << "a merged slot is back in its place";
}

TEST_F(PowerUpAnimation, SkippingPopsTheScreenAndTheChainStillGivesTheButtonsBack) {
  auto screen = powerUpTo(1600, {"p-front-1"});
  run(0.7);
  screen->skipAnimation();
  run(0.6);
  EXPECT_TRUE(stack.callStack().empty());
  const auto onsAfterPop = std::count(hub->buttons.begin(), hub->buttons.end(), "on");
  EXPECT_TRUE(screen->animating());
  run(5);
  EXPECT_FALSE(screen->animating());
  EXPECT_EQ(std::count(hub->buttons.begin(), hub->buttons.end(), "on"), onsAfterPop + 1);
  EXPECT_EQ(hub->buttons.back(), "on");
  EXPECT_EQ(screen->bike()->xp(), 1600u);
}

}  // namespace
}  // namespace velkor::test
