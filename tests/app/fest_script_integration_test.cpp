// The tournaments as a new player reaches them in the program: remote settings that open the mode
// to a save of nine stars, the title's button (pressed through its caption), the name popup, the
// player made on the local tournaments server and the hub's first welcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/DateForSpecialHolidaysDecrypter.hpp"
#include "platform/crypto/Hex.hpp"
#include "platform/foundation/PlistValue.hpp"
#include "progress/Records.hpp"
#include "progress/SaveFile.hpp"
#include "servers/TournamentsServer.hpp"
#include "support/LocalHttpServer.hpp"
#include "ScriptSaves.hpp"
#include "support/ProgramRun.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

using test::writeSaveWithNineStars;

constexpr const char* kKey = "0123456789ab";


/// Whether a dump shows the view of this outlet hidden or shown.
bool dumpShowsOutlet(const std::string& output, const std::string& outlet, bool hidden) {
  return output.find(std::string("\"hidden\":") + (hidden ? "true" : "false") + ",\"outlet\":\"" + outlet + "\"") !=
         std::string::npos;
}

/// The game's remote settings open the tournaments to a save of nine stars; a script runs against
/// them and a local tournaments server.
class FestScript : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto key = platform::Hex::decode(kKey);
    ASSERT_TRUE(key);
    const std::string finalDate = DateForSpecialHolidaysDecrypter::encipherDate("2099/12/31 23:59:59", key.bytes());
    // The mode opens with no stars at all, far below the nine of the save and the built-in 48.
    files.server().Get("/velkor/remote-config.json", [finalDate](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"defaults": {"fest_show_time_left": true, "fest_unl_strs": 0, "fest_final_date": ")" +
                          finalDate + "\"}}",
                      "application/json");
    });
    files.start();
    auto fixture = test::TournamentsServer::loadFixture(test::TournamentsServer::fixtureFolder(), nullptr);
    ASSERT_TRUE(fixture);
    tournaments = std::make_unique<test::TournamentsServer>(*fixture);
    tournaments->start();
    writeSaveWithNineStars(dir / "home" / "Documents");
  }
  void TearDown() override {
    if (tournaments) tournaments->stop();
  }

  test::ProgramRun runScript(const std::string& scriptName) {
    const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
    const std::string script = (test::sourceDir() / "tests/app/data" / scriptName).string();
    return test::runProgram(
        std::string(test::kChildSanitizerEnvironment) + " cd '" + dir.path().string() + "' && VELKOR_FILE_HOST='" +
        files.endpoint() + "' VELKOR_HOLIDAY_DATE_KEY=" + kKey + " VELKOR_TOURNAMENTS_HOST='" + tournaments->host() +
        "' VELKOR_TOURNAMENTS_CONSUMER_KEY='" + tournaments->options().consumerKey +
        "' VELKOR_TOURNAMENTS_CONSUMER_SECRET='" + tournaments->options().consumerSecret + "' '" + binary +
        "' --headless --data-dir '" + (dir / "home").string() + "' --script '" + script + "' 2>&1");
  }

  test::LocalHttpServer files;
  std::unique_ptr<test::TournamentsServer> tournaments;
  test::TempDir dir;
};

TEST_F(FestScript, RemoteSettingsOpenTheTournamentsAndANewPlayerIsWelcomedInTheHub) {
  const test::ProgramRun run = runScript("fest_first_visit.script");
  tournaments->stop();
  ASSERT_EQ(run.status, 0) << run.output;
  // Open to this player: the title shows no lock on the button.
  EXPECT_TRUE(dumpShowsOutlet(run.output, "btnFestLock", true)) << run.output;
  EXPECT_FALSE(dumpShowsOutlet(run.output, "btnFestLock", false)) << run.output;
  EXPECT_TRUE(dumpShowsOutlet(run.output, "btnGetPrize1", false)) << run.output;
  EXPECT_TRUE(std::filesystem::exists(dir / "fest-welcome.png"));
}

TEST_F(FestScript, TheRubyShopBuysTwelveRubiesThatTheServerCreditsOnce) {
  const test::ProgramRun run = runScript("fest_ruby_shop.script");
  tournaments->stop();
  ASSERT_EQ(run.status, 0) << run.output;
  const auto purchases = tournaments->requests("gem_purchase");
  ASSERT_EQ(purchases.size(), 1u) << run.output;
  EXPECT_NE(purchases[0].body.find("\"amount\":12"), std::string::npos) << purchases[0].body;
  EXPECT_TRUE(std::filesystem::exists(dir / "ruby-shop.png"));
}

// The fixture's garage holds 12 items in 10 slots (the tutorial's chest adds one and a slot): joining
// is refused with GARAGE IS FULL, whose shortcut picks the highest category's bike, 280 XP of the
// 300 its second level needs; the bike consumed gives the server's 20 XP.
TEST_F(FestScript, TheFullGaragesLevelUpShortcutPowersUpItsBikeALevel) {
  ASSERT_TRUE(tournaments->setNewPlayerGarage("full_garage"));
  const test::ProgramRun run = runScript("fest_level_up_shortcut.script");
  tournaments->stop();
  ASSERT_EQ(run.status, 0) << run.output;
  const auto powerUps = tournaments->requests("power_up");
  ASSERT_EQ(powerUps.size(), 1u) << run.output;
  const auto body = nlohmann::json::parse(powerUps[0].body, nullptr, false);
  ASSERT_TRUE(body.is_object()) << powerUps[0].body;
  EXPECT_EQ(body["power_up_fusion"]["base_bike_id"], "b-raider") << powerUps[0].body;
  EXPECT_NE(body["power_up_fusion"]["item_ids"].dump().find("\"b-iron\""), std::string::npos) << powerUps[0].body;
  EXPECT_EQ(tournaments->count("membership"), 0) << "a full garage joins nothing";
  EXPECT_TRUE(std::filesystem::exists(dir / "level-up-banner.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "level-up-details.png"));
}

}  // namespace
}  // namespace velkor
