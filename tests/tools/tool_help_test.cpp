// The tools explain themselves: --help prints every command and option on stdout with status 0,
// and no option it names is one the tool would refuse as unknown.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/ProgramRun.hpp"

namespace velkor {
namespace {

std::string tool(const std::string& name) {
  return "'" + std::string(std::getenv("VELKOR_BINARY_DIR")) + "/tools/" + name + "/" + name + "'";
}

struct Help {
  std::string tool;
  std::vector<std::string> commands;
  std::vector<std::string> options;  ///< every option the tool reads
  std::vector<std::string> probes;   ///< command lines an option is tried on, at their end
};

TEST(ToolHelp, NamesEveryCommandAndOptionAndNoneItWouldRefuse) {
  const Help tools[] = {
      {"velkor-race",
       {"level", "run", "preview"},
       {"--world", "--level", "--level-file", "--input", "--max-frames", "--bike", "--view", "--dt", "--trace", "--png",
        "--png-every", "--paid", "--mode", "--data", "--opponent-time", "--out"},
       {"run --world 1 --level 1 --max-frames 1", "run --mode single-player --world 1 --level 1 --max-frames 1",
        "preview --world 1 --level 1"}},
      {"levelcheck",
       {"search", "replay", "throttle", "info", "pack"},
       {"--world", "--level", "--level-file", "--steps", "--beam", "--seg", "--look", "--energy", "--towards-finish",
        "--keys", "--limit", "--out", "--verbose", "--input"},
       {"info --world 1 --level 1"}},
  };
  for (const Help& h : tools) {
    for (const std::string flag : {"--help", "-h", "help"}) {
      // Only what the tool writes on stdout comes back.
      const test::ProgramRun run = test::runProgram("bash -c \"exec " + tool(h.tool) + " " + flag + " 2>/dev/null\"");
      EXPECT_EQ(run.status, 0) << h.tool << " " << flag;
      for (const std::string& c : h.commands)
        EXPECT_NE(run.output.find("  " + c + " "), std::string::npos) << h.tool << " lists no " << c;
      for (const std::string& o : h.options)
        EXPECT_NE(run.output.find(o + " "), std::string::npos) << h.tool << " does not explain " << o;
    }
    // Whatever else the help mentions is an option the tool knows.
    const std::string help = test::runProgram(tool(h.tool) + " --help").output;
    std::set<std::string> named;
    const std::regex option("--[a-z][a-z-]*");
    for (auto it = std::sregex_iterator(help.begin(), help.end(), option); it != std::sregex_iterator(); ++it)
      named.insert(it->str());
    for (const std::string& o : named) {
      if (o == "--help") continue;
      bool known = false;
      for (const std::string& probe : h.probes)
        known = known || test::runProgram(tool(h.tool) + " " + probe + " " + o).output.find("unknown option") ==
                             std::string::npos;
      EXPECT_TRUE(known) << h.tool << " refuses " << o;
    }
  }
}

}  // namespace
}  // namespace velkor
