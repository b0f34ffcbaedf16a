// What the race asks of the shop: the bikes in use, the no-ads option, the multiplayer retries in
// stock, and the level counters its offers follow. The application adapts its shop to it; a race
// run without the application keeps a `StandaloneRaceShop`.
#pragma once

#include <array>
#include <cstddef>

#include "shop/ShopFlags.hpp"

namespace velkor {

class ShopViewController;

/// The shop's in-use flags as one value, read once for a frame's step (or a race start) so that
/// the engine's sub-steps never go back to the shop.
struct BikesInUse {
  std::array<bool, kShopFlagCount> flags{};

  bool flag(ShopFlag f) const { return flags[static_cast<std::size_t>(f)]; }
  void setFlag(ShopFlag f, bool on) { flags[static_cast<std::size_t>(f)] = on; }
  /// The in-use flag of a bike type that has one (1–34, 73); false for any other type.
  bool isInUse(int bikeType) const {
    ShopFlag f;
    return useFlagOfBikeType(bikeType, f) && flag(f);
  }

#define VELKOR_BIKES_IN_USE_ACCESSOR(name, Name) \
  bool name() const { return flag(ShopFlag::name); }
  VELKOR_SHOP_USE_FLAGS(VELKOR_BIKES_IN_USE_ACCESSOR)
#undef VELKOR_BIKES_IN_USE_ACCESSOR
};

class RaceShop {
 public:
  virtual ~RaceShop() = default;

  virtual BikesInUse bikesInUse() const = 0;
  /// Whether the player owns the no-ads option.
  virtual bool comprouNoAds() const { return false; }
  /// Multiplayer retries in stock; a bought retry spends one.
  virtual int estoqueDeRetry() const = 0;
  virtual void setEstoqueDeRetry(int retries) = 0;
  /// The running counter of purchases, for the race's analytics.
  virtual int gasto() const { return 0; }
  /// A failed level and a cleared one, as the shop's offers count them.
  virtual void gameOverFase(int /*level*/, int /*world*/) {}
  virtual void clearedFase(int /*level*/, int /*world*/, bool /*canShowOffer*/) {}
  /// Shows the offer a cleared level is due, if any; answers whether one showed.
  virtual bool showClearedLevelOffers() { return false; }
  /// The shop itself, for the race screens that present its offers and purchases; none for a race
  /// run without the application.
  virtual ShopViewController* shopScreens() { return nullptr; }
};

/// A shop of plain values: the bikes in use and the retries in stock, offers never due.
class StandaloneRaceShop final : public RaceShop {
 public:
  BikesInUse bikesInUse() const override { return bikes; }
  bool comprouNoAds() const override { return noAds; }
  int estoqueDeRetry() const override { return retries; }
  void setEstoqueDeRetry(int n) override { retries = n; }
  int gasto() const override { return spent; }

  /// In use as the shop answers it: the type's own flag, or the selected tournament bike.
  bool isInUse(int bikeType) const {
    if (ShopFlag f; useFlagOfBikeType(bikeType, f)) return bikes.flag(f);
    return bikeType >= 35 && bikeType <= 72 && bikes.useBikeInfo() && bikeInfoType == bikeType;
  }

  /// Puts a bike type in use as the shop does: its own flag, or the `BikeInfo` flag of the
  /// tournament bikes (35–72).
  void setInUse(int bikeType, bool inUse) {
    if (ShopFlag f; useFlagOfBikeType(bikeType, f)) {
      bikes.setFlag(f, inUse);
    } else if (bikeType >= 35 && bikeType <= 72) {
      bikes.setFlag(ShopFlag::useBikeInfo, inUse);
      if (inUse) bikeInfoType = bikeType;
    }
  }

  BikesInUse bikes;
  int bikeInfoType = 0;
  bool noAds = false;
  int retries = 3;
  int spent = 0;
};

}  // namespace velkor
