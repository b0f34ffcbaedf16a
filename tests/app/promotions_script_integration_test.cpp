// The offers as a player meets them, the game run headless against a local settings host: a
// campaign's stamp with its countdown on the title screen and at a level's end, gone once the
// campaign is over; the earned gift card on the world menu, with its reminders left on quitting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>

#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DateFormatter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "progress/SaveFile.hpp"
#include "support/LocalHttpServer.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// Returns the path without quotes; the callers add them when they build the command.
std::string binary() { return std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor"; }

// All settings stand before the binary as assignments, so they apply to this one run. Standard
// error is merged into the output, which lets a failed assertion print what the program reported.
test::ProgramRun runScript(const std::filesystem::path& home, const std::string& fileHost, const std::string& script,
                           const std::string& environment = {}) {
  const std::string file = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/" + script;
  return test::runProgram(std::string(test::kChildSanitizerEnvironment) + " " + environment + " VELKOR_FILE_HOST='" +
                          fileHost + "' '" + binary() + "' --headless --data-dir '" + home.string() + "' --script '" +
                          file + "' 2>&1");
}

// Starts a separate process over the same data folder, so it can list only what an earlier run
// left on disk.
std::string printedSchedule(const std::filesystem::path& home) {
  const auto run = test::runProgram("'" + binary() + "' --data-dir '" + home.string() + "' --print-notifications 2>&1");
  EXPECT_EQ(run.status, 0) << run.output;
  return run.output;
}

/// The `dump` blocks of a run's output, in order.
std::vector<std::string> dumps(const std::string& output) {
  std::vector<std::string> out;
  std::size_t at = 0;
  // Each dump is one line of JSON. The search resumes at the line's end, so nested objects are not
  // taken for new dumps, and a last line without a newline is kept up to the end of the text.
  // Other output must not contain a brace followed by a quote, or it would count as a dump.
  while ((at = output.find("{\"", at)) != std::string::npos) {
    const std::size_t end = output.find('\n', at);
    out.push_back(output.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end;
  }
  return out;
}

bool showsCountdown(const std::string& dump) {
  // The label must be visible and have at least one digit in its text. Because hidden stands
  // directly before outlet in the pattern, the flag belongs to this label and not to another view.
  static const std::regex countdown(R"re("hidden":false,"outlet":"lblTimeLeft","text":"[^"]*\d[^"]*")re");
  return std::regex_search(dump, countdown);
}

// Formatting in UTC keeps the campaign's dates independent of the machine's time zone.
std::string utc(double secondsSinceReferenceDate) {
  return platform::DateFormatter("yyyy/MM/dd HH:mm:ss", platform::TimeZoneKind::Utc).format(secondsSinceReferenceDate);
}

TEST(PromotionsScript, TheCampaignStampCountsDownOnTheTitleAndTheLevelEndAndGoesWithTheCampaign) {
  const double now = platform::RealClock().now();
  test::LocalHttpServer server;
  // The campaign began a minute ago and ends 45 seconds from now on the real clock. The first two
  // dumps have to be taken within that time and the third after it, so a much slower run could
  // miss the countdown.
  const std::string campaign = R"({"defaults": {"PromotionList": {"initialDate": ")" + utc(now - 60) +
                               R"(", "finalDate": ")" + utc(now + 45) +
                               R"(", "productIdSuffix": "superBike", "stampText": "50% OFF", "exactDiscount": 0.5}}})";
  server.server().Get("/velkor/remote-config.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(campaign, "application/json");
  });
  server.start();
  test::TempDir dir;
  const auto run = runScript(dir / "home", server.endpoint(), "promo_stamp.script");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto shown = dumps(run.output);
  ASSERT_EQ(shown.size(), 3u) << run.output;
  EXPECT_TRUE(showsCountdown(shown[0])) << "the title screen's stamp\n" << shown[0];
  EXPECT_TRUE(showsCountdown(shown[1])) << "the level end's stamp\n" << shown[1];
  // The label must be missing altogether; a hidden one would still fail.
  EXPECT_EQ(shown[2].find("\"outlet\":\"lblTimeLeft\""), std::string::npos) << "gone with the campaign\n" << shown[2];
}

