/*
 * Feeds hand-made SDL events through the real SDL queue and checks what SdlEvents passes on to
 * DesktopInput. A test pushes events, calls pump, which hands the queued ones over with the
 * letterbox and a time, and then compares what the subscribed callbacks recorded or what the input
 * layer reports as held. SdlEvents is built inside each test because the window exists only after
 * SetUp. Callbacks have to be subscribed before the pump whose events they should see.
 */
#include "SdlEvents.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace velkor {
namespace {

using platform::InputAction;
using platform::TouchEvent;

class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL picks its video driver during SDL_Init, so this has to come first; with the offscreen
    // driver no display is needed.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    // A window of 1400×640: the phone screen sits 132 pixels from the left at twice its points.
    window = SDL_CreateWindow("test", 0, 0, 1400, 640, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
  }
  void TearDown() override {
    // TearDown also runs after a failed assertion in SetUp, when the window may still be null.
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  void push(SDL_Event event) {
    event.common.timestamp = SDL_GetTicks();
    // SDL_PushEvent returns 1 when the event was queued and 0 when a filter dropped it. A failure
    // here leaves only this helper, and the test body goes on.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
  // Only the keycode is filled in; the scancode stays zero, so the mapping is tested by keycode
  // alone.
  void key(Uint32 type, SDL_Keycode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    push(e);
  }
  // Motion and button events are different members of the SDL_Event union, so each type fills its
  // own. The motion's button mask stays zero: a drag can be told only from the press pushed before
  // it.
  void mouse(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
      e.motion.which = which;
    } else {
      e.button.x = x;
      e.button.y = y;
      e.button.button = button;
      e.button.which = which;
    }
    push(e);
  }

  SDL_Window* window = nullptr;
  platform::Accelerometer accelerometer;
  // Built from the accelerometer, which must therefore be declared above it.
  platform::DesktopInput input{accelerometer};
  // Same size as the window made in SetUp; the expected touch points depend on it.
  Letterbox box{1400, 640};
};

TEST_F(SdlEventsTest, KeysReachTheInputLayerByNameAndRepeatsAreDropped) {
  SdlEvents events(window, input);
  std::vector<std::pair<InputAction, bool>> seen;
  auto sub = input.onAction([&](InputAction a, bool down) { seen.emplace_back(a, down); });
  key(SDL_KEYDOWN, SDLK_UP);
  key(SDL_KEYDOWN, SDLK_UP, true);
  key(SDL_KEYDOWN, SDLK_a);
  key(SDL_KEYUP, SDLK_UP);
  key(SDL_KEYDOWN, SDLK_F12);
  key(SDL_KEYDOWN, SDLK_q);
  EXPECT_TRUE(events.pump(box, 0));
  const std::vector<std::pair<InputAction, bool>> expected = {{InputAction::Throttle, true},
                                                              {InputAction::LeanBack, true},
                                                              {InputAction::Throttle, false},
                                                              {InputAction::Screenshot, true}};
  // Six key events give four actions: the repeat and the unmapped Q add nothing. A is never
  // released, so the lean still shows in the acceleration below.
  EXPECT_EQ(seen, expected);
  EXPECT_DOUBLE_EQ(input.acceleration(0).y, 0.5);
}

TEST_F(SdlEventsTest, MouseIsOneTouchInPointsAndQuitEndsThePump) {
  SdlEvents events(window, input);
  std::vector<TouchEvent> touches;
  auto sub = input.onTouch([&](const TouchEvent& t) { touches.push_back(t); });
  mouse(SDL_MOUSEMOTION, 10, 10);  // not pressed: nothing
  mouse(SDL_MOUSEBUTTONDOWN, 132 + 200, 100);
  mouse(SDL_MOUSEMOTION, 132 + 300, 140);
  mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID);  // a touch screen's copy: the finger is reported itself
  mouse(SDL_MOUSEBUTTONUP, 132 + 300, 140);
  EXPECT_TRUE(events.pump(box, 2.5));
  // Window pixels become points by taking off the left bar and halving: x (332 - 132) / 2 = 100, y
  // 100 / 2 = 50.
  ASSERT_EQ(touches.size(), 3u);
  EXPECT_EQ(touches[0].phase, TouchEvent::Phase::Began);
  EXPECT_DOUBLE_EQ(touches[0].x, 100);
  EXPECT_DOUBLE_EQ(touches[0].y, 50);
  EXPECT_EQ(touches[1].phase, TouchEvent::Phase::Moved);
  EXPECT_DOUBLE_EQ(touches[1].x, 150);
  EXPECT_DOUBLE_EQ(touches[1].y, 70);
  EXPECT_EQ(touches[2].phase, TouchEvent::Phase::Ended);
  // The touch carries the time given to pump, not the SDL event's own timestamp.
  EXPECT_DOUBLE_EQ(touches[2].timestamp, 2.5);

