/*
 * Decides whether the application must be updated by comparing two dotted version texts. The
 * overloads narrow down from the shared remote configuration, to the setting read from it, to a
 * plain comparison through Version. An update is required only when the required version is
 * strictly newer, so equal versions pass.
 */
#include "fest/FestUpdateManager.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

#include "config/RemoteConfig.hpp"
#include "platform/foundation/BuildInfo.hpp"

namespace velkor {

namespace {

// Empty parts are kept: "1..2" gives "1", "" and "2", and an empty text gives one empty part, so
// the result has at least one entry.
std::vector<std::string> parts(const std::string& text) {
  std::vector<std::string> out;
  std::string::size_type start = 0;
  while (true) {
    const auto dot = text.find('.', start);
    out.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
    if (dot == std::string::npos) return out;
    start = dot + 1;
  }
}

// The leading whole number of a part; a part without one counts as 0, and an absurdly long one
// stops growing rather than overflowing.
long long number(const std::string& part) {
  std::size_t i = 0;
  while (i < part.size() && std::isspace(static_cast<unsigned char>(part[i]))) ++i;
  bool negative = false;
  if (i < part.size() && (part[i] == '-' || part[i] == '+')) negative = part[i++] == '-';
  long long value = 0;
  for (; i < part.size() && std::isdigit(static_cast<unsigned char>(part[i])); ++i) {
    // The limit is tested before multiplying, so the value stays below 10^18 and the difference of
    // two such numbers still fits. Further digits are read but ignored.
    if (value < 100000000000000000LL) value = value * 10 + (part[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

long long Version::compareTo(const std::string& other) const {
  const std::vector<std::string> mine = parts(version_);
  const std::vector<std::string> theirs = parts(other);
  const std::size_t shared = std::min(mine.size(), theirs.size());
  for (std::size_t i = 0; i < shared; ++i) {
    // Comparing numbers rather than text puts "1.10" above "1.9": the second parts give 10 - 9 =
    // 1.
    const long long difference = number(mine[i]) - number(theirs[i]);
    if (difference != 0) return difference;
  }
  return static_cast<long long>(mine.size()) - static_cast<long long>(theirs.size());
}

bool FestUpdateManager::updateRequired() { return updateRequired(RemoteConfig::sharedInstance()); }

bool FestUpdateManager::updateRequired(const RemoteConfig& settings) {
  return updateRequired(settings.stringValue("festRequiredAppVersion"), platform::kVersion);
}

}  // namespace velkor
