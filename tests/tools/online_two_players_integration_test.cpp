// Two players end to end through velkor-online, each with a data folder of its own, against one
// cloud table server, one queue server and one token server: A, a guest, draws B from the random
// queue and creates a game; each races the first turn with a stored run replayed by velkor-race
// and hands the time and the ghost on as the flow does; the outbox drains and synchronisations
// carry the turns across, the push queue says whose move it is, and B's result waits out a table
// that is away. With default settings every command fails at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/cloud/SqsClient.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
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

std::string match(const std::string& text, const std::string& pattern) {
  std::smatch m;
  return std::regex_search(text, m, std::regex(pattern)) ? m[1].str() : "";
}

struct Race {
  float time = 0;
  std::filesystem::path ghost;
};

// A stored single-player run raced as a multiplayer turn. The turn waits for a tap on its
// "Recording race for" text before it starts, so the run follows one tap, a second later;
// `tapToStart` false leaves the tap out and the run crashes early (a failed race).
Race race(const test::TempDir& scratch, const std::string& name, int world, int level, bool tapToStart) {
  const auto run = test::LocalServer::sourceDir() / "tests" / "data" / "runs" /
                   (std::to_string(world) + "-" + std::to_string(level) + ".txt");
  std::ifstream in(run);
  std::ofstream input(scratch / (name + ".input"));
  if (tapToStart) input << "0 touch 500 100\n1 end\n";
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    long frame = 0;
    fields >> frame;
    std::string rest;
    std::getline(fields, rest);
    input << frame + (tapToStart ? 60 : 0) << rest << "\n";
  }
  input.close();
  Race r;
  r.ghost = scratch / (name + ".ghost");
  const test::ProgramRun ran = test::runProgram(
      tool("velkor-race") + " run --mode multiplayer --world " + std::to_string(world) + " --level " +
      std::to_string(level) + " --input '" + (scratch / (name + ".input")).string() + "' --data '" +
      (scratch / (name + "-data")).string() + "' --ghost-out '" + r.ghost.string() + "' 2>&1");
  EXPECT_EQ(ran.status, 0) << ran.output;
  const auto json = nlohmann::json::parse(ran.output, nullptr, false);
  if (json.is_object() && !json["ends"].empty()) r.time = json["ends"].back().value("best_time", 0.f);
  return r;
}

std::string raceArguments(const Race& r) {
  std::ostringstream out;
  out.precision(9);
  out << "--time " << r.time << " --ghost '" << r.ghost.string() << "'";
  return out.str();
}

class TwoPlayers : public testing::Test {
 protected:
  void SetUp() override {
    tokens.start();
    queues = test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
    configure(a, table->endpoint());
    configure(b, table->endpoint());
  }

  void configure(const test::TempDir& home, const std::string& tableHost) {
    std::ofstream(home / "services.conf") << "credential_host = " << tokens.host() << "\n"
                                          << "cloud_table_host = " << tableHost << "\n"
                                          << "queue_host = " << queue->endpoint() << "\n"
                                          << "push_queue_url = " << queues.pushQueueUrl << "\n"
                                          << "random_opponents_queue_url = " << queues.randomOpponentsQueueUrl << "\n";
  }

  /// The pushes waiting on the push queue, taken off it.
  std::vector<nlohmann::json> pushes() {
    std::vector<nlohmann::json> bodies;
    while (const auto m = sqs.receiveMessage(queues.pushQueueUrl)) {
      bodies.push_back(nlohmann::json::parse(m->body));
      sqs.deleteMessage(queues.pushQueueUrl, m->receiptHandle);
    }
    return bodies;
  }

  /// The users table's item of a player (by its id alone), none when it has none.
  std::optional<platform::Item> userItem(const std::string& id) {
    platform::DynamoDbClient::QueryRequest query;
    query.tableName = test::CloudProvisioning::kUsersTable;
    query.keyConditions["id"] = {"EQ", {platform::AttributeValue::string(id)}};
    const auto found = tables.query(query);
    if (found.items.empty()) return std::nullopt;
    return found.items.front();
  }

  /// A player the users table knows, as after its first device registration.
  void registerUser(const std::string& id) {
    std::string md5 = platform::Hex::encode(platform::Digest::md5(id));
    for (char& c : md5) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    platform::DynamoDbClient::PutItemRequest put;
    put.tableName = test::CloudProvisioning::kUsersTable;
    put.item = {{"id", platform::AttributeValue::string(id)}, {"md5", platform::AttributeValue::string(md5)}};
    tables.putItem(put);
  }

  test::TokenVendingServer tokens;
  std::unique_ptr<test::LocalServer> table = test::LocalServer::cloudTable();
  std::unique_ptr<test::LocalServer> queue = test::LocalServer::queue();
  test::CloudProvisioning::Queues queues;
  platform::SqsClient sqs{queue->endpoint(), "us-east-1", {"LOCALACCESSKEY", "local-secret-key", ""}};
  platform::DynamoDbClient tables{table->endpoint(), "us-east-1", {"LOCALACCESSKEY", "local-secret-key", ""}};
  test::TempDir a;
  test::TempDir b;
  test::TempDir scratch;
};

