/*
 * Splits script lines into words and converts arguments to checked numbers. ScriptCommand's
 * methods report bad arguments by throwing ScriptError, while readSeconds returns none and a
 * reason, which seconds turns into an exception.
 */
#include "platform/script/ScriptCommand.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

namespace velkor::platform {

ScriptCommand ScriptCommand::parse(const std::string& text, int line) {
  ScriptCommand command;
  command.line = line;
  std::string trimmed = text;
  if (!trimmed.empty() && trimmed.back() == '\r') trimmed.pop_back();
  const std::size_t start = trimmed.find_first_not_of(" \t");
  if (start == std::string::npos || trimmed[start] == '#') return command;
  std::istringstream words(trimmed.substr(start));
  words >> command.name;
  for (std::string word; words >> word;) command.args.push_back(word);
  // Searches the original text so that inner spacing survives: "tap 10  20 " gives the arguments
  // 10 and 20, but rest is "10  20" with both spaces.
  const std::size_t afterName = trimmed.find_first_not_of(" \t", start + command.name.size());
  if (afterName != std::string::npos) {
    command.rest = trimmed.substr(afterName);
    command.rest.erase(command.rest.find_last_not_of(" \t") + 1);
  }
  return command;
}

double ScriptCommand::number(std::size_t index, const char* what) const {
  if (index >= args.size()) throw ScriptError(name + ": missing " + what);
  const std::string& word = args[index];
  char* end = nullptr;
  const double value = std::strtod(word.c_str(), &end);
  // Refuses text with no number, trailing characters as in 12px, and nan, inf or overflow such as
  // 1e999.
  if (end == word.c_str() || *end != '\0' || !std::isfinite(value)) {
    throw ScriptError(name + ": " + what + " is not a number: " + word);
  }
  return value;
}

double ScriptCommand::seconds(std::size_t index) const {
  // Comes first because it throws on a missing argument, before args is indexed below.
  const double value = number(index, "seconds");
  std::string why;
  if (!readSeconds(args[index], why)) throw ScriptError(name + ": " + why);
  return value;
}

std::optional<double> readSeconds(const std::string& text, std::string& why) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Empty text needs its own test, since strtod then stops at the terminator just as after a
  // complete number.
  if (text.empty() || *end != '\0' || !std::isfinite(value)) {
    why = "seconds is not a number: " + text;
    return std::nullopt;
  }
  if (value < 0) {
    why = "seconds must not be negative";
    return std::nullopt;
  }
  if (value > kLongestScriptedSeconds) {
    why = "seconds must be at most " + std::to_string(static_cast<long>(kLongestScriptedSeconds)) +
          " (a day of game time), not " + text;
    return std::nullopt;
  }
  return value;
}

}  // namespace velkor::platform
