/*
 * Picks the sections of a settings file that fit the running version and hands them one by one to
 * the base class. Versions are padded to the same number of parts, compared as numbers from left
 * to right, and applied in ascending order after "defaults".
 */
#include "config/DVXJSONRemoteConfig.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/foundation/BuildInfo.hpp"

namespace velkor {

using platform::PlistValue;

namespace {

// Empty parts are kept and the result never is empty: "" gives one empty part.
std::vector<std::string> split(const std::string& text) {
  std::vector<std::string> parts;
  std::string::size_type from = 0;
  for (;;) {
    const auto dot = text.find('.', from);
    parts.push_back(text.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
    if (dot == std::string::npos) return parts;
    from = dot + 1;
  }
}

// The number at the start of a part ("5+" is 5; text that starts with no digit is 0).
long partValue(const std::string& part) { return std::strtol(part.c_str(), nullptr, 10); }

// The suffix is taken off before padding and put back at the end, so "2.5+" at three parts becomes
// "2.5.0+" and not "2.5+.0". Keys that are long enough come back unchanged.
std::string normalised(const std::string& key, std::size_t parts) {
  const std::size_t have = split(key).size();
  if (have >= parts) return key;
  std::string base = key;
  std::string suffix;
  if (!base.empty() && (base.back() == '+' || base.back() == '-')) {
    suffix = base.substr(base.size() - 1);
    base.pop_back();
  }
  return DVXJSONRemoteConfig::completeWithZeros(base, static_cast<int>(parts - have)) + suffix;
}

}  // namespace

DVXJSONRemoteConfig::DVXJSONRemoteConfig(Environment environment, std::string version)
    : KTJSONRemoteConfig(std::move(environment)), version_(version.empty() ? std::string(platform::kVersion) : std::move(version)) {}

std::string DVXJSONRemoteConfig::completeWithZeros(const std::string& text, int nTimes) {
  std::string out = text;
  for (int i = 0; i < nTimes; ++i) out += ".0";
  return out;
}

std::vector<std::string> DVXJSONRemoteConfig::sectionsToApply(const std::vector<std::string>& keys, const std::string& version) {
  std::size_t longest = split(version).size();
  for (const auto& k : keys) longest = std::max(longest, split(k).size());
  struct Section {
    std::string key;
    std::vector<long> parts;
    char suffix;
  };
  std::vector<Section> sections;
  for (const auto& k : keys) {
    const std::string n = normalised(k, longest);
    Section s{k, {}, n.empty() ? '\0' : n.back()};
    for (const auto& p : split(n)) s.parts.push_back(partValue(p));
    sections.push_back(std::move(s));
  }
  // Numeric order puts 2.10 after 2.9, which text order would not. Keys with equal numbers, such
  // as "2.5" and "2.5.0", keep their incoming order.
  std::stable_sort(sections.begin(), sections.end(), [](const Section& a, const Section& b) { return a.parts < b.parts; });
  std::vector<long> running;
  for (const auto& p : split(normalised(version, longest))) running.push_back(partValue(p));
  std::vector<std::string> applied;
  for (const Section& s : sections) {
    bool fits = true;
    for (std::size_t i = 0; i < s.parts.size() && i < running.size(); ++i) {
      // The first differing part decides. For version 2.6, "2.5+" fits because 5 < 6 and the
      // suffix is '+', while plain "2.5" does not; "2.7-" fits through the other branch. When no
      // part differs the section fits whatever its suffix.
      if (s.parts[i] < running[i]) {
        fits = s.suffix == '+';
        break;
      }
      if (s.parts[i] > running[i]) {
        fits = s.suffix == '-';
        break;
      }
    }
    if (fits) applied.push_back(s.key);
  }
  return applied;
}

void DVXJSONRemoteConfig::applyMapping(const PlistValue::Dictionary& file) {
  if (const auto d = file.find("defaults"); d != file.end() && d->second.is(PlistValue::Type::Dictionary)) {
    // The qualified call bypasses this override, which would otherwise look for version sections
    // inside the section itself.
    KTBaseRemoteConfig::applyMapping(d->second.dictionaryValue());
  }
  std::vector<std::string> keys;
  for (const auto& [k, v] : file) {
    if (k != "defaults") keys.push_back(k);
  }
  for (const auto& k : sectionsToApply(keys, version_)) {
    const PlistValue& section = file.at(k);
    // A fitting section that is not a dictionary is skipped.
    if (section.is(PlistValue::Type::Dictionary)) KTBaseRemoteConfig::applyMapping(section.dictionaryValue());
  }
}

}  // namespace velkor
