// Small texts of the multiplayer screens.
#pragma once

#include <string>

namespace velkor {

class MultiplayerUtils {
 public:
  /// The name trimmed; a name of two or more words as "First L." (first word, initial of the last).
  static std::string adjustName(const std::string& name);
};

}  // namespace velkor
