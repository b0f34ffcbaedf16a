#include "shell/DesktopLifecycle.hpp"

namespace velkor {

void DesktopLifecycle::launch() {
  if (state_ != State::NotLaunched) return;
  app_.applicationDidFinishLaunching();
  app_.applicationDidBecomeActive();
  state_ = State::Active;
}

void DesktopLifecycle::focusGained() {
  if (state_ == State::Background) restored();
  if (state_ != State::Inactive) return;
  app_.applicationDidBecomeActive();
  state_ = State::Active;
}

void DesktopLifecycle::focusLost() {
  if (state_ != State::Active) return;
  app_.applicationWillResignActive();
  state_ = State::Inactive;
}

void DesktopLifecycle::minimised() {
  focusLost();
  if (state_ != State::Inactive) return;
  app_.applicationDidEnterBackground();
  state_ = State::Background;
}

void DesktopLifecycle::restored() {
  if (state_ != State::Background) return;
  app_.applicationWillEnterForeground();
  state_ = State::Inactive;
}

void DesktopLifecycle::quit() {
  if (state_ == State::NotLaunched || state_ == State::Terminated) return;
  app_.applicationWillTerminate();
  state_ = State::Terminated;
}

}  // namespace velkor
