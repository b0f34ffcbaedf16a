// The program's own script commands: `wait SECONDS`, `key NAME [SECONDS]` (press, hold, release,
// through the keyboard's mapping), `keydown NAME` and `keyup NAME` (held across waits) and
// `screenshot FILE`, and `window EVENT` (focus-lost, focus-gained, minimise, restore: the window
// events as the desktop reports them, so the application lifecycle follows).
#pragma once

#include "platform/input/DesktopInput.hpp"
#include "platform/script/ScriptCommandHandler.hpp"

namespace velkor {

class AppScriptCommands final : public platform::ScriptCommandHandler {
 public:
  explicit AppScriptCommands(platform::DesktopInput& input) : input_(input) {}
  bool handles(const std::string& name) const override;
  void run(const platform::ScriptCommand& command, platform::ScriptHost& host) override;

 private:
  platform::DesktopInput& input_;
};

}  // namespace velkor
