// velkor-online's random-opponent command: two data folders are two guests drawing from one
// shared queue on the local servers. A finds nobody and advertises itself; B draws A and
// advertises itself; A then draws B. With the queue off the command fails at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>

#include "servers/TokenVendingServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

test::ProgramRun randomOpponent(const test::TempDir& home) {
  return test::runProgram("'" + std::string(std::getenv("VELKOR_BINARY_DIR")) +
                          "/tools/velkor-online/velkor-online' --data-dir '" + home.path().string() +
                          "' random-opponent 2>&1");
}

/// The guest id the run printed as its player.
std::string player(const test::ProgramRun& run) {
  std::smatch m;
  if (!std::regex_search(run.output, m, std::regex("player: (b[0-9A-Fa-f-]+) Guest_[0-9]+\n"))) return "";
  return m[1];
}

TEST(OnlineTool, TwoGuestsFindEachOtherThroughTheSharedQueue) {
  test::TokenVendingServer tokens;
  tokens.start();
  auto table = test::LocalServer::cloudTable();
  auto queue = test::LocalServer::queue();
  const auto queues = test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
  test::TempDir a;
  test::TempDir b;
  for (const test::TempDir* home : {&a, &b}) {
    std::ofstream(*home / "services.conf") << "credential_host = " << tokens.host() << "\n"
                                           << "queue_host = " << queue->endpoint() << "\n"
                                           << "random_opponents_queue_url = " << queues.randomOpponentsQueueUrl
                                           << "\n";
  }

  const test::ProgramRun first = randomOpponent(a);
  ASSERT_EQ(first.status, 0) << first.output;
  const std::string idA = player(first);
  ASSERT_FALSE(idA.empty()) << first.output;
  EXPECT_NE(first.output.find("opponent: none\n"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("advertised: " + idA + "\n"), std::string::npos) << first.output;
  EXPECT_NE(first.output.find("draws left today: 5\n"), std::string::npos) << first.output;

  const test::ProgramRun second = randomOpponent(b);
  ASSERT_EQ(second.status, 0) << second.output;
  const std::string idB = player(second);
  ASSERT_FALSE(idB.empty()) << second.output;
  EXPECT_NE(idA, idB) << "each data folder is a guest of its own";
  EXPECT_TRUE(std::regex_search(second.output, std::regex("opponent: " + idA + " Guest_[0-9]+\n"))) << second.output;
  EXPECT_NE(second.output.find("advertised: " + idB + "\n"), std::string::npos) << second.output;
  EXPECT_NE(second.output.find("draws left today: 4\n"), std::string::npos) << second.output;

  // Within a minute of its own advertisement A advertises again only because it took B's place.
  const test::ProgramRun third = randomOpponent(a);
  ASSERT_EQ(third.status, 0) << third.output;
  EXPECT_EQ(player(third), idA) << "the guest id is kept in the data folder";
  EXPECT_TRUE(std::regex_search(third.output, std::regex("opponent: " + idB + " Guest_[0-9]+\n"))) << third.output;
  EXPECT_NE(third.output.find("advertised: " + idA + "\n"), std::string::npos) << third.output;
  EXPECT_NE(third.output.find("draws left today: 4\n"), std::string::npos) << third.output;
}

TEST(OnlineTool, WithTheQueueOffTheRandomOpponentCommandFailsAtOnce) {
  test::TempDir home;
  const test::ProgramRun run = randomOpponent(home);
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find("random_opponents_queue_url is off"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velkor
