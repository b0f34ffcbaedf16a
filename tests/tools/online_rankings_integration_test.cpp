// The friend rankings end to end, each player with a data folder of its own, against one cloud
// table server, one queue server, one token server and the Graph server of a fixture in which A
// (Mina Park) and B (Jonas Weber) are friends. Races are stored runs replayed by velkor-race
// through the race flow with the game's rankings; velkor-online lists the rankings as the race
// screen's panel fetches them. A's first race meets a table that is away and its rows wait; they
// go up at the end of the next race, never while it runs. B, having seen A lead, finishes faster,
// and B's next fetch leaves the overtake push for A on the queue and reads A's ghost.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/cloud/SqsClient.hpp"
#include "servers/GraphServer.hpp"
#include "servers/TokenVendingServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

std::string tool(const std::string& name) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/" + name + "/" + name + "'";
}

test::ProgramRun online(const test::TempDir& home, const std::string& arguments) {
  return test::runProgram(tool("velkor-online") + " --data-dir '" + home.path().string() + "' " + arguments + " 2>&1");
}

// World 1 level 1's stored run; `slow`: with the throttle let go for half a second at frame 200,
// which finishes later.
nlohmann::json race(const test::TempDir& home, const test::TempDir& scratch, bool slow) {
  std::ifstream in(test::LocalServer::sourceDir() / "tests" / "data" / "runs" / "1-1.txt");
  const auto inputFile = scratch / (slow ? "slow.input" : "stored.input");
  std::ofstream input(inputFile);
  constexpr long kLetGo = 200, kGap = 30;
  bool gapWritten = !slow;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    long frame = 0;
    fields >> frame;
    std::string rest;
    std::getline(fields, rest);
    if (!gapWritten && frame >= kLetGo) {
      input << kLetGo << " end\n" << kLetGo + kGap << " touch 500 100\n";
      gapWritten = true;
    }
    input << (slow && frame >= kLetGo ? frame + kGap : frame) << rest << "\n";
  }
  input.close();
  const test::ProgramRun ran =
      test::runProgram(tool("velkor-race") + " run --mode single-player --world 1 --level 1 --rankings --input '" +
                       inputFile.string() + "' --data '" + home.path().string() + "' 2>'" + (scratch / "race.err").string() + "'");
  EXPECT_EQ(ran.status, 0) << ran.output;
  auto json = nlohmann::json::parse(ran.output, nullptr, false);
  EXPECT_TRUE(json.is_object() && json.contains("rankings")) << ran.output;
  if (!json.is_object()) return nlohmann::json::object();
  // What the run said on the side, shown with the run when a check fails.
  std::ifstream err(scratch / "race.err");
  json["stderr"] = std::string(std::istreambuf_iterator<char>(err), {});
  return json;
}

// The race's time once it finished; 0 when it did not.
float finishTime(const nlohmann::json& run) { return run.value("state", 0) == 5 ? run.value("race_time", 0.f) : 0; }

// "POSITION NAME TIME bike N ID" lines under a list's title.
std::vector<std::string> rows(const std::string& output, const std::string& title) {
  std::vector<std::string> lines;
  std::istringstream in(output);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(title + ":", 0) == 0) {
      inside = true;
    } else if (inside && std::regex_match(line, std::regex("\\d+(st|nd|rd|th) .*"))) {
      lines.push_back(line);
    } else {
      inside = false;
    }
  }
  return lines;
}

std::string seconds(float time) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(time));
  return buffer;
}

class Rankings : public testing::Test {
 protected:
  void SetUp() override {
    tokens.start();
    graph.start();
    queues = test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
    configure(a, "", table->endpoint());
    configure(b, "Jonas Weber", table->endpoint());
  }

  void configure(const test::TempDir& home, const std::string& account, const std::string& tableHost) {
    std::ofstream(home / "services.conf") << "credential_host = " << tokens.host() << "\n"
                                          << "cloud_table_host = " << tableHost << "\n"
                                          << "queue_host = " << queue->endpoint() << "\n"
                                          << "push_queue_url = " << queues.pushQueueUrl << "\n"
                                          << "facebook_graph_host = " << graph.host() << "\n"
                                          << "facebook_account = " << account << "\n";
  }

  std::vector<nlohmann::json> pushes() {
    std::vector<nlohmann::json> bodies;
    while (const auto m = sqs.receiveMessage(queues.pushQueueUrl)) {
      bodies.push_back(nlohmann::json::parse(m->body, nullptr, false));
      sqs.deleteMessage(queues.pushQueueUrl, m->receiptHandle);
    }
    return bodies;
  }

  test::TokenVendingServer tokens;
  test::GraphServer graph{*test::GraphServer::loadFixture(test::GraphServer::fixtureFolder("few"))};
  std::unique_ptr<test::LocalServer> table = test::LocalServer::cloudTable();
  std::unique_ptr<test::LocalServer> queue = test::LocalServer::queue();
  test::CloudProvisioning::Queues queues;
  platform::SqsClient sqs{queue->endpoint(), "us-east-1", {"LOCALACCESSKEY", "local-secret-key", ""}};
  test::TempDir a;
  test::TempDir b;
  test::TempDir scratch;
};

