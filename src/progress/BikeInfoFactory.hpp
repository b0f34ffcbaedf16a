// Dictionary of the tournament bikes for one race, screen or tournament: tournament type
// strings to bike type numbers and back, power names to power numbers, which bikes carry the
// Hog power, and the texture, sprite coordinates and width a tournament bike is drawn with.
#pragma once

#include "race/draw/SpriteCoords.hpp"
#include "progress/BikeInfo.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velkor {

/// The part of the tournament item catalogue a factory reads: each catalogue bike's
/// tournament type string and its list of power names.
using FestBikePowers = std::map<std::string, std::vector<std::string>, std::less<>>;

class BikeInfoFactory {
 public:
  /// Builds the maps and the Hog set from the catalogue in hand; an empty catalogue leaves
  /// the Hog set empty.
  explicit BikeInfoFactory(const FestBikePowers& catalogue = {});

  /// Bike type of a tournament type string; 0 for a string not in the table (empty included).
  int bikeTypeWithFestType(std::string_view festType) const;
  /// Tournament type string of a bike type; none for a type not in the table.
  std::optional<std::string> festTypeWithBikeType(int bikeType) const;
  /// Power number 1 to 8 of a power name; 0 for an unknown name.
  int powerWithPowerName(std::string_view powerName) const;
  /// Whether the catalogue lists the Hog power for this bike type.
  bool isHogBikeType(int bikeType) const;

  static float xSizeIsHog(bool isHog);
  float xSizeForBikeType(int bikeType) const;
  static const SpriteCoords& coordinatesIsHog(bool isHog);
  const SpriteCoords& coordinatesForBikeType(int bikeType) const;
  static const SpriteCoords& coordinatesWithPowers(const std::set<int>& powers);
  /// "texture_<type string>.png" for a string in the table, else "texture_1_I.png".
  std::string textureNameForFestType(std::string_view festType) const;
  std::string textureNameForBikeType(int bikeType) const;
  /// Opacity a bike with the Ghost power is drawn at.
  static float alphaForGhostPower() { return 0.6f; }

 private:
  std::map<std::string, int, std::less<>> bikeTypesByFestTypes_;
  std::map<int, std::string> festTypesByBikeTypes_;
  std::map<std::string, int, std::less<>> powerTypesByPowerNames_;
  std::set<int> bikesWithHogPower_;
};

/// A new `BikeInfo` for a tournament bike with these power names; none without a factory, for
/// an empty type string, or for a type string that names no tournament bike.
std::shared_ptr<BikeInfo> bikeInfoFactory_bikeInfoWithFestType(const BikeInfoFactory* factory,
                                                               std::string_view festType,
                                                               const std::vector<std::string>& powerNames);

}  // namespace velkor
