// The answer of the multiplayer flow's text-entry popup.
#pragma once

#include <optional>
#include <string>

namespace velkor {

class EnterTextPopUpDelegate {
 public:
  virtual ~EnterTextPopUpDelegate() = default;
  /// The text the player wrote; none when the popup gave none.
  virtual void handleText(const std::optional<std::string>& text) = 0;
  virtual void handleCancelPressed() = 0;
};

}  // namespace velkor
