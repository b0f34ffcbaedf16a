// The side modes run by the program itself as a player meets them: the bonus round's wheel after a
// level finished on the keyboard, its offer and a purchase in the local store; an Easter egg caught
// on the keyboard with the hunt opened by the remote settings of a local file host.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

test::ProgramRun runScript(const std::filesystem::path& dir, const std::string& script, const std::string& env = "") {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string file = (test::sourceDir() / "tests/app/data" / script).string();
  return test::runProgram(std::string(test::kChildSanitizerEnvironment) + " cd '" + dir.string() + "' && " + env +
                          " '" + binary + "' --headless --data-dir '" + (dir / "home").string() + "' --script '" +
                          file + "' 2>&1");
}

constexpr const char* kHolidayKey = "0123456789ab";

/// VELKOR_UI_SNAPSHOT=DIR keeps the run's screenshots.
void keepShots(const std::filesystem::path& dir) {
  const char* keep = std::getenv("VELKOR_UI_SNAPSHOT");
  if (!keep) return;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() == ".png") {
      std::filesystem::copy_file(entry.path(), std::filesystem::path(keep) / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
}

/// The script's dumps, one a line, in order.
std::vector<std::string> dumpsOf(const std::string& output) {
  std::vector<std::string> dumps;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"controllers\"", 0) == 0) dumps.push_back(line);
  }
  return dumps;
}

/// Whether a dump shows the view of this outlet, hidden or not.
bool shows(const std::string& dump, const std::string& outlet, bool hidden) {
  return dump.find(std::string("\"hidden\":") + (hidden ? "true" : "false") + ",\"outlet\":\"" + outlet + "\"") !=
         std::string::npos;
}

struct Level {
  int world, level, stars;
};

/// A save with these levels played (and open) and the next one after the last open; the rating
/// question already answered.
void writeSave(const std::filesystem::path& home, const std::vector<Level>& played, Level open) {
  const std::filesystem::path documents = home / "Documents";
  std::filesystem::create_directories(documents);
  PlistValue::Array stars(Records::kEntries, PlistValue(std::int64_t{0}));
  PlistValue::Array unlocked(Records::kEntries, PlistValue(false));
  PlistValue::Array plays(Records::kEntries, PlistValue(std::int64_t{0}));
  const auto at = [](const Level& l) { return static_cast<std::size_t>((l.world - 1) * Records::kLevels + l.level - 1); };
  for (const Level& l : played) {
    stars[at(l)] = PlistValue(std::int64_t{l.stars});
    unlocked[at(l)] = PlistValue(true);
    plays[at(l)] = PlistValue(std::int64_t{1});
  }
  unlocked[at(open)] = PlistValue(true);
  const PlistValue::Array progress{PlistValue(stars), PlistValue(PlistValue::Array{}), PlistValue(PlistValue::Array{}),
                                   PlistValue(unlocked), PlistValue(plays), PlistValue(PlistValue::Array{}),
                                   PlistValue(std::int64_t{1}), PlistValue(std::int64_t{Records::kFileVersion}),
                                   PlistValue(false), PlistValue(false), PlistValue(false),
                                   PlistValue(PlistValue::Array{}), PlistValue(std::int64_t{0})};
  SaveFile save(documents);
  ASSERT_TRUE(save.writeNow(PlistValue(SaveFile::buildArray(progress, SaveSettings{}, 1.0f, 1.0f))).ok());
}

