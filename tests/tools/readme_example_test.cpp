// The README's example input file does what the README says of it: raced on the level its command
// names, it finishes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

TEST(ReadmeExample, TheInputFileFinishesTheLevelItsCommandNames) {
  std::ifstream file(std::string(std::getenv("VELKOR_SOURCE_DIR")) + "/README.md");
  ASSERT_TRUE(file) << "README.md not found";
  std::stringstream text;
  text << file.rdbuf();
  const std::string readme = text.str();
  std::smatch command;
  ASSERT_TRUE(std::regex_search(readme, command,
                                std::regex("velkor-race run (--world [0-9]+ --level [0-9]+) --input example\\.txt")));
  // The first fenced block after the command is the file.
  const std::size_t open = readme.find("```\n", static_cast<std::size_t>(command.position(0)));
  ASSERT_NE(open, std::string::npos);
  const std::size_t close = readme.find("```", open + 4);
  ASSERT_NE(close, std::string::npos);
  test::TempDir dir;
  std::ofstream(dir / "example.txt") << readme.substr(open + 4, close - open - 4);
  const test::ProgramRun run =
      test::runProgram("'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/velkor-race/velkor-race' run " +
                       command[1].str() + " --input '" + (dir / "example.txt").string() + "'");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("\"result\": \"finished\""), std::string::npos) << run.output;
}

}  // namespace
}  // namespace velkor
