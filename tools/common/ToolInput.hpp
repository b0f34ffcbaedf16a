// How the tools read what they are given: option values, input files and the folders they write
// into. Anything wrong is a UsageError, which a tool prints as one line on stderr before it exits
// with status 2.
#pragma once

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "raceflow/session/HeadlessRace.hpp"

namespace velkor::toolinput {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The whole of `value` as a number for `option`; a floating-point value must be finite.
template <typename T>
T number(const std::string& option, const std::string& value) {
  T v{};
  const char* end = value.data() + value.size();
  auto [p, ec] = std::from_chars(value.data(), end, v);
  bool ok = !value.empty() && ec == std::errc() && p == end;
  if constexpr (std::is_floating_point_v<T>) ok = ok && std::isfinite(v);
  if (!ok) throw UsageError("bad value for " + option + ": " + value);
  return v;
}

/// As number, and at least `least`.
template <typename T>
T numberAtLeast(const std::string& option, const std::string& value, T least) {
  const T v = number<T>(option, value);
  if (v < least) {
    std::ostringstream bound;
    bound << least;
    throw UsageError(option + " must be at least " + bound.str() + ", not " + value);
  }
  return v;
}

/// A view size in points, WIDTHxHEIGHT, each from 1 to 4096.
struct View {
  float width = 568;
  float height = 320;
};
View readView(const std::string& option, const std::string& value);

/// The bytes of a file; `what` names it in the error ("input file", "level file").
std::string readFile(const std::string& path, const std::string& what);

/// The scripted inputs of an input file (`FRAME touch X Y`, `FRAME move X Y`, `FRAME tilt T`,
/// `FRAME end`); a line that is none of these is refused with its number.
std::vector<ScriptedInput> readInputFile(const std::string& path);

/// Refuses a file to be written whose folder does not exist: the tools make no folder they were
/// not asked for.
void checkFolderOf(const std::filesystem::path& file, const std::string& option);
/// As `checkFolderOf`, and refuses a file name that names a folder.
void checkOutputFile(const std::filesystem::path& file, const std::string& option);
/// The folder asked for by `option` itself, made when missing; the folders above it must exist.
void makeOutputFolder(const std::filesystem::path& folder, const std::string& option);

}  // namespace velkor::toolinput
