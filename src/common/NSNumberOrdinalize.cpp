/*
 * Appends the English ordinal suffix to a number.
 */
#include "common/NSNumberOrdinalize.hpp"

namespace velkor {

std::string NSNumberOrdinalize::ordinalize(unsigned long n) {
  const char* suffix = "th";
  const unsigned long lastTwo = n % 100;
  // The teens keep "th": 111 leaves 11 and skips the switch, while 21 passes and takes "st".
  if (lastTwo < 10 || lastTwo > 20) {
    switch (n % 10) {
      case 1: suffix = "st"; break;
      case 2: suffix = "nd"; break;
      case 3: suffix = "rd"; break;
      default: break;
    }
  }
  return std::to_string(n) + suffix;
}

}  // namespace velkor
