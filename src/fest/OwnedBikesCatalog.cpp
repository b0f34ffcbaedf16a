/*
 * Builds the union of the types of the current bikes and those owned earlier.
 */
#include "fest/OwnedBikesCatalog.hpp"

namespace velkor {

OwnedBikesCatalog::OwnedBikesCatalog(const Bikes& bikes, const std::optional<std::set<std::string>>& previouslyOwned)
    : ownedBikes_(previouslyOwned.value_or(std::set<std::string>{})) {
  // Types already present stay behind in the temporary set and vanish with it.
  ownedBikes_.merge(setWithBikes(bikes));
}

std::set<std::string> OwnedBikesCatalog::setWithBikes(const Bikes& bikes) {
  std::set<std::string> types;
  for (const auto& b : bikes) {
    // Null entries are skipped, and several bikes of one type count once.
    if (b) types.insert(b->type());
  }
  return types;
}

}  // namespace velkor
