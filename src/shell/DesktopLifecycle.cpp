/*
 * Runs a small state machine that turns window events into delegate callbacks. Events come in
 * through handle(), and the handlers check state_ before they call the delegate, so an event that
 * does not fit the current state is dropped. state_ moves once the delegate has returned, so
 * during a callback state() still gives the state being left.
 */
#include "shell/DesktopLifecycle.hpp"

namespace velkor {

namespace {
using AppState = AppDelegate::ApplicationState;
}  // namespace

// The delegate's application state changes where a phone's does: already active in the
// activation, still active in the resignation, already in the background when told so, and still
// there while told it comes back.

void DesktopLifecycle::launch() {
  if (state_ != State::NotLaunched) return;
  app_.setApplicationState(AppState::Inactive);
  app_.applicationDidFinishLaunching();
  app_.setApplicationState(AppState::Active);
  app_.applicationDidBecomeActive();
  state_ = State::Active;
}

void DesktopLifecycle::focusGained() {
  // A focus gain straight from the background passes through restored() first, so the delegate
  // gets the foreground callback before the activation: Background, Inactive, Active.
  if (state_ == State::Background) restored();
  if (state_ != State::Inactive) return;
  app_.setApplicationState(AppState::Active);
  app_.applicationDidBecomeActive();
  state_ = State::Active;
}

void DesktopLifecycle::focusLost() {
  if (state_ != State::Active) return;
  app_.applicationWillResignActive();
  app_.setApplicationState(AppState::Inactive);
  state_ = State::Inactive;
}

void DesktopLifecycle::minimised() {
  // An active window resigns first; one already inactive skips that and goes straight to the
  // background.
  focusLost();
  if (state_ != State::Inactive) return;
  app_.setApplicationState(AppState::Background);
  app_.applicationDidEnterBackground();
  state_ = State::Background;
}

void DesktopLifecycle::restored() {
  if (state_ != State::Background) return;
  app_.applicationWillEnterForeground();
  app_.setApplicationState(AppState::Inactive);
  state_ = State::Inactive;
}

void DesktopLifecycle::handle(platform::DesktopInput::WindowEvent event) {
  using Event = platform::DesktopInput::WindowEvent;
  switch (event) {
    case Event::FocusGained:
      focusGained();
      break;
    case Event::FocusLost:
      focusLost();
      break;
    case Event::Minimised:
      minimised();
      break;
    case Event::Restored:
      restored();
      break;
    case Event::Quit:
      quit();
      break;
  }
}

platform::DesktopInput::Subscription DesktopLifecycle::follow(platform::DesktopInput& input) {
  // The callback holds `this`, so the subscription must be dropped before this object is
  // destroyed.
  return input.onWindow([this](platform::DesktopInput::WindowEvent event) { handle(event); });
}

void DesktopLifecycle::quit() {
  if (state_ == State::NotLaunched || state_ == State::Terminated) return;
  app_.applicationWillTerminate();
  app_.setApplicationState(AppState::Background);
  state_ = State::Terminated;
}

}  // namespace velkor
