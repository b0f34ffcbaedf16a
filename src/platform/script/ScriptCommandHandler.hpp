// How a layer adds commands to scripted runs (`velkor --script FILE`). The program's runner owns
// time and frames (ScriptHost); a handler carries out the commands it knows, throwing ScriptError
// with the reason when one fails. Handlers are asked in the order they were added.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/script/ScriptCommand.hpp"

namespace velkor::platform {

/// What the runner offers a command while it runs.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  /// Runs whole frames (input, timers, main queue, animations, display link, drawing, present)
  /// for `seconds` of program time, at least one frame when seconds > 0. `eachFrame`, when given,
  /// runs before each frame with the time since the start of this call (for gestures over time).
  virtual void runFor(double seconds, const std::function<void(double elapsed)>& eachFrame = {}) = 0;
  /// Runs exactly `frames` frames.
  virtual void runFrames(int frames) = 0;
  /// Seconds between two frames.
  virtual double frameInterval() const = 0;
  /// Writes the picture the player sees as a PNG.
  virtual void screenshot(const std::filesystem::path& file) = 0;
};

class ScriptCommandHandler {
 public:
  virtual ~ScriptCommandHandler() = default;
  /// Whether this handler carries out commands named `name`.
  virtual bool handles(const std::string& name) const = 0;
  /// Carries out one command; throws ScriptError on failure.
  virtual void run(const ScriptCommand& command, ScriptHost& host) = 0;
};

}  // namespace velkor::platform
