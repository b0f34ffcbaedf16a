// The World Tour screens' test ground: the country bikes in a store of the test's own, and a real
// shop that keeps the bike in use and records the bikes earned (the analytics' unlock reports
// are kept in `unlocks`).
#pragma once

#include <cstdint>
#include <map>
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

// Time in seconds that moves only when a test changes it.
struct ManualNow {
  double value = 1.4e9;
};

// Members are declared in the order they depend on each other: the folder holds the defaults file,
// the defaults feed the identifier, and both go into the stores. Reordering them would hand out
// references to members not yet constructed.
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
  // The random source counts up from here, so a test can choose the next draw by setting it.
  std::uint32_t nextRandom = 0;
  struct Sounds : WorldCupSounds {
    int bikeEarnedCount = 0, collectCount = 0, sellCount = 0;
    void bikeEarned() override { ++bikeEarnedCount; }
    void partCollect() override { ++collectCount; }
    void partSell() override { ++sellCount; }
  } sounds;
  std::vector<std::string> events;
  std::vector<std::map<std::string, std::string>> eventParameters;
  platform::NotificationCenter notifications;
  ManualNow clockNow;

  WorldCupScreensGround() {
    // The bikes are shared by the whole process. The store has to be in place before they are
    // restored, so that they load from this test's defaults.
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
    // The bikes are cleared while the test's store is still set, and the store is then detached
    // before the defaults it refers to are destroyed.
    WorldCupBike::resetAll();
    WorldCupBike::useStore(std::nullopt);
    WorldCupBike::restoreAll();
  }

  // The context points into this object and its callbacks capture it, so neither may outlive the
  // ground. Each call builds a new context over the same defaults.
  WorldCupScreenContext context() {
    WorldCupScreenContext c;
    c.shop = &shop;
    c.sounds = &sounds;
    c.sendEvent = [this](const std::string& e, const std::map<std::string, std::string>& p) {
      events.push_back(e);
      eventParameters.push_back(p);
    };
    c.store = std::make_shared<OrbFileSaver::Backing>(OrbFileSaver::Backing{defaults, udid});
    c.defaults = &defaults;
    c.notifications = &notifications;
    c.now = [this] { return clockNow.value; };
    c.random = [this] { return nextRandom++; };
    return c;
  }
  // Adds to what the bike already has. Parts are given as positions 0 to 3 in the order of rarity,
  // and the country must be a known one, as the lookup is dereferenced directly.
  static WorldCupBike& own(const std::string& country, std::vector<int> parts) {
    WorldCupBike& bike = *WorldCupBike::bikeWithCountry(country);
    for (int p : parts) bike.partPicked(*bike.partsByRarity()[static_cast<std::size_t>(p)]);
    return bike;
  }
  static WorldCupBike& complete(const std::string& country) { return own(country, {0, 1, 2, 3}); }
};

}  // namespace velkor::test