TEST_F(TwoPlayers, ATurnGoesFromOnePlayerToTheOtherAndBack) {
  // B advertises itself on the random queue; A, a guest, draws B.
  const test::ProgramRun advertised = online(b, "random-opponent");
  ASSERT_EQ(advertised.status, 0) << advertised.output;
  const std::string idB = match(advertised.output, "player: (b\\S+) ");
  const test::ProgramRun drawn = online(a, "random-opponent");
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  const std::string idA = match(drawn.output, "player: (b\\S+) ");
  ASSERT_EQ(match(drawn.output, "opponent: (\\S+)"), idB) << drawn.output;
  ASSERT_FALSE(idA.empty());

  const test::ProgramRun created = online(a, "game new " + idA + " " + idB);
  ASSERT_EQ(created.status, 0) << created.output;
  const std::string gameId = match(created.output, "game (\\S+) on world");
  const int world = std::stoi(match(created.output, "on world (\\d+)"));
  const int level = std::stoi(match(created.output, "level (\\d+):"));
  EXPECT_NE(created.output.find("created, 0 writes waiting"), std::string::npos) << created.output;
  EXPECT_TRUE(pushes().empty()) << "nobody has raced: nobody is told to";

  // A races turn 1 and drains: B is told it is B's move.
  const Race raceA = race(scratch, "a", world, level, true);
  ASSERT_GT(raceA.time, 0) << "the stored run finishes";
  const test::ProgramRun racedA = online(a, "game race " + idA + " " + gameId + " " + raceArguments(raceA));
  ASSERT_EQ(racedA.status, 0) << racedA.output;
  EXPECT_NE(racedA.output.find(": state 1,"), std::string::npos) << racedA.output;
  const test::ProgramRun drainedA = online(a, "drain " + idA);
  EXPECT_EQ(drainedA.status, 0) << drainedA.output;
  auto told = pushes();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].value("fu", ""), idB);
  EXPECT_EQ(told[0].value("mt", ""), "challenge");

  // B finds the game with A's time and ghost intact, and races (and crashes).
  const test::ProgramRun syncedB = online(b, "sync " + idB);
  ASSERT_EQ(syncedB.status, 0) << syncedB.output;
  std::ifstream ghostA(raceA.ghost);
  const auto framesA = std::count(std::istreambuf_iterator<char>(ghostA), std::istreambuf_iterator<char>(), '\n');
  char expected[128];
  std::snprintf(expected, sizeof expected, "me 0.000 (0 samples), other %.3f (%ld samples)",
                static_cast<double>(raceA.time), static_cast<long>(framesA));
  EXPECT_NE(syncedB.output.find("game " + gameId + " with " + idA + ": state 0,"), std::string::npos) << syncedB.output;
  EXPECT_NE(syncedB.output.find(expected), std::string::npos) << syncedB.output;

  const Race raceB = race(scratch, "b", world, level, false);
  ASSERT_LT(raceB.time, 0) << "without the tap the run crashes";
  const test::ProgramRun racedB = online(b, "game race " + idB + " " + gameId + " " + raceArguments(raceB));
  ASSERT_EQ(racedB.status, 0) << racedB.output;
  EXPECT_NE(racedB.output.find("wins 0-1"), std::string::npos) << "A won turn 1\n" << racedB.output;

  // The table is away: B's result waits in B's outbox across runs and lands on the next sync.
  configure(b, "http://127.0.0.1:" + std::to_string(test::LocalServer::freePort()));
  const test::ProgramRun away = online(b, "sync " + idB);
  EXPECT_NE(away.status, 0) << away.output;
  EXPECT_NE(away.output.find("writes still waiting"), std::string::npos) << away.output;
  configure(b, table->endpoint());
  const test::ProgramRun landed = online(b, "sync " + idB);
  EXPECT_EQ(landed.status, 0) << landed.output;
  const bool bWaitsForA = racedB.output.find(": state 1,") != std::string::npos;
  told = pushes();
  EXPECT_EQ(told.size(), bWaitsForA ? 1u : 0u) << "a push only when the put leaves A to race";

  // A sees turn 1 complete, won by A, and turn 2 open on a level within the limit.
  const test::ProgramRun syncedA = online(a, "sync " + idA);
  ASSERT_EQ(syncedA.status, 0) << syncedA.output;
  EXPECT_NE(syncedA.output.find("game " + gameId + " with " + idB + ":"), std::string::npos) << syncedA.output;
  EXPECT_NE(syncedA.output.find("wins 1-0"), std::string::npos) << syncedA.output;
  char turn1[160];
  std::snprintf(turn1, sizeof turn1, "turn 1 world %d level %d: me %.3f (%ld samples), other %.3f (", world, level,
                static_cast<double>(raceA.time), static_cast<long>(framesA), static_cast<double>(raceB.time));
  EXPECT_NE(syncedA.output.find(turn1), std::string::npos) << syncedA.output;
  // Two newcomers' ladder holds the first levels of world 1 only.
  EXPECT_TRUE(std::regex_search(syncedA.output, std::regex("turn 2 world 1 level [1-7]: me 0.000 \\(0 samples\\)")))
      << syncedA.output;
}

