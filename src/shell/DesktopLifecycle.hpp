// Maps desktop window events onto the application lifecycle, in the order a phone would report
// them: focus lost is a resignation, minimising also moves to the background, restoring comes back
// to the foreground, focus gained is an activation, and quitting (or SIGTERM/SIGINT, which the
// program turns into a quit) terminates once. Repeated or out-of-order events are absorbed.
#pragma once

#include "platform/input/DesktopInput.hpp"
#include "shell/AppDelegate.hpp"

namespace velkor {

class DesktopLifecycle {
 public:
  enum class State { NotLaunched, Active, Inactive, Background, Terminated };

  explicit DesktopLifecycle(AppDelegate& app) : app_(app) {}

  /// Finished launching, then the first activation (the window opens with focus).
  void launch();
  void focusGained();
  void focusLost();
  void minimised();
  void restored();
  /// The window closed, the player quit, or a termination signal arrived.
  void quit();
  void handle(platform::DesktopInput::WindowEvent event);
  /// Follows the window events of the desktop input until the answer is dropped.
  [[nodiscard]] platform::DesktopInput::Subscription follow(platform::DesktopInput& input);

  State state() const { return state_; }

 private:
  AppDelegate& app_;
  State state_ = State::NotLaunched;
};

}  // namespace velkor
