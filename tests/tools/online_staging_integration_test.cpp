// velkor-online's staging commands: two data folders against one set of local servers. A's time
// waits in A's table while the cloud is away and goes up with A's next write; B reads it through
// the cloud; a slower time changes nothing, a flagged row is replaced. With default settings
// every command answers at once from the local table.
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

// Drives velkor-online as a separate process for each step, so what one step leaves for the next
// lives only in the player's data folder and on the local servers. A command line is built from
// the folder and arguments, run through the shell, and judged by exit status and printed text.
// Standard error is merged into that text, so the exact comparisons also fail on an unexpected
// message. VELKOR_BINARY_DIR must be set. The steps of the first test build on each other and must
// keep their order.
std::string online(const test::TempDir& home, const std::string& arguments) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-online/velkor-online' --data-dir '" +
         home.path().string() + "' " + arguments + " 2>&1";
}

// Each call replaces the whole services.conf. The stream is a temporary, so the file is closed
// before the next program run reads it.
void configure(const test::TempDir& home, const std::string& credentialHost, const std::string& tableHost) {
  std::ofstream(home / "services.conf") << "credential_host = " << credentialHost << "\n"
                                        << "cloud_table_host = " << tableHost << "\n";
}

bool has(const test::ProgramRun& run, const std::string& text) { return run.output.find(text) != std::string::npos; }

TEST(OnlineTool, StagedTimesGoUpWhenTheCloudIsBackAndTheOtherPlayerReadsThem) {
  test::TokenVendingServer tokens;
  tokens.start();
  auto table = test::LocalServer::cloudTable();
  auto queue = test::LocalServer::queue();
  // The returned queue URLs are dropped because configure writes no queue settings here.
  test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
  test::TempDir a;
  test::TempDir b;

  // Credentials still come from the running token server; only the table host points at a free
  // port.
  configure(a, tokens.host(), "http://127.0.0.1:" + std::to_string(test::LocalServer::freePort()));
  const test::ProgramRun away = test::runProgram(online(a, "staging write A 1_1 41.5"));
  EXPECT_EQ(away.status, 1) << away.output;
  EXPECT_TRUE(has(away, "staged A 1_1 41.500 bike 0 (pending)\n")) << away.output;
  EXPECT_TRUE(has(away, "pending: A 1_1 41.500")) << away.output;

  configure(a, tokens.host(), table->endpoint());
  // Writes a different level, 1_2, so "nothing pending" shows that the waiting 1_1 row went up as
  // well.
  const test::ProgramRun back = test::runProgram(online(a, "staging write A 1_2 50"));
  EXPECT_EQ(back.status, 0) << back.output;
  EXPECT_TRUE(has(back, "nothing pending")) << back.output;

  configure(b, tokens.host(), table->endpoint());
  // B's folder has never held this time, so it can only come from the cloud table.
  const test::ProgramRun read = test::runProgram(online(b, "staging read A 1_1"));
  EXPECT_EQ(read.status, 0) << read.output;
  EXPECT_EQ(read.output, "A 1_1 41.500 bike 0\n");

  // 43 is slower than 41.5, so the reply names the kept time, and B's second read must be
  // unchanged.
  const test::ProgramRun slower = test::runProgram(online(a, "staging write A 1_1 43"));
  EXPECT_TRUE(has(slower, "kept A 1_1 41.500")) << slower.output;
  EXPECT_EQ(test::runProgram(online(b, "staging read A 1_1")).output, "A 1_1 41.500 bike 0\n");

  ASSERT_EQ(test::runProgram(online(a, "staging write A 2_1 30 --flagged")).status, 0);
  EXPECT_EQ(test::runProgram(online(b, "staging read A 2_1")).output, "A 2_1 30.000 bike 0 flagged\n");
  // 35 is slower than 30 and would be refused as 43 was, but the stored row is flagged. B's next
  // read shows the new time without the flag.
  const test::ProgramRun replaced = test::runProgram(online(a, "staging write A 2_1 35"));
  EXPECT_TRUE(has(replaced, "staged A 2_1 35.000")) << replaced.output;
  EXPECT_EQ(test::runProgram(online(b, "staging read A 2_1")).output, "A 2_1 35.000 bike 0\n");
}

TEST(OnlineTool, WithDefaultSettingsTheStagingCommandsStayLocal) {
  test::TempDir home;
  const test::ProgramRun write = test::runProgram(online(home, "staging write A 1_1 41.5"));
  // The row is staged, yet the status is 1 because it is still pending.
  EXPECT_EQ(write.status, 1) << write.output;
  EXPECT_TRUE(has(write, "1 pending")) << write.output;
  EXPECT_EQ(test::runProgram(online(home, "staging read A 1_1")).output, "A 1_1 41.500 bike 0\n");
  EXPECT_EQ(test::runProgram(online(home, "staging read B 1_1")).status, 1);
  // A time that is not a number gives status 2, distinct from the 1 for a row that is pending or
  // not found.
  EXPECT_EQ(test::runProgram(online(home, "staging write A 1_1 fast")).status, 2);
}

}  // namespace
}  // namespace velkor
