// The desktop's input layer: the program's window glue and scripted runs feed keys, gamepad,
// touches and window changes in; the race screen, the application delegate and the UI subscribe
// to what comes out: actions pressed and released, touches in points, the window's focus and
// visibility (the application's lifecycle), and accelerometer readings from the lean keys.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Accelerometer.hpp"
#include "platform/input/InputAction.hpp"
#include "platform/input/TouchEvent.hpp"

namespace velkor::platform {

class DesktopInput {
 public:
  /// Ends a subscription when destroyed (or on reset()).
  class Subscription {
   public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::move(other.cancel_)) { other.cancel_ = nullptr; }
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { reset(); }
    void reset();

   private:
    std::function<void()> cancel_;
  };
  /// What happened to the window, in the order the window system reports it.
  enum class WindowEvent { FocusGained, FocusLost, Minimised, Restored, Quit };
  using ActionListener = std::function<void(InputAction action, bool pressed)>;
  using TouchListener = std::function<void(const TouchEvent& touch)>;
  using WindowListener = std::function<void(WindowEvent event)>;
  /// Typing for a text field: text to insert, or one of the editing keys.
  struct TextInput {
    enum class Kind { Insert, DeleteBackward, Return };
    Kind kind = Kind::Insert;
    std::string text;
  };
  using TextListener = std::function<void(const TextInput& input)>;

  explicit DesktopInput(Accelerometer& accelerometer) : accelerometer_(accelerometer) {}
  static DesktopInput& shared();

  // Sources.
  /// A key or gamepad button went down or up; false when it maps to no action. Repeats are ignored.
  bool keyDown(std::string_view keyName);
  bool keyUp(std::string_view keyName);
  /// A gamepad stick's lean, -1 (full forward) to 1 (full back); 0 when centred.
  void setAnalogTilt(double tilt);
  void touch(const TouchEvent& touch);
  /// Text the keyboard typed (UTF-8), or an editing key.
  void text(const TextInput& input);
  /// The window changed; losing focus also releases every held key.
  void window(WindowEvent event);
  /// Releases every held key (the window lost focus).
  void releaseAll();
  /// Once per frame: hands the accelerometer its due reading.
  void frame(double now);

  // State.
  bool isHeld(InputAction action) const;
  /// The reading the lean controls give now: y = 0.5 leaning back, -0.5 forward.
  Acceleration acceleration(double now) const;

  // Subscribers.
  Subscription onAction(ActionListener listener);
  Subscription onTouch(TouchListener listener);
  Subscription onWindow(WindowListener listener);
  Subscription onText(TextListener listener);

 private:
  void changed(InputAction action, bool pressed);

  Accelerometer& accelerometer_;
  std::set<std::string> heldKeys_;
  std::map<InputAction, int> held_;
  double analogTilt_ = 0;
  int nextId_ = 0;
  std::shared_ptr<std::map<int, ActionListener>> actionListeners_ = std::make_shared<std::map<int, ActionListener>>();
  std::shared_ptr<std::map<int, TouchListener>> touchListeners_ = std::make_shared<std::map<int, TouchListener>>();
  std::shared_ptr<std::map<int, WindowListener>> windowListeners_ = std::make_shared<std::map<int, WindowListener>>();
  std::shared_ptr<std::map<int, TextListener>> textListeners_ = std::make_shared<std::map<int, TextListener>>();
};

}  // namespace velkor::platform
