// The UI's commands for scripted runs: `tap NAME` (the visible control whose outlet name, action
// name or title is NAME), `tap X Y` (points), `drag X1 Y1 X2 Y2 SECONDS`, `dump` (one JSON line:
// the presented controllers from the root by class, and every view of the front screen with
// class, outlet, text, frame in points, hidden and enabled) and `expect TEXT` (a visible label
// or button shows TEXT), `type TEXT` (TEXT typed into the text field being edited) and `reveal NAME`
// (the scroll views holding the control called, or the view showing, NAME scrolled the least that
// shows it all, unanimated). `tap` and `reveal` take `NAME near TEXT` for the control called NAME
// closest to the view showing TEXT, so a script reaches one card's button in a row of alike cards
// however many cards come before it. `await NAME [SECONDS]` runs frames, six at a time, until a
// visible view shows NAME or has that outlet name: what comes from outside (a download) arrives in
// its own wall time, so a script waits on it rather than on a number of frames; the six keep the
// frame count's phase against the accelerometer's readings, and SECONDS (default 30) of wall time
// bounds the wait.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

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
  /// The visible view `tap NAME` (or `tap NAME near TEXT`) would press, or nullptr with the
  /// reason in `why`.
  View* findTappable(const std::string& target, std::string& why) const;

 private:
  /// The first visible view showing `text` or with that outlet name.
  View* findShown(const std::string& text) const;
  /// The views answering to the name in `target` (put in `name`), front-most first or, with
  /// "near TEXT", closest to TEXT first; empty with the reason in `why` when TEXT is not shown.
  std::vector<View*> candidates(const std::string& target, std::string& name, std::string& why) const;
  void reveal(const std::string& target);
  void touch(int phase, Point p);
  void tapAt(Point p, platform::ScriptHost& host);

  Window& window_;
  std::function<double()> now_;
  std::ostream& out_;
};

}  // namespace velkor::platform::ui
