/*
 * Checks how DesktopInput turns key names, analog tilt, window events and touches into actions,
 * accelerometer readings and listener calls. Each test that needs an input builds its own on a
 * fresh Accelerometer and feeds it by hand, with no window or real clock behind it. Listeners stay
 * registered as long as their Subscription is held.
 */
#include "platform/input/DesktopInput.hpp"

#include <gtest/gtest.h>

namespace velkor::platform {
namespace {

// Letter keys match in either case, and the whole name must match: "Upp" gives nothing although it
// begins with "Up".
TEST(DesktopInput, KeysMapToActions) {
  const std::pair<const char*, std::optional<InputAction>> cases[] = {
      {"Up", InputAction::Throttle},      {"w", InputAction::Throttle},
      {"Down", InputAction::Brake},       {"S", InputAction::Brake},
      {"Left", InputAction::LeanBack},    {"A", InputAction::LeanBack},
      {"Right", InputAction::LeanForward}, {"d", InputAction::LeanForward},
      {"Space", InputAction::TouchRaceView}, {"Escape", InputAction::Back},
      {"F12", InputAction::Screenshot},   {"GamepadA", InputAction::Throttle},
      {"Q", std::nullopt},                {"", std::nullopt},
      {"Upp", std::nullopt},
  };
  for (const auto& [key, action] : cases) EXPECT_EQ(actionForKey(key), action) << key;
}

// Up and W share Throttle, so the action starts with the first key down and ends with the last one
// up. The repeat, the second key and the extra release send no event, which leaves two Throttle
// events and two Brake events. The return value tells whether the key is mapped, not whether
// anything changed: the repeat still gives true, Q gives false.
TEST(DesktopInput, ActionHeldWhileAnyOfItsKeysIsDownAndRepeatsIgnored) {
  Accelerometer accelerometer;
  DesktopInput input(accelerometer);
  std::vector<std::pair<InputAction, bool>> seen;
  auto subscription = input.onAction([&](InputAction a, bool pressed) { seen.emplace_back(a, pressed); });
  EXPECT_TRUE(input.keyDown("Up"));
  EXPECT_TRUE(input.keyDown("Up"));  // key repeat
  EXPECT_TRUE(input.keyDown("W"));
  EXPECT_TRUE(input.keyUp("Up"));
  EXPECT_TRUE(input.isHeld(InputAction::Throttle));
  EXPECT_TRUE(input.keyUp("w"));
  EXPECT_FALSE(input.isHeld(InputAction::Throttle));
  EXPECT_TRUE(input.keyUp("w"));  // already up
  EXPECT_FALSE(input.keyDown("Q"));
  input.keyDown("Down");
  input.releaseAll();
  const std::vector<std::pair<InputAction, bool>> expected = {
      {InputAction::Throttle, true}, {InputAction::Throttle, false}, {InputAction::Brake, true},
      {InputAction::Brake, false}};
  EXPECT_EQ(seen, expected);
  subscription.reset();
  input.keyDown("Up");
  EXPECT_EQ(seen.size(), expected.size());
}

struct Recorder : AccelerometerDelegate {
  std::vector<Acceleration> readings;
  void accelerometer(Accelerometer&, const Acceleration& a) override { readings.push_back(a); }
};

// At sixty frames a second an interval of 0.1 is six frames, so sixty frames hold ten readings.
// The spacing check would catch readings that drift or bunch up.
TEST(DesktopInput, LeanKeysGiveTenTiltReadingsASecondAtSixtyFrames) {
  double now = 0.0;
  Accelerometer accelerometer;
  Recorder recorder;
  accelerometer.setUpdateInterval(0.1);
  accelerometer.setDelegate(&recorder);
  DesktopInput input(accelerometer);
  input.keyDown("Left");
  for (int frame = 0; frame < 60; ++frame) {
    input.frame(now);
    now += 1.0 / 60.0;
  }
  ASSERT_EQ(recorder.readings.size(), 10u);
  for (std::size_t i = 1; i < recorder.readings.size(); ++i) {
    EXPECT_NEAR(recorder.readings[i].timestamp - recorder.readings[i - 1].timestamp, 0.1, 1e-9);
  }
  EXPECT_DOUBLE_EQ(recorder.readings.back().y, 0.5);
  input.keyDown("Right");  // both: level
  EXPECT_DOUBLE_EQ(input.acceleration(0).y, 0.0);
  input.keyUp("Left");
  EXPECT_DOUBLE_EQ(input.acceleration(0).y, -0.5);
  input.keyUp("Right");
  // Full tilt is 0.5 on y, so an analog value of 0.5 gives 0.25. The -3 is first limited to -1 and
  // gives -0.5, not -1.5.
  input.setAnalogTilt(0.5);
  EXPECT_DOUBLE_EQ(input.acceleration(0).y, 0.25);
  input.setAnalogTilt(-3);
  EXPECT_DOUBLE_EQ(input.acceleration(0).y, -0.5);
}

// A listener that reacts to the lost focus must already find the keys up, so "throttle up" has to
// come before "focus lost".
TEST(DesktopInput, LosingFocusReleasesKeysBeforeListenersHearOfIt) {
  Accelerometer accelerometer;
  DesktopInput input(accelerometer);
  std::vector<std::string> heard;
  auto actions = input.onAction([&](InputAction a, bool pressed) {
    heard.push_back(std::string(actionName(a)) + (pressed ? " down" : " up"));
  });
  auto window = input.onWindow([&](DesktopInput::WindowEvent e) {
    heard.push_back(e == DesktopInput::WindowEvent::FocusLost ? "focus lost" : "other");
  });
  input.keyDown("Up");
  input.window(DesktopInput::WindowEvent::FocusLost);
  input.window(DesktopInput::WindowEvent::Quit);
  EXPECT_EQ(heard, (std::vector<std::string>{"throttle down", "throttle up", "focus lost", "other"}));
}

// The first listener drops the second during the very touch that is being delivered, and the
// second must not hear even that one. On the next touch b is already empty, and resetting it again
// does nothing.
TEST(DesktopInput, TouchListenersMayCancelWhileBeingTold) {
  Accelerometer accelerometer;
  DesktopInput input(accelerometer);
  int first = 0, second = 0;
  DesktopInput::Subscription b;
  auto a = input.onTouch([&](const TouchEvent&) {
    ++first;
    b.reset();
  });
  b = input.onTouch([&](const TouchEvent&) { ++second; });
  input.touch({TouchEvent::Phase::Began, 0, 10, 20, 0});
  input.touch({TouchEvent::Phase::Ended, 0, 10, 20, 0});
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 0);
}

}  // namespace
}  // namespace velkor::platform
