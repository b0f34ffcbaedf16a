// How the token client reads its answer's fields. Not a JSON parser: a field's value is the text
// between the first two double quotes at or after the first occurrence of its name, so the server
// writes each name without quotes (`accessKey: "…"`), and a quoted name yields the text between
// its own closing quote and the value's opening quote.
#pragma once

#include <optional>
#include <string>

namespace velkor {

class JSONUtilities {
 public:
  static std::optional<std::string> getJSONElement(const std::string& json, const std::string& element);
};

}  // namespace velkor
