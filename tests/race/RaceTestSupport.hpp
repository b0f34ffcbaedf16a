// Fresh race state, shop and clock for race engine tests.
#pragma once

#include <memory>

#include "platform/foundation/Clock.hpp"
#include "raceflow/GameLogic.hpp"
#include "raceflow/RaceState.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/support/Utils.hpp"

namespace velkor::testing {

class RaceFixture {
 public:
  RaceFixture() {
    resetRaceState();
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
    AppDelegate::sharedInstance().setFestOpen(false);
    Utils::setScreenSize(568, 320);
    platform::Clock::setShared(clock);
  }
  ~RaceFixture() {
    platform::Clock::setShared(nullptr);
    resetRaceState();
    AppDelegate::sharedInstance().controladorLoja() = ShopViewController();
  }

  /// One plank from (x1, y1) to (x2, y2) appended to the physics list, extents refreshed.
  static void plank(float x1, float y1, float x2, float y2) {
    RaceState& s = raceState();
    Tabua& t = s.tabuas[static_cast<std::size_t>(s.numTabuas++)];
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    GameLogic::calculaLimitesDasTabuas();
  }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000.0);
};

}  // namespace velkor::testing
