// The game run headless through its window events: minimising leaves the nine re-engagement
// reminders in the printed schedule, a second background in the same session adds none, and
// coming back (restore, then focus) clears them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

std::string binary() { return std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor"; }

test::ProgramRun runScript(const std::filesystem::path& home, const std::string& script) {
  const std::string file = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/" + script;
  return test::runProgram(std::string(test::kChildSanitizerEnvironment) + " VELKOR_FILE_HOST= '" + binary() +
                          "' --headless --data-dir '" + home.string() + "' --script '" + file + "' 2>&1");
}

std::string printed(const std::filesystem::path& home) {
  const auto run = test::runProgram("'" + binary() + "' --data-dir '" + home.string() + "' --print-notifications 2>&1");
  EXPECT_EQ(run.status, 0) << run.output;
  return run.output;
}

int lines(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(RemindersScript, MinimisingLeavesNineReengagementRemindersAndComingBackClearsThem) {
  struct Case {
    const char* script;
    int reminders;
  };
  const Case cases[] = {{"window_minimise.script", 9}, {"window_minimise_twice.script", 9},
                        {"window_minimise_restore.script", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    test::TempDir dir;
    const auto run = runScript(dir / "home", c.script);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::string schedule = printed(dir / "home");
    EXPECT_EQ(lines(schedule, "[Play]"), c.reminders) << schedule;
  }
}

}  // namespace
}  // namespace velkor
