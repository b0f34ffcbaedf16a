/*
 * Converts and checks the texts, times and level numbers that multiplayer code exchanges. The
 * helpers keep no state between calls apart from one UTC formatter, shared by both time directions
 * so that they agree on the pattern. Input that does not fit gives none, false or a skipped piece.
 * Query parsing splits first, then resolves escapes, then checks the resulting bytes as UTF-8, and
 * that order matters. The choice of a level is passed on to `NewTurnLevel` and `RandomLevels`.
 */
#include "multiplayer/data/MultiplayerUtils.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/BuildInfo.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/system/DeviceFacts.hpp"

namespace velkor {

// "  Ana Maria Silva " becomes "Ana S." and "Ana" stays "Ana". Blanks of four kinds are trimmed at
// the ends, but only a space separates words.
std::string MultiplayerUtils::adjustName(const std::string& name) {
  constexpr const char* kWhitespace = " \t\r\n";
  const auto first = name.find_first_not_of(kWhitespace);
  if (first == std::string::npos) return "";
  const std::string trimmed = name.substr(first, name.find_last_not_of(kWhitespace) - first + 1);
  const auto firstSpace = trimmed.find(' ');
  if (firstSpace == std::string::npos) return trimmed;
  const auto lastWord = trimmed.rfind(' ') + 1;
  // Two spaces in a row leave the trimmed name whole: "Ana  Silva" is not shortened.
  if (lastWord >= trimmed.size() || trimmed.find("  ") != std::string::npos) return trimmed;
  // The initial is a whole character, however many bytes it takes.
  std::size_t initialEnd = lastWord + 1;
  while (initialEnd < trimmed.size() && (static_cast<unsigned char>(trimmed[initialEnd]) & 0xC0) == 0x80) ++initialEnd;
  // In "Ana Élan" the last word starts at byte 4 and É fills bytes 4 and 5, so `initialEnd` is 6
  // and the result is "Ana É.".
  return trimmed.substr(0, firstSpace) + " " + trimmed.substr(lastWord, initialEnd - lastWord) + ".";
}

}  // namespace velkor

