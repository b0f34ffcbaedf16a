// The game run as a player starts it, its file host a local server: the title screen's World Tour
// button shows the time left while the remote final date lies ahead for a player with multiplayer,
// and a new player of the install-date group leaves the first-unlock reminder when minimising.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>
#include <filesystem>
#include <regex>
#include <string>

#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "platform/crypto/Hex.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "support/LocalHttpServer.hpp"
#include "ScriptSaves.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

using test::writeSaveWithNineStars;

constexpr const char* kKey = "0123456789ab";

std::string binary() { return std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor"; }

test::ProgramRun runScriptFile(const std::filesystem::path& home, const std::string& fileHost,
                               const std::string& file) {
  return test::runProgram(std::string(test::kChildSanitizerEnvironment) + " VELKOR_FILE_HOST='" + fileHost +
                          "' VELKOR_HOLIDAY_DATE_KEY=" + kKey + " '" + binary() + "' --headless --data-dir '" +
                          home.string() + "' --script '" + file + "' 2>&1");
}

test::ProgramRun runScript(const std::filesystem::path& home, const std::string& fileHost, const std::string& script) {
  return runScriptFile(home, fileHost, std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/" + script);
}


// The file host's settings and A/B files: the event's final date and the group of its test.
void serve(test::LocalHttpServer& server, const std::string& finalDate, int group) {
  const auto key = platform::Hex::decode(kKey);
  ASSERT_TRUE(key);
  const std::string settings =
      R"({"defaults": {"fwcd": ")" + DateForSpecialHolidaysDecrypter::encipherDate(finalDate, key.bytes()) + "\"}}";
  server.server().Get("/velkor/remote-config.json", [settings](const httplib::Request&, httplib::Response& res) {
    res.set_content(settings, "application/json");
  });
  const std::string ab = R"({"kABTest_custom_world_tour": {"version": 1, "reset": false, "percentage": {")" +
                         std::to_string(group) + R"(": 100}}})";
  server.server().Get("/velkor/ab.json", [ab](const httplib::Request&, httplib::Response& res) {
    res.set_content(ab, "application/json");
  });
  server.start();
}

bool buttonShown(const std::string& dump) {
  return dump.find("\"hidden\":false,\"outlet\":\"viewWithWorldCupButton\"") != std::string::npos;
}

