// The multiplayer mode as the program opens it: from the title screen of a save with multiplayer
// unlocked, with every service off, MULTIPLAYER opens the main menu as a guest straight away (the
// connection notice over it), the new-game popup leads to the link screen, whose Copy fills the
// pasteboard, and RANKING without Facebook shows the total-wins leaderboard.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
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

}  // namespace
}  // namespace velkor
