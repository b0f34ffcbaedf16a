/*
 * Splits both texts into numbers and compares them position by position, so that 10 ranks above 9.
 */
#include "platform/ads/SystemVersion.hpp"

#include <cctype>
#include <vector>

namespace velkor {

namespace {
// Reading stops at the first character that is neither digit nor dot: "10.3b2" gives 10 and 3.
std::vector<long> parts(const std::string& v) {
  std::vector<long> out;
  long current = 0;
  bool any = false;
  for (char c : v) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      // Digits beyond a nine-digit value are dropped, which keeps it within a 32-bit long.
      if (current < 100000000) current = current * 10 + (c - '0');
      any = true;
    } else if (c == '.') {
      out.push_back(current);
      current = 0;
      any = false;
    } else {
      break;
    }
  }
  if (any || !out.empty()) out.push_back(current);
  return out;
}
}  // namespace

int compareSystemVersions(const std::string& a, const std::string& b) {
  const auto pa = parts(a), pb = parts(b);
  for (std::size_t i = 0; i < std::max(pa.size(), pb.size()); ++i) {
    const long x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

}  // namespace velkor
