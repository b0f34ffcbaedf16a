// Touches reach the race as whole points, a lifted finger re-reports the one still down, and
// retry, menu and next go to the screen that started the race.
#include <gtest/gtest.h>

#include "RaceScreenTestSupport.hpp"
#include "raceflow/session/GameLogic.hpp"

namespace velkor::test {
namespace {

using Phase = platform::TouchEvent::Phase;

// Fractions are cut off, not rounded or floored: 10.9 becomes 10, and -3.7 becomes -3, where a
// floor would give -4. Comparing floats for equality is exact here because small whole numbers
// have exact float values.
TEST(RaceScreenTouches, LocationsAreTruncatedTowardZero) {
  RaceScreenTest t;
  GameLogic::race().gameState = kGameStatePlaying;
  t.screen->touchesBegan({{10.9, -3.7, false}});
  EXPECT_EQ(GameLogic::race().touchScreenX, 10.0f);
  EXPECT_EQ(GameLogic::race().touchScreenY, -3.0f);
  t.screen->touchesMoved({{300.99, 200.5, false}});
  EXPECT_EQ(GameLogic::race().touchScreenX, 300.0f);
  EXPECT_EQ(GameLogic::race().touchScreenY, 200.0f);
  t.screen->touchesBegan(std::vector<GameViewController::TouchPoint>{});  // no touch on the race view: nothing happens
  EXPECT_EQ(GameLogic::race().touchScreenX, 300.0f);
}

// The first argument of raceViewTouch tells the fingers apart. Finger 2 comes down last, so its x
// of 50 replaces finger 1's 420; when it lifts, finger 1's stored point is reported again and
// truncated the same way, 420.4 to 420.
TEST(RaceScreenTouches, LiftingOneOfTwoFingersReportsTheOtherAgain) {
  RaceScreenTest t;
  GameLogic::race().gameState = kGameStatePlaying;
  t.screen->raceViewTouch(1, 420.4, 100.2, Phase::Began);
  t.screen->raceViewTouch(2, 50.7, 60.1, Phase::Began);
  EXPECT_EQ(GameLogic::race().touchScreenX, 50.0f);
  t.screen->raceViewTouch(2, 50.7, 60.1, Phase::Ended);
  EXPECT_TRUE(GameLogic::race().touching) << "the held finger keeps the input going";
  EXPECT_EQ(GameLogic::race().touchScreenX, 420.0f);
  EXPECT_EQ(GameLogic::race().touchScreenY, 100.0f);
  t.screen->raceViewTouch(1, 420.4, 100.2, Phase::Ended);
  EXPECT_FALSE(GameLogic::race().touching) << "the last finger ends the input";
}

TEST(RaceScreenTouches, ACancelledTouchIsNotReportedLater) {
  RaceScreenTest t;
  GameLogic::race().gameState = kGameStatePlaying;
  t.screen->raceViewTouch(1, 400, 100, Phase::Began);
  t.screen->raceViewTouch(2, 40, 100, Phase::Began);
  // The cancel must still drop finger 2 from the touches that are down. If it stayed there, the
  // end of finger 1 below would hand the input back to it and touching would remain true.
  t.screen->raceViewTouch(2, 40, 100, Phase::Cancelled);
  EXPECT_TRUE(GameLogic::race().touching) << "cancelled touches have no handler of their own";
  t.screen->raceViewTouch(1, 400, 100, Phase::Ended);
  EXPECT_FALSE(GameLogic::race().touching);
}

// A race key asks for its pedal whatever the race view's width; a finger still down takes the
// input back when the key is let go.
TEST(RaceScreenKeys, KeysAskForTheirPedalOnAnyViewWidth) {
  // Both objects are declared before the fixture, which gets the input by pointer, so they are
  // destroyed after it.
  platform::Accelerometer accelerometer;
  platform::DesktopInput input(accelerometer);
  RaceScreenTest t([] { return std::shared_ptr<platform::EAGLContext>(); }, &input);
  t.show();
  // The width is written straight into the race state, so a key that aimed at a fixed x could land
  // on the wrong pedal for one of these three.
  for (const float width : {568.0f, 1136.0f, 2000.0f}) {
    SCOPED_TRACE(width);
    RaceState& s = GameLogic::race();
    s.viewWidth = width;
    s.gameState = kGameStatePlaying;
    ASSERT_TRUE(input.keyDown("Up"));
    EXPECT_TRUE(s.throttle(width));
    EXPECT_FALSE(s.brake(width));
    input.keyUp("Up");
    EXPECT_FALSE(s.touching);
    ASSERT_TRUE(input.keyDown("Down"));
    EXPECT_TRUE(s.brake(width));
    // Ten units from the right edge lies on the throttle side, so this touch contradicts the held
    // Down key and shows which of the two wins.
    t.screen->raceViewTouch(1, width - 10, 100, Phase::Began);
    EXPECT_TRUE(s.throttle(width)) << "the latest touch decides";
    t.screen->raceViewTouch(1, width - 10, 100, Phase::Ended);
    EXPECT_TRUE(s.brake(width)) << "the held key keeps the input going";
    input.keyUp("Down");
    EXPECT_FALSE(s.touching);
  }
}

TEST(RaceScreenForwarding, RetryMenuAndNextGoToTheScreenThatStartedTheRace) {
  struct Case {
    const char* mode;
    bool flow, custom, multiplayer;
    std::vector<std::string> retry, menu, next;
  };
  // The log is compared as a whole, so the order of calls counts too. A multiplayer race shares
  // retry and menu with a built-in level; only next differs.
  const Case cases[] = {
      {"built-in level", false, false, false, {"world.retry"}, {"closeSinglePlayerLevel", "world.menu"},
       {"closeSinglePlayerLevel", "checkUnlockedNextWorld", "world.next"}},
      {"user-made level", false, true, false, {"customLevels.retry"}, {"customLevels.menu"}, {"customLevels.next"}},
      {"daily track", true, false, false, {"flow.retry"}, {"flow.menu"}, {"flow.next"}},
      {"multiplayer", false, false, true, {"world.retry"}, {"closeSinglePlayerLevel", "world.menu"}, {"multiplayerNext"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    RaceScreenTest t;
    t.show();
    // The kind of race is set after the screen is shown, so the target has to be chosen from the
    // race state when the button's method runs.
    GameLogic::race().isCustomLevel = c.custom;
    GameLogic::race().isMultiplayer = c.multiplayer;
    if (c.flow) GameLogic::race().gameFlowProtocol = std::make_shared<RecordingFlow>(t.calls);
    const std::pair<void (GameViewController::*)(), const std::vector<std::string>*> ops[] = {
        {&GameViewController::retry, &c.retry}, {&GameViewController::menu, &c.menu}, {&GameViewController::next, &c.next}};
    for (const auto& [op, expected] : ops) {
      ASSERT_TRUE(t.screen->rankingView);
      // Each operation needs a subview of its own, since the one before it has already emptied the
      // panel and the check below would pass without any work.
      t.screen->rankingView->addSubview(platform::ui::View::make());
      t.calls.log.clear();
      ((*t.screen).*op)();
      EXPECT_EQ(t.calls.log, *expected);
      EXPECT_TRUE(t.screen->rankingView->subviews().empty()) << "the ranking panel is emptied";
    }
  }
}

}  // namespace
}  // namespace velkor::test
