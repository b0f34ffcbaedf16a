// The multiplayer mode as the program opens it: from the title screen of a save with multiplayer
// unlocked, with every service off, MULTIPLAYER opens the main menu as a guest straight away (the
// connection notice over it), the new-game popup leads to the link screen, whose Copy fills the
// pasteboard, and RANKING without Facebook shows the total-wins leaderboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "servers/LinkShortenerServer.hpp"
#include "servers/TokenVendingServer.hpp"
#include "support/CloudProvisioning.hpp"
#include "support/LocalServer.hpp"
#include "platform/system/Outbox.hpp"
#include "platform/system/Pasteboard.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "support/ProgramRun.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

/// A save whose first world is played with nine stars, which unlocks multiplayer.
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

TEST(MultiplayerScript, TheTitlesMultiplayerButtonOpensTheMenuAsAGuestWithServicesOff) {
  test::TempDir dir;
  writeUnlockedSave(dir / "home");
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string script = (test::sourceDir() / "tests/app/data/multiplayer_menu.script").string();
  const test::ProgramRun run = test::runProgram(std::string(test::kChildSanitizerEnvironment) + " cd '" +
                                                dir.path().string() + "' && '" + binary + "' --headless --data-dir '" +
                                                (dir / "home").string() + "' --script '" + script + "' 2>&1");
  if (const char* keep = std::getenv("VELKOR_UI_SNAPSHOT")) {
    for (const char* shot : {"01-menu.png", "02-menu-alone.png", "03-new-game.png", "04-link.png", "05-leaderboard.png"}) {
      if (std::filesystem::exists(dir / shot)) {
        std::filesystem::copy_file(dir / shot, std::filesystem::path(keep) / (std::string("multiplayer-") + shot),
                                   std::filesystem::copy_options::overwrite_existing);
      }
    }
  }
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> dumps;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"controllers\"", 0) == 0) dumps.push_back(line);
  }
  ASSERT_EQ(dumps.size(), 3u) << run.output;
  const std::string& dump = dumps[0];
  EXPECT_NE(dump.find("\"outlet\":\"tableGames\""), std::string::npos) << dump;
  EXPECT_NE(dump.find("\"outlet\":\"lblFacebookFirstLine\",\"text\":\"LOG IN\""), std::string::npos)
      << "the guest's Facebook button: " << dump;
  EXPECT_EQ(dump.find("not available in this version"), std::string::npos) << dump;
  EXPECT_NE(dumps[1].find("\"outlet\":\"lblLink\",\"text\":\"velkor://newgame?id="), std::string::npos) << dumps[1];
  const auto copied = platform::Pasteboard(dir / "home" / "Pasteboards").string("general");
  EXPECT_TRUE(copied && copied->rfind("velkor://newgame?id=", 0) == 0) << copied.value_or("(nothing copied)");
  EXPECT_TRUE(std::filesystem::exists(dir / "04-link.png"));
  EXPECT_NE(dumps[2].find("Multiplayer Wins"), std::string::npos) << dumps[2];
}

/// The local servers two players share: credentials, the cloud tables, the queues and the link
/// shortener.
struct SharedCloud {
  SharedCloud() {
    tokens.start();
    shortener.start();
    queues = test::CloudProvisioning::provision(table->endpoint(), queue->endpoint());
  }
  void pointAt(const std::filesystem::path& home) const {
    std::filesystem::create_directories(home);
    std::ofstream(home / "services.conf") << "credential_host = " << tokens.host() << "\n"
                                          << "cloud_table_host = " << table->endpoint() << "\n"
                                          << "queue_host = " << queue->endpoint() << "\n"
                                          << "push_queue_url = " << queues.pushQueueUrl << "\n"
                                          << "random_opponents_queue_url = " << queues.randomOpponentsQueueUrl << "\n"
                                          << "link_shortener_host = " << shortener.host() << "\n";
  }
  test::TokenVendingServer tokens;
  std::unique_ptr<test::LocalServer> table = test::LocalServer::cloudTable();
  std::unique_ptr<test::LocalServer> queue = test::LocalServer::queue();
  test::LinkShortenerServer shortener;
  test::CloudProvisioning::Queues queues;
};

/// One player's run of a script from tests/app/data in its own data folder; its screenshots land
/// in `shots`, named after the player. With VELKOR_UI_WINDOW set the game runs in a window of the
/// caller's display, to be looked at as it plays; each frame still moves it by one refresh, so the
/// ride is the same as headless.
struct PlayerRun {
  test::ProgramRun run;
  std::vector<std::string> dumps;
};

