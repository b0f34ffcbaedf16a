// velkor-online's ruby purchase and prize claim against the tournaments server: a purchase through
// the game's local store left open while the server does not answer and credited once by a later
// run, and an ended tournament's prize printed once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "servers/TournamentsServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using test::TournamentsServer;

std::string fest(const test::TempDir& home, const std::string& call) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-online/velkor-online' --data-dir '" +
         home.path().string() + "' fest " + call + " 2>&1";
}

// Counts overlapping matches too, since the search resumes one character after the last hit: "aa"
// is found twice in "aaa".
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Gives each test a running server and a data folder whose player, Buyer, already exists. The
// checks in the constructor are EXPECT because a fatal ASSERT returns from its function, which
// gtest does not allow in a constructor; a failed creation therefore shows up as a failure plus an
// empty playerId.
struct OnlineEconomy : ::testing::Test {
  OnlineEconomy() : server(*TournamentsServer::loadFixture(TournamentsServer::fixtureFolder(), nullptr)) {
    server.start();
    std::ofstream(home / "services.conf") << server.servicesConf();
    const auto made = test::runProgram(fest(home, "create Buyer"));
    EXPECT_EQ(made.status, 0) << made.output;
    const auto at = made.output.find("\"id\": \"");
    // The searched text is 7 characters long, so the id starts at at + 7 and runs to the next
    // quote. With "id": "ab12" found at 0, that quote is at 11 and the length is 11 - 0 - 7 = 4.
    if (at != std::string::npos) playerId = made.output.substr(at + 7, made.output.find('"', at + 7) - at - 7);
  }
  TournamentsServer server;
  test::TempDir home;
  std::string playerId;
};

TEST_F(OnlineEconomy, APurchaseTheServerDoesNotAnswerStaysOpenAndIsCreditedOnceLater) {
  // Queued before the purchase starts, so that the request for the rubies meets silence instead of
  // the normal reply.
  server.answerNext("gem_purchase", std::vector<TournamentsServer::Answer>(2, {TournamentsServer::Answer::NoReply, 0, ""}));
  const auto first = test::runProgram(fest(home, "buy twelverubies 3"));
  EXPECT_EQ(first.status, 1) << first.output;
  EXPECT_NE(first.output.find("store: the driver answers \"Buy\""), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("event: [CHAMPS][Rubies] IAP_05_RequestToBackend_velkorfree.twelverubies"),
            std::string::npos) << first.output;
  EXPECT_NE(first.output.find("IAP_06_DeliveredFailed_velkorfree.twelverubies recebeu resposta=falha com id: -1"),
            std::string::npos) << first.output;
  EXPECT_NE(first.output.find("open: 1 purchase(s)"), std::string::npos) << first.output;
  // Read from the server's own record: the unanswered request must not have changed the starting
  // balance of 200.
  EXPECT_EQ(server.player(playerId)["gems_count"], 200);

  const auto later = test::runProgram(fest(home, "deliver 120"));
  EXPECT_EQ(later.status, 0) << later.output;
  // The line is counted, not just found, so a double credit within this run fails the test; 200 +
  // 12 gives the 212 it names.
  EXPECT_EQ(occurrences(later.output, "credited: velkorfree.twelverubies, the player has 212 rubies"), 1u) << later.output;
  EXPECT_EQ(server.player(playerId)["gems_count"], 212);

  // A further run over the same data folder shows that the delivered purchase was closed: were it
  // still open, another credit would take the balance to 224.
  const auto nothing = test::runProgram(fest(home, "deliver 1"));
  EXPECT_EQ(nothing.status, 0) << nothing.output;
  EXPECT_NE(nothing.output.find("nothing to deliver"), std::string::npos) << nothing.output;
  EXPECT_EQ(server.player(playerId)["gems_count"], 212);
}

TEST_F(OnlineEconomy, AnEndedTournamentsPrizeIsClaimedOnce) {
  // The ids of the bike and its item are taken from the server's record of this player, as join
  // needs both.
  const auto bike = server.player(playerId)["slots"].at(0);
  const auto joined = test::runProgram(fest(home, "join t-sprint " + bike["bike_id"].get<std::string>() + " " +
                                                      bike["item_id"].get<std::string>()));
  ASSERT_EQ(joined.status, 0) << joined.output;
  // Ended after the join and before the claim, so that the player is an entrant when the prize
  // falls due.
  server.endTournament("t-sprint");
  const auto claimed = test::runProgram(fest(home, "claim t-sprint"));
  EXPECT_EQ(claimed.status, 0) << claimed.output;
  EXPECT_NE(claimed.output.find("prize: "), std::string::npos) << claimed.output;
  EXPECT_NE(claimed.output.find("retry price: 10"), std::string::npos) << claimed.output;
  const auto again = test::runProgram(fest(home, "claim t-sprint"));
  EXPECT_EQ(again.status, 1) << again.output;
  EXPECT_NE(again.output.find("failed: no prize to claim for t-sprint"), std::string::npos) << again.output;
}

}  // namespace
}  // namespace velkor