TEST_F(TwoPlayers, AGuestOpensALinkCrashesTheOpeningTurnAndTheOtherAnswers) {
  // B's link carries a name with a blank and "&" (one the game keeps whole); A, a guest, opens it.
  const std::string idB = "100200300";
  const std::string nameB = "Ann&Co B.";
  registerUser(idB);
  const test::ProgramRun linked = online(b, "link " + idB + " '" + nameB + "'");
  const std::string link = match(linked.output, "link (\\S+)");
  ASSERT_EQ(link.rfind("velkor://newgame?", 0), 0u) << linked.output;

  const test::ProgramRun opened = online(a, "open-link '" + link + "'");
  ASSERT_EQ(opened.status, 0) << opened.output;
  const std::string idA = match(opened.output, "player: (b\\S+) ");
  ASSERT_FALSE(idA.empty()) << opened.output;
  EXPECT_NE(opened.output.find("link player: " + idB + " " + nameB + "\n"), std::string::npos) << opened.output;
  const std::string gameId = match(opened.output, "created game (\\S+) on world");
  const int world = std::stoi(match(opened.output, "on world (\\d+)"));
  const int level = std::stoi(match(opened.output, "level (\\d+)\n"));
  EXPECT_NE(opened.output.find("game " + gameId + " with " + idB + ": state 0,"), std::string::npos) << opened.output;
  EXPECT_NE(online(a, "open-link '" + link + "'").status, 0) << "a second game with the same player";

  // A leaves the opening race unfinished: its poor-player count rises on the server.
  EXPECT_FALSE(userItem(idA) && userItem(idA)->count("bad")) << "no count before";
  const test::ProgramRun crashed = online(a, "finish " + gameId + " crash");
  ASSERT_EQ(crashed.status, 0) << crashed.output;
  EXPECT_NE(crashed.output.find("raced " + gameId + ": not finished"), std::string::npos) << crashed.output;
  EXPECT_NE(crashed.output.find(": state 1,"), std::string::npos) << crashed.output;
  const auto itemA = userItem(idA);
  ASSERT_TRUE(itemA && itemA->count("bad")) << crashed.output;
  EXPECT_EQ(itemA->at("bad").value, "1");

  // B finds the game and answers with the level's stored run, which A's crash cannot beat.
  ASSERT_EQ(online(b, "sync " + idB).status, 0);
  const auto run = test::LocalServer::sourceDir() / "tests" / "data" / "runs" /
                   (std::to_string(world) + "-" + std::to_string(level) + ".txt");
  const test::ProgramRun answered = online(b, "finish " + gameId + " '" + run.string() + "'");
  ASSERT_EQ(answered.status, 0) << answered.output;
  EXPECT_NE(answered.output.find("wins 1-0"), std::string::npos) << answered.output;
  EXPECT_EQ(userItem(idB)->count("bad"), 0u) << "an answering race never counts";

  // Both lists show B as the winner of turn 1, the totals, and turn 2 on a newcomer's level.
  const std::regex nextTurn("turn 2 world 1 level [1-7]: me 0.000 \\(0 samples\\)");
  const test::ProgramRun syncedA = online(a, "sync " + idA);
  ASSERT_EQ(syncedA.status, 0) << syncedA.output;
  EXPECT_TRUE(std::regex_search(syncedA.output, std::regex("game " + gameId + " with " + idB + ": state \\d, wins 0-1")))
      << syncedA.output;
  EXPECT_NE(syncedA.output.find("1 games, 0 wins"), std::string::npos) << syncedA.output;
  EXPECT_TRUE(std::regex_search(syncedA.output, nextTurn)) << syncedA.output;
  const test::ProgramRun syncedB = online(b, "sync " + idB);
  ASSERT_EQ(syncedB.status, 0) << syncedB.output;
  EXPECT_TRUE(std::regex_search(syncedB.output, std::regex("game " + gameId + " with " + idA + ": state \\d, wins 1-0")))
      << syncedB.output;
  EXPECT_NE(syncedB.output.find("1 games, 1 wins"), std::string::npos) << syncedB.output;
}

TEST(TwoPlayersOffline, WithDefaultSettingsEveryCommandFailsAtOnce) {
  test::TempDir home;
  const test::ProgramRun created = online(home, "game new A B --time 3");
  EXPECT_EQ(created.status, 0) << created.output;
  EXPECT_NE(created.output.find("3 writes waiting"), std::string::npos) << created.output;
  for (const char* command : {"sync A", "drain A", "game race A B_A --time 4", "random-opponent",
                              "open-link 'velkor://newgame?id=B&name=B'", "finish B_A crash"}) {
    EXPECT_NE(online(home, command).status, 0) << command;
  }
}

}  // namespace
}  // namespace velkor