PlayerRun play(const std::filesystem::path& home, const std::filesystem::path& shots, const std::string& script) {
  std::filesystem::create_directories(shots);
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  PlayerRun p;
  p.run = test::runProgram("cd '" + shots.string() + "' && '" + binary + "'" +
                           (std::getenv("VELKOR_UI_WINDOW") ? " --unpaced" : " --headless") + " --data-dir '" + home.string() +
                           "' --script '" + (test::sourceDir() / "tests/app/data" / script).string() + "' 2>&1");
  std::istringstream lines(p.run.output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"controllers\"", 0) == 0) p.dumps.push_back(line);
  }
  if (const char* keep = std::getenv("VELKOR_UI_SNAPSHOT")) {
    for (const auto& shot : std::filesystem::directory_iterator(shots)) {
      std::filesystem::copy_file(shot.path(), std::filesystem::path(keep) / ("multiplayer-" + shots.filename().string() + "-" + shot.path().filename().string()),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  return p;
}

// Two players as two data folders against the same local servers: B, a guest, looks for a random
// opponent from the menu, finds nobody, is told so and is left in the queue; A's own data folder
// then draws B from it.
TEST(MultiplayerScript, ARandomSearchThatFindsNobodyLeavesThePlayerForTheNextOne) {
  SharedCloud cloud;
  test::TempDir dir;
  const auto a = dir / "a";
  const auto b = dir / "b";
  for (const auto& home : {a, b}) {
    writeUnlockedSave(home);
    cloud.pointAt(home);
  }
  const PlayerRun searched = play(b, dir / "shots-b", "multiplayer_random_nobody.script");
  ASSERT_EQ(searched.run.status, 0) << searched.run.output;
  ASSERT_EQ(searched.dumps.size(), 2u) << searched.run.output;
  EXPECT_NE(searched.dumps[0].find("\"outlet\":\"tableGames\""), std::string::npos) << searched.dumps[0];
  EXPECT_NE(searched.dumps[1].find("Could not start a random game. Please try again later!"), std::string::npos)
      << searched.dumps[1];
  std::smatch id;
  const std::string guestFile = [&] {
    std::ifstream in(b / "Documents" / "guestManager.plist");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  ASSERT_TRUE(std::regex_search(guestFile, id, std::regex("b[0-9A-F]{8}-[0-9A-F-]+"))) << guestFile;

  const test::ProgramRun drawn = test::runProgram("'" + std::string(std::getenv("VELKOR_BINARY_DIR")) +
                                                  "/tools/velkor-online/velkor-online' --data-dir '" + a.string() +
                                                  "' random-opponent 2>&1");
  ASSERT_EQ(drawn.status, 0) << drawn.output;
  EXPECT_NE(drawn.output.find("opponent: " + id.str() + " "), std::string::npos) << drawn.output;
}

// A's random search draws B from the queue: the game is made and its first turn opens in the race
// screen although no race was made before in the run; quitting with the turn open ends the program.
TEST(MultiplayerScript, ARandomSearchDrawsTheWaitingPlayerAndOpensTheFirstTurn) {
  SharedCloud cloud;
  test::TempDir dir;
  const auto a = dir / "a";
  const auto b = dir / "b";
  for (const auto& home : {a, b}) {
    writeUnlockedSave(home);
    cloud.pointAt(home);
  }
  const PlayerRun searched = play(b, dir / "shots-b", "multiplayer_random_nobody.script");
  ASSERT_EQ(searched.run.status, 0) << searched.run.output;
  const PlayerRun turn = play(a, dir / "shots-a", "multiplayer_random_turn.script");
  ASSERT_EQ(turn.run.status, 0) << turn.run.output;
  ASSERT_EQ(turn.dumps.size(), 1u) << turn.run.output;
  EXPECT_NE(turn.dumps[0].find("\"outlet\":\"waitingText\",\"text\":\"Recording race for Guest_"), std::string::npos)
      << turn.dumps[0];
}

/// The player's deck of random levels deals world 1, level 1 (index 0) for every new turn, the
/// level whose keyboard ride is stored.
void dealFirstLevel(const std::filesystem::path& home) {
  std::filesystem::create_directories(home / "Documents");
  PlistValue::Dictionary config;
  config["randomGameList"] = PlistValue(PlistValue::Array(7, PlistValue(std::string("0"))));
  ASSERT_TRUE(platform::PropertyList::writeFile(home / "Documents" / "multiplayerConfig.plist", PlistValue(config),
                                                platform::PropertyList::Format::Xml)
                  .ok());
}

// The game played out by two data folders against the same servers: A draws B, rides the first
// turn on the keyboard and is back on the menu waiting for B's move; B's menu lists the game, B
// rides it against A's race, loses by a little and is taken to the next turn; A's row then counts
// A's win and waits for B's next race.
TEST(MultiplayerScript, TwoPlayersPlayATurnEachAndTheWinIsCounted) {
  SharedCloud cloud;
  test::TempDir dir;
  const auto a = dir / "a";
  const auto b = dir / "b";
  for (const auto& home : {a, b}) {
    writeUnlockedSave(home);
    cloud.pointAt(home);
    dealFirstLevel(home);
  }
  const PlayerRun searched = play(b, dir / "shots-b", "multiplayer_random_nobody.script");
  ASSERT_EQ(searched.run.status, 0) << searched.run.output;

  const PlayerRun turn = play(a, dir / "shots-a", "multiplayer_play_turn.script");
  ASSERT_EQ(turn.run.status, 0) << turn.run.output;
  ASSERT_EQ(turn.dumps.size(), 3u) << turn.run.output;
  EXPECT_NE(turn.dumps[0].find("\"outlet\":\"waitingText\",\"text\":\"Recording race for "), std::string::npos)
      << turn.dumps[0];
  EXPECT_NE(turn.dumps[1].find("\"outlet\":\"multiplayerClearedText\",\"text\":\"Race sent\""), std::string::npos)
      << turn.dumps[1];
  EXPECT_NE(turn.dumps[1].find("\"outlet\":\"tempoAdversario\",\"text\":\"- - -\""), std::string::npos)
      << turn.dumps[1];
  EXPECT_NE(turn.dumps[2].find("\"outlet\":\"lblGameStatusFirstLine\",\"text\":\"Waiting\""), std::string::npos)
      << turn.dumps[2];
  EXPECT_NE(turn.dumps[2].find("\"outlet\":\"lblGameStatusSecondLine\",\"text\":\"their move\""), std::string::npos)
      << turn.dumps[2];

  const PlayerRun answer = play(b, dir / "shots-b2", "multiplayer_answer_turn.script");
  ASSERT_EQ(answer.run.status, 0) << answer.run.output;
  ASSERT_EQ(answer.dumps.size(), 3u) << answer.run.output;
  EXPECT_NE(answer.dumps[0].find("\"outlet\":\"lblFriendName\",\"text\":\"Player\""), std::string::npos)
      << "A's game on B's menu: " << answer.dumps[0];
  const std::string& panel = answer.dumps[1];
  EXPECT_NE(panel.find("\"outlet\":\"multiplayerClearedText\",\"text\":\"You lose!\""), std::string::npos) << panel;
  EXPECT_NE(panel.find("\"outlet\":\"tempoAdversario\",\"text\":\"8.03s\""), std::string::npos)
      << "A's time is the ghost's: " << panel;
  EXPECT_NE(panel.find("\"outlet\":\"lblOtherWinCount\",\"text\":\"1\""), std::string::npos) << panel;
  EXPECT_NE(answer.dumps[2].find("\"outlet\":\"waitingText\",\"text\":\"Recording race for Player\""),
            std::string::npos)
      << answer.dumps[2];

  const PlayerRun result = play(a, dir / "shots-a2", "multiplayer_see_result.script");
  ASSERT_EQ(result.run.status, 0) << result.run.output;
  ASSERT_EQ(result.dumps.size(), 1u) << result.run.output;
  EXPECT_NE(result.dumps[0].find("\"outlet\":\"lblWins\",\"text\":\"1\""), std::string::npos) << result.dumps[0];
  EXPECT_NE(result.dumps[0].find("\"outlet\":\"lblLost\",\"text\":\"0\""), std::string::npos) << result.dumps[0];

  // B, with a game on the menu, sends a link and renames the guest.
  const PlayerRun link = play(b, dir / "shots-b3", "multiplayer_link_and_name.script");
  ASSERT_EQ(link.run.status, 0) << link.run.output;
  ASSERT_EQ(link.dumps.size(), 2u) << link.run.output;
  std::smatch shortLink;
  ASSERT_TRUE(std::regex_search(link.dumps[0], shortLink,
                                std::regex("\"outlet\":\"lblLink\",\"text\":\"(http://127\\.0\\.0\\.1:[0-9]+/s/[^\"]+)\"")))
      << "the short link: " << link.dumps[0];
  EXPECT_EQ(platform::Pasteboard(b / "Pasteboards").string("general").value_or(""), shortLink[1].str());
  const auto mails = platform::Outbox(platform::Outbox::fileUnder(b)).messages();
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0].kind, platform::ComposedMessage::Kind::Mail);
  EXPECT_NE(mails[0].body.find(shortLink[1].str()), std::string::npos) << mails[0].body;
  const std::string guestFile = [&] {
    std::ifstream in(b / "Documents" / "guestManager.plist");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }();
  EXPECT_NE(guestFile.find("Rider Bee"), std::string::npos) << guestFile;
  EXPECT_NE(link.dumps[1].find("Multiplayer Wins"), std::string::npos) << link.dumps[1];
}

}  // namespace
}  // namespace velkor
