#include "support/ProgramRun.hpp"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace velkor::test {

ProgramRun runProgram(const std::string& commandLine) {
  // Exported, so that every program of a compound command line ("cd D && velkor …") gets it.
  const std::string command = std::string("export ") + kChildSanitizerEnvironment + "; " + commandLine + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace velkor::test
