/*
 * Runs the velkor-race program as a child process and checks its exit status and the JSON it
 * prints. Each test hands a command line to runTool, which waits for the program to end, so a test
 * sees the whole output at once. Input scripts and level files go into a temporary directory owned
 * by the test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <sys/wait.h>

#include "support/TempDir.hpp"

namespace velkor {
namespace {

struct Output {
  int status = -1;
  std::string text;
};

// The runner is built beside the tests: <build>/tests/<test program> and <build>/tools/velkor-race/.
std::string runner() {
  const auto build = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  return (build / "tools" / "velkor-race" / "velkor-race").string();
}

Output runTool(const std::string& commandLine) {
  Output s;
  // The shell discards standard error, so text holds standard output alone and can be parsed as
  // JSON.
  FILE* p = ::popen((runner() + " " + commandLine + " 2>/dev/null").c_str(), "r");
  char buf[4096];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) s.text.append(buf, n);
  const int st = ::pclose(p);
  // A runner killed by a signal has no exit code and keeps -1, which matches neither the 0 nor the
  // 2 the tests expect.
  s.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return s;
}

// The temporary stream closes at the end of the statement, so the text is on disk before the
// runner opens the file.
void writeFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(RaceRunnerTest, LevelGeometryOfWorldOneLevelOne) {
  const Output s = runTool("level --world 1 --level 1");
  ASSERT_EQ(s.status, 0);
  const auto j = nlohmann::json::parse(s.text);
  EXPECT_EQ(j["planks"], 73);
  EXPECT_EQ(j["tabuas"].size(), 73u);
  EXPECT_EQ(j["start"][0], 0);
  EXPECT_NEAR(j["finish"][0].get<double>(), 39, 1e-4);
  EXPECT_FLOAT_EQ(j["star_times"][0].get<float>(), 21.4f);
  EXPECT_FLOAT_EQ(j["star_times"][2].get<float>(), 10.7f);
  EXPECT_GT(j["render_planks"].get<int>(), 73);
}

TEST(RaceRunnerTest, RunsAreByteIdentical) {
  test::TempDir dir;
  // The comment line and the blank line must be skipped by the runner, or the status would not be
  // 0.
  writeFile(dir / "in.txt", "# throttle, then lean back\n0 touch 500 100\n\n90 tilt 0.3\n200 move 100 100\n230 end\n");
  const std::string args = "run --world 2 --level 1 --trace --max-frames 400 --input " + (dir / "in.txt").string();
  const Output a = runTool(args);
  const Output b = runTool(args);
  ASSERT_EQ(a.status, 0);
  EXPECT_EQ(a.text, b.text);
  const auto j = nlohmann::json::parse(a.text);
  EXPECT_EQ(j["moto"].size(), 3u);
  // One trace entry per frame run, even when the race ends before the 400-frame limit.
  EXPECT_EQ(j["trace"].size(), j["frames"].get<std::size_t>());
  EXPECT_NE(j["result"], "running");  // this track cannot be ridden on throttle alone
}

TEST(RaceRunnerTest, AStandingBikeIsStillReady) {
  // Without --input nothing touches the screen, so the race stops at the frame limit: 5 frames,
  // still "running".
  const Output s = runTool("run --world 1 --level 1 --max-frames 5");
  ASSERT_EQ(s.status, 0);
  const auto j = nlohmann::json::parse(s.text);
  EXPECT_EQ(j["result"], "running");
  EXPECT_EQ(j["frames"], 5);
  EXPECT_EQ(j["state"], 3);
  EXPECT_EQ(j["moto"][0][1].get<float>(), 0.42f);  // printed so the float32 reads back exactly
}

TEST(RaceRunnerTest, BadInputExitsWithStatusTwo) {
  test::TempDir dir;
  // This touch has an x but no y.
  writeFile(dir / "bad.txt", "0 touch 500\n");
  writeFile(dir / "short.lvl", "too short");
  const char* const cases[] = {
      "",
      "fly --world 1 --level 1",
      "run --world 1",
      "run --world 1 --level 1 --level-file x",
      "run --world 1 --level 1 --dt -1",
      "run --world 1 --level 1 --bike 74",
      "run --world 1 --level 1 --view 568",
      "run --world 1 --level 1 --bogus",
      "run --world 11 --level 1 --max-frames x",
      "level --world 1 --level 1 --trace",
      "level --world 99 --level 1",
      "run --world 1 --level 1 --input /nonexistent/input.txt",
  };
  for (const char* c : cases) EXPECT_EQ(runTool(c).status, 2) << c;
  // These paths exist only once the temporary directory does, so they cannot sit in the table of
  // literals above.
  EXPECT_EQ(runTool("run --world 1 --level 1 --input " + (dir / "bad.txt").string()).status, 2);
  EXPECT_EQ(runTool("level --level-file " + (dir / "short.lvl").string()).status, 2);
  EXPECT_EQ(runTool("level --level-file " + (dir / "missing.lvl").string()).status, 2);
}

}  // namespace
}  // namespace velkor
