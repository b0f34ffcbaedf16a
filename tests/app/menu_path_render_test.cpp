// The whole way a new player goes, run by the program itself twice over one data folder: the title
// screen, the world menu, world 1, two levels finished on the keyboard with next between them, back
// to the menu; then a second start that finds the stars of the first.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using ScriptRun = test::ProgramRun;

ScriptRun runScript(const std::filesystem::path& dir, const std::string& script) {
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string file = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/" + script;
  return test::runProgram("cd '" + dir.string() + "' && '" + binary + "' --headless --data-dir '" +
                          (dir / "home").string() + "' --script '" + file + "'");
}

/// Whether the dump shows the view of this outlet, hidden or not, with this text.
bool dumpShows(const std::string& output, const std::string& outlet, bool hidden, const std::string& text = "") {
  const std::string entry = std::string("\"hidden\":") + (hidden ? "true" : "false") + ",\"outlet\":\"" + outlet +
                            "\",\"text\":\"" + text + "\"";
  return output.find(entry) != std::string::npos;
}

TEST(MenuPathScript, FirstTwoLevelsThroughTheMenusAndTheirStarsAfterARestart) {
  test::TempDir dir;
  const ScriptRun first = runScript(dir.path(), "menu_path_first_visit.script");
  ASSERT_EQ(first.status, 0) << first.output;
  // A new player: world 1 open, world 2 locked with no stars yet.
  EXPECT_TRUE(dumpShows(first.output, "starsMundo1", false, "0/24")) << first.output;
  EXPECT_TRUE(dumpShows(first.output, "lock2", false)) << first.output;
  EXPECT_TRUE(dumpShows(first.output, "starsMundo2", false, "0/24")) << first.output;
  for (const char* shot : {"01-title.png", "02-worlds.png", "03-help.png", "04-level-1.png", "05-level-2.png",
                           "06-level-list.png", "07-worlds.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir.path() / shot)) << shot;
  }

  const ScriptRun again = runScript(dir.path(), "menu_path_return.script");
  ASSERT_EQ(again.status, 0) << again.output;
  for (const char* star : {"estrela1A", "estrela1B", "estrela1C", "estrela2A", "estrela2B", "estrela2C"}) {
    EXPECT_TRUE(dumpShows(again.output, star, false)) << star << "\n" << again.output;
  }
  EXPECT_TRUE(dumpShows(again.output, "estrela3A", true)) << again.output;
  EXPECT_TRUE(dumpShows(again.output, "lock3", true)) << "level 3 opens after level 2";
  EXPECT_TRUE(dumpShows(again.output, "lock4", false)) << again.output;
}

}  // namespace
}  // namespace velkor
