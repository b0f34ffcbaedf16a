// World 1 level 1 played by a player who keeps crashing, run by the program itself: the help
// comes back after every crash and covers the race, and the race never starts or runs under it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

std::vector<nlohmann::json> dumpsIn(const std::string& output) {
  std::vector<nlohmann::json> dumps;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("{\"controllers\"", 0) == 0) dumps.push_back(nlohmann::json::parse(line));
  }
  return dumps;
}

/// The index of the first view of this outlet (or with this text) in a dump, back to front; -1 if none.
int find(const nlohmann::json& dump, const std::string& outlet, const std::string& text = "") {
  const auto& views = dump["views"];
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (!outlet.empty() && views[i]["outlet"] == outlet) return static_cast<int>(i);
    if (!text.empty() && views[i]["text"] == text) return static_cast<int>(i);
  }
  return -1;
}

bool shown(const nlohmann::json& dump, int index) { return index >= 0 && !dump["views"][index]["hidden"].get<bool>(); }

TEST(HelpOverlayScript, TheRaceWaitsUnderTheHelpAfterEveryCrash) {
  test::TempDir dir;
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string script = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/crash_under_help.script";
  const test::ProgramRun run = test::runProgram("cd '" + dir.path().string() + "' && '" + binary +
                                                "' --headless --data-dir '" + (dir.path() / "home").string() +
                                                "' --script '" + script + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<nlohmann::json> dumps = dumpsIn(run.output);
  ASSERT_EQ(dumps.size(), 5u) << run.output;

  // Under the help at the first level's start and after each of three crashes, with Up held.
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE("dump " + std::to_string(k));
    const nlohmann::json& d = dumps[k];
    const int help = find(d, "helpView");
    ASSERT_TRUE(shown(d, help)) << d.dump();
    EXPECT_FALSE(shown(d, find(d, "viewBtnRetry"))) << "the race has not started";
    EXPECT_FALSE(shown(d, find(d, "waitingText"))) << "\"Touch to start\" does not show through the help";
    const int offer = find(d, "", "Stuck? Try this bike!");
    if (offer >= 0) {
      EXPECT_LT(offer, help) << "the bike offer waits beneath the help";
    }
  }
  // Once the help is closed, the first key starts the race.
  const nlohmann::json& racing = dumps[4];
  EXPECT_FALSE(shown(racing, find(racing, "helpView"))) << racing.dump();
  EXPECT_TRUE(shown(racing, find(racing, "viewBtnRetry"))) << racing.dump();
  for (const char* shot : {"crash-1.png", "crash-3.png"}) EXPECT_TRUE(std::filesystem::exists(dir.path() / shot));
}

TEST(HelpOverlayScript, EscapeClosesTheHelpInsteadOfPausingTheRaceBeneathIt) {
  test::TempDir dir;
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string script = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/app/data/help_escape.script";
  const test::ProgramRun run = test::runProgram("cd '" + dir.path().string() + "' && '" + binary +
                                                "' --headless --data-dir '" + (dir.path() / "home").string() +
                                                "' --script '" + script + "'");
  ASSERT_EQ(run.status, 0) << run.output;
  const std::vector<nlohmann::json> dumps = dumpsIn(run.output);
  ASSERT_EQ(dumps.size(), 1u) << run.output;
  const nlohmann::json& d = dumps[0];
  EXPECT_FALSE(shown(d, find(d, "helpView"))) << d.dump();
  EXPECT_EQ(d["controllers"].dump().find("PauseViewController"), std::string::npos) << d["controllers"].dump();
  EXPECT_TRUE(shown(d, find(d, "waitingText"))) << "the race waits for its start: " << d.dump();
}

}  // namespace
}  // namespace velkor
