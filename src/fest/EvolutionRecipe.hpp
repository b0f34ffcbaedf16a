// One evolution the server offers: the bike types it consumes as base and as additional
// ingredients, and the bike type it makes. Read from one object of "recipes.json".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/Json.hpp"

namespace velkor {

class EvolutionRecipe {
 public:
  EvolutionRecipe(std::string uid, std::vector<std::string> baseIngredients,
                  std::vector<std::string> additionalIngredients, std::string outcome);
  /// "id" (a number is sent back as its text), the "bike_id" of each base and additional
  /// ingredient, the outcome's "bike_id"; anything missing reads as none.
  static std::shared_ptr<EvolutionRecipe> recipeWithDictionary(const platform::Json& recipe);

  const std::string& uid() const { return uid_; }
  const std::vector<std::string>& baseIngredients() const { return baseIngredients_; }
  /// The evolution screen reorders the base ingredients of the recipe it shows.
  void setBaseIngredients(std::vector<std::string> ingredients) { baseIngredients_ = std::move(ingredients); }
  const std::vector<std::string>& additionalIngredients() const { return additionalIngredients_; }
  const std::string& outcome() const { return outcome_; }

 private:
  std::string uid_;
  std::vector<std::string> baseIngredients_;
  std::vector<std::string> additionalIngredients_;
  std::string outcome_;
};

}  // namespace velkor