  std::vector<platform::DesktopInput::WindowEvent> windows;
  auto windowSub = input.onWindow([&](platform::DesktopInput::WindowEvent e) { windows.push_back(e); });
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  EXPECT_FALSE(events.pump(box, 3));
  EXPECT_EQ(windows, std::vector<platform::DesktopInput::WindowEvent>{platform::DesktopInput::WindowEvent::Quit});
}

TEST_F(SdlEventsTest, MouseBackButtonIsEscapeAndNotATouch) {
  SdlEvents events(window, input);
  std::vector<std::pair<InputAction, bool>> seen;
  std::vector<TouchEvent> touches;
  auto sub = input.onAction([&](InputAction a, bool down) { seen.emplace_back(a, down); });
  auto touchSub = input.onTouch([&](const TouchEvent& t) { touches.push_back(t); });
  // x 300 lies right of the 132-pixel bar, so it is the button, not the position, that keeps this
  // from being a touch.
  mouse(SDL_MOUSEBUTTONDOWN, 300, 100, 0, SDL_BUTTON_X1);
  mouse(SDL_MOUSEBUTTONUP, 300, 100, 0, SDL_BUTTON_X1);
  EXPECT_TRUE(events.pump(box, 0));
  const std::vector<std::pair<InputAction, bool>> expected = {{InputAction::Back, true}, {InputAction::Back, false}};
  EXPECT_EQ(seen, expected);
  EXPECT_TRUE(touches.empty());
}

TEST_F(SdlEventsTest, GamepadMapsAsTheKeyboardDoes) {
  SdlEvents events(window, input);
  // Here `which` is the axis, not the controller; the controller id in the event stays 0.
  auto axis = [&](Uint8 which, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = which;
    e.caxis.value = value;
    push(e);
  };
  auto button = [&](Uint32 type, Uint8 which) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = which;
    push(e);
  };
  axis(SDL_CONTROLLER_AXIS_LEFTX, -32767);  // stick left leans back
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 20000);
  button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START);
  events.pump(box, 0);
  EXPECT_DOUBLE_EQ(input.acceleration(0).y, 0.5);
  EXPECT_TRUE(input.isHeld(InputAction::Throttle));
  EXPECT_TRUE(input.isHeld(InputAction::Back));

  // Undoes the first batch: 3000 is about 9% of the stick's full 32767 and has to bring the lean
  // back to exactly 0, while 100 lets go of the throttle.
  axis(SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
  axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 100);
  button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START);
  button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_B);
  events.pump(box, 0);
  EXPECT_DOUBLE_EQ(input.acceleration(0).y, 0.0);
  EXPECT_FALSE(input.isHeld(InputAction::Throttle));
  EXPECT_FALSE(input.isHeld(InputAction::Back));
  EXPECT_TRUE(input.isHeld(InputAction::Brake));
}

}  // namespace
}  // namespace velkor
