// Which race session the race façade answers while applications, tools and tests install theirs.

#include <gtest/gtest.h>

#include <memory>

#include "raceflow/GameLogicSession.hpp"
#include "raceflow/StandaloneRaceHost.hpp"

namespace velkor {
namespace {

// Each session's host tells it apart through a flag the façade reads.
struct Tagged {
  explicit Tagged(bool fest) { host.festOpen = fest; }
  StandaloneRaceHost host;
  GameLogicSession session{host, RaceFlowServices{}};
};

class GameLogicSessionTest : public ::testing::Test {
 protected:
  // A test binary may hold the application's session already; each test starts from none.
  GameLogicSessionTest() : saved_(GameLogicSession::setApplicationSession(nullptr)) {}
  ~GameLogicSessionTest() override { GameLogicSession::setApplicationSession(saved_); }

  GameLogicSession* saved_;
};

TEST_F(GameLogicSessionTest, AScopedSessionAnswersInFrontOfTheApplicationsUntilItEnds) {
  Tagged app(false), tool(true);
  EXPECT_FALSE(GameLogicSession::hasCurrent());
  GameLogicSession::setApplicationSession(&app.session);
  EXPECT_FALSE(raceHost().isFestOpen());
  {
    GameLogicSession::Installation scope(tool.session);
    EXPECT_EQ(&GameLogicSession::current(), &tool.session);
    EXPECT_TRUE(raceHost().isFestOpen());
    // The drawing and the race ends reach the same session's collaborators.
    EXPECT_EQ(&raceDrawingHooks(), &tool.session.drawingHooks());
    EXPECT_EQ(&raceFlowServices(), &tool.session.services());
  }
  EXPECT_EQ(&GameLogicSession::current(), &app.session);
  EXPECT_EQ(GameLogicSession::setApplicationSession(nullptr), &app.session);
  EXPECT_FALSE(GameLogicSession::hasCurrent());
}

TEST_F(GameLogicSessionTest, ScopesEndingOutOfOrderLeaveTheInnermostStillInstalled) {
  Tagged outer(false), inner(true);
  auto first = std::make_unique<GameLogicSession::Installation>(outer.session);
  GameLogicSession::Installation second(inner.session);
  first.reset();
  EXPECT_EQ(&GameLogicSession::current(), &inner.session);
}

TEST_F(GameLogicSessionTest, UsingTheRaceWithNoSessionIsAWiringFaultThatStopsTheProgram) {
  EXPECT_DEATH(raceHost(), "no race session installed");
}

}  // namespace
}  // namespace velkor
