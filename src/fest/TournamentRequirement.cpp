/*
 * Turns the "requirements" JSON into one rule object and lets that rule judge a bike, name its
 * picture and word itself for the player. A rule holds just its own parameter; a bike's powers,
 * rarity and category are looked up through the catalogue by the bike's type at the time of the
 * check. Rules do not change once made, so their methods can be called in any order.
 */
#include "fest/TournamentRequirement.hpp"

#include <algorithm>

#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestUtils.hpp"

namespace velkor {

bool RequirementBike::satisfiedByBike(const FestBike& bike, const FestResourcesFactory&) const {
  return bike.type() == bikeType_;
}

RequirementPicture RequirementBike::pictureWithResourcesFactory(const FestResourcesFactory&) const {
  return {FestBike::imageForType(bikeType_), 0, {}};
}

std::string RequirementBike::descriptionWithResourcesFactory(const FestResourcesFactory& catalogue) const {
  return catalogue.nameForBikeType(bikeType_).value_or("");
}

// Each wanted power must be among the bike's: wanting two and having one of them fails. An empty
// list is met by every bike, since all_of over nothing is true.
bool RequirementPower::satisfiedByBike(const FestBike& bike, const FestResourcesFactory& catalogue) const {
  const auto powers = catalogue.powersForBikeType(bike.type());
  return std::all_of(powerTypes_.begin(), powerTypes_.end(), [&](const std::string& wanted) {
    return std::find(powers.begin(), powers.end(), wanted) != powers.end();
  });
}

// Only the first power supplies the image, while the description names them all.
RequirementPicture RequirementPower::pictureWithResourcesFactory(const FestResourcesFactory&) const {
  if (powerTypes_.empty()) return {};
  return {FestResourcesFactory::imageNameForPowerType(powerTypes_.front()), 0, {}};
}

std::string RequirementPower::descriptionWithResourcesFactory(const FestResourcesFactory&) const {
  std::string names;
  for (const auto& power : powerTypes_) {
    if (!names.empty()) names += ", ";
    names += FestResourcesFactory::powerNameForPowerType(power);
  }
  return FestUtils::capitalizedString("Power " + names);
}

// The bound is exclusive, matching the word "Above" in the description: with rarity_ 2, a bike of
// rarity 2 fails and one of rarity 3 passes.
bool RequirementRarity::satisfiedByBike(const FestBike& bike, const FestResourcesFactory& catalogue) const {
  return catalogue.rarityForBikeType(bike.type()) > rarity_;
}

std::string RequirementRarity::descriptionWithResourcesFactory(const FestResourcesFactory&) const {
  return "Above " + FestResourcesFactory::rarityNameForRarity(rarity_) + " rarity";
}

// Here the bound itself passes: with category_ 3, bikes of category 3 and up are let in.
bool RequirementCategory::satisfiedByBike(const FestBike& bike, const FestResourcesFactory& catalogue) const {
  return catalogue.categoryForBikeType(bike.type()) >= category_;
}

RequirementPicture RequirementCategory::pictureWithResourcesFactory(const FestResourcesFactory&) const {
  return {{}, category_, kStarImageName};
}

std::string RequirementCategory::descriptionWithResourcesFactory(const FestResourcesFactory&) const {
  return "Min " + std::to_string(category_) + (category_ < 2 ? " star" : " stars");
}

// ["min_category", 2] and {"min_category": 2} both give RequirementCategory(2). Null comes back
// only for a value that is neither array nor object, and differs from RequirementNone, which
// admits every bike.
std::shared_ptr<TournamentRequirement> TournamentRequirements::requirementWithDictionary(
    const platform::Json& requirements) {
  std::string key;
  platform::Json value;
  if (requirements.isArray()) {
    if (!requirements.at(0).isString()) return std::make_shared<RequirementNone>();
    key = requirements.at(0).stringValue();
    value = requirements.at(1);
  } else if (requirements.isObject()) {
    const auto keys = requirements.keys();
    if (keys.empty()) return std::make_shared<RequirementNone>();
    key = keys.front();
    value = requirements[key];
  } else {
    return nullptr;
  }
  if (key == "descriptor") return std::make_shared<RequirementBike>(value["bike_id"].stringValue());
  if (key == "powers") {
    std::vector<std::string> powers;
    // Entries that are not strings are dropped, so a list without a single string becomes a rule
    // that every bike meets.
    for (const auto& p : value.elements()) {
      if (p.isString()) powers.push_back(p.stringValue());
    }
    return std::make_shared<RequirementPower>(std::move(powers));
  }
  if (key == "min_rarity") return std::make_shared<RequirementRarity>(static_cast<int>(value.intValue()));
  if (key == "min_category") return std::make_shared<RequirementCategory>(static_cast<std::int32_t>(value.intValue()));
  return std::make_shared<RequirementNone>();
}

}  // namespace velkor
