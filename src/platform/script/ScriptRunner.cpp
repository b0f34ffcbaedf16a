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
  // A folder opens as an empty stream on Linux; a script that cannot be read must not pass as one
  // with nothing to do.
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) return {false, 0, "cannot read script " + file.string() + ": it is a folder"};
  std::ifstream in(file);
  if (!in) return {false, 0, "cannot read script " + file.string()};
  Result result = run(in);
  if (result.ok && in.bad()) return {false, 0, "cannot read script " + file.string()};
  return result;
}

}  // namespace velkor::platform
