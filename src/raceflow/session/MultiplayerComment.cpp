#include "raceflow/session/MultiplayerComment.hpp"

#include <cctype>

namespace velkor {

namespace {

// Length in bytes of the UTF-8 sequence that starts with `lead`; a stray byte counts as one.
std::size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::optional<std::string> commentToSend(const std::string& text, std::size_t limit) {
  bool onlySpaces = true;
  for (const char c : text) {
    if (!std::isspace(static_cast<unsigned char>(c))) onlySpaces = false;
  }
  if (onlySpaces) return std::nullopt;
  std::size_t bytes = 0;
  std::size_t units = 0;
  while (bytes < text.size()) {
    std::size_t n = sequenceLength(static_cast<unsigned char>(text[bytes]));
    if (bytes + n > text.size()) n = text.size() - bytes;
    const std::size_t u = n == 4 ? 2 : 1;
    if (units + u > limit) break;
    units += u;
    bytes += n;
  }
  return text.substr(0, bytes);
}

}  // namespace velkor
