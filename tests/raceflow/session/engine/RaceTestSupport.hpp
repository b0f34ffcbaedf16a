// A fresh race session for race engine tests: its own host (no screen, a bike store of its own),
// its own manual clock, and the race façade forwarding to it for the fixture's lifetime.
#pragma once

#include <memory>

#include "platform/foundation/Clock.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/StandaloneRaceHost.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"
#include "common/Utils.hpp"

namespace velkor::testing {

class RaceFixture {
 public:
  RaceFixture() {
    // The engine's own race: a finish or a played-out crash only stops it.
    session.setRaceEnd([this] { session.setGameState(kGameStateFinished); });
    Utils::setScreenSize(568, 320);
    platform::Clock::setShared(clock);
  }
  ~RaceFixture() { platform::Clock::setShared(nullptr); }

  /// One plank from (x1, y1) to (x2, y2) appended to the physics list, extents refreshed.
  static void plank(float x1, float y1, float x2, float y2) {
    RaceState& s = GameLogic::race();
    Tabua& t = s.tabuas[static_cast<std::size_t>(s.numTabuas++)];
    t.x1 = x1;
    t.y1 = y1;
    t.x2 = x2;
    t.y2 = y2;
    GameLogic::computePlankBounds();
  }

  /// The record as a new session has it.
  void freshRace() { session.race() = std::move(*std::make_unique<RaceState>()); }

  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1000.0);
  StandaloneRaceHost host;
  StandaloneRaceServices services;
  FixedRaceDrawingChoices drawing;
  RaceSession session{host, services.services(), drawing, *clock};
  GameLogic::UseSession use{session};
};

}  // namespace velkor::testing