TEST(WorldTourScript, TheTitleButtonShowsTheTimeLeftWhileTheRemoteFinalDateIsAhead) {
  struct Case {
    const char* name;
    const char* finalDate;  // none: no file host
    bool shown;
  };
  const Case cases[] = {{"final date past", "2015/01/01 00:00:00", false},
                        {"no file host", nullptr, false},
                        {"final date ahead", "2099/12/31 23:59:59", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::LocalHttpServer server;
    if (c.finalDate) serve(server, c.finalDate, 0);
    test::TempDir dir;
    writeSaveWithNineStars(dir / "home" / "Documents");
    const auto run = runScript(dir / "home", c.finalDate ? server.endpoint() : "", "world_tour_title.script");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(buttonShown(run.output), c.shown) << run.output;
    // The days left, then the hours and minutes: "27761d 3h 4m 5s".
    static const std::regex timeLeft(R"re("outlet":"labelWorldCupAvailability","text":"\d+d( \d+[hms])*")re");
    if (c.shown) {
      EXPECT_TRUE(std::regex_search(run.output, timeLeft)) << run.output;
    }
  }
}

TEST(WorldTourScript, ANewPlayerOfTheInstallDateGroupIsRemindedAWeekAfterInstall) {
  test::LocalHttpServer server;
  serve(server, "2015/01/01 00:00:00", 2);
  test::TempDir dir;
  const auto run = runScript(dir / "home", server.endpoint(), "world_tour_minimise.script");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto printed =
      test::runProgram("'" + binary() + "' --data-dir '" + (dir / "home").string() + "' --print-notifications 2>&1");
  ASSERT_EQ(printed.status, 0) << printed.output;
  EXPECT_NE(printed.output.find("World Tour is AVAILABLE with awesome NEW BIKES! Collect them all!"), std::string::npos)
      << printed.output;
  EXPECT_NE(printed.output.find("[Collect]"), std::string::npos) << printed.output;
}

// The World Tour played from the title screen: the main screen opens on the bikes with the daily
// bonus up, collecting it shows the gem in the header; the coin machine without coins opens the
// coins help, whose video button leads to the gem shop; two house videos there pay their coins and
// a gem pack bought in the local store shows in the header; a gem pays a spin of the gem machine,
// whose wheel stops on the drawn part and whose popup then takes it. VELKOR_UI_SNAPSHOT=DIR keeps
// the screenshots.
TEST(WorldTourScript, TheEventIsPlayableFromTheTitleScreen) {
  test::LocalHttpServer server;
  serve(server, "2099/12/31 23:59:59", 0);
  test::TempDir dir;
  writeSaveWithNineStars(dir / "home" / "Documents");
  const char* keep = std::getenv("VELKOR_UI_SNAPSHOT");
  const std::filesystem::path shots = keep ? std::filesystem::path(keep) : dir.path();
  const auto shot = [&](const char* name) { return "screenshot " + (shots / name).string() + "\n"; };
  // A house video counts down for five seconds and closes itself.
  const std::string watchVideo = "reveal button near 2 COINS\ntap button near 2 COINS\nwait 6\nexpect 2 COINS\n";
  const std::string script =
      "wait 3\ntap pressedGoToWorldCup:\nwait 1.5\n" + shot("wt_main_bonus.png") + "dump\ntap buttonToCollect1\nwait 0.2\n" +
      "dump\ntap btnClose\nwait 1\n" + shot("wt_main_bikes.png") + "dump\ntap pressedCEM:\nwait 1\n" +
      shot("wt_coin_machine.png") + "tap spin:\nwait 1\n" + shot("wt_soft_help.png") + "dump\ntap watchAnAd:\nwait 1\n" +
      shot("wt_gem_shop.png") + "dump\n" + watchVideo + watchVideo + "dump\nreveal button near 6 GEMS\ntap button near 6 GEMS\n" +
      "wait 0.5\nexpect Local store\n" + shot("wt_gem_pack_store.png") + "tap Buy\nwait 1\n" + shot("wt_gem_pack_bought.png") +
      "dump\ntap pressedREM:\nwait 1\ntap spin:\nwait 0.5\n" + shot("wt_gem_machine_spinning.png") +
      "dump\nwait 12\n" + shot("wt_part_popup.png") + "dump\ntap collect:\nwait 1.5\n" + shot("wt_part_collected.png") +
      "tap pressedClose:\nwait 1\ndump\n";
  const auto file = dir / "world_tour_play.script";
  {
    std::ofstream out(file);
    out << script;
  }
  const auto run = runScriptFile(dir / "home", server.endpoint(), file.string());
  if (keep) std::ofstream(shots / "world_tour_play.txt") << run.output;
  ASSERT_EQ(run.status, 0) << run.output;
  std::vector<std::string> dumps;
  std::istringstream lines(run.output);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.front() == '{') dumps.push_back(line);
  }
  ASSERT_EQ(dumps.size(), 10u) << run.output;
  const auto has = [](const std::string& dump, const std::string& text) { return dump.find(text) != std::string::npos; };
  const auto label = [](const std::string& outlet, const std::string& text) {
    return "\"outlet\":\"" + outlet + "\",\"text\":\"" + text + "\"";
  };
  EXPECT_TRUE(has(dumps[0], "\"outlet\":\"buttonToCollect1\"")) << "the daily bonus is up";
  EXPECT_TRUE(has(dumps[1], label("labelInformationText1", "Collected"))) << dumps[1];
  EXPECT_TRUE(has(dumps[2], label("lblGems", "1"))) << dumps[2];
  EXPECT_TRUE(has(dumps[2], label("labelCountry", "USA"))) << "the main screen opens on the bikes";
  EXPECT_TRUE(has(dumps[3], "NOT ENOUGH COINS!")) << dumps[3];
  EXPECT_TRUE(has(dumps[4], "\"outlet\":\"scrollViewWithItens\"")) << dumps[4];
  EXPECT_TRUE(has(dumps[4], label("lblCoins", "0"))) << dumps[4];
  EXPECT_TRUE(has(dumps[5], label("lblCoins", "4"))) << "two house videos pay 2 coins each: " << dumps[5];
  EXPECT_TRUE(has(dumps[6], label("lblGems", "7"))) << "the 6-gem pack bought in the local store: " << dumps[6];
  EXPECT_TRUE(has(dumps[7], label("labelSpin", "STOP"))) << dumps[7];
  EXPECT_TRUE(has(dumps[8], "\"outlet\":\"labelPartName\"")) << "the part popup is up";
  EXPECT_TRUE(has(dumps[9], label("lblGems", "6"))) << "the spin took a gem";
}

}  // namespace
}  // namespace velkor
