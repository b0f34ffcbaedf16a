/*
 * Answers questions about tournament bikes from lookup maps filled in the constructor, then builds
 * the BikeInfo a race uses. The two maps between type strings and bike types come from one fixed
 * table, while the Hog set comes from the catalogue passed in. Width and coordinates depend on
 * just one yes or no, Hog or not, which is taken either from that set by bike type or from a set
 * of power numbers. The maps are not changed after construction, so the queries can be called in
 * any order.
 */
#include "progress/BikeInfoFactory.hpp"

#include <array>
#include <utility>

namespace velkor {

namespace {

// The strings and the numbers are both unique, and the numbers run from 35 to 72 without a gap.
// Keep both unique when adding a row: emplace keeps the first entry for a key, so a repeated
// number would leave the second string without a way back from its type.
constexpr std::array<std::pair<const char*, int>, 38> kFestTypes{{
    {"1_I", 35},       {"1_R", 36},       {"1_C", 37},       {"1_A", 38},       {"1_H", 39},
    {"1_T", 40},       {"1_G", 41},       {"1_E", 42},       {"1_S", 43},       {"2_I", 44},
    {"2_R", 45},       {"2_C", 46},       {"2_A", 47},       {"2_H", 48},       {"2_T", 49},
    {"2_G", 50},       {"2_E", 51},       {"2_S", 52},       {"3_I", 53},       {"3_A_S", 54},
    {"3_R_G", 55},     {"3_C_A", 56},     {"3_R_C", 57},     {"3_A_H", 58},     {"3_T_S", 59},
    {"3_H_T", 60},     {"3_H_E", 61},     {"4_I", 62},       {"4_R_G_S", 63},   {"4_R_A_G", 64},
    {"4_R_C_A", 65},   {"4_C_A_H", 66},   {"4_H_T_S", 67},   {"4_H_T_E", 68},   {"5_R_A_G_S", 69},
    {"5_R_C_A_H", 70}, {"5_H_T_E_S", 71}, {"bowl", 72},
}};

constexpr std::array<std::pair<const char*, int>, 8> kPowerNames{{
    {"BikePowerReverse", kBikePowerReverse},
    {"BikePowerUnbreakable", kBikePowerUnbreakable},
    {"BikePowerAcrobatic", kBikePowerAcrobatic},
    {"BikePowerHog", kBikePowerHog},
    {"BikePowerAllWheel", kBikePowerAllWheel},
    {"BikePowerGhost", kBikePowerGhost},
    {"BikePowerExtraChance", kBikePowerExtraChance},
    {"BikePowerTurbo", kBikePowerTurbo},
}};

constexpr SpriteCoords kNormalCoordinates{0.0f,       0.0f, 0.0f,       0.9921875f, 0.9921875f,
                                          0.0f,       0.9921875f, 0.9921875f, 0.5078125f, 0.4140625f};
constexpr SpriteCoords kHogCoordinates{0.0f,       0.0f, 0.0f,       0.9921875f, 0.9921875f,
                                       0.0f,       0.9921875f, 0.9921875f, 0.53515625f, 0.5546875f};

constexpr const char* kDefaultFestType = "1_I";

}  // namespace

BikeInfoFactory::BikeInfoFactory(const FestBikePowers& catalogue) {
  for (const auto& [festType, bikeType] : kFestTypes) {
    bikeTypesByFestTypes_.emplace(festType, bikeType);
    festTypesByBikeTypes_.emplace(bikeType, festType);
  }
  for (const auto& [name, power] : kPowerNames) powerTypesByPowerNames_.emplace(name, power);
  // The type and power maps must be filled before this loop, because both lookups inside it read
  // them; run earlier, it would find nothing and the Hog set would stay empty.
  for (const auto& [festType, powerNames] : catalogue) {
    const int bikeType = bikeTypeWithFestType(festType);
    if (bikeType == 0) continue;  // a catalogue bike this build does not know
    for (const std::string& name : powerNames) {
      if (powerWithPowerName(name) == kBikePowerHog) bikesWithHogPower_.insert(bikeType);
    }
  }
}

int BikeInfoFactory::bikeTypeWithFestType(std::string_view festType) const {
  const auto found = bikeTypesByFestTypes_.find(festType);
  return found == bikeTypesByFestTypes_.end() ? 0 : found->second;
}

std::optional<std::string> BikeInfoFactory::festTypeWithBikeType(int bikeType) const {
  const auto found = festTypesByBikeTypes_.find(bikeType);
  if (found == festTypesByBikeTypes_.end()) return std::nullopt;
  return found->second;
}

int BikeInfoFactory::powerWithPowerName(std::string_view powerName) const {
  const auto found = powerTypesByPowerNames_.find(powerName);
  return found == powerTypesByPowerNames_.end() ? kBikePowerNone : found->second;
}

bool BikeInfoFactory::isHogBikeType(int bikeType) const { return bikesWithHogPower_.contains(bikeType); }

float BikeInfoFactory::xSizeIsHog(bool isHog) { return isHog ? 0.9f : 0.684f; }

float BikeInfoFactory::xSizeForBikeType(int bikeType) const { return xSizeIsHog(isHogBikeType(bikeType)); }

const SpriteCoords& BikeInfoFactory::coordinatesIsHog(bool isHog) {
  return isHog ? kHogCoordinates : kNormalCoordinates;
}

const SpriteCoords& BikeInfoFactory::coordinatesForBikeType(int bikeType) const {
  return coordinatesIsHog(isHogBikeType(bikeType));
}

const SpriteCoords& BikeInfoFactory::coordinatesWithPowers(const std::set<int>& powers) {
  return coordinatesIsHog(powers.contains(kBikePowerHog));
}

std::string BikeInfoFactory::textureNameForFestType(std::string_view festType) const {
  // The check comes before the name is built, so an unknown string never ends up in a file name:
  // "3_I" gives "texture_3_I.png", while "9_X" gives "texture_1_I.png".
  const bool known = bikeTypesByFestTypes_.contains(festType);
  return "texture_" + std::string(known ? festType : kDefaultFestType) + ".png";
}

std::string BikeInfoFactory::textureNameForBikeType(int bikeType) const {
  return textureNameForFestType(festTypeWithBikeType(bikeType).value_or(""));
}

std::shared_ptr<BikeInfo> bikeInfoFactory_bikeInfoWithFestType(const BikeInfoFactory* factory,
                                                               std::string_view festType,
                                                               const std::vector<std::string>& powerNames) {
  if (!factory || festType.empty()) return nullptr;
  std::set<int> powers;
  // Unknown names all become 0, and the set folds duplicates together, so a list with two unknown
  // names and one Hog name gives {0, 4}.
  for (const std::string& name : powerNames) powers.insert(factory->powerWithPowerName(name));
  const int bikeType = factory->bikeTypeWithFestType(festType);
  // An unknown type string comes back as 0 and is turned away here along with anything else below
  // the first tournament type.
  if (bikeType < 35) return nullptr;
  const bool isHog = powers.contains(kBikePowerHog);
  // Hog is judged by the power names passed in, not by the catalogue's Hog set. Reading powers
  // beside std::move(powers) works because the move is just a cast here; the set is handed over
  // when the constructor runs, after the arguments have been evaluated.
  return std::make_shared<BikeInfo>(bikeType, &BikeInfoFactory::coordinatesWithPowers(powers),
                                    factory->textureNameForFestType(festType), std::move(powers),
                                    BikeInfoFactory::xSizeIsHog(isHog));
}

}  // namespace velkor
