// The bike vocabulary shared by the whole game: every bike type's internal name and picture,
// the shop products that sell bikes, and the display names of the worlds. Stateless look-ups;
// the shell's `Utils` answers its bike and world questions from here.
#pragma once

#include <string>
#include <string_view>

namespace velkor {

class BikeCatalogue {
 public:
  /// Valid bike types are 0 to kBikeTypeCount - 1.
  static constexpr int kBikeTypeCount = 74;
  /// What `bikeTypeBasedOnId` answers for an identifier that names no bike; never a valid type.
  static constexpr int kNoBikeType = 74;

  /// "velkorpaid." or "velkorfree.": the prefix every product identifier of that edition carries.
  static std::string_view editionPrefix(bool paidEdition);

  /// Internal name of a bike type as analytics events carry it; "Default" outside 0 to 73.
  static std::string getBikeName(int bikeType);
  /// Full product identifier of a shop bike in the given edition; "" for any type not sold.
  static std::string bikeIdBasedOnBikeType(int bikeType, bool paidEdition);
  /// Bike type sold under a product identifier of the given edition (discount identifiers
  /// included); kNoBikeType for anything else, the other edition's identifiers among them.
  static int bikeTypeBasedOnId(std::string_view productId, bool paidEdition);
  /// Display name of a bike product, as it stands; "Bike" for an unknown identifier.
  static std::string bikeNameBasedOnId(std::string_view productId, bool paidEdition);
  /// File name of a bike product's shop picture; "fantasma.png" for an unknown identifier and
  /// for the products without a picture of their own.
  static std::string bikeImageNameBasedOnId(std::string_view productId, bool paidEdition);
  /// File name of a bike type's picture ("…_low.png" for the low-resolution variant);
  /// "shop_missingbike.png" outside 0 to 73 whatever the flag.
  static std::string bikeImageNameForBikeType(int bikeType, bool lowRes);
  /// English display name of a world, the key of its translation; "World" for numbers
  /// without a name of their own.
  static std::string getWorldName(int world);
};

}  // namespace velkor
