/*
 * Derives an item's hash from its id and a star category from a bike type.
 */
#include "fest/ItemProtocol.hpp"

#include <functional>

namespace velkor {

// Items without an id share the hash 0.
std::size_t ItemProtocol::hash() const { return uid() ? std::hash<std::string>{}(*uid()) : 0; }

int ItemProtocol::categoryOfBikeType(const std::string& bikeType) {
  if (bikeType.empty()) return 1;
  const char c = bikeType.front();
  // "3b" gives 3, while "0b" and "xb" give 0 and are raised to 1.
  const int value = c >= '0' && c <= '9' ? c - '0' : 0;
  return value < 2 ? 1 : value;
}

}  // namespace velkor