TEST_F(Rankings, AFinishedRaceReachesTheFriendAndBeingOvertakenIsPushed) {
  ASSERT_EQ(online(a, "facebook login").output, "logged in: 200001 Mina Park\n");
  ASSERT_EQ(online(b, "facebook login").output, "logged in: 200002 Jonas Weber\n");

  // A races while the table is away: both rankings' rows wait in A's folder.
  configure(a, "", "http://127.0.0.1:" + std::to_string(test::LocalServer::freePort()));
  const auto away = race(a, scratch, true);
  const float timeA = finishTime(away);
  ASSERT_GT(timeA, 0) << away.dump();
  EXPECT_EQ(away["rankings"]["player"], "200001") << away.dump();
  EXPECT_EQ(away["rankings"]["pending_after"], 2) << away.dump();
  EXPECT_TRUE(rows(online(b, "ranking 1 1").output, "all bikes").empty()) << "nothing reached the cloud";
  EXPECT_TRUE(pushes().empty());

  // The table is back: the same time again is not staged, and the waiting rows go up once the
  // race has ended, not while it runs.
  configure(a, "", table->endpoint());
  const auto back = race(a, scratch, true);
  EXPECT_FLOAT_EQ(finishTime(back), timeA);
  EXPECT_EQ(back["rankings"]["pending_at_start"], 2) << back.dump();
  EXPECT_EQ(back["rankings"]["pending_while_held"], 2) << back.dump();
  EXPECT_EQ(back["rankings"]["pending_after"], 0) << back.dump();

  // B's first fetch sees A lead (a first fetch pushes nothing).
  const auto seen = online(b, "ranking 1 1");
  ASSERT_EQ(seen.status, 0) << seen.output;
  EXPECT_NE(seen.output.find("player: 200002 (Facebook)"), std::string::npos) << seen.output;
  const std::vector<std::string> aLeads = {"1st Mina P. " + seconds(timeA) + " bike 0 200001"};
  EXPECT_EQ(rows(seen.output, "all bikes"), aLeads) << seen.output;
  EXPECT_EQ(rows(seen.output, "same group"), aLeads) << seen.output;
  EXPECT_TRUE(pushes().empty());

  // B finishes faster; B's next fetch puts B first and tells A, and reads A's ghost.
  const auto faster = race(b, scratch, false);
  const float timeB = finishTime(faster);
  ASSERT_GT(timeB, 0);
  ASSERT_LT(timeB, timeA);
  EXPECT_EQ(faster["rankings"]["pending_after"], 0) << faster.dump();
  const auto overtaken = online(b, "ranking 1 1 --ghost 200001");
  ASSERT_EQ(overtaken.status, 0) << overtaken.output;
  const std::vector<std::string> bLeads = {"1st Jonas W. " + seconds(timeB) + " bike 0 200002",
                                           "2nd Mina P. " + seconds(timeA) + " bike 0 200001"};
  EXPECT_EQ(rows(overtaken.output, "all bikes"), bLeads) << overtaken.output;
  EXPECT_EQ(rows(overtaken.output, "same group"), bLeads) << overtaken.output;
  std::smatch ghost;
  ASSERT_TRUE(std::regex_search(overtaken.output, ghost, std::regex("ghost: 200001 (\\S+) (\\d+) frames")))
      << overtaken.output;
  EXPECT_EQ(ghost[1].str(), seconds(timeA));
  // One recorded frame a display frame at most, for the whole race.
  EXPECT_GT(std::stoi(ghost[2].str()), 0);
  EXPECT_LE(std::stoi(ghost[2].str()), static_cast<int>(timeA * 60) + 2);

  const auto sent = pushes();
  ASSERT_EQ(sent.size(), 1u) << "one push a ranking text, the same from both lists";
  EXPECT_EQ(sent[0].value("mt", ""), "friendRanking") << sent[0].dump();
  EXPECT_EQ(sent[0].value("fu", ""), "200001") << sent[0].dump();
  EXPECT_EQ(sent[0].value("sn", ""), "Jonas W.") << sent[0].dump();

  // A's own fetch lists the same order.
  const auto own = online(a, "ranking 1 1");
  EXPECT_EQ(rows(own.output, "all bikes"), bLeads) << own.output;
}

TEST(RankingsOffline, WithDefaultSettingsAResultWaitsLocallyAndNothingHangs) {
  const test::TempDir plain, scratch;
  const auto run = race(plain, scratch, false);
  ASSERT_GT(finishTime(run), 0) << run.dump();
  EXPECT_EQ(run["rankings"]["facebook"], false) << run.dump();
  // Both rankings' rows, and their copies waiting to move to a Facebook login.
  EXPECT_EQ(run["rankings"]["pending_after"], 4) << run.dump();
  const auto listed = online(plain, "ranking 1 1");
  EXPECT_NE(listed.output.find("(guest)"), std::string::npos) << listed.output;
}

}  // namespace
}  // namespace velkor
