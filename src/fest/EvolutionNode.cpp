/*
 * Describes a bike type at once and looks up its neighbours in the recipes on demand. Each
 * neighbour list is built once and kept, so recipes changed later do not show in it.
 */
#include "fest/EvolutionNode.hpp"

namespace velkor {

EvolutionNode::EvolutionNode(std::string bikeType, const FestResourcesFactory* catalog,
                             const EvolutionRecipeFactory* recipes)
    : bikeType_(std::move(bikeType)), catalog_(catalog), recipes_(recipes), descriptor_(descriptorOf(bikeType_)) {}

std::shared_ptr<FestBikeDescriptor> EvolutionNode::descriptorOf(const std::string& type) const {
  auto bike = FestBike::bikeWithDictionary(catalog_->entryForBikeType(type));
  // An entry without a type would give a nameless bike; the requested type is put in.
  if (bike->type().empty()) bike->setType(type);
  return std::make_shared<FestBikeDescriptor>(std::move(bike), *catalog_);
}

const EvolutionNode::Descriptors& EvolutionNode::devolutions() {
  if (devolutions_) return *devolutions_;
  // Set before the recipe check, so an empty result is remembered too.
  devolutions_.emplace();
  if (!recipes_) return *devolutions_;
  for (const auto& recipe : recipes_->allRecipes()) {
    if (recipe->outcome() != bikeType_) continue;
    for (const auto& type : recipe->baseIngredients()) devolutions_->push_back(descriptorOf(type));
    // Later recipes with the same outcome are ignored.
    break;
  }
  return *devolutions_;
}

const EvolutionNode::Descriptors& EvolutionNode::evolutions() {
  if (evolutions_) return *evolutions_;
  evolutions_.emplace();
  if (!recipes_) return *evolutions_;
  for (const auto& recipe : recipes_->recipesForBikeType(bikeType_)) evolutions_->push_back(descriptorOf(recipe->outcome()));
  return *evolutions_;
}

}  // namespace velkor
