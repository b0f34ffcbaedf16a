/*
 * Turns hex colour text into float components, two digits per channel, and gives up at the first
 * character that is not a hex digit.
 */
#include "platform/ui/Color.hpp"

#include <cctype>

namespace velkor::platform::ui {

std::optional<Color> Color::parse(const std::string& text) {
  if (text.size() != 7 && text.size() != 9) return std::nullopt;
  if (text[0] != '#') return std::nullopt;
  // Alpha starts at 1, so seven-character text, which fills just the first three parts, comes out
  // opaque.
  float parts[4] = {0, 0, 0, 1};
  for (std::size_t i = 1, n = 0; i < text.size(); i += 2, ++n) {
    int v = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
      int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
      if (digit < 0) return std::nullopt;
      // "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
      v = v * 16 + digit;
    }
    parts[n] = static_cast<float>(v) / 255.0f;
  }
  return Color{parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace velkor::platform::ui
