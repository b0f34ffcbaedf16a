// What the World Tour's availability reads of the rest of the program: the network-corrected now,
// whether multiplayer is unlocked, the edition, and where it keeps its install date, counters and
// flags. Left empty, each store is the user's own and the tick runs on the main run loop.
#pragma once

#include <functional>

#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/Keychain.hpp"
#include "common/OrbFileSaver.hpp"

namespace velkor {

struct WorldCupEnvironment {
  /// Network-corrected now, seconds since the reference date.
  std::function<double()> now;
  std::function<bool()> multiplayerUnlocked;
  /// The application setting "GameMode" is "Pro".
  bool paidEdition = false;
  platform::Keychain* keychain = nullptr;
  platform::UserDefaults* defaults = nullptr;
  OrbSecureUDID* udid = nullptr;
  platform::RunLoop* runLoop = nullptr;

  double currentTime() const { return now ? now() : 0; }
  platform::Keychain& keychainOrShared() const { return keychain ? *keychain : platform::Keychain::shared(); }
  platform::UserDefaults& userDefaults() const { return defaults ? *defaults : platform::UserDefaults::standard(); }
  OrbFileSaver::Backing encryptedStore() const {
    return {userDefaults(), udid ? *udid : OrbSecureUDID::sharedOrbSecureUDID()};
  }
  platform::RunLoop& tickLoop() const { return runLoop ? *runLoop : platform::RunLoop::main(); }
};

}  // namespace velkor
