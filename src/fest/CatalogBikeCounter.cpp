/*
 * Counts bike types by walking the catalogue's lists afresh on each call, so nothing has to be
 * refreshed after a change. Without a catalogue every total is 0.
 */
#include "fest/CatalogBikeCounter.hpp"

namespace velkor {

int CatalogBikeCounter::countAllBikes() const {
  return catalog_ ? static_cast<int>(catalog_->catalogueBikeTypes().size()) : 0;
}

int CatalogBikeCounter::countOwnedBikes() const {
  if (!catalog_) return 0;
  int n = 0;
  for (const auto& type : catalog_->ownedBikes()) n += catalog_->hasBikeType(type) ? 1 : 0;
  return n;
}

int CatalogBikeCounter::countBikesCategory(unsigned category) const {
  if (!catalog_) return 0;
  int n = 0;
  for (const auto& type : catalog_->catalogueBikeTypes()) {
    n += catalog_->entryForBikeType(type)["category"].unsignedIntegerValue() == category ? 1 : 0;
  }
  return n;
}

int CatalogBikeCounter::countOwnedBikesCategory(int category) const {
  if (!catalog_) return 0;
  int n = 0;
  for (const auto& type : catalog_->ownedBikes()) {
    // The conditional covers the whole && expression: an owned type adds 1 only when it is both
    // listed and of this category.
    n += catalog_->hasBikeType(type) && catalog_->categoryForBikeType(type) == category ? 1 : 0;
  }
  return n;
}

}  // namespace velkor
