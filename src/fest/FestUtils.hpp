// Small rules the tournament screens and model share: the chest image family of a prize (its bike
// type's catalogue rarity, one more for a whole bike), which catalogue strings may name an image,
// and word-by-word capitals.
#pragma once

#include <string>

#include "fest/ItemProtocol.hpp"

namespace velkor {

class FestResourcesFactory;

class FestUtils {
 public:
  /// "OURO" above 2, "PRETO" below 2, "SILVER" at 2.
  static std::string getPrefixForChestsWithBike(const ItemProtocol& item, const FestResourcesFactory& resources);
  /// Whether a catalogue string can be used in an image name: [A-Za-z0-9_.-]+ without "..", so
  /// that a name from a server never reaches another folder.
  static bool isSafeImageName(const std::string& name);
  /// The first letter of each blank-separated word upper case, the rest lower ("allWheel" → "Allwheel").
  static std::string capitalizedString(const std::string& text);
};

}  // namespace velkor
