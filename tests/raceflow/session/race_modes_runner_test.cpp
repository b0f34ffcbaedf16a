/*
 * Runs the velkor-race tool as a separate process and checks the JSON it prints and the files it
 * leaves. Each test puts together a command line from an input script, a mode and a data folder
 * inside a temporary directory. runTool starts the process, collects its output and exit status,
 * and parses the output only on success. A test should look at the status first, since the JSON is
 * empty after a failure.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "race/levels/BuiltInLevels.hpp"
#include "support/SourceTree.hpp"
#include "support/TempDir.hpp"
#include "userlevels/LevelData.hpp"
#include "userlevels/LevelExporter.hpp"

namespace velkor {
namespace {

// Finds the tool from the running test's own path on Linux. The first parent_path removes the
// program name and the second its folder, so the test program has to lie exactly one folder below
// the build root.
std::string runner() {
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return (build / "tools" / "velkor-race" / "velkor-race").string();
}

// Error output is thrown away so that it cannot mix with the JSON. The status is the tool's exit
// code, or -1 when it did not end by a normal exit, for example after a signal.
nlohmann::json runTool(const std::string& arguments, int* status) {
  std::string text;
  FILE* p = ::popen((runner() + " " + arguments + " 2>/dev/null").c_str(), "r");
  char buf[4096];
  // Reads until the tool closes its output, before pclose waits for it; a tool with much to print
  // would otherwise block on a full pipe.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) text.append(buf, n);
  const int st = ::pclose(p);
  *status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return *status == 0 ? nlohmann::json::parse(text) : nlohmann::json();
}

class RaceModesRunnerTest : public ::testing::Test {
 protected:
  // Writes two input scripts, each line being a frame, a kind and its values. The directory exists
  // by then although it is declared below, because members are built before the constructor body
  // runs. Each stream is a temporary and closes at the end of its statement, so the file is
  // complete before a tool reads it.
  RaceModesRunnerTest() {
    std::ofstream(dir / "chega.txt") << "0 touch 500 100\n0 tilt -0.1\n";
    std::ofstream(dir / "bate.txt") << "40 touch 500 100\n";
  }
  // Begins with a space so that it can be added directly after an argument.
  std::string data() const { return " --data " + (dir / "data").string(); }
  test::TempDir dir;
};

TEST_F(RaceModesRunnerTest, SinglePlayerPrintsStarsAndRecords) {
  int st = 0;
  const auto j = runTool("run --mode single-player --world 1 --level 1 --input " + (dir / "chega.txt").string() + data(),
                      &st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(j["ends"].size(), 1u);
  EXPECT_EQ(j["ends"][0]["end"], "single-player");
  EXPECT_EQ(j["ends"][0]["stars"], 3);
  EXPECT_EQ(j["save_file_writes"], 1);
  const auto written = j["ends"][0]["records_written"].get<std::vector<std::string>>();
  EXPECT_NE(std::find(written.begin(), written.end(), "stars 3"), written.end());
  // The end popups, which wait on the main queue, ran before the runner printed.
  EXPECT_NE(std::find(written.begin(), written.end(), "shop cleared level"), written.end());
  EXPECT_TRUE(std::filesystem::exists(dir / "data" / "Documents" / "1_1"));
}

TEST_F(RaceModesRunnerTest, UserLevelFileAndMultiplayerTurn) {
  std::vector<Tabua> planks(kMaxPlanks), render(kMaxPlanks);
  std::int32_t n = 0, nr = 0;
  float fx = 0, fy = 0;
  iniciaTabuasDaFase(planks.data(), &n, render.data(), &nr, &fx, &fy, 1, 1);
  // The planks and the star times 20, 14 and 10 are exported to a file, so the tool has to import
  // the level instead of building it from a world and level number.
  const LevelData raceLevel(planks.data(), n, Ponto{planks[0].x1 + 0.5f, planks[0].y1}, Ponto{fx, fy}, 0, 20, 14, 10);
  const auto bytes = LevelExporter::dataFromLevel(raceLevel);
  std::ofstream(dir / "meu.lvl", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  int st = 0;
  auto j = runTool("run --mode user-level --level-file " + (dir / "meu.lvl").string() + " --input " +
                    (dir / "chega.txt").string() + data(),
                &st);
  ASSERT_EQ(st, 0);
  EXPECT_EQ(j["ends"][0]["end"], "user level");
  EXPECT_EQ(j["ends"][0]["stars"], 3);
  const auto written = j["ends"][0]["records_written"].get<std::vector<std::string>>();
  EXPECT_EQ(written, (std::vector<std::string>{"best race", "user level stats"}));

  j = runTool("run --mode multiplayer --world 1 --level 1 --opponent-time 9 --input " + (dir / "bate.txt").string() +
               data(),
           &st);
  ASSERT_EQ(st, 0);
  ASSERT_EQ(j["ends"].size(), 3u);
  EXPECT_EQ(j["ends"][2]["text"], "You lose!");
  // The lost turn reports a negative best time, so the value cannot be read as a time in seconds.
  EXPECT_LT(j["ends"][2]["best_time"].get<float>(), 0);

  runTool("run --mode multiplayer --world 1 --level 1", &st);
  EXPECT_EQ(st, 0);
  // This mode needs a level file; a world and level number do not stand in for it, and the tool
  // exits with 2.
  runTool("run --mode user-level --world 1 --level 1", &st);
  EXPECT_EQ(st, 2);
}

// A stored run replays in a mode as the engine recorded it: the same finish time, also on the
// attempts after a retry, whatever the level's data came from.
TEST_F(RaceModesRunnerTest, StoredRunsFinishInTheirModeAtTheRecordedTime) {
  struct Case {
    const char* mode;
    int world, level;
  };
  // A special pack's world started as a single-player level races its pack's track too.
  for (const Case c : {Case{"special-pack", 11, 1}, Case{"special-pack", 12, 1}, Case{"single-player", 4, 8},
                       Case{"special-pack", 17, 2}, Case{"single-player", 17, 2}}) {
    const std::string nome = std::to_string(c.world) + "-" + std::to_string(c.level);
    SCOPED_TRACE(std::string(c.mode) + " " + nome);
    const auto runFile = test::sourceDir() / "tests" / "data" / "runs" / (nome + ".txt");
    std::string header;
    std::getline(std::ifstream(runFile), header);
    // The recorded time follows "race_time " in the first line; the 10 skips that text, and stof
    // stops at the first character that is not part of the number.
    const float recorded = std::stof(header.substr(header.find("race_time ") + 10));
    int st = 0;
    // The level name is added to the folder name, as in data11-1, so the records of one level do
    // not affect another. The two runs of 17-2 share a folder.
    const auto j = runTool("run --mode " + std::string(c.mode) + " --world " + std::to_string(c.world) + " --level " +
                            std::to_string(c.level) + " --input " + runFile.string() + data() + nome,
                        &st);
    ASSERT_EQ(st, 0);
    ASSERT_EQ(j["ends"].size(), 1u);
    EXPECT_EQ(j["ends"][0]["end"], "single-player");
    EXPECT_GE(j["ends"][0]["stars"], 1);
    EXPECT_NEAR(j["race_time"].get<float>(), recorded, 1e-5f);
  }
}

}  // namespace
}  // namespace velkor
