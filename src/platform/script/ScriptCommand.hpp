// One line of a scripted run: its line number, the command word and its arguments.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velkor::platform {

/// The longest stretch of game time one command or option may ask for: a day. A longer one is a
/// typing slip, and headless runs would spend hours of frames on it.
inline constexpr double kLongestScriptedSeconds = 24 * 60 * 60;

/// Reads a number of seconds from 0 to a day; none, with the reason in `why`, otherwise.
std::optional<double> readSeconds(const std::string& text, std::string& why);

struct ScriptCommand {
  int line = 0;
  std::string name;
  std::vector<std::string> args;
  std::string rest;  ///< everything after the command word, as written (for `expect TEXT`)

  /// Splits a line into words; blank lines and lines starting with '#' give an empty name.
  static ScriptCommand parse(const std::string& text, int line);
  /// The argument at `index` as a number; throws ScriptError naming it when it is not one.
  double number(std::size_t index, const char* what) const;
  /// The argument at `index` as seconds of game time (see readSeconds); throws ScriptError naming
  /// the command when it is not.
  double seconds(std::size_t index) const;
};

/// A command that cannot be carried out; the runner prints it with the line number.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velkor::platform
