/*
 * Turns one JSON recipe into a recipe object, reducing ingredients and outcome to bike type
 * strings. Either may be written as a plain string or as an object with "bike_id": "2_A" and
 * {"bike_id": "2_A"} both give "2_A".
 */
#include "fest/EvolutionRecipe.hpp"

namespace velkor {

namespace {
std::vector<std::string> bikeTypesOf(const platform::Json& ingredients) {
  std::vector<std::string> out;
  for (const auto& ingredient : ingredients.elements()) {
    // The bike type alone is accepted too, as some recipe files write it.
    out.push_back(ingredient.isString() ? ingredient.stringValue() : ingredient["bike_id"].stringValue());
  }
  return out;
}

std::string textOf(const platform::Json& value) {
  // A numeric id becomes text, 12 giving "12", so both spellings yield the same uid.
  if (value.isNumber()) return std::to_string(value.intValue());
  return value.stringValue();
}
}  // namespace

EvolutionRecipe::EvolutionRecipe(std::string uid, std::vector<std::string> baseIngredients,
                                 std::vector<std::string> additionalIngredients, std::string outcome)
    : uid_(std::move(uid)),
      baseIngredients_(std::move(baseIngredients)),
      additionalIngredients_(std::move(additionalIngredients)),
      outcome_(std::move(outcome)) {}

std::shared_ptr<EvolutionRecipe> EvolutionRecipe::recipeWithDictionary(const platform::Json& recipe) {
  const platform::Json outcome = recipe["outcome"];
  // Base ingredients go before additional ones; both are string lists, so the compiler would not
  // notice a swap.
  return std::make_shared<EvolutionRecipe>(textOf(recipe["id"]), bikeTypesOf(recipe["base_ingredients"]),
                                           bikeTypesOf(recipe["additional_ingredients"]),
                                           outcome.isString() ? outcome.stringValue() : outcome["bike_id"].stringValue());
}

}  // namespace velkor
