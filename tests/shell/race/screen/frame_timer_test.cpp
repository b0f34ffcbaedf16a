// When the race screen's frame timer runs: only while the screen is on top and the application is
// active, never two at once, and every start brings a paused race back ready for a touch.
#include <gtest/gtest.h>

#include "RaceScreenTestSupport.hpp"
#include "platform/ui/AlertController.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/screens/PauseViewController.hpp"

namespace velkor::test {
namespace {

TEST(RaceScreenFrameTimer, RunsOnlyWhileOnTopAndActive) {
  RaceScreenTest t;
  // Paused serves as a marker: a real start turns it into ready, so a state that is still paused
  // proves that startAnimation did nothing.
  GameLogic::race().gameState = kGameStatePaused;
  t.screen->startAnimation();  // not appeared yet
  EXPECT_FALSE(t.screen->isAnimating());
  EXPECT_EQ(GameLogic::race().gameState, kGameStatePaused) << "no start, so no unpause";

  // Switched off before show(), so that appearing on the window meets an inactive application and
  // starts no timer.
  t.active = false;
  t.show();
  EXPECT_TRUE(t.screen->onTop());
  EXPECT_FALSE(t.screen->isAnimating()) << "the application is not active";
  EXPECT_EQ(GameLogic::race().gameState, kGameStatePaused);

  t.active = true;
  // Changing the flag starts nothing by itself; the screen asks for it when startAnimation is
  // called.
  t.screen->startAnimation();  // the application became active
  EXPECT_TRUE(t.screen->isAnimating());
  EXPECT_EQ(t.driver.linkCount(), 1u);
  EXPECT_EQ(GameLogic::race().gameState, kGameStateReady) << "a paused race comes back ready, waiting for a touch";
  EXPECT_FALSE(t.screen->waitingText.hidden) << "the start text asks for the touch again";

  t.screen->stopAnimation();  // the application resigned
  EXPECT_FALSE(t.screen->isAnimating());
  // Stopping takes the link off the driver, so a later start has to add a new one.
  EXPECT_EQ(t.driver.linkCount(), 0u);
}

TEST(RaceScreenFrameTimer, ASecondStartMakesNoSecondTimerAndDoesNotUnpause) {
  RaceScreenTest t;
  t.show();
  ASSERT_TRUE(t.screen->isAnimating());
  // Set after show() has already started the timer. A second start that went through would turn
  // this into ready, and a second timer would raise the link count to 2.
  GameLogic::race().gameState = kGameStatePaused;
  t.screen->startAnimation();
  EXPECT_EQ(t.driver.linkCount(), 1u);
  EXPECT_EQ(GameLogic::race().gameState, kGameStatePaused);
}

TEST(RaceScreenFrameTimer, FullScreenPauseStopsItAndItsDismissalBringsTheRaceBackReady) {
  RaceScreenTest t;
  t.show();
  GameLogic::race().gameState = kGameStatePlaying;
  t.screen->pauseWithCompletion({});
  t.settle();
  ASSERT_NE(t.screen->controladorPause(), nullptr);
  EXPECT_EQ(t.screen->presentedViewController(), t.screen->controladorPause());
  // A full-screen pause takes the screen off the top, and the timer stops with it, unlike the
  // alert in the next test.
  EXPECT_FALSE(t.screen->isAnimating());
  EXPECT_FALSE(t.screen->onTop());
  EXPECT_EQ(GameLogic::race().gameState, kGameStatePaused);

  t.screen->pauseWithCompletion({});  // already paused: no second pause screen
  t.settle();
  // The race screen and its pause screen make two; a second pause screen would make three.
  EXPECT_EQ(t.ui.window->presentedStack().size(), 2u);

  t.screen->controladorPause()->resume();
  t.settle();
  EXPECT_EQ(t.screen->presentedViewController(), nullptr);
  EXPECT_TRUE(t.screen->isAnimating());
  EXPECT_EQ(t.driver.linkCount(), 1u);
  // Resuming does not go straight back to playing, although the race was playing before the pause:
  // it waits for a touch.
  EXPECT_EQ(GameLogic::race().gameState, kGameStateReady);
}

TEST(RaceScreenFrameTimer, AnAlertOverTheCurrentContextKeepsItRunningAndItsButtonRestartsIt) {
  RaceScreenTest t;
  t.show();
  ASSERT_TRUE(t.screen->popUpUnlockTournaments());
  t.settle();
  auto* alert = dynamic_cast<platform::ui::AlertController*>(t.screen->presentedViewController());
  ASSERT_NE(alert, nullptr);
  EXPECT_TRUE(t.screen->isAnimating());
  // Without this stop the timer would still be running, and the check after the button press would
  // prove nothing.
  t.screen->stopAnimation();  // say the application resigned while the alert was up
  t.active = true;
  const auto buttons = alert->buttons();
  ASSERT_FALSE(buttons.empty());
  buttons.front()->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  t.settle();
  EXPECT_TRUE(t.screen->isAnimating());
  EXPECT_EQ(t.driver.linkCount(), 1u);
}

TEST(RaceScreenFrameTimer, APauseWhileAnotherScreenIsShownOnlyPausesTheRace) {
  RaceScreenTest t;
  t.show();
  ASSERT_TRUE(t.screen->popUpUnlockTournaments());
  t.settle();
  GameLogic::race().gameState = kGameStatePlaying;
  bool completed = false;
  t.screen->pauseWithCompletion([&] { completed = true; });
  // Checked without settling first: with no pause screen to present, the completion has run by the
  // time the call returns, so a caller waiting for it is not left hanging.
  EXPECT_TRUE(completed);
  EXPECT_EQ(GameLogic::race().gameState, kGameStatePaused);
  EXPECT_EQ(t.screen->controladorPause(), nullptr);
}

}  // namespace
}  // namespace velkor::test
