// The command families of velkor-online: each takes its arguments and answers the process status.
// A command that cannot use what it was given throws UsageError, which the tool prints as one line
// on stderr before it exits with status 2.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "multiplayer/data/DataPoints.hpp"

namespace velkor::online {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct CommandContext {
  /// The data root the run uses (its services.conf, keychain and saves).
  std::filesystem::path dataDir;
  /// What follows the command's name.
  std::vector<std::string> arguments;
  std::ostream& out;
  std::ostream& err;
};

struct Command {
  const char* name;
  /// The command's own part of the usage line.
  const char* usage;
  int (*run)(CommandContext& context);
};

/// One entry per command family, in the order the usage lists them.
const std::vector<Command>& commands();

/// Takes "NAME VALUE" out of the arguments; none when NAME is not there.
std::optional<std::string> takeOption(std::vector<std::string>& arguments, const std::string& name,
                                      const std::string& command);
/// A finite number, else UsageError(what).
double numberOption(const std::string& text, const std::string& what);
/// A ghost file: one "x y angle" line a frame (what `velkor-race --ghost-out` writes), at most a
/// race's frames.
DataPointsList readGhost(const std::string& file, const std::string& command);

/// Refuses any argument (for commands that take none).
void expectNoArguments(const CommandContext& context, const std::string& command);

// The families, one source file each.
int settingsCommand(CommandContext& context);
int credentialsCommand(CommandContext& context);
int facebookCommand(CommandContext& context);
int gameCommand(CommandContext& context);
int outboxCommand(CommandContext& context);
int drainCommand(CommandContext& context);
int opponentsCommand(CommandContext& context);
int syncCommand(CommandContext& context);
int linkCommand(CommandContext& context);
int nudgeCommand(CommandContext& context);
int openLinkCommand(CommandContext& context);
int finishCommand(CommandContext& context);
int randomOpponentCommand(CommandContext& context);
int stagingCommand(CommandContext& context);
int festCommand(CommandContext& context);
int rankingCommand(CommandContext& context);

}  // namespace velkor::online
