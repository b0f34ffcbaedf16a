// When a watched replay ends: no opponent with a recorded race still running.
#include <gtest/gtest.h>

#include "raceflow/session/RaceSession.hpp"
#include "raceflow/session/RaceState.hpp"
#include "progress/Corrida.hpp"

#include <memory>

namespace velkor {
namespace {

std::shared_ptr<Corrida> opponent(float tempo) {
  return std::make_shared<Corrida>(Jogador{}, std::make_shared<DadosCorrida>(std::vector<MotoFantasma>(3), tempo, 0));
}

TEST(ReplayEnd, EndsOnceTheLastOpponentHasFinishedOrCrashed) {
  const auto race = std::make_unique<RaceState>();
  RaceState& rs = *race;
  rs.gameState = kGameStatePlaying;
  EXPECT_FALSE(RaceSession::anyOpponentStillRunning(rs));  // no opponents: ends at once
  rs.corridasAdversarios = {std::make_shared<Corrida>(Jogador{})};
  EXPECT_FALSE(RaceSession::anyOpponentStillRunning(rs));  // none with a recorded race
  rs.corridasAdversarios = {opponent(30.0f), opponent(-40.0f)};
  const std::pair<float, bool> times[] = {{10.0f, true}, {35.0f, true}, {40.0f, true}, {40.5f, false}};
  for (const auto& [t, running] : times) {
    rs.raceTime = t;
    EXPECT_EQ(RaceSession::anyOpponentStillRunning(rs), running) << t;
  }
  rs.corridasAdversarios.push_back(opponent(0.0f));  // no time: always running
  EXPECT_TRUE(RaceSession::anyOpponentStillRunning(rs));
  rs.corridasAdversarios.pop_back();
  rs.gameState = kGameStateFinished;
  EXPECT_TRUE(RaceSession::anyOpponentStillRunning(rs));
}

}  // namespace
}  // namespace velkor
