// The bike types the player owns now or owned before: a type once owned stays owned after the bike
// was consumed by an evolution or a power-up.
#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "fest/FestBike.hpp"

namespace velkor {

class OwnedBikesCatalog {
 public:
  using Bikes = std::vector<std::shared_ptr<FestBike>>;
  OwnedBikesCatalog(const Bikes& bikes, const std::optional<std::set<std::string>>& previouslyOwned);
  static std::set<std::string> setWithBikes(const Bikes& bikes);
  const std::set<std::string>& ownedBikes() const { return ownedBikes_; }

 private:
  std::set<std::string> ownedBikes_;
};

}  // namespace velkor
