// The comment a player writes to the opponent at the end of a turn: blank text sends nothing, a
// long one is cut to the limit the comment popup announces.
#pragma once

#include <optional>
#include <string>

namespace velkor {

/// The comment limit, in UTF-16 code units as the popup counts characters.
inline constexpr std::size_t kCommentLimit = 100;

/// The UTF-8 text to send for `text`: none when it is empty or only white space; otherwise its
/// longest start of at most `limit` UTF-16 code units that ends on a whole character (a
/// character needing two units is left out whole rather than split).
std::optional<std::string> commentToSend(const std::string& text, std::size_t limit = kCommentLimit);

}  // namespace velkor
