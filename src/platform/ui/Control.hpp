// The base of views that turn touches into actions: enabled, selected and highlighted states, and
// target-action by control event. Actions carry a name (an interface file's action name) so a
// scripted run can find a control by it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/View.hpp"

namespace velkor::platform::ui {

enum ControlEvent : unsigned {
  ControlEventTouchDown = 1 << 0,
  ControlEventTouchDownRepeat = 1 << 1,
  ControlEventTouchDragInside = 1 << 2,
  ControlEventTouchDragOutside = 1 << 3,
  ControlEventTouchDragEnter = 1 << 4,
  ControlEventTouchDragExit = 1 << 5,
  ControlEventTouchUpInside = 1 << 6,
  ControlEventTouchUpOutside = 1 << 7,
  ControlEventTouchCancel = 1 << 8,
  ControlEventValueChanged = 1 << 12,
  ControlEventEditingDidBegin = 1 << 16,
  ControlEventEditingChanged = 1 << 17,
  ControlEventEditingDidEnd = 1 << 18,
  ControlEventEditingDidEndOnExit = 1 << 19,
  ControlEventAllTouchEvents = 0x0FFF,
  ControlEventAllEvents = 0xFFFFFFFF,
};

enum ControlState : unsigned {
  ControlStateNormal = 0,
  ControlStateHighlighted = 1 << 0,
  ControlStateDisabled = 1 << 1,
  ControlStateSelected = 1 << 2,
};

/// The control event an interface file names ("touchUpInside", "valueChanged", …), 0 when unknown.
unsigned controlEventNamed(const std::string& name);

class Control : public View {
 public:
  using Action = std::function<void(Control& sender)>;
  using View::View;

  void addTarget(Action action, unsigned events, std::string actionName = {});
  /// Drops every action for the events.
  void removeTargets(unsigned events);
  /// Runs the actions registered for any of `events`, in the order they were added.
  void sendActionsForControlEvents(unsigned events);
  /// The names of the actions registered (for any event).
  std::vector<std::string> actionNames() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isSelected() const { return selected_; }
  void setSelected(bool selected);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);
  unsigned state() const;
  bool isTracking() const { return tracking_; }
  /// Tracking started by something other than this control's own touches (a recogniser that routes
  /// a touch the control never received); answers whether the control takes the touch.
  virtual bool beginTrackingWithTouch(const Touch& touch);
  /// Ends such tracking without sending an action.
  virtual void cancelTrackingWithEvent(const Touch* touch) {}
  bool isEnabledForDisplay() const override { return enabled_; }

  void touchesBegan(const Touch& touch) override;
  void touchesMoved(const Touch& touch) override;
  void touchesEnded(const Touch& touch) override;
  void touchesCancelled(const Touch& touch) override;

  bool applyProperty(const std::string& key, const nlohmann::json& value, InterfaceReader& reader) override;

 protected:
  /// Called whenever enabled, selected or highlighted changes.
  virtual void stateDidChange() {}
  /// Tracking hooks for controls that follow the finger (sliders, switches).
  virtual void beginTracking(const Touch& touch) {}
  virtual void continueTracking(const Touch& touch) {}
  virtual void endTracking(const Touch& touch) {}
  /// Whether a touch at `point` (bounds coordinates) still counts as inside (with slop).
  bool isInsideWithSlop(Point point) const;

 private:
  struct Target {
    Action action;
    unsigned events;
    std::string name;
  };
  std::vector<Target> targets_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
  bool tracking_ = false;
  bool inside_ = false;
};

}  // namespace velkor::platform::ui
