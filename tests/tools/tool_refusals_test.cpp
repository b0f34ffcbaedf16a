// The command-line tools, given what they cannot use: each refuses with one line on stderr and
// status 2, and writes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/ProgramRun.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Runs the built command-line tools through a shell with arguments they must reject, and checks
// the exit status, the tool-name prefix, the message and the single line on stderr. One table of
// cases drives one loop. The files and the folder that the arguments quote are written first, and
// the same folder is inspected after the loop for anything a tool created. The last two runs turn
// the check round and expect a well-formed file to be accepted. The environment must set
// VELKOR_BINARY_DIR, since a string cannot be built from a null getenv result.
std::string tool(const std::string& name) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/" + name + "/" + name + "'";
}

TEST(ToolRefusals, BadInputIsOneLineOnStderrAndStatusTwo) {
  test::TempDir dir;
  const std::string d = dir.path().string();
  std::ofstream(dir / "garbage.txt") << "0 touch 500 100\nthrottle for a while\n";
  std::ofstream(dir / "good.txt") << "0 touch 500 100\n";
  // Long enough to hold a header and planks; its words read as numbers no level reaches.
  std::ofstream(dir / "notes.txt") << "these notes hold no level at all, only words about the levels that the game ships\n";
  // The arguments are pasted unescaped into a double-quoted bash command, so they may hold single
  // quotes around paths but no double quotes, dollar signs or backquotes. The message is only a
  // part of the expected line, found anywhere in it.
  struct Case {
    std::string tool;
    std::string arguments;
    std::string message;
  };
  // The cases that name a path under "missing" need that folder to stay absent through the whole
  // table, so no case may create it.
  const Case cases[] = {
      {"velkor-race", "level --level-file '" + d + "'", "it is a folder"},
      {"velkor-race", "run --level-file '" + d + "'", "it is a folder"},
      {"velkor-race", "run --world 1 --level 1 --input '" + d + "'", "it is a folder"},
      {"velkor-race", "run --world 1 --level 1 --input '" + d + "/garbage.txt'", "input line 2: expected FRAME COMMAND"},
      {"velkor-race", "run --world 11 --level 999", "no special-pack track for world 11 level 999"},
      {"velkor-race", "level --world 15 --level -1", "no special-pack track for world 15 level -1"},
      {"velkor-race", "run --mode special-pack --world 11 --level 9", "no special-pack track for world 11 level 9"},
      {"velkor-race", "run --mode single-player --world 1 --level 999", "world 1 has no level 999"},
      {"velkor-race", "run --mode single-player --world 1 --level 1 --bike 0", "one of the shop's bike types, not 0"},
      {"velkor-race", "run --mode multiplayer --world 1 --level 1 --bike 4", "--bike is for the single-player modes"},
      {"velkor-race", "run --mode user-level --level-file '" + d + "'", "it is a folder"},
      {"velkor-race", "run --world 1 --level 1 --dt nan", "bad value for --dt: nan"},
      {"velkor-race", "run --world 1 --level 1 --view 1e9x10", "from 1 to 4096"},
      {"velkor-race", "run --world 1 --level 1 --png '" + d + "/missing/frames'", "missing does not exist"},
      {"velkor-race", "preview --world 1 --level 1 --out '" + d + "/missing/level.png'", "missing does not exist"},
      {"velkor-race", "preview --world 1 --level 1 --out '" + d + "'", "is a folder, not a file"},
      {"velkor-race", "run --world 1 --level 1 --dt 1e9", "at most 0.1"},
      {"velkor-race", "level --level-file '" + d + "/notes.txt'", "beyond the ±100000 no level reaches"},
      {"levelcheck", "info --level-file '" + d + "/notes.txt'", "beyond the ±100000 no level reaches"},
      {"levelcheck", "info --level-file '" + d + "'", "it is a folder"},
      {"levelcheck", "replay --world 1 --level 1 --input '" + d + "/garbage.txt'", "input line 2: expected FRAME COMMAND"},
      {"levelcheck", "replay --world 1 --level 1 --input '" + d + "'", "it is a folder"},
      {"levelcheck", "search --world 1 --level 1 --seg 0", "--seg must be at least 1, not 0"},
      {"levelcheck", "search --world 1 --level 1 --seg -3", "--seg must be at least 1"},
      {"levelcheck", "search --world 1 --level 1 --beam 0", "--beam must be at least 1"},
      {"levelcheck", "search --world 1 --level 1 --beam -1", "--beam must be at least 1"},
      {"levelcheck", "search --world 1 --level 1 --limit nan", "bad value for --limit: nan"},
      {"levelcheck", "search --world 1 --level 1 --out '" + d + "/missing/run.txt'", "missing does not exist"},
      {"levelcheck", "search --world 1 --level 1 --out '" + d + "'", "is a folder, not a file"},
      {"levelcheck", "info --world 11 --level 999", "no special-pack track for world 11 level 999"},
      {"levelcheck", "throttle --world 15 --level -1", "no special-pack track for world 15 level -1"},
      {"levelcheck", "info --steps '" + d + "'", "it is a folder"},
      {"velkor-online", "", "usage: velkor-online [--data-dir DIR] COMMAND"},
      {"velkor-online", "--data-dir '" + d + "' bogus", "unknown command bogus"},
      {"velkor-online", "--data-dir", "missing value for --data-dir"},
      {"velkor-online", "--data-dir '" + d + "/missing' settings", "no such folder"},
      {"velkor-online", "--verbose settings", "unknown option --verbose"},
      {"velkor-online", "--data-dir '" + d + "' settings now", "settings takes no argument, not now"},
  };
  // Redirections apply from left to right: stderr is first pointed at the captured pipe, then
  // stdout alone is dropped. Written the other way round, both would go to /dev/null.
  for (const Case& c : cases) {
    // Only what the tool writes on stderr comes back.
    const test::ProgramRun run =
        test::runProgram("bash -c \"exec " + tool(c.tool) + " " + c.arguments + " 2>&1 >/dev/null\"");
    EXPECT_EQ(run.status, 2) << c.tool << " " << c.arguments << "\n" << run.output;
    // With a start position of 0, rfind can match only at index 0, which makes this a starts-with
    // test.
    EXPECT_EQ(run.output.rfind(c.tool + ": ", 0), 0u) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << "\n" << run.output;
    // The first newline must also be the last character. For empty output both sides are npos and
    // compare equal, so it is the prefix check above that fails for a silent tool.
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << "one line: " << run.output;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "missing")) << "no tool makes a folder it was not asked for";

  // The same reader takes a good input file in both tools.
  EXPECT_EQ(test::runProgram(tool("levelcheck") + " replay --world 1 --level 1 --input '" + d + "/good.txt'").status, 0);
  EXPECT_EQ(test::runProgram(tool("velkor-race") + " run --world 1 --level 1 --max-frames 5 --input '" + d + "/good.txt'")
                .status,
            0);
}

}  // namespace
}  // namespace velkor
