/*
 * Checks the parameters and event names that race analytics derives from the race, the records and
 * the shop, with a recording client in place of a real service. The fixture's tests change those
 * objects directly, then read the parameter map or the recorded calls. The last test goes the
 * other way: it hands collaborators to RaceAnalytics and looks for them in the race state.
 */
#include <gtest/gtest.h>

#include "config/GameAnalytics.hpp"
#include "platform/system/AnalyticsServiceClient.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "raceflow/session/RaceState.hpp"
#include "raceflow/session/RaceAnalytics.hpp"
#include "progress/Records.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "raceflow/session/RaceShop.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

TEST(RaceAnalytics, CountBuckets) {
  // The values sit at bucket edges: 2 and 4 share a bucket, 5 opens the next, and 9999 and 10000
  // fall on either side of the last limit.
  const std::pair<int, const char*> cases[] = {{-1, "< 0"},        {0, "0"},          {1, "1"},
                                               {2, "2 - 4"},       {4, "2 - 4"},      {5, "5 - 9"},
                                               {19, "10 - 19"},    {50, "50 - 99"},   {299, "100 - 299"},
                                               {999, "300 - 999"}, {9999, "1000 - 9999"}, {10000, ">= 10000"}};
  for (const auto& [n, text] : cases) EXPECT_EQ(RaceAnalytics::stringWithN(n), text) << n;
}

class RaceAnalyticsTest : public ::testing::Test {
 protected:
  // The callbacks return addresses of members, so events_ is declared last: it is built after what
  // it refers to and destroyed before it.
  RaceAnalyticsTest() : events_({&analytics_, [this] { return &race_; }, [this] { return &records_; }, [this] { return &shop_; }}) {
    records_.reset();
  }
  // Asks for the parameters anew each time, so a change made just before counts; at() throws on a
  // missing key, which fails the test.
  std::string param(const std::string& key) { return events_.parametros().at(key).stringValue(); }
  platform::RecordingAnalyticsServiceClient recorded_;
  GameAnalytics analytics_{nullptr, {&recorded_}};
  RaceState race_;
  Records records_;
  StandaloneRaceShop shop_;
  RaceAnalytics events_;
};

TEST_F(RaceAnalyticsTest, ContextParametersBeforeAndDuringARace) {
  EXPECT_EQ(param("Quantas vezes jogou a fase"), "N/A");
  EXPECT_EQ(param("Quantas estrelas tem na fase"), "N/A");
  EXPECT_EQ(param("Ultima fase carregada"), "0");
  EXPECT_EQ(param("Multiplayer vs. Single player"), "Single player");
  EXPECT_EQ(param("Grupo de teste"), records_.testGroupNotifications() == 0 ? "Grupo A: Use Notfication"
                                                                             : "Grupo B: Dont Use Notification");
  race_.level = 3;
  race_.world = 2;
  // Expected below as "0": the fraction is cut towards zero, where rounding or flooring would give
  // -1.
  race_.moto.chassis().x = -0.7f;
  records_.setNEstrelas(2, 3, 2);
  // Five plays reach the "5 - 9" bucket, while the 2 stars and the 7 spent are expected as plain
  // numbers.
  for (int i = 0; i < 5; ++i) records_.jogouFase(3, 2);
  shop_.spent = 7;
  const auto p = events_.parametros();
  EXPECT_EQ(p.size(), 10u);
  EXPECT_EQ(param("posX"), "0");
  EXPECT_EQ(param("Quantas vezes jogou a fase"), "5 - 9");
  EXPECT_EQ(param("Quantas estrelas tem na fase"), "2");
  EXPECT_EQ(param("Quantas estrelas tem"), "2");
  EXPECT_EQ(param("Dolares gastos"), "7");
  EXPECT_EQ(param("Quantas vezes abriu o app"), "1");
  race_.world = 99;  // a user level: no per-level values
  EXPECT_EQ(param("Quantas estrelas tem na fase"), "N/A");
}

TEST_F(RaceAnalyticsTest, EventNamesAndStates) {
  race_.level = 4;
  race_.world = 7;
  race_.gameState = kGameStateFinished;
  events_.sendPauseEvent();
  events_.sendTerminateEvent();
  race_.gameState = kGameStatePlaying;
  events_.sendPauseEvent();
  events_.eventoFlurryMFE("morreu");
  events_.eventoFlurryEMF("Game over");
  events_.eventoFlurryEM("abriu");
  events_.sendSkipEvent();
  std::vector<std::string> names;
  for (const auto& e : recorded_.events()) {
    names.push_back(e.text);
    EXPECT_EQ(e.kind, platform::RecordingAnalyticsServiceClient::Call::Kind::LogEventWithParameters);
    EXPECT_EQ(e.parameters.size(), 10u);
  }
  // Seven calls leave four names: one pause entry for two pause calls, and none for the terminate
  // or skip call. The other three differ in where the event text stands and whether the level is
  // named.
  EXPECT_EQ(names, (std::vector<std::string>{"mandou pausedLevelEvent", "Mundo 7; fase 4; morreu",
                                             "Game over; Mundo 7; fase 4", "abriu; Mundo 7"}));
}

TEST_F(RaceAnalyticsTest, SettersReachTheRaceState) {
  struct Vocabulary : VelkorAnalytics {
    using VelkorAnalytics::VelkorAnalytics;
    int maxWorld = 0;
    void setMaxStandardWorld(int world) override { maxWorld = world; }
  };
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "defaults.plist");
  auto vocabulary = std::make_shared<Vocabulary>(analytics_, defaults);
  events_.setAnalytics(vocabulary);
  EXPECT_EQ(race_.analytics, vocabulary);
  EXPECT_EQ(vocabulary->maxWorld, 12);
  auto ranking = std::make_shared<SinglePlayerRanking>();
  events_.setSinglePlayerAllBikesRanking(ranking);
  events_.setSinglePlayerSameBikeRanking(ranking);
  EXPECT_EQ(race_.allBikesRanking, ranking);
  EXPECT_EQ(race_.sameBikeRanking, ranking);
}

}  // namespace
}  // namespace velkor
