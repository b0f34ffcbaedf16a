// The race façade forwards to the session the application (or a scope) set, and nothing else.
#include <gtest/gtest.h>

#include "platform/foundation/Clock.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/StandaloneRaceHost.hpp"
#include "raceflow/session/RaceDrawingChoices.hpp"

namespace velkor {
namespace {

// The session is declared last because it is built from the four members above it. Members are
// destroyed in reverse order, so it also goes before the things it refers to.
struct OwnSession {
  StandaloneRaceHost host;
  platform::ManualClock clock{1000.0};
  StandaloneRaceServices services;
  FixedRaceDrawingChoices drawing;
  RaceSession session{host, services.services(), drawing, clock};
};

// Clears the current session for the test and puts the earlier one back afterwards. The pointer is
// global to the program, so a session left set would reach the next test after its owner is gone.
class RaceFacadeTest : public ::testing::Test {
 protected:
  RaceFacadeTest() : saved_(GameLogic::setCurrentSession(nullptr)) {}
  ~RaceFacadeTest() override { GameLogic::setCurrentSession(saved_); }

 private:
  RaceSession* saved_;
};

TEST_F(RaceFacadeTest, TheFacadeReachesTheSessionSetForAScopeThenTheOneBefore) {
  OwnSession app, tool;
  EXPECT_FALSE(GameLogic::hasSession());
  GameLogic::setCurrentSession(&app.session);
  {
    const GameLogic::UseSession scope(tool.session);
    EXPECT_EQ(&GameLogic::session(), &tool.session);
    GameLogic::race().level = 7;
  }
  EXPECT_EQ(&GameLogic::session(), &app.session);
  EXPECT_EQ(tool.session.race().level, 7);
  EXPECT_NE(app.session.race().level, 7) << "each session has its own record";
  EXPECT_EQ(GameLogic::setCurrentSession(nullptr), &app.session);
  EXPECT_FALSE(GameLogic::hasSession());
}

TEST_F(RaceFacadeTest, UsingTheFacadeWithNoSessionIsAWiringFaultThatStopsTheProgram) {
  // The death check runs the call in a child process, so the stop does not end the test program,
  // and it also matches the message.
  EXPECT_DEATH(GameLogic::getLevel(), "no race session set");
}

}  // namespace
}  // namespace velkor
