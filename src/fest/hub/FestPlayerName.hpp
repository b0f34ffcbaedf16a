// The rules a tournament player's name keeps, on the name with white space and line breaks
// trimmed from both ends, lengths in UTF-16 units: 3 to 20 characters of the unaccented letters,
// decimal digits (any script) and white space. And the name field's typing rule.
#pragma once

#include <optional>
#include <string>

namespace velkor {

struct FestPlayerName {
  static constexpr std::size_t kMinimum = 3, kMaximum = 20;

  static std::string trimmed(const std::string& name);
  /// The message of the first rule the trimmed name breaks, or none.
  static std::optional<std::string> error(const std::string& trimmedName);
  /// Whether the field takes `replacement` appended to `current`: the result stays under 21
  /// characters, or the replacement holds a line break.
  static bool acceptsEdit(const std::string& current, const std::string& replacement);
  static std::size_t utf16Length(const std::string& text);
};

}  // namespace velkor
