// Runs a script, one command a line, through its handlers. The first failing command stops the
// run; the result carries its line number and reason.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/ScriptCommandHandler.hpp"

namespace velkor::platform {

class ScriptRunner {
 public:
  struct Result {
    bool ok = true;
    int line = 0;        ///< line of the failed command
    std::string reason;  ///< why it failed
  };

  explicit ScriptRunner(ScriptHost& host) : host_(host) {}
  void addHandler(ScriptCommandHandler& handler) { handlers_.push_back(&handler); }

  Result run(std::istream& script);
  /// Reads the file; one that cannot be read fails at line 0.
  Result runFile(const std::filesystem::path& file);

 private:
  ScriptHost& host_;
  std::vector<ScriptCommandHandler*> handlers_;
};

}  // namespace velkor::platform