namespace velkor {

namespace {

const platform::DateFormatter& utcFormatter() {
  // Built at the first call and kept. The pattern writes Z as a literal, so the text is true only
  // because the formatter works in UTC.
  static const platform::DateFormatter formatter("yyyy-MM-dd'T'HH:mm:ss'Z'", platform::TimeZoneKind::Utc);
  return formatter;
}

bool numeric(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Whether the decimal number `a` is below `b`, without a conversion that could overflow.
bool numericallyBelow(const std::string& a, const std::string& b) {
  // Drops leading zeros, so "007" becomes "7" and "0" becomes the empty text, which ranks below
  // every other number.
  const auto digits = [](const std::string& s) {
    const auto first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
  };
  const std::string x = digits(a);
  const std::string y = digits(b);
  // Without leading zeros the longer number is the larger: "99" is below "100" as 2 < 3. At equal
  // length text order is number order, as with "120" and "123".
  return x.size() != y.size() ? x.size() < y.size() : x < y;
}

}  // namespace

std::optional<std::string> MultiplayerUtils::md5FromString(const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::string lower = text;
  // Lower-casing before hashing gives spellings that differ only in ASCII case the same key. The
  // unsigned parameter matters, because `tolower` is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  std::string hex = platform::Hex::encode(platform::Digest::md5(lower));
  // Fixes the case of the digits, whichever case the encoder uses; keys are compared as text.
  std::transform(hex.begin(), hex.end(), hex.begin(), [](unsigned char c) { return std::toupper(c); });
  return hex;
}

std::string MultiplayerUtils::getTableItemKey(const std::string& userId, const std::string& other) {
  bool userFirst;
  // "100" and "99" give "99_100" whichever comes first. Plain text order would put "100" first.
  if (numeric(userId) && numeric(other)) {
    // Equal numbers put the second id first.
    userFirst = numericallyBelow(userId, other);
  } else {
    // Used as soon as one id is not all digits. Letters sort after digits, so "b12" and "345" give
    // "b12_345".
    userFirst = userId > other;
  }
  return userFirst ? userId + "_" + other : other + "_" + userId;
}

std::string MultiplayerUtils::getCurrentTimeAsString(const platform::Clock& clock) {
  return getStringFromTime(clock.now());
}

// The date 0.0 gives "2001-01-01T00:00:00Z". The pattern holds no fraction, so formatting and
// parsing back returns a whole second.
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

std::string MultiplayerUtils::appShortVersion() { return appVersion(); }

bool MultiplayerUtils::isNumeric(const std::string& text) {
  constexpr const char* kBlanks = " \t\r\n";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return false;
  const auto last = text.find_last_not_of(kBlanks);
  std::size_t i = first;
  // One sign at most is skipped, so "+-5" fails at its second character.
  if (text[i] == '+' || text[i] == '-') ++i;
  // A sign alone ends here: for "+" `last` is 0 and `i` is already 1.
  if (i > last) return false;
  for (; i <= last; ++i) {
    // A blank between digits fails too. The number of digits is not limited, so true does not mean
    // that the value fits an int.
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  }
  return true;
}

// Equals (world − 1) × 8 + level − 1: world 2 level 3 gives 3 + 16 − 9 = 10. Nothing is
// range-checked, so level 9 of world 1 gives the same index as level 1 of world 2.
int MultiplayerUtils::getIndexByLevel(int level, int world) { return level + 8 * world - 9; }

LevelAndWorld MultiplayerUtils::getLevelByIndex(int index) { return RandomLevels::levelOfIndex(index); }

int MultiplayerUtils::getAchievementMultiplayerWins() { return NewTurnLevel::achievementMultiplayerWins(); }

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Negative, so it cannot be confused with the digit value 0.
  return -1;
}

bool validUtf8(const std::string& text) {
  // The loop header has no increment because each pass advances by the length of the character it
  // read, 1 to 4 bytes.
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1;
      code = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2;
      code = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3;
      code = c & 0x07;
    } else {
      // A continuation byte where a character should start, or a lead byte of 0xF8 and above.
      return false;
    }
    // The character's last byte is at `i + extra`; this test keeps the reads below inside the text
    // when a sequence is cut short.
    if (i + extra >= text.size()) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: for C3 A9, 3 shifted by 6 is 192, plus 0x29 (41)
      // gives 233, which is é.
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not UTF-8.
    static constexpr std::uint32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
    // The bytes C0 AF decode to 0x2F, below the least value 0x80 of a two-byte form, so they are
    // refused.
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

std::optional<std::string> percentDecoded(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      // A "+" is kept as it is, not turned into a blank.
      out += text[i];
      continue;
    }
    // An escape needs two characters after the sign, so "100%" and "%4" give none.
    if (i + 2 >= text.size()) return std::nullopt;
    const int high = hexValue(text[i + 1]);
    const int low = hexValue(text[i + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  // Checked on the finished text, because one character may span several escapes: "%C3%A9" is a
  // single é.
  if (!validUtf8(out)) return std::nullopt;
  return out;
}

bool urlRunCharacter(unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '|'; }

}  // namespace

std::map<std::string, std::string> MultiplayerUtils::parseQueryString(const std::string& query) {
  std::map<std::string, std::string> pairs;
  std::size_t start = 0;
  // With `<=`, an empty query or a trailing "&" yields one last empty piece, which is skipped for
  // lack of "=". The last piece sets `start` to size + 1, which ends the loop.
  while (start <= query.size()) {
    auto end = query.find('&', start);
    if (end == std::string::npos) end = query.size();
    const std::string piece = query.substr(start, end - start);
    start = end + 1;
    const auto eq = piece.find('=');
    if (eq == std::string::npos) continue;
    // The value stops at a second "=", so "a=b=c" gives a the value "b".
    const auto valueEnd = piece.find('=', eq + 1);
    // Decoding follows the split, so an escaped "&" (%26) or "=" (%3D) stays part of the key or
    // value.
    auto key = percentDecoded(piece.substr(0, eq));
    auto value = percentDecoded(piece.substr(eq + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - eq - 1));
    if (!key || !value) continue;
    pairs[*key] = *value;
  }
  return pairs;
}

bool MultiplayerUtils::isValidUrl(const std::string& text) {
  if (text.size() > kMaxUrlLength) return false;
  std::size_t i = 0;
  for (const char* scheme : {"https://", "http://", "velkor://"}) {
    if (text.rfind(scheme, 0) == 0) {
      i = std::string(scheme).size();
      break;
    }
  }
  // No scheme is empty, so 0 can only mean that none matched.
  if (i == 0) return false;
  // After the scheme: runs of word characters, "-", "|" and "_" with at least one separator (".",
  // "|" or "/") among them; the host may carry a port.
  bool separator = false;
  bool hostEnded = false;
  for (; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '.' || c == '/' || c == '|') {
      separator = true;
      if (c == '/') hostEnded = true;
    } else if (c == ':' && !hostEnded) {
      std::size_t digits = 0;
      // Stops on the last digit of the port, so the outer loop's increment moves on to the
      // character after it.
      while (i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]))) {
        ++i;
        ++digits;
      }
      if (digits == 0 || digits > 5) return false;
      hostEnded = true;
    } else if (!urlRunCharacter(c)) {
      // "?", "=", "&" and "%" end here as well, so a link with a query string is not accepted.
      return false;
    }
  }
  return separator;
}

bool MultiplayerUtils::isValidName(const std::string& text) {
  // "." is not in the set, so a name shortened by `adjustName`, such as "Ana S.", does not pass.
  return std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == ' ' || c == '-';
  });
}

// Needs at least one character after the "b", so "b" alone is no guest id. An all-digit id never
// matches.
bool MultiplayerUtils::isUserIdOfGuest(const std::string& userId) { return userId.size() >= 2 && userId[0] == 'b'; }

std::string MultiplayerUtils::deviceType() {
  const std::string machine = platform::DeviceFacts::hardwareModel();
  return machine.empty() ? "ios" : machine;
}

void MultiplayerUtils::randomLevel(int& level, int& world, const std::vector<std::shared_ptr<MultiplayerGame>>& gameList,
                                   int otherPlayerVictories, const std::string& mineId, const std::string& otherUserId,
                                   const MultiplayerGame* currentGame, const NewTurnLevel& sources) {
  // `level` and `world` are outputs only: their incoming values are not read, and both are set
  // from the same choice.
  const LevelAndWorld chosen = sources.choose(MultiplayerConfiguration::sharedMultiplayerConfiguration(), gameList,
                                              otherPlayerVictories, mineId, otherUserId, currentGame);
  level = chosen.level;
  world = chosen.world;
}

}  // namespace velkor
