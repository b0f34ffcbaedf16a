// The race screen played end to end by the program itself, on the keyboard through a script:
// pause and resume, a crash that restarts the level, a finish with its end panel, retry and next.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/gl/PngCodec.hpp"
#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

TEST(RaceScreenScript, WorldOneLevelOneIsPlayableEndToEnd) {
  test::TempDir dir;
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const std::string script = std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/tests/shell/race/screen/data/race_1_1.script";
  const test::ProgramRun run = test::runProgram("cd '" + dir.path().string() + "' && '" + binary +
                                                "' --headless --data-dir '" + (dir.path() / "home").string() +
                                                "' --race 1 1 --script '" + script + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* shot : {"01-ready.png", "02-paused.png", "05-restarted.png", "06-finished.png", "08-next-level.png"}) {
    EXPECT_TRUE(std::filesystem::exists(dir.path() / shot)) << shot;
  }
  // The end panel covers the middle of the picture in its own light sand colour.
  const platform::Bitmap finished = platform::PngCodec::read(dir.path() / "06-finished.png");
  const auto p = finished.pixel(finished.width / 2, finished.height * 7 / 10);
  EXPECT_GT(p[0], 200) << "panel colour expected at the middle";
  EXPECT_GT(p[1], 150);
}

TEST(RaceScreenScript, ALevelThatIsNotInTheGameIsABadOption) {
  test::TempDir dir;
  const std::string binary = std::string(std::getenv("VELKOR_BINARY_DIR")) + "/app/velkor";
  const test::ProgramRun run = test::runProgram("'" + binary + "' --headless --data-dir '" +
                                                (dir.path() / "home").string() + "' --race 30 1 --screenshot '" +
                                                (dir.path() / "x.png").string() + "'");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.output.find("--race needs a world 1 to 22 and a level 1 to 8, not 30"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velkor
