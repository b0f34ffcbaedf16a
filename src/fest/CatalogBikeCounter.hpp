// The catalogue start screen's totals: bike types in the item catalogue and those owned now or
// before, overall and per star category.
#pragma once

#include "fest/FestResourcesFactory.hpp"

namespace velkor {

class CatalogBikeCounter {
 public:
  /// Not retained: the hub owns the catalogue.
  explicit CatalogBikeCounter(const FestResourcesFactory* catalog) : catalog_(catalog) {}

  int countAllBikes() const;
  /// Owned types the catalogue does not list are left out, as the lists leave them out.
  int countOwnedBikes() const;
  int countBikesCategory(unsigned category) const;
  int countOwnedBikesCategory(int category) const;

 private:
  const FestResourcesFactory* catalog_;
};

}  // namespace velkor
