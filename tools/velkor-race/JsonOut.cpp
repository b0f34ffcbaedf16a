#include "JsonOut.hpp"

#include <charconv>
#include <cmath>

namespace velkor::racetool {

std::string jsonNumber(float v) {
  if (!std::isfinite(v)) return "null";  // JSON has no NaN or infinity
  char buf[32];
  auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
  (void)ec;
  return std::string(buf, p);
}

}  // namespace velkor::racetool