/// A local file host that puts every player in the gift-card group, and a data folder whose
/// install lies four days back.
struct GiftCardGroup {
  // The route is added before the server starts, and the install date is written before a test
  // launches the program. The date is 4 × 86400 = 345,600 seconds back and goes under both install
  // keys. synchronize() puts it on disk, where the separate game process can read it.
  GiftCardGroup() {
    server.server().Get("/velkor/ab.json", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"kABTest_gift_cards": {"version": 1, "reset": false, "percentage": {"2": 100}}})",
                      "application/json");
    });
    server.start();
    platform::UserDefaults defaults(dir / "home" / "Preferences" / "velkor.plist");
    const PlistValue installed(PlistValue::Date{platform::RealClock().now() - 4 * 86400.0});
    defaults.set(SaveFile::kTimeInstalledAppKey, installed);
    defaults.set(SaveFile::kRetentionTimeInstalledAppKey, installed);
    EXPECT_TRUE(defaults.synchronize());
  }
  test::LocalHttpServer server;
  test::TempDir dir;
};

/// The left edge on screen of the view showing `text`, or none when no view shows it.
std::optional<double> frameX(const std::string& dump, const std::string& text) {
  const std::size_t at = dump.find("\"text\":\"" + text + "\"");
  if (at == std::string::npos) return std::nullopt;
  // In a view's fields frame comes before text, so the nearest frame searched backwards from the
  // text is that of the same view. The 9 skips the characters of "frame":[ and strtod then stops
  // at the comma after the first number.
  const std::size_t frame = dump.rfind("\"frame\":[", at);
  return std::strtod(dump.c_str() + frame + 9, nullptr);
}

TEST(PromotionsScript, TheStampOpensTheShopAtThePromotedCardFromTheTitleAndTheLevelEnd) {
  const double now = platform::RealClock().now();
  test::LocalHttpServer server;
  const std::string campaign = R"({"defaults": {"PromotionList": {"initialDate": ")" + utc(now - 60) +
                               R"(", "finalDate": ")" + utc(now + 3600) +
                               R"(", "productIdSuffix": "ghostBike", "stampText": "50% OFF", "exactDiscount": 0.5}}})";
  server.server().Get("/velkor/remote-config.json", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(campaign, "application/json");
  });
  server.start();
  test::TempDir dir;
  const auto run = runScript(dir / "home", server.endpoint(), "promo_stamp_shop.script");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto shown = dumps(run.output);
  ASSERT_EQ(shown.size(), 2u) << run.output;
  for (const std::string& dump : shown) {
    // The closing bracket after the name makes the shop the last controller in the list, the one
    // on top.
    EXPECT_NE(dump.find("\"ShopViewController\"]"), std::string::npos) << "the shop is on top\n" << dump;
    const auto x = frameX(dump, "Ghost Bike");
    ASSERT_TRUE(x) << dump;
    // The screen is 568 points wide, so the label's left edge must lie from 0 up to but not
    // including 568. A shop opened at a card too far away to show the Ghost label would fall
    // outside.
    EXPECT_GE(*x, 0) << "the Ghost card is on screen\n" << dump;
    EXPECT_LT(*x, 568) << "the Ghost card is on screen\n" << dump;
  }
}

