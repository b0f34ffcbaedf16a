/*
 * Cuts a player's name down to a short label by scanning bytes, without decoding the text.
 */
#include "multiplayer/flow/MultiplayerUtils.hpp"

namespace velkor {

std::string MultiplayerUtils::adjustName(const std::string& name) {
  constexpr const char* kWhitespace = " \t\r\n";
  const auto first = name.find_first_not_of(kWhitespace);
  if (first == std::string::npos) return "";
  const std::string trimmed = name.substr(first, name.find_last_not_of(kWhitespace) - first + 1);
  // Only plain spaces separate words here: " Maria da Silva " gives "Maria S.", while "Maria"
  // comes back whole.
  const auto firstSpace = trimmed.find(' ');
  if (firstSpace == std::string::npos) return trimmed;
  const auto lastWord = trimmed.rfind(' ') + 1;
  // A doubled space anywhere inside leaves the trimmed name as it is, unshortened.
  if (lastWord >= trimmed.size() || trimmed.find("  ") != std::string::npos) return trimmed;
  // The initial is a whole character, however many bytes it takes.
  std::size_t initialEnd = lastWord + 1;
  while (initialEnd < trimmed.size() && (static_cast<unsigned char>(trimmed[initialEnd]) & 0xC0) == 0x80) ++initialEnd;
  return trimmed.substr(0, firstSpace) + " " + trimmed.substr(lastWord, initialEnd - lastWord) + ".";
}

}  // namespace velkor
