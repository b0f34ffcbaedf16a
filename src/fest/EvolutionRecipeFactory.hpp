// The recipes of one download of "recipes.json", in file order, indexed by the bike types they
// take as base ingredients (a type named twice lists its recipe twice).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fest/EvolutionRecipe.hpp"
#include "fest/FestCachedResource.hpp"

namespace velkor {

class EvolutionRecipeFactory : public FestCachedResource {
 public:
  using Recipes = std::vector<std::shared_ptr<EvolutionRecipe>>;

  /// `recipes`: the file's "recipes" array; anything else gives no recipe.
  explicit EvolutionRecipeFactory(const platform::Json& recipes);

  void addRecipe(const std::shared_ptr<EvolutionRecipe>& recipe);
  /// The recipes that take `type` as a base ingredient; empty when none does.
  Recipes recipesForBikeType(const std::string& type) const;
  const Recipes& allRecipes() const { return allRecipes_; }
  const std::map<std::string, Recipes>& recipesByBaseType() const { return recipesByBaseType_; }

 private:
  Recipes allRecipes_;
  std::map<std::string, Recipes> recipesByBaseType_;
};

}  // namespace velkor
