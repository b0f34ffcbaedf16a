// A recogniser attached to a view: it sees the touches that begin on the view (or inside it)
// before the view does, and calls its actions when it recognises its gesture. Once recognised,
// by default the touch is taken from the view (the view gets touchesCancelled).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Touch.hpp"

namespace velkor::platform::ui {

class View;

class GestureRecognizer {
 public:
  enum class State { Possible, Began, Changed, Ended, Cancelled, Failed };
  using Action = std::function<void(GestureRecognizer&)>;

  GestureRecognizer() = default;
  explicit GestureRecognizer(Action action) { addAction(std::move(action)); }
  virtual ~GestureRecognizer() = default;

  void addAction(Action action) { actions_.push_back(std::move(action)); }
  /// The action's name in an interface file (for scripted taps by name).
  const std::string& actionName() const { return actionName_; }
  void setActionName(std::string name) { actionName_ = std::move(name); }

  View* view() const { return view_; }
  State state() const { return state_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; if (!on) reset(); }
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool on) { cancelsTouchesInView_ = on; }
  /// Where the gesture is, in `view`'s coordinates.
  Point locationInView(const View* view) const;

  // Driven by the window.
  virtual void touchBegan(const Touch& touch) = 0;
  virtual void touchMoved(const Touch& touch) = 0;
  virtual void touchEnded(const Touch& touch) = 0;
  virtual void touchCancelled(const Touch& touch);
  /// Once per frame while a touch is down, for gestures that depend on time alone.
  virtual void frame(double now) {}
  /// Back to Possible once a gesture ended or failed.
  void reset() { state_ = State::Possible; }
  bool hasRecognized() const { return state_ == State::Began || state_ == State::Changed || state_ == State::Ended; }

 protected:
  /// Moves to `state` and calls the actions for the states that report.
  void setState(State state);
  Point location_;  ///< window points

 private:
  friend class View;
  View* view_ = nullptr;
  State state_ = State::Possible;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  std::vector<Action> actions_;
  std::string actionName_;
};

}  // namespace velkor::platform::ui
