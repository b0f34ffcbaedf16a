/*
 * Turns key names, touches, typing and window changes into calls to subscribed listeners, and the
 * lean controls into accelerometer readings. Keys pass through actionForKey() and a hold count per
 * action, so listeners hear only the first press and the last release. Each kind of event has its
 * own map of listeners, which tell() walks. A key change pushes no reading: frame() works one out
 * from the held state when it is called.
 */
#include "platform/input/DesktopInput.hpp"

#include <algorithm>
#include <cctype>

namespace velkor::platform {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Listeners may subscribe or cancel while being told; tell a snapshot, skipping the cancelled.
template <typename Map, typename... Args>
void tell(const std::shared_ptr<Map>& listeners, Args&&... args) {
  // With ids 1, 2 and 3, if listener 1 cancels 2, the lookup misses 2 and goes on to 3; a listener
  // added meanwhile waits for the next event.
  std::vector<int> ids;
  for (const auto& [id, fn] : *listeners) ids.push_back(id);
  for (int id : ids) {
    auto it = listeners->find(id);
    if (it == listeners->end()) continue;
    // The copy keeps the function alive even when it cancels its own subscription while running.
    auto fn = it->second;
    fn(args...);
  }
}

}  // namespace

DesktopInput::Subscription& DesktopInput::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    cancel_ = std::move(other.cancel_);
    other.cancel_ = nullptr;
  }
  return *this;
}

void DesktopInput::Subscription::reset() {
  if (cancel_) {
    // Emptied before the call, so a reset() reached from inside the cancel finds nothing left to
    // do.
    auto cancel = std::move(cancel_);
    cancel_ = nullptr;
    cancel();
  }
}

DesktopInput& DesktopInput::shared() {
  static DesktopInput instance(Accelerometer::sharedAccelerometer());
  return instance;
}

bool DesktopInput::keyDown(std::string_view keyName) {
  const auto action = actionForKey(keyName);
  if (!action) return false;
  if (!heldKeys_.insert(lower(keyName)).second) return true;
  // Up and W both mean Throttle: pressing both counts 1, 2 and announces only the first; letting
  // go counts 1, 0 and announces only the last.
  if (held_[*action]++ == 0) changed(*action, true);
  return true;
}

bool DesktopInput::keyUp(std::string_view keyName) {
  const auto action = actionForKey(keyName);
  if (!action) return false;
  // A release without a recorded press stops here, which keeps the count from falling below zero.
  if (heldKeys_.erase(lower(keyName)) == 0) return true;
  if (--held_[*action] == 0) changed(*action, false);
  return true;
}

void DesktopInput::releaseAll() {
  // keyUp() erases from heldKeys_, so the loop needs its own copy.
  const std::set<std::string> keys = heldKeys_;
  for (const std::string& key : keys) keyUp(key);
  analogTilt_ = 0;
}

void DesktopInput::setAnalogTilt(double tilt) { analogTilt_ = std::clamp(tilt, -1.0, 1.0); }

void DesktopInput::touch(const TouchEvent& touch) { tell(touchListeners_, touch); }

void DesktopInput::text(const TextInput& input) { tell(textListeners_, input); }

void DesktopInput::window(WindowEvent event) {
  if (event == WindowEvent::FocusLost) releaseAll();
  tell(windowListeners_, event);
}

void DesktopInput::frame(double now) { accelerometer_.sample(acceleration(now)); }

bool DesktopInput::isHeld(InputAction action) const {
  auto it = held_.find(action);
  return it != held_.end() && it->second > 0;
}

Acceleration DesktopInput::acceleration(double now) const {
  // A stick at 0.6 with LeanBack held gives 1.6, clamped to 1 and so y = 0.5; both lean keys
  // together cancel out.
  double tilt = analogTilt_;
  if (isHeld(InputAction::LeanBack)) tilt += 1;
  if (isHeld(InputAction::LeanForward)) tilt -= 1;
  // A phone lying face up reads gravity on z; leaning turns it into y, which the race clamps to ±0.5.
  return {now, 0.0, 0.5 * std::clamp(tilt, -1.0, 1.0), -1.0};
}

DesktopInput::Subscription DesktopInput::onAction(ActionListener listener) {
  const int id = nextId_++;
  actionListeners_->emplace(id, std::move(listener));
  // Held weakly, so a Subscription that outlives this object does nothing instead of touching a
  // destroyed map.
  std::weak_ptr<std::map<int, ActionListener>> listeners = actionListeners_;
  return Subscription([listeners, id] {
    if (auto map = listeners.lock()) map->erase(id);
  });
}

DesktopInput::Subscription DesktopInput::onTouch(TouchListener listener) {
  const int id = nextId_++;
  touchListeners_->emplace(id, std::move(listener));
  std::weak_ptr<std::map<int, TouchListener>> listeners = touchListeners_;
  return Subscription([listeners, id] {
    if (auto map = listeners.lock()) map->erase(id);
  });
}

DesktopInput::Subscription DesktopInput::onText(TextListener listener) {
  const int id = nextId_++;
  textListeners_->emplace(id, std::move(listener));
  std::weak_ptr<std::map<int, TextListener>> listeners = textListeners_;
  return Subscription([listeners, id] {
    if (auto map = listeners.lock()) map->erase(id);
  });
}

DesktopInput::Subscription DesktopInput::onWindow(WindowListener listener) {
  const int id = nextId_++;
  windowListeners_->emplace(id, std::move(listener));
  std::weak_ptr<std::map<int, WindowListener>> listeners = windowListeners_;
  return Subscription([listeners, id] {
    if (auto map = listeners.lock()) map->erase(id);
  });
}

void DesktopInput::changed(InputAction action, bool pressed) { tell(actionListeners_, action, pressed); }

}  // namespace velkor::platform
