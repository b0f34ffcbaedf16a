// The shop's products: the catalogue ids, what each product grants, its weight in the spent
// counter and its events, the ruby and gem quantities and the cloud item of a bought bike.
// Identifiers are the edition prefix and a suffix; three world packs and the rubies have their own
// prefixes. Pure functions of the identifier and the edition.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shop/ShopFlags.hpp"

namespace velkor {

struct ShopProduct {
  enum class Grant { OwnAndUse, Flag, Retries, Stars, Gems, TrackVouchers, Touchdown, FourthJuly };
  const char* suffix;
  Grant grant;
  /// OwnAndUse and Flag: the owned flag; OwnAndUse: also `use`.
  ShopFlag owned;
  ShopFlag use;
  /// Retries, stars, gems or vouchers granted.
  int amount;
  int spent;
  /// The bike-unlocked event's name and kind; none when empty.
  const char* unlockName;
  int unlockKind;
  /// The purchase event; none when empty.
  const char* purchaseEvent;
  /// Kept with the free edition's prefix in both editions.
  bool freePrefixAlways;
  /// Listed by `productIDs` (the star packs are sold but not requested).
  bool inCatalogue;
};

class ShopCatalogue {
 public:
  static std::string prefix(bool paidEdition) { return paidEdition ? "velkorpaid." : "velkorfree."; }
  static std::string rubyPrefix(bool paidEdition) { return paidEdition ? "velkorpro." : "velkorfree."; }
  /// The edition's identifier of a product suffix.
  static std::string productId(const std::string& suffix, bool paidEdition);
  /// Every catalogue identifier, in catalogue order.
  static std::vector<std::string> productIDs(bool paidEdition);
  /// The six ruby identifiers of the edition.
  static std::vector<std::string> rubyProductIDs(bool paidEdition);
  /// The row whose edition identifier is `productId`, or none.
  static const ShopProduct* productWithId(const std::string& productId, bool paidEdition);
  static int rubiesToGiveWithProductIdentifier(const std::string& productId, bool paidEdition);
  /// 1 for an identifier of no gem pack.
  static int getGemsToGiveForShopProductIdentifier(const std::string& productId, bool paidEdition);
  /// The cloud item name of a bought bike ("ghost"…), or none.
  /// The product suffix and cloud item of every bike the "bikes" collection keeps, World Cup aside.
  static std::vector<std::pair<std::string, std::string>> cloudItems();
  static std::optional<std::string> earnedBikeItem(const std::string& productId, bool paidEdition);
};

}  // namespace velkor
