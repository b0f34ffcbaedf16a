// What the World Tour screens reach of the rest of the game, handed down from the screen that made
// them: the shop (the bike in use, earned bikes, gem packs), the event's sounds, analytics, the
// availability manager, the clock, the stores the wallets and the daily bonus keep their values in,
// and the way into multiplayer. Every member may be left empty; the screens then skip what it would
// do (the wallets then use the standard store and notification centre).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "common/OrbFileSaver.hpp"
#include "worldcup/DailyBonusManager.hpp"
#include "worldcup/EggMachine.hpp"
#include "worldcup/HardWallet.hpp"
#include "worldcup/SoftWallet.hpp"

namespace velkor {

class ShopViewController;
class WorldCupAvailabilityManager;

namespace platform::ui {
class ViewController;
}

/// The event's sound effects; the application's plays them only while sound effects are on.
class WorldCupSounds {
 public:
  virtual ~WorldCupSounds() = default;
  virtual void buttonPressed() {}
  virtual void pressSpin() {}
  virtual void startSpinLoop() {}
  virtual void stopSpinLoop() {}
  virtual void spinEnd() {}
  virtual void bikeEarned() {}
  virtual void partCollect() {}
  virtual void partSell() {}
};

/// The rewarded videos the gem shop's video card offers.
class WorldCupVideos {
 public:
  virtual ~WorldCupVideos() = default;
  virtual bool isVideoAvailable() { return false; }
  /// Plays one video over `controller`; `watchedFullVideo` runs once it was watched to the end.
  virtual void showOneVideoOnTopOfController(platform::ui::ViewController& /*controller*/) {}
  /// `listener` runs for every video watched to the end while the returned token lives.
  virtual std::shared_ptr<void> addRewardedVideoListener(std::function<void()> /*listener*/) { return nullptr; }
};

struct WorldCupScreenContext {
  ShopViewController* shop = nullptr;
  WorldCupSounds* sounds = nullptr;
  WorldCupVideos* videos = nullptr;
  /// Analytics events ("[WC] …"), with their parameters.
  std::function<void(const std::string&, const std::map<std::string, std::string>&)> sendEvent;
  WorldCupAvailabilityManager* availability = nullptr;
  /// Network-corrected now.
  std::function<double()> now;
  std::shared_ptr<OrbFileSaver::Backing> store;
  platform::NotificationCenter* notifications = nullptr;
  /// Where the slot wheels keep their positions; none: the standard user defaults.
  platform::UserDefaults* defaults = nullptr;
  EggMachine::RandomSource random;
  bool paidEdition = false;
  /// Multiplayer is unlocked and offered; `goToMultiplayer` leads the player there.
  std::function<bool()> multiplayerOpen;
  std::function<void()> goToMultiplayer;

  WorldCupSounds& sound() const {
    static WorldCupSounds silent;
    return sounds ? *sounds : silent;
  }
  void send(const std::string& event, const std::map<std::string, std::string>& parameters = {}) const {
    if (sendEvent) sendEvent(event, parameters);
  }
  platform::NotificationCenter& center() const {
    return notifications ? *notifications : platform::NotificationCenter::defaultCenter();
  }
  std::unique_ptr<SoftWallet> softWallet() const {
    return store ? std::make_unique<SoftWallet>(*store, center()) : std::make_unique<SoftWallet>();
  }
  std::unique_ptr<HardWallet> hardWallet() const {
    return store ? std::make_unique<HardWallet>(*store, center()) : std::make_unique<HardWallet>();
  }
  platform::UserDefaults& userDefaults() const { return defaults ? *defaults : platform::UserDefaults::standard(); }
  /// A uniform 32-bit random number from the context's source (the process-wide one without).
  std::uint32_t random32() const;
  double currentTime() const { return now ? now() : 0; }
  /// A daily bonus over the context's store and clock, open while the event is available.
  std::unique_ptr<DailyBonusManager> dailyBonus() const;
};

}  // namespace velkor
