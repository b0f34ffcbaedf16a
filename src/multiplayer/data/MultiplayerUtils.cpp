#include "multiplayer/data/MultiplayerUtils.hpp"

#include <algorithm>
#include <cctype>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/BuildInfo.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/system/DeviceFacts.hpp"

namespace velkor {

std::string MultiplayerUtils::adjustName(const std::string& name) {
  constexpr const char* kWhitespace = " \t\r\n";
  const auto first = name.find_first_not_of(kWhitespace);
  if (first == std::string::npos) return "";
  const std::string trimmed = name.substr(first, name.find_last_not_of(kWhitespace) - first + 1);
  const auto firstSpace = trimmed.find(' ');
  if (firstSpace == std::string::npos) return trimmed;
  const auto lastWord = trimmed.rfind(' ') + 1;
  if (lastWord >= trimmed.size() || trimmed.find("  ") != std::string::npos) return trimmed;
  // The initial is a whole character, however many bytes it takes.
  std::size_t initialEnd = lastWord + 1;
  while (initialEnd < trimmed.size() && (static_cast<unsigned char>(trimmed[initialEnd]) & 0xC0) == 0x80) ++initialEnd;
  return trimmed.substr(0, firstSpace) + " " + trimmed.substr(lastWord, initialEnd - lastWord) + ".";
}

}  // namespace velkor

namespace velkor {

namespace {

const platform::DateFormatter& utcFormatter() {
  static const platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss'Z'", platform::TimeZoneKind::Utc);
  return formatter;
}

bool numeric(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Whether the decimal number `a` is below `b`, without a conversion that could overflow.
bool numericallyBelow(const std::string& a, const std::string& b) {
  const auto digits = [](const std::string& s) {
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
  };
  const std::string x = digits(a);
  const std::string y = digits(b);
  return x.size() != y.size() ? x.size() < y.size() : x < y;
}

}  // namespace

std::optional<std::string> MultiplayerUtils::md5FromString(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string hex = platform::Hex::encode(platform::Digest::md5(lower));
  std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
  return hex;
}

std::string MultiplayerUtils::getTableItemKey(const std::string& userId, const std::string& other) {
  bool userFirst;
  if (numeric(userId) && numeric(other)) {
    userFirst = !numericallyBelow(other, userId);
  } else {
    userFirst = userId > other;
  }
  return userFirst ? userId + "_" + other : other + "_" + userId;
}

std::string MultiplayerUtils::getCurrentTimeAsString(const platform::Clock& clock) {
  return getStringFromTime(clock.now());
}

std::string MultiplayerUtils::getStringFromTime(double date) { return utcFormatter().format(date); }

std::optional<double> MultiplayerUtils::getTimeFromString(const std::string& text) {
  auto date = utcFormatter().parse(text);
  if (!date) return std::nullopt;
  return *date;
}

std::string MultiplayerUtils::appVersion() {
  const std::string version = platform::kVersion;
  return version.empty() ? "unknown" : version;
}

std::string MultiplayerUtils::deviceType() {
  const std::string machine = platform::DeviceFacts::hardwareModel();
  return machine.empty() ? "ios" : machine;
}

void MultiplayerUtils::randomLevel(int& level, int& world, const std::vector<std::shared_ptr<MultiplayerGame>>& gameList,
                                   int otherPlayerVictories, const std::string& mineId, const std::string& otherUserId,
                                   const MultiplayerGame* currentGame, const NewTurnLevel& sources) {
  const LevelAndWorld chosen = sources.choose(MultiplayerConfiguration::sharedMultiplayerConfiguration(), gameList,
                                              otherPlayerVictories, mineId, otherUserId, currentGame);
  level = chosen.level;
  world = chosen.world;
}

}  // namespace velkor
