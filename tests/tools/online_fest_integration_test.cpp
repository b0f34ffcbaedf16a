// velkor-online's fest command against the tournaments server: a player made, tokens obtained
// once and reused by the next run, a broken reply signature failing with the check's code, and
// every call failing at once with the host off. No token secret is ever printed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "servers/TournamentsServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

std::string fest(const test::TempDir& home, const std::string& call) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-online/velkor-online' --data-dir '" +
         home.path().string() + "' fest " + call + " 2>&1";
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(OnlineTool, FestCallsMakeAPlayerAndReuseItsTokens) {
  auto fixture = test::TournamentsServer::loadFixture(test::TournamentsServer::fixtureFolder(), nullptr);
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
  EXPECT_NE(first.output.find("tokens: none yet"), std::string::npos) << first.output;
  EXPECT_EQ(occurrences(first.output, "sent: POST /request_token"), 1u) << first.output;
  EXPECT_EQ(occurrences(first.output, "sent: POST /access_token"), 1u) << first.output;
  EXPECT_NE(first.output.find("\"name\": \"Tester\""), std::string::npos) << first.output;

  const auto second = test::runProgram(fest(home, "tournaments available"));
  EXPECT_EQ(second.status, 0) << second.output;
  EXPECT_NE(second.output.find("tokens: kept from an earlier run"), std::string::npos) << second.output;
  EXPECT_EQ(second.output.find("_token"), std::string::npos) << second.output;
  EXPECT_EQ(server.count("request_token"), 1);
  EXPECT_EQ(server.count("access_token"), 1);

  server.setReplySignature(test::TournamentsServer::ReplySignature::WrongHash);
  const auto broken = test::runProgram(fest(home, "player"));
  EXPECT_EQ(broken.status, 1) << broken.output;
  EXPECT_NE(broken.output.find("erro=2 url=" + server.host() + "/players/{uuid}.json"), std::string::npos) << broken.output;
  EXPECT_EQ((made.output + first.output + second.output + broken.output).find(server.options().consumerSecret),
            std::string::npos);
}

TEST(OnlineTool, FestWithTheHostOffFailsAtOnceWithStatus0) {
  test::TempDir home;
  const auto run = test::runProgram(fest(home, "create Tester"));
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("tournaments_host is off"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("failed: status 0"), std::string::npos) << run.output;
  const auto usage = test::runProgram(fest(home, "join only-one"));
  EXPECT_EQ(usage.status, 2) << usage.output;
}

}  // namespace
}  // namespace velkor
