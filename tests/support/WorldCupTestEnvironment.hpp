// The World Tour's availability over stores of a test's own: a temporary keychain, user defaults
// and install identifier, a hand-driven clock and a run loop on it for the one-second tick.
#pragma once

#include <memory>
#include <string>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/system/Keychain.hpp"
#include "common/OrbSecureUDID.hpp"
#include "support/TempDir.hpp"
#include "worldcup/WorldCupAvailabilityFactory.hpp"

namespace velkor::test {

struct WorldCupTestEnvironment {
  explicit WorldCupTestEnvironment(double now) : clock(std::make_shared<platform::ManualClock>(now)) {}

  TempDir root;
  std::shared_ptr<platform::ManualClock> clock;
  platform::RunLoop loop{clock};
  platform::UserDefaults defaults{root / "defaults.plist"};
  OrbSecureUDID udid{defaults, [] { return std::optional<std::string>("world-tour-install"); }};
  platform::Keychain keychain{root / "Keychain"};
  bool multiplayerUnlocked = true;

  WorldCupEnvironment environment() {
    WorldCupEnvironment e;
    e.now = [c = clock] { return c->now(); };
    e.multiplayerUnlocked = [this] { return multiplayerUnlocked; };
    e.keychain = &keychain;
    e.defaults = &defaults;
    e.udid = &udid;
    e.runLoop = &loop;
    return e;
  }
  OrbFileSaver::Backing store() { return {defaults, udid}; }
  std::unique_ptr<WorldCupAvailabilityManager> manager(bool firstSession) {
    return WorldCupAvailabilityFactory(firstSession, environment()).createAvailabilityManager();
  }
};

}  // namespace velkor::test
