/*
 * Cuts a quoted value out of text by searching forward from its name, giving none when the name or
 * either quote is missing; two adjacent quotes give an empty string.
 */
#include "multiplayer/data/TokenVending/JSONUtilities.hpp"

namespace velkor {

std::optional<std::string> JSONUtilities::getJSONElement(const std::string& json, const std::string& element) {
  const auto name = json.find(element);
  if (name == std::string::npos) return std::nullopt;
  const auto open = json.find('"', name);
  if (open == std::string::npos) return std::nullopt;
  const auto close = json.find('"', open + 1);
  if (close == std::string::npos) return std::nullopt;
  return json.substr(open + 1, close - open - 1);
}

}  // namespace velkor
