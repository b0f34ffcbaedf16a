// The hub screens' test ground: a small catalogue of four tournament bikes, a stored copy of the
// player's bikes and chosen bike kept in memory as the application's store would keep them, and
// a real shop that rides the chosen bike.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "fest/FestResourcesFactory.hpp"
#include "fest/hub/FestHubContext.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

inline const char* kHubCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "3_A_S"},
   "metadata": {"bike_name": "Comet", "rarity": 7, "category": 3, "powers": ["BikePowerTurbo", "BikePowerHog"]}},
  {"descriptor": {"type": "bike", "bike_id": "4_R_G_S"},
   "metadata": {"bike_name": "Gale", "rarity": 3, "category": 4,
                "powers": ["BikePowerReverse", "BikePowerGhost", "BikePowerTurbo", "BikePowerAcrobatic"]}},
  {"descriptor": {"type": "bike", "bike_id": "3_R_G"},
   "metadata": {"bike_name": "Blaze", "rarity": 1, "category": 3, "powers": ["BikePowerReverse"]}},
  {"descriptor": {"type": "bike", "bike_id": "2_I"}, "metadata": {"bike_name": "Arrow", "rarity": 0, "category": 2}}
]})";

// Bike type numbers of the catalogue's bikes in regular play.
constexpr int kComet = 54, kGale = 63, kBlaze = 55, kArrow = 44;

struct FestHubGround {
  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  std::vector<int> storedBikes{kComet, kArrow, kGale, kBlaze};
  int storedSelection = 0;
  int saves = 0, sounds = 0;
  std::shared_ptr<ShopViewController> shop = std::make_shared<ShopViewController>();

  FestHubGround() {
    ShopViewController::PurchaseCollaborators c;
    c.defaults = &defaults;
    c.isInGame = [] { return false; };
    c.festBikeTypes = [this] { return storedBikes; };
    shop->setPurchaseCollaborators(c);
  }

  FestStoredBikes stored() {
    FestStoredBikes s;
    s.restoreBikes = [this] { return storedBikes; };
    s.restoreCatalog = [] {
      return std::make_shared<FestResourcesFactory>(platform::Json::parse(kHubCatalogue).value(), nullptr, nullptr);
    };
    s.restorePlayerSelectedBike = [this] {
      return std::find(storedBikes.begin(), storedBikes.end(), storedSelection) != storedBikes.end() ? storedSelection : 0;
    };
    s.savePlayerSelectedBikeType = [this](int type) {
      storedSelection = type;
      ++saves;
    };
    s.clearPlayerSelectedBike = [this] { storedSelection = 0; };
    return s;
  }
  FestHubContext context() {
    FestHubContext c;
    c.shop = shop.get();
    c.stored = stored();
    c.buttonSound = [this] { ++sounds; };
    return c;
  }
};

}  // namespace velkor::test
