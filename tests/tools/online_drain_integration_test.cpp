// velkor-online's drain, game show and opponents commands: two data folders against one set of
// local servers. A's new game waits in A's outbox while the table is away and lands on the next
// drain; B then reads the game and A's opponents. With default settings every command fails at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "servers/TokenVendingServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

std::string online(const test::TempDir& home, const std::string& arguments) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-online/velkor-online' --data-dir '" +
         home.path().string() + "' " + arguments + " 2>&1";
}

void configure(const test::TempDir& home, const std::string& credentialHost, const std::string& tableHost) {
  std::ofstream(home / "services.conf") << "credential_host = " << credentialHost << "\n"
                                        << "cloud_table_host = " << tableHost << "\n";
}

TEST(OnlineTool, ADrainLandsTheQueuedGameAndTheOtherPlayerReadsIt) {
  test::TokenVendingServer tokens;
  tokens.start();
  auto table = test::LocalServer::cloudTable();
  auto queue = test::LocalServer::queue();
  test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
  test::TempDir a;
  test::TempDir b;

  // First with the table nowhere: the writes stay queued across runs.
  configure(a, tokens.host(), "http://127.0.0.1:" + std::to_string(test::LocalServer::freePort()));
  ASSERT_EQ(test::runProgram(online(a, "game new A B")).status, 0);
  const test::ProgramRun away = test::runProgram(online(a, "drain"));
  EXPECT_NE(away.status, 0) << away.output;
  EXPECT_NE(away.output.find("A: 0 of 3 writes done"), std::string::npos) << away.output;

  configure(a, tokens.host(), table->endpoint());
  const test::ProgramRun drained = test::runProgram(online(a, "drain"));
  EXPECT_EQ(drained.status, 0) << drained.output;
  EXPECT_NE(drained.output.find("A: 3 of 3 writes done"), std::string::npos) << drained.output;
  EXPECT_NE(test::runProgram(online(a, "outbox")).output.find("the outbox is empty"), std::string::npos);

  configure(b, tokens.host(), table->endpoint());
  const test::ProgramRun shown = test::runProgram(online(b, "game show B_A"));
  EXPECT_EQ(shown.status, 0) << shown.output;
  EXPECT_NE(shown.output.find("        ltn = 1\n"), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("        cru = A\n"), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("        ua = "), std::string::npos) << shown.output;
  const test::ProgramRun opponents = test::runProgram(online(b, "opponents B"));
  EXPECT_EQ(opponents.status, 0) << opponents.output;
  EXPECT_EQ(opponents.output, "A\n");
}

TEST(OnlineTool, WithDefaultSettingsTheCloudCommandsFailAtOnce) {
  test::TempDir home;
  ASSERT_EQ(test::runProgram(online(home, "game new A B")).status, 0);
  for (const char* command : {"drain", "game show B_A", "opponents B"}) {
    EXPECT_NE(test::runProgram(online(home, command)).status, 0) << command;
  }
}

}  // namespace
}  // namespace velkor
