// The World Tour screens' test ground: the country bikes in a store of the test's own, and a real
// shop that keeps the bike in use and records the bikes earned (the analytics' unlock reports
// are kept in `unlocks`).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/GameAnalytics.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "common/OrbSecureUDID.hpp"
#include "shop/ShopViewController.hpp"
#include "support/TempDir.hpp"
#include "worldcup/WorldCupBike.hpp"
#include "worldcup/screens/WorldCupScreenContext.hpp"

namespace velkor::test {

struct WorldCupScreensGround {
  struct Unlocks : VelkorAnalytics {
    using VelkorAnalytics::VelkorAnalytics;
    std::vector<std::pair<std::string, int>> log;
    void bikeUnlocked(const std::string& bike, int type) override { log.emplace_back(bike, type); }
  };

  TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  OrbSecureUDID udid{defaults};
  GameAnalytics sink;
  std::shared_ptr<Unlocks> unlocks = std::make_shared<Unlocks>(sink, defaults);
  ShopViewController shop;
  std::vector<std::string> events;
  int bikeEarnedSounds = 0;

  WorldCupScreensGround() {
    WorldCupBike::useStore(OrbFileSaver::Backing{defaults, udid});
    WorldCupBike::restoreAll();
    ShopViewController::PurchaseCollaborators c;
    c.defaults = &defaults;
    c.fileSaver = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    c.isInGame = [] { return false; };
    shop.setPurchaseCollaborators(c);
    shop.setAnalytics(unlocks);
  }
  ~WorldCupScreensGround() {
    WorldCupBike::resetAll();
    WorldCupBike::useStore(std::nullopt);
    WorldCupBike::restoreAll();
  }

  WorldCupScreenContext context() {
    WorldCupScreenContext c;
    c.shop = &shop;
    c.bikeEarnedSound = [this] { ++bikeEarnedSounds; };
    c.sendEvent = [this](const std::string& e) { events.push_back(e); };
    return c;
  }
  static WorldCupBike& own(const std::string& country, std::vector<int> parts) {
    WorldCupBike& bike = *WorldCupBike::bikeWithCountry(country);
    for (int p : parts) bike.partPicked(*bike.partsByRarity()[static_cast<std::size_t>(p)]);
    return bike;
  }
  static WorldCupBike& complete(const std::string& country) { return own(country, {0, 1, 2, 3}); }
};

}  // namespace velkor::test