TEST(SideModesScript, FinishingWorldTwoLevelFourBringsTheWheelItsOfferAndAPurchase) {
  test::TempDir dir;
  std::vector<Level> played;
  for (int l = 1; l <= 8; ++l) played.push_back({1, l, 1});
  for (int l = 1; l <= 3; ++l) played.push_back({2, l, 0});
  writeSave(dir / "home", played, {2, 4, 0});
  {
    // The multiplayer notice is behind the player: the first of the race end's questions.
    platform::UserDefaults defaults(dir / "home" / "Preferences" / "velkor.plist");
    defaults.set("HasOfferedMultiplayer", PlistValue(true));
    ASSERT_TRUE(defaults.synchronize().ok());
  }
  const test::ProgramRun run = runScript(dir.path(), "bonus_round_wheel.script");
  keepShots(dir.path());
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> dumps = dumpsOf(run.output);
  ASSERT_EQ(dumps.size(), 3u) << run.output;
  EXPECT_TRUE(shows(dumps[0], "viewUltraBuy", false)) << dumps[0];
  EXPECT_TRUE(shows(dumps[0], "viewUltraHasItText", true)) << dumps[0];
  // Bought in the local store: the Ultra bike's owned panel takes the place of its button.
  EXPECT_TRUE(shows(dumps[1], "viewUltraBuy", true)) << dumps[1];
  EXPECT_TRUE(shows(dumps[1], "viewUltraHasItText", false)) << dumps[1];
  EXPECT_NE(dumps[1].find("YOU OWN IT!"), std::string::npos);
  EXPECT_EQ(dumps[2].find("BonusRound"), std::string::npos) << dumps[2];
  for (const char* shot : {"01-wheel.png", "02-spinning.png", "03-offer.png", "04-bought.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
  }
}

TEST(SideModesScript, TheRemoteEasterWindowPutsAnEggOnTheRideAndTheShopShowsItCaught) {
  const auto key = platform::Hex::decode(kHolidayKey);
  ASSERT_TRUE(key);
  const auto date = [&](const char* text) { return DateForSpecialHolidaysDecrypter::encipherDate(text, key.bytes()); };
  // The egg lies where the keyboard run of world 2 level 4 carries the chassis; the bonus round waits
  // for world 9.
  const std::string settings = R"({"defaults": {"init_easter_date": ")" + date("2000/01/01 00:00:00") +
                               R"(", "final_easter_date": ")" + date("2099/12/31 23:59:59") +
                               R"(", "is_easter_expired": false, "is_easter_hidden": false,
      "EasterEggs": [{"id": 7, "w": 2, "l": 4, "px": 50.77, "py": 2.27}], "brlvwldshbn": [[4, 9]],
      "fest_show_time_left": true, "fest_override_text": "Eggs are out!", "fest_final_date": ")" +
                               date("2099/12/31 23:59:59") + "\"}}";
  test::LocalHttpServer server;
  server.server().Get("/velkor/remote-config.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(settings, "application/json");
  });
  server.start();
  test::TempDir dir;
  std::vector<Level> played;
  // Eleven stars open the tournaments, whose button carries the delivered text.
  for (int l = 1; l <= 8; ++l) played.push_back({1, l, 1});
  for (int l = 1; l <= 3; ++l) played.push_back({2, l, 1});
  writeSave(dir / "home", played, {2, 4, 0});
  {
    platform::UserDefaults defaults(dir / "home" / "Preferences" / "velkor.plist");
    defaults.set("HasOfferedMultiplayer", PlistValue(true));
    ASSERT_TRUE(defaults.synchronize().ok());
  }
  const test::ProgramRun run =
      runScript(dir.path(), "egg_hunt.script",
                "VELKOR_FILE_HOST='" + server.endpoint() + "' VELKOR_HOLIDAY_DATE_KEY=" + kHolidayKey);
  keepShots(dir.path());
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<std::string> dumps = dumpsOf(run.output);
  ASSERT_EQ(dumps.size(), 2u) << run.output;
  // The egg's level in the table's first section, under its world's name, marked caught.
  EXPECT_NE(dumps[1].find("\"outlet\":\"lblLocationName\",\"text\":\"Arctic\""), std::string::npos) << dumps[1];
  EXPECT_TRUE(shows(dumps[1], "imgCollectedEgg", false)) << dumps[1];
  for (const char* shot : {"01-finish.png", "02-easter-card.png", "03-egg-table.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
  }
}

}  // namespace
}  // namespace velkor