TEST(PromotionsScript, AFourDayOldInstallInTheCardGroupEarnsTheFiveDollarCardAndLeavesItsReminders) {
  GiftCardGroup group;
  const test::TempDir& dir = group.dir;
  // Fixing the currency makes the expected "5 dollars" independent of the machine's locale.
  const auto run = runScript(dir / "home", group.server.endpoint(), "gift_card_world_menu.script", "VELKOR_CURRENCY=USD");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto shown = dumps(run.output);
  ASSERT_EQ(shown.size(), 2u) << run.output;
  EXPECT_NE(shown[0].find("\"outlet\":\"lblDollars\",\"text\":\"5 dollars\""), std::string::npos) << shown[0];
  EXPECT_NE(shown[0].find("\"outlet\":\"lblRemainingTime\",\"text\":\"Expires in "), std::string::npos) << shown[0];
  EXPECT_NE(shown[1].find("\"outlet\":\"lblGiftCount\",\"text\":\"1\""), std::string::npos) << "the badge\n" << shown[1];

  // The game has already exited here, so the reminders counted below must have been saved with the
  // data folder.
  const std::string schedule = printedSchedule(dir / "home");
  int reminders = 0;
  for (std::size_t at = schedule.find("badge 1"); at != std::string::npos; at = schedule.find("badge 1", at + 1)) {
    ++reminders;
  }
  EXPECT_EQ(reminders, 2) << schedule;
}

TEST(PromotionsScript, TheShopShowsTheCardListWhichClosesAndTheCardBuysABikeAndBackLeaves) {
  GiftCardGroup group;
  const auto run = runScript(group.dir / "home", group.server.endpoint(), "gift_card_shop.script", "VELKOR_CURRENCY=USD");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto shown = dumps(run.output);
  ASSERT_EQ(shown.size(), 3u) << run.output;
  EXPECT_NE(shown[0].find(R"("controllers":["MainMenuViewController","ShopViewController","GiftCardListViewController"])"),
            std::string::npos)
      << "the list is presented over the shop\n" << shown[0];
  // The Super card shows its switch, on: the card bought it.
  const std::size_t super = shown[1].find(R"("text":"Super Bike")");
  ASSERT_NE(super, std::string::npos) << shown[1];
  // Searching from the card's title onwards finds the first switch after it, which skips those of
  // the bikes listed earlier.
  const std::size_t sw = shown[1].find(R"("outlet":"bikeSwitch")", super);
  ASSERT_NE(sw, std::string::npos) << shown[1];
  // Cuts out the switch's own object, from the last opening brace before its outlet to the first
  // closing brace after it. This holds as long as the object has no nested braces; without the
  // cut, a neighbouring view's fields could satisfy the checks.
  const std::string fields = shown[1].substr(shown[1].rfind('{', sw), shown[1].find('}', sw) - shown[1].rfind('{', sw));
  EXPECT_NE(fields.find(R"("hidden":false)"), std::string::npos) << fields;
  EXPECT_NE(fields.find(R"("value":true)"), std::string::npos) << fields;
  EXPECT_NE(shown[2].find(R"("controllers":["MainMenuViewController"])"), std::string::npos) << "BACK left the shop\n"
                                                                                            << shown[2];
}

TEST(PromotionsScript, FiveFailuresInARowOfTheFirstLevelBringTheBikeBannerWhichBuysTheBike) {
  test::TempDir dir;
  const auto run = runScript(dir / "home", "", "offer_banner.script");
  ASSERT_EQ(run.status, 0) << run.output;
  const auto shown = dumps(run.output);
  ASSERT_EQ(shown.size(), 3u) << run.output;
  // The button must be absent after four failures and present after the fifth, which pins the
  // threshold from both sides.
  EXPECT_EQ(shown[0].find("\"outlet\":\"btnGetIt\""), std::string::npos) << "four failures\n" << shown[0];
  EXPECT_NE(shown[1].find("\"hidden\":false,\"outlet\":\"lblBikeName\",\"text\":\"Super Bike\""), std::string::npos)
      << "the fifth\n" << shown[1];
  EXPECT_NE(shown[1].find("\"outlet\":\"btnGetIt\""), std::string::npos) << shown[1];
  EXPECT_NE(shown[2].find("\"outlet\":\"lblTitle\",\"text\":\"Processing\""), std::string::npos)
      << "bought, still on screen\n" << shown[2];
  // The purchase must go through without this text appearing on the screen.
  EXPECT_EQ(shown[2].find("Local store"), std::string::npos) << shown[2];
}

}  // namespace
}  // namespace velkor
