/*
 * Turns a touch sequence into control events and runs the actions registered for them.
 * touchesBegan starts tracking; moves, ends and cancels are handled here while tracking is on and
 * go to View otherwise. The handlers update the highlight, and all but cancel call a tracking
 * hook, before they send events, so an action sees the control's new state.
 */
#include "platform/ui/Control.hpp"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/ui/InterfaceReader.hpp"

namespace velkor::platform::ui {

unsigned controlEventNamed(const std::string& name) {
  static const std::map<std::string, unsigned> names = {
      {"touchDown", ControlEventTouchDown},
      {"touchDownRepeat", ControlEventTouchDownRepeat},
      {"touchDragInside", ControlEventTouchDragInside},
      {"touchDragOutside", ControlEventTouchDragOutside},
      {"touchDragEnter", ControlEventTouchDragEnter},
      {"touchDragExit", ControlEventTouchDragExit},
      {"touchUpInside", ControlEventTouchUpInside},
      {"touchUpOutside", ControlEventTouchUpOutside},
      {"touchCancel", ControlEventTouchCancel},
      {"valueChanged", ControlEventValueChanged},
      {"editingDidBegin", ControlEventEditingDidBegin},
      {"editingChanged", ControlEventEditingChanged},
      {"editingDidEnd", ControlEventEditingDidEnd},
      {"editingDidEndOnExit", ControlEventEditingDidEndOnExit},
  };
  auto it = names.find(name);
  // 0 is an empty mask: a target added with it matches no event that is sent.
  return it == names.end() ? 0 : it->second;
}

void Control::addTarget(Action action, unsigned events, std::string actionName) {
  targets_.push_back({std::move(action), events, std::move(actionName)});
}

void Control::removeTargets(unsigned events) {
  // A target for touch down and touch up inside (0x41) keeps 0x40 when touch down (0x01) is
  // removed. An entry goes away once no bit is left.
  for (auto& t : targets_) t.events &= ~events;
  std::erase_if(targets_, [](const Target& t) { return t.events == 0; });
}

void Control::sendActionsForControlEvents(unsigned events) {
  // Holds a strong reference, so an action that drops the last outside owner does not destroy the
  // control while this loop still uses it.
  auto keep = weak_from_this().lock();
  auto targets = targets_;  // an action may change the targets
  // Because the loop walks the copy, a target added by an action waits for the next send, and one
  // removed by an action still runs in this one.
  for (auto& t : targets) {
    if ((t.events & events) && t.action) t.action(*this);
  }
}

std::vector<std::string> Control::actionNames() const {
  std::vector<std::string> names;
  for (auto& t : targets_) {
    if (!t.name.empty()) names.push_back(t.name);
  }
  return names;
}

void Control::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Written directly instead of through setHighlighted, so stateDidChange runs once for both
  // changes.
  if (!enabled) highlighted_ = false;
  stateDidChange();
}

void Control::setSelected(bool selected) {
  if (selected_ == selected) return;
  selected_ = selected;
  stateDidChange();
}

void Control::setHighlighted(bool highlighted) {
  if (highlighted_ == highlighted) return;
  highlighted_ = highlighted;
  stateDidChange();
}

// The flags combine: a control that is disabled and selected answers 2 | 4 = 6.
unsigned Control::state() const {
  unsigned s = ControlStateNormal;
  if (highlighted_) s |= ControlStateHighlighted;
  if (!enabled_) s |= ControlStateDisabled;
  if (selected_) s |= ControlStateSelected;
  return s;
}

bool Control::isInsideWithSlop(Point p) const {
  constexpr double kSlop = 70;  // a finger may wander this far before the touch counts as outside
  Rect b = bounds();
  // For a control 100 points wide, x from -70 to 170 counts as inside, both ends included.
  return p.x >= b.minX() - kSlop && p.x <= b.maxX() + kSlop && p.y >= b.minY() - kSlop && p.y <= b.maxY() + kSlop;
}

bool Control::beginTrackingWithTouch(const Touch& touch) {
  // Runs just the hook: the tracking flag and the highlight stay as they are, and no event is
  // sent.
  beginTracking(touch);
  return true;
}

void Control::touchesBegan(const Touch& touch) {
  if (!enabled_) return View::touchesBegan(touch);
  auto keep = weak_from_this().lock();
  tracking_ = true;
  inside_ = true;
  setHighlighted(true);
  beginTracking(touch);
  sendActionsForControlEvents(ControlEventTouchDown);
}

void Control::touchesMoved(const Touch& touch) {
  if (!tracking_) return View::touchesMoved(touch);
  auto keep = weak_from_this().lock();
  bool inside = isInsideWithSlop(touch.locationInView(this));
  setHighlighted(inside);
  continueTracking(touch);
  // Compares with the previous move, so inside_ may change only after this line. On a
  // 100-point-wide control, a finger going from x = 160 to x = 180 sends drag exit, then drag
  // outside.
  if (inside != inside_) sendActionsForControlEvents(inside ? ControlEventTouchDragEnter : ControlEventTouchDragExit);
  inside_ = inside;
  sendActionsForControlEvents(inside ? ControlEventTouchDragInside : ControlEventTouchDragOutside);
}

void Control::touchesEnded(const Touch& touch) {
  if (!tracking_) return View::touchesEnded(touch);
  auto keep = weak_from_this().lock();
  // Cleared before the hook and the actions run, so isTracking() already answers false in them.
  tracking_ = false;
  bool inside = isInsideWithSlop(touch.locationInView(this));
  setHighlighted(false);
  endTracking(touch);
  sendActionsForControlEvents(inside ? ControlEventTouchUpInside : ControlEventTouchUpOutside);
}

void Control::touchesCancelled(const Touch& touch) {
  if (!tracking_) return View::touchesCancelled(touch);
  tracking_ = false;
  setHighlighted(false);
  sendActionsForControlEvents(ControlEventTouchCancel);
}

bool Control::applyProperty(const std::string& key, const nlohmann::json& v, InterfaceReader& r) {
  // Going through the setters means stateDidChange runs only when the value differs from the
  // current one.
  if (key == "enabled") setEnabled(r.boolean(v));
  else if (key == "selected") setSelected(r.boolean(v));
  else return View::applyProperty(key, v, r);
  return true;
}

}  // namespace velkor::platform::ui
