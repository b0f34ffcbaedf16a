// Options and ghost files that several command families read.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "OnlineCommand.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"

namespace velkor::online {

/// Takes "--name VALUE" out of the arguments.
std::optional<std::string> takeOption(std::vector<std::string>& a, const std::string& name, const std::string& command) {
  const auto it = std::find(a.begin(), a.end(), name);
  if (it == a.end()) return std::nullopt;
  if (std::next(it) == a.end()) throw UsageError(command + ": " + name + " needs a value");
  // Copied before the erase destroys it. Whatever follows the first NAME is its value, even
  // another option: "--a --b" yields "--b". A repeated NAME stays in the arguments.
  std::string value = *std::next(it);
  a.erase(it, it + 2);
  return value;
}

double numberOption(const std::string& text, const std::string& what) {
  double value = 0;
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text has to be the number: "1.5x" stops at the x and is refused, as is a leading
  // space or plus sign. from_chars accepts "inf" and "nan", hence the isfinite test.
  if (text.empty() || problem != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    throw UsageError(what);
  }
  return value;
}

DataPointsList readGhost(const std::string& file, const std::string& command) {
  std::ifstream in(file);
  if (!in) throw UsageError(command + ": cannot read the ghost file " + file);
  DataPointsList points;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Counted before blank lines are skipped, so an error gives the line's true place in the file.
    ++number;
    if (line.empty()) continue;
    std::istringstream fields(line);
    float x = 0, y = 0, angle = 0;
    // Anything after the third number is ignored.
    if (!(fields >> x >> y >> angle)) throw UsageError(command + ": " + file + " line " + std::to_string(number) + " is not \"x y angle\"");
    points.emplace_back(x, y, angle);
  }
  // Exactly kMaxSamples frames still pass, and a file with none gives an empty list.
  if (points.size() > SerializedClassesHelper::kMaxSamples) throw UsageError(command + ": the ghost holds more frames than a race records");
  return points;
}

}  // namespace velkor::online
