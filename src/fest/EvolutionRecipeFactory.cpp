#include "fest/EvolutionRecipeFactory.hpp"

namespace velkor {

EvolutionRecipeFactory::EvolutionRecipeFactory(const platform::Json& recipes) {
  for (const auto& r : recipes.elements()) {
    if (r.isObject()) allRecipes_.push_back(EvolutionRecipe::recipeWithDictionary(r));
  }
  for (const auto& recipe : allRecipes_) addRecipe(recipe);
}

void EvolutionRecipeFactory::addRecipe(const std::shared_ptr<EvolutionRecipe>& recipe) {
  for (const auto& type : recipe->baseIngredients()) recipesByBaseType_[type].push_back(recipe);
}

EvolutionRecipeFactory::Recipes EvolutionRecipeFactory::recipesForBikeType(const std::string& type) const {
  auto it = recipesByBaseType_.find(type);
  return it == recipesByBaseType_.end() ? Recipes{} : it->second;
}

}  // namespace velkor
