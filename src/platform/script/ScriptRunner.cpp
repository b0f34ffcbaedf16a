#include "platform/script/ScriptRunner.hpp"

#include <exception>
#include <fstream>

namespace velkor::platform {

ScriptRunner::Result ScriptRunner::run(std::istream& script) {
  std::string text;
  for (int line = 1; std::getline(script, text); ++line) {
    const ScriptCommand command = ScriptCommand::parse(text, line);
    if (command.name.empty()) continue;
    ScriptCommandHandler* handler = nullptr;
    for (ScriptCommandHandler* candidate : handlers_) {
      if (candidate->handles(command.name)) {
        handler = candidate;
        break;
      }
    }
    if (handler == nullptr) return {false, line, "unknown command: " + command.name};
    try {
      handler->run(command, host_);
    } catch (const std::exception& e) {
      return {false, line, e.what()};
    }
  }
  return {};
}

ScriptRunner::Result ScriptRunner::runFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return {false, 0, "cannot read script " + file.string()};
  return run(in);
}

}  // namespace velkor::platform
