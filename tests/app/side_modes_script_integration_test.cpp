// The side modes run by the program itself as a player meets them: the bonus round's wheel after a
// level finished on the keyboard, its offer and a purchase in the local store; an Easter egg caught
// on the keyboard with the hunt opened by the remote settings of a local file host; the daily world
// opened by its A/B group from the file host, a daily track ridden on the keyboard and today's medal.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "platform/foundation/Calendar.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"
#include "userlevels/DailyTracks.hpp"
#include "userlevels/DailyTracksManager.hpp"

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

TEST(SideModesScript, TheDailyWorldFromItsABGroupShowsARiddenLevelsStarsAndTodaysMedal) {
  // The eighth of today's levels is the one the script rides; how many of the other seven already
  // have stars decides the medal.
  struct Case {
    const char* name;
    int starredBefore;
    bool medal;
  };
  const Case cases[] = {{"first finish of the day", 0, false}, {"the last of the eight", 7, true}};
  const std::string track = "1nux0m";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::LocalHttpServer server;
    server.server().Get("/velkor/ab.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"kABTest_showDailyWorld": {"version": 1, "reset": true, "percentage": {"1": 100}}})",
                      "application/json");
    });
    server.server().Get("/velkor/remote-config.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"defaults": {}})", "application/json");
    });
    server.start();
    test::TempDir dir;
    std::vector<Level> played;
    for (int l = 1; l <= 8; ++l) played.push_back({1, l, 1});
    writeSave(dir / "home", played, {2, 1, 0});
    {
      platform::UserDefaults defaults(dir / "home" / "Preferences" / "velkor.plist");
      // Installed long ago: the first five minutes, which hide the daily world, are over.
      defaults.set("RetentionManager_timeInstalledApp", PlistValue(PlistValue::Date{0}));
      DailyTracksManager::Environment env;
      env.defaults = &defaults;
      env.now = [] { return std::optional<double>(platform::Clock::shared().now()); };
      // The list is today's only while the calendar day lasts: a run begun in the last minutes
      // before midnight would meet a new day and a new draw, so it starts after midnight instead.
      const platform::DateComponents at = platform::Calendar::local().components(platform::Clock::shared().now());
      const int secondsLeft = 86400 - (at.hour * 3600 + at.minute * 60 + at.second);
      if (secondsLeft < 120) std::this_thread::sleep_for(std::chrono::seconds(secondsLeft + 1));
      const DailyTracksManager days(env);
      const std::string today = days.getCurrentDayId().value();
      // Today's list, drawn already, ending on the track whose keyboard run the script holds.
      std::vector<std::shared_ptr<DailyTracksLevel>> levels;
      for (const std::string& id : DailyTracks::getAllDailyTracksId()) {
        if (id != track && levels.size() < 7) {
          const int index = static_cast<int>(levels.size());
          levels.push_back(std::make_shared<DailyTracksLevel>(id, index < c.starredBefore ? 1 : 0, index));
        }
      }
      levels.push_back(std::make_shared<DailyTracksLevel>(track, 0, 7));
      platform::KeyedArchiver archive;
      archive.encodeObjects("root", levels);
      defaults.set(DailyTracksManager::kOrderedLevelsKey, PlistValue(archive.finish().value()));
      defaults.set(DailyTracksManager::kCurrentDayIdKey, PlistValue(today));
      defaults.set(DailyTracksManager::kCurrentWeekdayNameKey, PlistValue(days.getCurrentWeekDay().value()));
      defaults.set("HasOfferedMultiplayer", PlistValue(true));
      ASSERT_TRUE(defaults.synchronize().ok());
    }
    const test::ProgramRun run = runScript(dir.path(), "daily_world.script",
                                           "VELKOR_FILE_HOST='" + server.endpoint() + "'");
    keepShots(dir.path());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> dumps = dumpsOf(run.output);
    ASSERT_EQ(dumps.size(), 2u) << run.output;
    for (int level = 1; level <= 8; ++level) {
      EXPECT_NE(dumps[0].find("\"hidden\":false,\"outlet\":\"\",\"text\":\"" + std::to_string(level) + "\""),
                std::string::npos)
          << level << dumps[0];
    }
    EXPECT_TRUE(shows(dumps[0], "imgLevel8Star1", true)) << dumps[0];
    // 16.6 s on the track: its first star at least, shown on its row.
    EXPECT_TRUE(shows(dumps[1], "imgLevel8Star1", false)) << dumps[1];
    EXPECT_TRUE(shows(dumps[1], "imgDailyMedal", !c.medal)) << dumps[1];
    EXPECT_EQ(dumps[1].find("You have EARNED this medal.") != std::string::npos, c.medal) << dumps[1];
    for (const char* shot : {"01-daily-list.png", "02-finish.png", "03-daily-list.png"}) {
      EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    }
  }
}

}  // namespace
}  // namespace velkor
