// velkor-online's fest command against the tournaments server: a player made, tokens obtained
// once and reused by the next run, a broken reply signature failing with the check's code, and
// every call failing at once with the host off, and a run's ghost written by one player and read
// by another through the local cloud table. No token secret is ever printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "servers/TokenVendingServer.hpp"
#include "servers/TournamentsServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

std::string fest(const test::TempDir& home, const std::string& call) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-online/velkor-online' --data-dir '" +
         home.path().string() + "' fest " + call + " 2>&1";
}

// Needed for the token requests below, where a plain find would also pass if a request were sent
// twice.
std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(OnlineTool, FestCallsMakeAPlayerAndReuseItsTokens) {
  auto fixture = test::TournamentsServer::loadFixture(test::TournamentsServer::fixtureFolder(), nullptr);
  // Checked before the optional is dereferenced; the fixture is then moved into the server and
  // must not be used again.
  ASSERT_TRUE(fixture);
  test::TournamentsServer server(std::move(*fixture));
  server.start();
  test::TempDir home;
  std::ofstream(home / "services.conf") << server.servicesConf();

  const auto made = test::runProgram(fest(home, "create Tester"));
  ASSERT_EQ(made.status, 0) << made.output;
  EXPECT_NE(made.output.find("sent: POST /players\n"), std::string::npos) << made.output;

  const auto first = test::runProgram(fest(home, "player"));
  EXPECT_EQ(first.status, 0) << first.output;
  // Creating the player left no tokens behind, so this run is the one that has to ask for both,
  // once each.
  EXPECT_NE(first.output.find("tokens: none yet"), std::string::npos) << first.output;
  EXPECT_EQ(occurrences(first.output, "sent: POST /request_token"), 1u) << first.output;
  EXPECT_EQ(occurrences(first.output, "sent: POST /access_token"), 1u) << first.output;
  EXPECT_NE(first.output.find("\"name\": \"Tester\""), std::string::npos) << first.output;

  EXPECT_NE(first.output.find("bikes kept for regular play: 1\n"), std::string::npos) << first.output;

  const auto second = test::runProgram(fest(home, "tournaments available"));
  EXPECT_EQ(second.status, 0) << second.output;
  const auto special = second.output.find("tournament t-special (");
  const auto open = second.output.find("tournament t-open (");
  const auto sprint = second.output.find("tournament t-sprint (");
  // Checks order and presence together. npos is the largest size_t, so a missing special or open
  // entry already breaks its less-than comparison; only sprint, the last, needs its own test
  // against npos.
  EXPECT_TRUE(special < open && open < sprint && sprint != std::string::npos) << second.output;
  EXPECT_NE(second.output.find("special prize): Rewind Phantom Grip Marauder"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("): Above Common rarity\n"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("): Power Turbo\n"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("): Min 2 stars\n"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find(", category 1): None\n"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("tokens: kept from an earlier run"), std::string::npos) << second.output;
  // Neither request_token nor access_token may appear in this run's output, and the server's
  // counts below confirm that both still stand at 1 from the run before.
  EXPECT_EQ(second.output.find("_token"), std::string::npos) << second.output;
  EXPECT_EQ(server.count("request_token"), 1);
  EXPECT_EQ(server.count("access_token"), 1);

  // Changed only now, with tokens already stored, so the bad signature meets an ordinary player
  // call. The expected line carries the path with {uuid} in it, not the player's actual id.
  server.setReplySignature(test::TournamentsServer::ReplySignature::WrongHash);
  const auto broken = test::runProgram(fest(home, "player"));
  EXPECT_EQ(broken.status, 1) << broken.output;
  EXPECT_NE(broken.output.find("erro=2 url=" + server.host() + "/players/{uuid}.json"), std::string::npos) << broken.output;
  // The failing run is searched as well, since error output could also give the secret away.
  EXPECT_EQ((made.output + first.output + second.output + broken.output).find(server.options().consumerSecret),
            std::string::npos);
}

TEST(OnlineTool, FestGhostPostedByOnePlayerIsReadByAnother) {
  auto fixture = test::TournamentsServer::loadFixture(test::TournamentsServer::fixtureFolder(), nullptr);
  ASSERT_TRUE(fixture);
  test::TournamentsServer server(std::move(*fixture));
  server.start();
  test::TokenVendingServer tokens;
  tokens.start();
  auto table = test::LocalServer::cloudTable();
  auto queue = test::LocalServer::queue();
  test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
  test::TempDir a, b;
  // Both folders get the same hosts, so the two players share the servers and the table but no
  // local state. What B reads further down must therefore have travelled through them.
  for (const auto* home : {&a, &b}) {
    std::ofstream(*home / "services.conf") << server.servicesConf() << "\ncredential_host = " << tokens.host()
                                           << "\ncloud_table_host = " << table->endpoint() << "\n";
  }
  ASSERT_EQ(test::runProgram(fest(a, "create Ann")).status, 0);
  const auto player = test::runProgram(fest(a, "player"));
  const auto item = player.output.find("\"item_id\": \"");
  ASSERT_NE(item, std::string::npos) << player.output;
  // The searched text is 12 characters long and the first match is taken. Found at 100 with the
  // next quote at 115, it gives the 3 characters from 112.
  const std::string bike = player.output.substr(item + 12, player.output.find('"', item + 12) - item - 12);
  // Join, start and finish run in this order with the same tournament, and the last two with the
  // same at1 and track-3. Each is an ASSERT because the ghost posted next builds on them.
  ASSERT_EQ(test::runProgram(fest(a, "join t-sprint 1_I " + bike)).status, 0);
  ASSERT_EQ(test::runProgram(fest(a, "start t-sprint at1 track-3")).status, 0);
  ASSERT_EQ(test::runProgram(fest(a, "finish t-sprint at1 track-3 41")).status, 0);
  // Three lines make the 3 frames that B reads back, while the 41 s and bike 40 come from the
  // options of the post command.
  std::ofstream(a / "run.txt") << "1.5 2.25 0.1\n2.5 2.5 0.2\n3.5 2.75 0.3\n";
  const auto posted = test::runProgram(fest(a, "post-ghost t-sprint track-3 '" + (a / "run.txt").string() + "' --time 41 --bike 40"));
  ASSERT_EQ(posted.status, 0) << posted.output;
  // A run file without lines has no frames to post: the command must say so and exit with 1.
  std::ofstream(a / "empty.txt") << "";
  const auto nothing = test::runProgram(fest(a, "post-ghost t-sprint track-3 '" + (a / "empty.txt").string() + "'"));
  EXPECT_EQ(nothing.status, 1) << nothing.output;
  EXPECT_NE(nothing.output.find("nothing sent"), std::string::npos) << nothing.output;

  // B makes a player of its own but never joins t-sprint, so reading ghosts does not depend on
  // having entered the tournament.
  ASSERT_EQ(test::runProgram(fest(b, "create Bo")).status, 0);
  const auto read = test::runProgram(fest(b, "ghosts t-sprint track-3"));
  EXPECT_EQ(read.status, 0) << read.output;
  // One position, although post-ghost ran twice: the empty run must have left no trace.
  EXPECT_NE(read.output.find("positions: 1\n"), std::string::npos) << read.output;
  EXPECT_NE(read.output.find(": 41 s, 3 frames, bike 40\n"), std::string::npos) << read.output;
}

TEST(OnlineTool, FestWithTheHostOffFailsAtOnceWithStatus0) {
  test::TempDir home;
  // No services.conf is written here, so the tool runs on its defaults. The status 0 in the
  // message is separate from the exit status, which is 1.
  const auto run = test::runProgram(fest(home, "create Tester"));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("tournaments_host is off"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("failed: status 0"), std::string::npos) << run.output;
  // One argument is too few for join. The exit status is 2 rather than 1 even with the host off,
  // so a usage mistake stays distinct from a failed call.
  const auto usage = test::runProgram(fest(home, "join only-one"));
  EXPECT_EQ(usage.status, 2) << usage.output;
}

}  // namespace
}  // namespace velkor
