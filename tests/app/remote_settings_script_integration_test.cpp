// The game run as a player starts it, with its file host pointed at a local server: the remote
// settings change the title screen and stay after the server has gone, an A/B group sends a
// new player to the other world menu, and the multiplayer settings of each activation show or
// hide the title screen's multiplayer button; a required version above the game's own keeps the
// tournaments shut.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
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

test::ProgramRun runScript(const std::filesystem::path& dir, const std::string& fileHost, const std::string& script) {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string file = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/" + script;
  return test::runProgram("cd '" + dir.string() + "' && VELKOR_FILE_HOST='" + fileHost +
                          "' VELKOR_HOLIDAY_DATE_KEY=" + kKey + " '" + binary + "' --headless --data-dir '" +
                          (dir / "home").string() + "' --script '" + file + "' 2>&1");
}


/// Whether the dump shows the view of this outlet, shown, with this text.
bool dumpShows(const std::string& output, const std::string& outlet, const std::string& text) {
  return output.find("\"hidden\":false,\"outlet\":\"" + outlet + "\",\"text\":\"" + text + "\"") != std::string::npos;
}

/// Where the dump shows the multiplayer button, from `from` on; npos when it is not there so.
std::size_t multiplayerButtonAt(const std::string& output, bool shown, std::size_t from = 0) {
  return output.find(std::string("\"hidden\":") + (shown ? "false" : "true") + ",\"outlet\":\"botaoMultiplayer\"", from);
}

TEST(RemoteSettingsScript, TheMultiplayerSettingsOfEachActivationShowOrHideTheMultiplayerButton) {
  test::LocalHttpServer server;
  std::atomic<int> requests{0};
  // Off at the first activation, on again at the next.
  server.server().Get("/velkor/config_prod.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(++requests == 1 ? R"({"multiplayer": false, "version": 1})" : R"({"multiplayer": true, "version": 1})",
                    "application/json");
  });
  server.start();
  test::TempDir dir;
  writeSaveWithNineStars(dir / "home" / "Documents");

  const auto run = runScript(dir.path(), server.endpoint(), "multiplayer_switch.script");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_EQ(requests.load(), 2);
  const std::size_t hidden = multiplayerButtonAt(run.output, false);
  ASSERT_NE(hidden, std::string::npos) << run.output;
  EXPECT_NE(multiplayerButtonAt(run.output, true, hidden), std::string::npos) << run.output;

  // The last settings are kept: with the host gone, the button stays as the second download left it.
  const std::string host = server.endpoint();
  server.stop();
  const auto offline = runScript(dir.path(), host, "multiplayer_switch.script");
  ASSERT_EQ(offline.status, 0) << offline.output;
  EXPECT_NE(multiplayerButtonAt(offline.output, true), std::string::npos) << offline.output;
  EXPECT_EQ(multiplayerButtonAt(offline.output, false), std::string::npos) << offline.output;
}

TEST(RemoteSettingsScript, TheTitleScreenShowsTheRemoteTournamentTextsAndKeepsThemOffline) {
  const auto key = platform::Hex::decode(kKey);
  ASSERT_TRUE(key);
  const std::string finalDate = DateForSpecialHolidaysDecrypter::encipherDate("2099/12/31 23:59:59", key.bytes());
  test::LocalHttpServer server;
  server.server().Get("/velkor/remote-config.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"defaults": {"fest_show_time_left": true, "fest_override_text": "Final week!",
                                     "fest_final_date": ")" + finalDate + "\"}}",
                    "application/json");
  });
  server.start();
  test::TempDir dir;
  writeSaveWithNineStars(dir / "home" / "Documents");

  const auto online = runScript(dir.path(), server.endpoint(), "remote_title.script");
  ASSERT_EQ(online.status, 0) << online.output;
  EXPECT_TRUE(dumpShows(online.output, "viewWithFestButton", "")) << online.output;
  EXPECT_TRUE(dumpShows(online.output, "lblFestAvailability", "Final week!")) << online.output;

  const std::string host = server.endpoint();
  server.stop();
  const auto offline = runScript(dir.path(), host, "multiplayer_switch.script");
  ASSERT_EQ(offline.status, 0) << offline.output;
  ASSERT_EQ(offline.status, 0) << offline.output;
  EXPECT_TRUE(dumpShows(offline.output, "lblFestTitle", "TOURNAMENTS")) << offline.output;
}

TEST(RemoteSettingsScript, ARequiredVersionAboveTheGamesOwnKeepsTheTournamentsShut) {
  const auto key = platform::Hex::decode(kKey);
  ASSERT_TRUE(key);
  const std::string finalDate = DateForSpecialHolidaysDecrypter::encipherDate("2099/12/31 23:59:59", key.bytes());
  test::LocalHttpServer server;
  server.server().Get("/velkor/remote-config.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"defaults": {"festrequiredappversion": "99.0", "fest_final_date": ")" + finalDate + "\"}}",
                    "application/json");
  });
  server.start();
  test::TempDir dir;
  writeSaveWithNineStars(dir / "home" / "Documents");
  const auto run = runScript(dir.path(), server.endpoint(), "fest_update_required.script");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("Please update to the latest version of Velkor in the App Store."), std::string::npos)
      << run.output;
}

TEST(RemoteSettingsScript, ANewPlayerInTheSecondGroupOfHardLevelsAsOneGetsTheOtherWorldMenu) {
  test::LocalHttpServer server;
  server.server().Get("/velkor/ab.json", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"kABTest_hard_levels_as_one": {"version": 1, "reset": false, "percentage": {"2": 100}}})",
                    "application/json");
  });
  server.start();
  test::TempDir dir;
  const auto run = runScript(dir.path(), server.endpoint(), "remote_play.script");
  ASSERT_EQ(run.status, 0) << run.output;
  EXPECT_TRUE(dumpShows(run.output, "starsHardLevels", "0/144")) << run.output;

  // Without the file the same player would have had the world menu of every other run.
  test::TempDir plain;
  const auto without = runScript(plain.path(), "", "remote_play.script");
  ASSERT_EQ(without.status, 0) << without.output;
  EXPECT_EQ(without.output.find("/144"), std::string::npos) << without.output;
}

}  // namespace
}  // namespace velkor
