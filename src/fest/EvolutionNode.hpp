// One bike type of the evolution tree: the base ingredients of the first recipe that makes it,
// and the outcome of every recipe that takes it as a base ingredient. Both are read on first use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/EvolutionRecipeFactory.hpp"
#include "fest/FestBikeDescriptor.hpp"

namespace velkor {

class EvolutionNode {
 public:
  using Descriptors = std::vector<std::shared_ptr<FestBikeDescriptor>>;

  /// Neither is retained: the hub owns the catalogue and the screens the recipes.
  EvolutionNode(std::string bikeType, const FestResourcesFactory* catalog, const EvolutionRecipeFactory* recipes);

  const std::shared_ptr<FestBikeDescriptor>& descriptor() const { return descriptor_; }
  const Descriptors& devolutions();
  const Descriptors& evolutions();

 private:
  std::shared_ptr<FestBikeDescriptor> descriptorOf(const std::string& type) const;

  std::string bikeType_;
  const FestResourcesFactory* catalog_;
  const EvolutionRecipeFactory* recipes_;
  std::shared_ptr<FestBikeDescriptor> descriptor_;
  std::optional<Descriptors> devolutions_, evolutions_;
};

}  // namespace velkor
