/*
 * Carries out the program's own script commands by feeding key and window events into the desktop
 * input layer and letting the host run frames, so that the application reacts as it would to a
 * player. A wrong argument count, an unmapped key or an unknown window event throws ScriptError
 * before any input is sent.
 */
#include "AppScriptCommands.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace velkor {

using platform::ScriptCommand;
using platform::ScriptError;

// Must agree with the branches of run(), whose last one takes whatever name is left as
// `screenshot`: a name added here needs a branch of its own there.
bool AppScriptCommands::handles(const std::string& name) const {
  return name == "wait" || name == "key" || name == "keydown" || name == "keyup" || name == "screenshot" ||
         name == "window";
}

void AppScriptCommands::run(const ScriptCommand& command, platform::ScriptHost& host) {
  auto expectArgs = [&](std::size_t least, std::size_t most, const char* form) {
    if (command.args.size() < least || command.args.size() > most) throw ScriptError(std::string("usage: ") + form);
  };
  if (command.name == "wait") {
    expectArgs(1, 1, "wait SECONDS");
    host.runFor(command.seconds(0));
  } else if (command.name == "key") {
    expectArgs(1, 2, "key NAME [SECONDS]");
    const std::string& key = command.args[0];
    // Read before the key goes down, so an error raised here leaves no key held.
    const double seconds = command.args.size() > 1 ? command.seconds(1) : 0;
    if (!platform::actionForKey(key)) throw ScriptError("key: no control is mapped to " + key);
    input_.keyDown(key);
    // A bare press still lasts one frame, so the press is seen before the release.
    if (seconds > 0) {
      host.runFor(seconds);
    } else {
      host.runFrames(1);
    }
    input_.keyUp(key);
    // The release gets a frame of its own as well, before the script's next command. A bare `key`
    // thus takes two frames in all.
    host.runFrames(1);
  } else if (command.name == "keydown" || command.name == "keyup") {
    // Held keys for controls used together (throttle while leaning); time passes only by `wait`.
    const bool down = command.name == "keydown";
    expectArgs(1, 1, down ? "keydown NAME" : "keyup NAME");
    const std::string& key = command.args[0];
    if (!platform::actionForKey(key)) throw ScriptError(command.name + ": no control is mapped to " + key);
    if (down) {
      input_.keyDown(key);
    } else {
      input_.keyUp(key);
    }
  } else if (command.name == "window") {
    using Event = platform::DesktopInput::WindowEvent;
    static constexpr std::pair<const char*, Event> kEvents[] = {{"focus-lost", Event::FocusLost},
                                                                {"focus-gained", Event::FocusGained},
                                                                {"minimise", Event::Minimised},
                                                                {"restore", Event::Restored}};
    expectArgs(1, 1, "window focus-lost|focus-gained|minimise|restore");
    // The comparison is by text, since args[0] is a std::string, and it is exact: "Restore" is not
    // found.
    const auto* found = std::find_if(std::begin(kEvents), std::end(kEvents),
                                     [&](const auto& e) { return command.args[0] == e.first; });
    if (found == std::end(kEvents)) throw ScriptError("window: no window event " + command.args[0]);
    input_.window(found->second);
    // The application answers the event within the frame that follows.
    host.runFrames(1);
  } else {
    // The file name is taken from `rest` and not from `args`, so no argument count is checked.
    if (command.rest.empty()) throw ScriptError("usage: screenshot FILE");
    host.screenshot(command.rest);
  }
}

}  // namespace velkor
