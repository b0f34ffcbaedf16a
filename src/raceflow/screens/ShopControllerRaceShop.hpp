// The shop's own controller as the race asks it, for whoever keeps one: the application over its
// shop, the race runner over the shop of its data folder.
#pragma once

#include "raceflow/session/RaceShop.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

class ShopControllerRaceShop final : public RaceShop {
 public:
  explicit ShopControllerRaceShop(ShopViewController& shop) : shop_(shop) {}

  BikesInUse bikesInUse() const override {
    BikesInUse bikes;
    for (std::size_t f = kFirstUseFlag; f < kShopFlagCount; ++f)
      bikes.setFlag(static_cast<ShopFlag>(f), shop_.flag(static_cast<ShopFlag>(f)));
    return bikes;
  }
  bool comprouNoAds() const override { return shop_.comprouNoAds(); }
  int estoqueDeRetry() const override { return shop_.estoqueDeRetry(); }
  void setEstoqueDeRetry(int retries) override { shop_.setEstoqueDeRetry(retries); }
  int gasto() const override { return shop_.gasto(); }
  void gameOverFase(int level, int world) override { shop_.gameOverFase(level, world); }
  void clearedFase(int level, int world, bool canShowOffer) override { shop_.clearedFase(level, world, canShowOffer); }
  bool showClearedLevelOffers() override { return shop_.showClearedLevelOffers(); }
  ShopViewController* shopScreens() override { return &shop_; }

 private:
  ShopViewController& shop_;
};

}  // namespace velkor
