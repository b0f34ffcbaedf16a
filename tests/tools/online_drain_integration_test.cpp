// velkor-online's drain, game show and opponents commands: two data folders against one set of
// local servers. A's new game waits in A's outbox while the table is away and lands on the next
// drain, with the opponent's "challenge" push on the push queue; B then reads the game and A's
// opponents. With default settings every command fails at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/cloud/SqsClient.hpp"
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

struct Cloud {
  std::string credentialHost;
  std::string queueHost;
  std::string pushQueueUrl;
};

void configure(const test::TempDir& home, const Cloud& cloud, const std::string& tableHost) {
  std::ofstream(home / "services.conf") << "credential_host = " << cloud.credentialHost << "\n"
                                        << "cloud_table_host = " << tableHost << "\n"
                                        << "queue_host = " << cloud.queueHost << "\n"
                                        << "push_queue_url = " << cloud.pushQueueUrl << "\n";
}

TEST(OnlineTool, ADrainLandsTheQueuedGameAndTheOtherPlayerReadsIt) {
  test::TokenVendingServer tokens;
  tokens.start();
  auto table = test::LocalServer::cloudTable();
  auto queue = test::LocalServer::queue();
  const auto queues = test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
  const Cloud cloud{tokens.host(), queue->endpoint(), queues.pushQueueUrl};
  test::TempDir a;
  test::TempDir b;

  // First with the table nowhere: the writes stay queued across runs. A has raced the first turn,
  // so the put leaves the game waiting for B.
  configure(a, cloud, "http://127.0.0.1:" + std::to_string(test::LocalServer::freePort()));
  ASSERT_EQ(test::runProgram(online(a, "game new A B --time 12.5")).status, 0);
  const test::ProgramRun away = test::runProgram(online(a, "drain"));
  EXPECT_NE(away.status, 0) << away.output;
  EXPECT_NE(away.output.find("A: 0 of 3 writes done"), std::string::npos) << away.output;

  configure(a, cloud, table->endpoint());
  const test::ProgramRun drained = test::runProgram(online(a, "drain"));
  EXPECT_EQ(drained.status, 0) << drained.output;
  EXPECT_NE(drained.output.find("A: 3 of 3 writes done"), std::string::npos) << drained.output;
  EXPECT_NE(test::runProgram(online(a, "outbox")).output.find("the outbox is empty"), std::string::npos);

  const platform::SqsClient sqs(queue->endpoint(), "us-east-1", {"LOCALACCESSKEY", "local-secret-key", ""});
  const auto push = sqs.receiveMessage(queues.pushQueueUrl);
  ASSERT_TRUE(push.has_value()) << "the put that left B to race sends B the challenge";
  const auto message = nlohmann::json::parse(push->body);
  EXPECT_EQ(message.value("fu", ""), "B") << push->body;
  EXPECT_EQ(message.value("mt", ""), "challenge") << push->body;
  EXPECT_TRUE(message.contains("sn") && message.contains("fn")) << push->body;
  EXPECT_FALSE(sqs.receiveMessage(queues.pushQueueUrl).has_value()) << "one push for one put";

  configure(b, cloud, table->endpoint());
  const test::ProgramRun shown = test::runProgram(online(b, "game show B_A"));
  EXPECT_EQ(shown.status, 0) << shown.output;
  EXPECT_NE(shown.output.find("        ltn = 1\n"), std::string::npos) << shown.output;
  EXPECT_NE(shown.output.find("        ltct = 12.500\n"), std::string::npos) << shown.output;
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
