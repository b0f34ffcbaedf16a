// The UI's commands for scripted runs: `tap NAME` (the visible control whose outlet name, action
// name or title is NAME), `tap X Y` (points), `drag X1 Y1 X2 Y2 SECONDS`, `dump` (one JSON line:
// the presented controllers from the root by class, and every view of the front screen with
// class, outlet, text, frame in points, hidden and enabled) and `expect TEXT` (a visible label
// or button shows TEXT), `type TEXT` (TEXT typed into the text field being edited).
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "platform/script/ScriptCommandHandler.hpp"
#include "platform/ui/Window.hpp"

namespace velkor::platform::ui {

class UIScriptCommands : public platform::ScriptCommandHandler {
 public:
  /// Touches go to `window`; `now` gives their timestamps; dumps go to `out`.
  UIScriptCommands(Window& window, std::function<double()> now, std::ostream& out);

  bool handles(const std::string& name) const override;
  void run(const platform::ScriptCommand& command, platform::ScriptHost& host) override;

  /// The `dump` line for the window as it is now.
  std::string dump() const;
  /// The visible view `tap NAME` would press, or nullptr with the reason in `why`.
  View* findTappable(const std::string& name, std::string& why) const;

 private:
  void touch(int phase, Point p);
  void tapAt(Point p, platform::ScriptHost& host);

  Window& window_;
  std::function<double()> now_;
  std::ostream& out_;
};

}  // namespace velkor::platform::ui
