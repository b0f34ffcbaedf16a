// The friends ranking as the program shows it, each player with a data folder of its own, against
// one cloud table server, one queue server, one token server and the Graph server of a fixture in
// which A (Mina Park) and B (Jonas Weber) are friends with a multiplayer game between them. A has
// ridden world 1 level 1 on a shop bike B does not own (a stored run replayed by velkor-race); B
// rides it slower in the game, on the keyboard through a script. B's end panel then ranks A first
// and outlines B's own card; watching A's card plays A's ghost, its result shows both times and
// continuing offers A's bike. The pause screen shows the same ranking in the dark style. With the
// cloud away the ranking says so and the race goes on; without a multiplayer game the player is
// invited to one instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/cloud/DynamoDbClient.hpp"
#include "platform/crypto/Digest.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "platform/gl/PngCodec.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "servers/GraphServer.hpp"
#include "servers/TokenVendingServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using nlohmann::json;
using platform::PlistValue;

constexpr int kNinja = 4;

std::string binary(const std::string& path) { return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/" + path + "'"; }

test::ProgramRun online(const test::TempDir& home, const std::string& arguments) {
  return test::runProgram(binary("tools/velkor-online/velkor-online") + " --data-dir '" + home.path().string() + "' " +
                          arguments + " 2>&1");
}

/// A save whose first world is played, which unlocks multiplayer and with it the rankings.
void writeUnlockedSave(const std::filesystem::path& home) {
  const std::filesystem::path documents = home / "Documents";
  std::filesystem::create_directories(documents);
  PlistValue::Array stars(Records::kEntries, PlistValue(std::int64_t{0}));
  PlistValue::Array unlocked(Records::kEntries, PlistValue(false));
  PlistValue::Array plays(Records::kEntries, PlistValue(std::int64_t{0}));
  for (std::size_t level = 0; level < 8; ++level) {
    stars[level] = PlistValue(std::int64_t{level == 0 ? 2 : 1});
    unlocked[level] = PlistValue(true);
    plays[level] = PlistValue(std::int64_t{1});
  }
  unlocked[8] = PlistValue(true);
  const PlistValue::Array progress{PlistValue(stars), PlistValue(PlistValue::Array{}), PlistValue(PlistValue::Array{}),
                                   PlistValue(unlocked), PlistValue(plays), PlistValue(PlistValue::Array{}),
                                   PlistValue(std::int64_t{1}), PlistValue(std::int64_t{Records::kFileVersion}),
                                   PlistValue(false), PlistValue(false), PlistValue(false),
                                   PlistValue(PlistValue::Array{}), PlistValue(std::int64_t{0})};
  SaveFile save(documents);
  ASSERT_TRUE(save.writeNow(PlistValue(SaveFile::buildArray(progress, SaveSettings{}, 1.0f, 1.0f))).ok());
}

/// One program run of world 1 level 1 with a script of tests/app/data; its dumps, and its
/// screenshots copied to VELKOR_UI_SNAPSHOT when that is set. With VELKOR_UI_WINDOW set the game
/// runs in a window of the caller's display instead of headless, to be looked at as it plays; its
/// frames still move the game by one refresh each, so the ride is the same.
struct GameRun {
  test::ProgramRun run;
  std::vector<json> dumps;
};

GameRun playLevel(const test::TempDir& home, const test::TempDir& shots, const std::string& script) {
  GameRun out;
  out.run = test::runProgram(std::string(test::kChildSanitizerEnvironment) + " cd '" + shots.path().string() + "' && " +
                             binary("app/velkor") + (std::getenv("VELKOR_UI_WINDOW") ? " --unpaced" : " --headless") +
                             " --data-dir '" + home.path().string() +
                             "' --race 1 1 --script '" +
                             (test::sourceDir() / "tests/app/data" / (script + ".script")).string() + "' 2>&1");
  std::istringstream lines(out.run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"controllers\"", 0) == 0) out.dumps.push_back(json::parse(line, nullptr, false));
  }
  if (const char* keep = std::getenv("VELKOR_UI_SNAPSHOT")) {
    for (const auto& shot : std::filesystem::directory_iterator(shots.path())) {
      if (shot.path().extension() != ".png") continue;
      std::filesystem::copy_file(shot.path(), std::filesystem::path(keep) / (script + "-" + shot.path().filename().string()),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  return out;
}

/// The views of a dump with an outlet name, by that name (the first of each).
std::map<std::string, json> byOutlet(const json& views) {
  std::map<std::string, json> out;
  for (const json& v : views) {
    const std::string outlet = v.value("outlet", "");
    if (!outlet.empty() && !out.count(outlet)) out[outlet] = v;
  }
  return out;
}

/// The ranking cards of a dump in order, each as its views by outlet.
std::vector<std::map<std::string, json>> cards(const json& dump) {
  std::vector<std::map<std::string, json>> out;
  json current = json::array();
  bool inside = false;
  for (const json& v : dump["views"]) {
    if (v.value("class", "") == "SPRankingCollectionViewCell") {
      if (inside) out.push_back(byOutlet(current));
      current = json::array();
      inside = !v.value("hidden", false);
      continue;
    }
    if (inside) current.push_back(v);
  }
  if (inside) out.push_back(byOutlet(current));
  return out;
}

bool shows(const json& dump, const std::string& text) {
  for (const json& v : dump["views"]) {
    if (!v.value("hidden", false) && v.value("text", "") == text) return true;
  }
  return false;
}

const json* firstOfClass(const json& dump, const std::string& name) {
  for (const json& v : dump["views"]) {
    if (v.value("class", "") == name) return &v;
  }
  return nullptr;
}

/// The texts of a dump's shown views that are cut short where they are drawn.
std::vector<std::string> cutTexts(const json& dump) {
  std::vector<std::string> out;
  for (const json& v : dump["views"]) {
    if (!v.value("hidden", false) && v.value("cut", false)) out.push_back(v.value("text", ""));
  }
  return out;
}

double maxX(const json& view) { return view["frame"][0].get<double>() + view["frame"][2].get<double>(); }
double maxY(const json& view) { return view["frame"][1].get<double>() + view["frame"][3].get<double>(); }

std::string seconds(float time) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", static_cast<double>(time));
  return text;
}

/// The mean brightness (0 to 255) of a screenshot over a view's frame, in points.
double brightness(const std::filesystem::path& png, const json& view, double pointsWide) {
  const platform::Bitmap image = platform::PngCodec::read(png);
  const double scale = image.width / pointsWide;
  const auto& f = view["frame"];
  const int x0 = static_cast<int>(f[0].get<double>() * scale), y0 = static_cast<int>(f[1].get<double>() * scale);
  const int x1 = static_cast<int>((f[0].get<double>() + f[2].get<double>()) * scale);
  const int y1 = static_cast<int>((f[1].get<double>() + f[3].get<double>()) * scale);
  double sum = 0;
  long n = 0;
  for (int y = std::max(0, y0); y < std::min(image.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(image.width, x1); ++x) {
      const auto p = image.pixel(x, y);
      sum += (p[0] + p[1] + p[2]) / 3.0;
      ++n;
    }
  }
  return n ? sum / static_cast<double>(n) : -1;
}

class RankingPanels : public testing::Test {
 protected:
  void SetUp() override {
    tokens.start();
    graph.start();
    queues = test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
    configure(a, "", table->endpoint());
    configure(b, "Jonas Weber", table->endpoint());
    writeUnlockedSave(b.path());
  }

  void configure(const test::TempDir& home, const std::string& account, const std::string& tableHost) {
    std::ofstream(home / "services.conf") << "credential_host = " << tokens.host() << "\n"
                                          << "cloud_table_host = " << tableHost << "\n"
                                          << "queue_host = " << queue->endpoint() << "\n"
                                          << "push_queue_url = " << queues.pushQueueUrl << "\n"
                                          << "random_opponents_queue_url = " << queues.randomOpponentsQueueUrl << "\n"
                                          << "facebook_graph_host = " << graph.host() << "\n"
                                          << "facebook_account = " << account << "\n";
  }

  /// B opens A's new-game link: a game of B's (the guest the game plays as before the
  /// multiplayer screens are opened) with A.
  void gameBetweenThem() {
    registerUser("200001");
    const test::ProgramRun linked = online(a, "link 200001 'Mina Park'");
    const std::size_t at = linked.output.find("velkor://newgame?");
    ASSERT_NE(at, std::string::npos) << linked.output;
    const std::string link = linked.output.substr(at, linked.output.find_first_of(" \n", at) - at);
    const test::ProgramRun opened = online(b, "open-link '" + link + "'");
    ASSERT_EQ(opened.status, 0) << opened.output;
    EXPECT_NE(opened.output.find("created game"), std::string::npos) << opened.output;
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

  /// Both logged in, a game of A's with B that B's list holds, and A's time on world 1 level 1
  /// on the Ninja bike; A's time.
  float friendsWithAGameAndAFasterRide() {
    EXPECT_EQ(online(a, "facebook login").output, "logged in: 200001 Mina Park\n");
    EXPECT_EQ(online(b, "facebook login").output, "logged in: 200002 Jonas Weber\n");
    gameBetweenThem();

    const test::ProgramRun ran = test::runProgram(
        binary("tools/velkor-race/velkor-race") + " run --mode single-player --world 1 --level 1 --bike " +
        std::to_string(kNinja) + " --rankings --input '" +
        (test::LocalServer::sourceDir() / "tests/data/runs/1-1.txt").string() + "' --data '" + a.path().string() +
        "' 2>/dev/null");
    EXPECT_EQ(ran.status, 0) << ran.output;
    const json result = json::parse(ran.output, nullptr, false);
    EXPECT_TRUE(result.is_object() && result.value("state", 0) == 5) << ran.output;
    EXPECT_EQ(result["rankings"].value("pending_after", -1), 0) << ran.output;
    return result.is_object() ? result.value("race_time", 0.f) : 0;
  }

  test::TokenVendingServer tokens;
  test::GraphServer graph{*test::GraphServer::loadFixture(test::GraphServer::fixtureFolder("few"))};
  std::unique_ptr<test::LocalServer> table = test::LocalServer::cloudTable();
  std::unique_ptr<test::LocalServer> queue = test::LocalServer::queue();
  test::CloudProvisioning::Queues queues;
  platform::DynamoDbClient tables{table->endpoint(), "us-east-1", {"LOCALACCESSKEY", "local-secret-key", ""}};
  test::TempDir a;
  test::TempDir b;
};

TEST_F(RankingPanels, TheEndPanelRanksTheFasterFriendAndItsReplayEndsInTheBikeOffer) {
  const float timeA = friendsWithAGameAndAFasterRide();
  ASSERT_GT(timeA, 0);
  ASSERT_LT(timeA, 8.0f) << "B's ride takes 8.0 s";

  test::TempDir shots;
  const GameRun end = playLevel(b, shots, "ranking_end_panel");
  ASSERT_EQ(end.run.status, 0) << end.run.output;
  ASSERT_EQ(end.dumps.size(), 5u) << end.run.output;

  // The end panel: the bright ranking beside the result, A first with A's time, B's own card outlined.
  const json& ranking = end.dumps[0];
  const json* panel = firstOfClass(ranking, "SPRankingView");
  ASSERT_TRUE(panel) << ranking.dump();
  const auto list = cards(ranking);
  ASSERT_GE(list.size(), 2u) << ranking.dump();
  EXPECT_EQ(list[0].at("labelPosition")["text"], "1st");
  EXPECT_EQ(list[0].at("labelName")["text"], "MINA P.");
  EXPECT_FALSE(list[0].at("labelName")["hidden"].get<bool>());
  EXPECT_TRUE(list[0].at("labelNameOutlined")["hidden"].get<bool>());
  EXPECT_EQ(list[0].at("labelTime")["text"], seconds(timeA));
  EXPECT_EQ(list[1].at("labelPosition")["text"], "2nd");
  EXPECT_EQ(list[1].at("labelNameOutlined")["text"], "JONAS W.");
  EXPECT_FALSE(list[1].at("labelNameOutlined")["hidden"].get<bool>()) << "the player's own card is outlined";
  EXPECT_TRUE(list[1].at("labelName")["hidden"].get<bool>());
  const double wide = ranking["views"][0]["frame"][2].get<double>();
  EXPECT_GT(brightness(shots / "01-end-ranking.png", *panel, wide), 140) << "the bright style";

  // Watching A's card: the popup of the free edition with A's time, then A's ghost.
  EXPECT_TRUE(shows(end.dumps[1], "Mina P. made " + seconds(timeA)) || shows(end.dumps[1], "Mina Park made " + seconds(timeA)))
      << end.dumps[1].dump();
  const std::string ghost = end.dumps[2].dump();
  EXPECT_EQ(ghost.find("RankingReplayPopupViewController"), std::string::npos) << ghost;
  EXPECT_TRUE(shows(end.dumps[2], "Watching Mina P. replay")) << ghost;

  // The replay's result: both times.
  EXPECT_TRUE(shows(end.dumps[3], "Mina P. best time: " + seconds(timeA))) << end.dumps[3].dump();
  const std::string timeB = list[1].at("labelTime")["text"];
  EXPECT_TRUE(shows(end.dumps[3], "Your best time: " + timeB)) << end.dumps[3].dump();

  // The result sits beside the ranking, neither covering the other; no text on the way is cut.
  const json* result = firstOfClass(end.dumps[3], "SPRankingReplayResultsView");
  const json* beside = firstOfClass(end.dumps[3], "SPRankingView");
  ASSERT_TRUE(result && beside) << end.dumps[3].dump();
  EXPECT_LE(maxX(*result), (*beside)["frame"][0].get<double>()) << end.dumps[3].dump();
  for (const json& dump : end.dumps) EXPECT_EQ(cutTexts(dump), std::vector<std::string>{}) << dump.dump();

  // Continue offers A's bike, which B does not own, in the free edition.
  EXPECT_NE(end.dumps[4].dump().find("SPRankingBikeOfferViewController"), std::string::npos) << end.dumps[4].dump();
  EXPECT_TRUE(shows(end.dumps[4], "MINA P. MADE IT IN")) << end.dumps[4].dump();
  EXPECT_TRUE(shows(end.dumps[4], seconds(timeA))) << end.dumps[4].dump();

  // The pause screen shows the same ranking in the dark style.
  test::TempDir pauseShots;
  const GameRun pause = playLevel(b, pauseShots, "ranking_pause");
  ASSERT_EQ(pause.run.status, 0) << pause.run.output;
  ASSERT_EQ(pause.dumps.size(), 2u) << pause.run.output;
  const json* dark = firstOfClass(pause.dumps[0], "SPRankingView");
  ASSERT_TRUE(dark) << pause.dumps[0].dump();
  const auto pauseList = cards(pause.dumps[0]);
  ASSERT_GE(pauseList.size(), 2u) << pause.dumps[0].dump();
  EXPECT_EQ(pauseList[0].at("labelName")["text"], "MINA P.");
  EXPECT_EQ(pauseList[1].at("labelNameOutlined")["text"], "JONAS W.");
  EXPECT_LT(brightness(pauseShots / "01-pause-ranking.png", *dark, wide), 110) << "the dark style";
  // Its cards keep within it, on the screen.
  EXPECT_LE(maxY(*dark), pause.dumps[0]["views"][0]["frame"][3].get<double>());
  for (const json& v : pause.dumps[0]["views"]) {
    if (v.value("class", "") == "SPRankingCollectionViewCell") {
      EXPECT_LE(maxY(v), maxY(*dark) + 0.5) << v.dump();
    }
  }
  EXPECT_EQ(cutTexts(pause.dumps[0]), std::vector<std::string>{});
  // Escape resumes the race from it.
  EXPECT_EQ(pause.dumps[1]["controllers"].dump().find("PauseViewController"), std::string::npos)
      << pause.dumps[1]["controllers"].dump();
}

TEST_F(RankingPanels, WithTheCloudAwayTheRankingSaysSoAndTheRaceGoesOn) {
  EXPECT_EQ(online(b, "facebook login").output, "logged in: 200002 Jonas Weber\n");
  ASSERT_EQ(online(a, "facebook login").status, 0);
  gameBetweenThem();
  const std::string away = "http://127.0.0.1:" + std::to_string(test::LocalServer::freePort());
  std::ofstream(b / "services.conf") << "credential_host = " << away << "\n"
                                     << "cloud_table_host = " << away << "\n"
                                     << "queue_host = " << away << "\n"
                                     << "facebook_graph_host = " << away << "\n"
                                     << "facebook_account = Jonas Weber\n";
  test::TempDir shots;
  const GameRun offline = playLevel(b, shots, "ranking_offline");
  ASSERT_EQ(offline.run.status, 0) << offline.run.output;
  ASSERT_EQ(offline.dumps.size(), 2u) << offline.run.output;
  // Paused before any time of B's: nothing to list, and the panel says so.
  EXPECT_TRUE(firstOfClass(offline.dumps[0], "SPRankingView")) << offline.dumps[0].dump();
  EXPECT_TRUE(cards(offline.dumps[0]).empty()) << offline.dumps[0].dump();
  EXPECT_TRUE(shows(offline.dumps[0], "The ranking could not be loaded.")) << offline.dumps[0].dump();
  const auto tabs = byOutlet(offline.dumps[0]["views"]);
  EXPECT_FALSE(tabs.at("viewTopFriendsSelected")["hidden"].get<bool>()) << "one tab stands selected";
  EXPECT_TRUE(tabs.at("viewWithBikesSelected")["hidden"].get<bool>()) << "one tab stands selected";
  // The race resumed and finished; the end panel lists B's new time, kept on the device.
  const auto own = cards(offline.dumps[1]);
  ASSERT_EQ(own.size(), 1u) << offline.dumps[1].dump();
  EXPECT_EQ(own[0].at("labelPosition")["text"], "1st");
  EXPECT_EQ(own[0].at("labelNameOutlined")["text"], "JONAS W.");
}

TEST(RankingPanelsWithoutAGame, ThePlayerIsInvitedToMultiplayer) {
  test::TempDir home;
  writeUnlockedSave(home.path());
  test::TempDir shots;
  const GameRun prompt = playLevel(home, shots, "ranking_connect_prompt");
  ASSERT_EQ(prompt.run.status, 0) << prompt.run.output;
  ASSERT_EQ(prompt.dumps.size(), 2u) << prompt.run.output;
  for (const json& dump : prompt.dumps) {
    EXPECT_TRUE(firstOfClass(dump, "SPRankingLoginToFacebookView")) << dump.dump();
    EXPECT_FALSE(firstOfClass(dump, "SPRankingView")) << dump.dump();
  }
}

}  // namespace
}  // namespace velkor
