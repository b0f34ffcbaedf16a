// The shop as a player meets it, the program run headless over one data folder: the card row
// opened from the title screen, the Super bike bought on its card and ridden in the next race, a
// restore over the store's kept receipts, and the bike offer at the level counter's first point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/sqlite/Database.hpp"
#include "support/ProgramRun.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

test::ProgramRun runScript(const std::filesystem::path& dir, const std::string& script) {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string file = (test::sourceDir() / "tests/app/data" / script).string();
  return test::runProgram(std::string(test::kChildSanitizerEnvironment) + " cd '" + dir.string() + "' && '" + binary +
                          "' --headless --data-dir '" + (dir / "home").string() + "' --script '" + file + "'");
}

/// The last `dump` of a run.
std::string lastDump(const std::string& output) {
  const std::size_t at = output.rfind("{\"controllers\"");
  if (at == std::string::npos) return {};
  return output.substr(at, output.find('\n', at) - at);
}

/// Where each text shows up in a dump, in dump order; npos for a missing one.
std::vector<std::size_t> positions(const std::string& dump, const std::vector<std::string>& texts) {
  std::vector<std::size_t> out;
  for (const std::string& t : texts) out.push_back(dump.find("\"text\":\"" + t + "\""));
  return out;
}

/// The left edge on screen of the view showing `text`.
double frameX(const std::string& dump, const std::string& text) {
  const std::size_t at = dump.find("\"text\":\"" + text + "\"");
  if (at == std::string::npos) return -1e9;
  const std::size_t frame = dump.rfind("\"frame\":[", at);
  return std::strtod(dump.c_str() + frame + 9, nullptr);
}

/// Whether the switch of the card titled `title` is shown, and on.
bool cardSwitchShownOn(const std::string& dump, const std::string& title) {
  const std::size_t card = dump.find("\"text\":\"" + title + "\"");
  if (card == std::string::npos) return false;
  const std::size_t outlet = dump.find("\"outlet\":\"bikeSwitch\"", card);
  if (outlet == std::string::npos) return false;
  const std::size_t entry = dump.rfind('{', outlet);
  const std::string fields = dump.substr(entry, dump.find('}', outlet) - entry);
  return fields.find("\"hidden\":false") != std::string::npos && fields.find("\"value\":true") != std::string::npos;
}

/// The analytics events the run recorded, as their stored texts.
std::vector<std::string> recordedEvents(const std::filesystem::path& home) {
  platform::Database db(home / "Library/Application Support/.orbanalytics/orbanalytics.sqlite");
  std::vector<std::string> out;
  platform::Statement st = db.prepare("SELECT blob_string FROM events ORDER BY event_id");
  while (st.valid() && st.step() == platform::Statement::Step::Row) out.push_back(st.text(0));
  return out;
}

/// Sets the level counter of the offers and whether a rating is still to be asked for, in both
/// copies of the save file.
void editSave(const std::filesystem::path& home, int levelsPlayed, bool shouldAskRating) {
  for (const char* name : {"rididudo.plist", "rididudoBAK.plist"}) {
    const std::filesystem::path file = home / "Documents" / name;
    auto save = platform::PropertyList::readFile(file);
    ASSERT_TRUE(save) << file;
    PlistValue value = save.value();
    PlistValue& progress = value.array().at(0);
    progress.array().at(8) = PlistValue(shouldAskRating);
    progress.array().at(11).array().at(10) = PlistValue(levelsPlayed);
    ASSERT_TRUE(platform::PropertyList::writeFile(file, value, platform::PropertyList::Format::Binary).ok());
  }
}

TEST(ShopScript, TheTitleScreensShopShowsTheRowInItsOrder) {
  test::TempDir dir;
  const test::ProgramRun run = runScript(dir.path(), "shop_row.script");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::string dump = lastDump(run.output);
  EXPECT_NE(dump.find("\"ShopViewController\""), std::string::npos) << dump;
  // No tournament bike is stored, so their card is not in the row.
  EXPECT_EQ(dump.find("Tournament Bikes"), std::string::npos);
  const std::vector<std::string> row = {"Player Status", "Retro Bike",
                                        "Girl Bike",     "Acrobatic Bike",   "Bronze Bike",      "Ninja Bike",
                                        "High Tech Bike", "Police Bike",     "Silver Bike",      "Zombie Bike",
                                        "Hog Bike",      "Ghost Bike",       "Army Bike",        "Gold Bike",
                                        "Kids Mode",     "Super Bike",       "Ultra Bike"};
  const auto at = positions(dump, row);
  for (std::size_t i = 0; i < row.size(); ++i) {
    ASSERT_NE(at[i], std::string::npos) << row[i] << " is missing\n" << dump;
    if (i > 0) {
      EXPECT_LT(at[i - 1], at[i]) << row[i - 1] << " should come before " << row[i];
    }
  }
  // The fixed panels follow the last card.
  EXPECT_LT(frameX(dump, "Ultra Bike"), frameX(dump, "Multiplayer Retry"));
  EXPECT_LT(frameX(dump, "Multiplayer Retry"), frameX(dump, "Restore In-App"));
}

TEST(ShopScript, TheSuperBikeBoughtOnItsCardIsRiddenInTheNextRaceAndARestoreBringsItBack) {
  test::TempDir dir;
  const test::ProgramRun buy = runScript(dir.path(), "shop_buy_super.script");
  ASSERT_EQ(buy.status, 0) << buy.output;
  EXPECT_TRUE(cardSwitchShownOn(lastDump(buy.output), "Super Bike")) << buy.output;
  bool startedOnSuper = false, unlocked = false;
  for (const std::string& e : recordedEvents(dir.path() / "home")) {
    startedOnSuper |= e.find("\"n\":\"StartLevel\"") != std::string::npos && e.find("\"Bike\":\"Super\"") != std::string::npos;
    unlocked |= e.find("UnlockedBike_Super") != std::string::npos;
  }
  EXPECT_TRUE(startedOnSuper) << "world 1 level 1 starts on the Super bike";
  EXPECT_TRUE(unlocked) << "the purchase reaches the analytics as an unlocked bike";

  // A save without purchases, the receipts kept: the shop's restore brings the bike back.
  std::filesystem::remove_all(dir.path() / "home" / "Documents");
  const test::ProgramRun restore = runScript(dir.path(), "shop_restore.script");
  ASSERT_EQ(restore.status, 0) << restore.output;
  EXPECT_TRUE(cardSwitchShownOn(lastDump(restore.output), "Super Bike")) << restore.output;
}

/// Whether finishing world 1 level 1 with the level counter at 12 brings the Super bike's offer.
bool offeredAtTheCountersFirstPoint(bool shouldAskRating) {
  test::TempDir dir;
  EXPECT_EQ(runScript(dir.path(), "shop_row.script").status, 0);
  editSave(dir.path() / "home", 12, shouldAskRating);
  const test::ProgramRun ride = runScript(dir.path(), "level_offer.script");
  EXPECT_EQ(ride.status, 0) << ride.output;
  return lastDump(ride.output).find("\"text\":\"Unlock Super Bike!\"") != std::string::npos;
}

TEST(ShopScript, TheLevelCountersFirstPointOffersTheSuperBikeOnceTheRatingWasAnswered) {
  EXPECT_TRUE(offeredAtTheCountersFirstPoint(false));
}

TEST(ShopScript, AnOfferIsHeldBackWhileARatingIsDue) { EXPECT_FALSE(offeredAtTheCountersFirstPoint(true)); }

}  // namespace
}  // namespace velkor
