// velkor-online: the game's online services from the command line.
//   velkor-online [--data-dir DIR] COMMAND [ARGUMENTS]
// DIR is the data root (default: the player's), whose services.conf (and VELKOR_* in the
// environment) names the hosts. A bad command or option: one line on stderr, exit status 2.
#include <cstdlib>
#include <iostream>
#include <string>

#include "OnlineCommand.hpp"
#include "ToolThreads.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/ProcessEnd.hpp"
#include "platform/foundation/ThreadOwners.hpp"
#include "platform/foundation/UserDefaults.hpp"

using namespace velkor;

namespace online = velkor::online;

namespace {

std::string usage() {
  std::string text = "usage: velkor-online [--data-dir DIR] COMMAND (";
  bool first = true;
  for (const auto& command : online::commands()) {
    if (!first) text += " | ";
    text += command.usage;
    first = false;
  }
  return text + ")";
}

}  // namespace

namespace velkor::online {

const std::vector<Command>& commands() {
  static const std::vector<Command> table = {
      {"settings", "settings", settingsCommand},
      {"credentials", "credentials [--paid]", credentialsCommand},
      {"facebook", "facebook login|me|friends|picture ID FILE", facebookCommand},
      {"game", "game new USER [OPPONENT] [--time SECONDS] | game race USER ID --time SECONDS [--bike N] [--ghost FILE] | game show ID", gameCommand},
      {"outbox", "outbox [USER]", outboxCommand},
      {"drain", "drain [USER]", drainCommand},
      {"opponents", "opponents USER", opponentsCommand},
      {"sync", "sync USER", syncCommand},
      {"link", "link USER NAME", linkCommand},
      {"nudge", "nudge USER OPPONENT", nudgeCommand},
      {"open-link", "open-link LINK", openLinkCommand},
      {"finish", "finish GAME RUN|crash", finishCommand},
      {"random-opponent", "random-opponent", randomOpponentCommand},
      {"staging", "staging write PLAYER LEVEL TIME [--flagged] | staging read PLAYER LEVEL", stagingCommand},
      {"fest", "fest CALL [ARGUMENTS]", festCommand},
      {"ranking", "ranking WORLD LEVEL [--bike N] [--ghost PLAYER]", rankingCommand},
  };
  return table;
}

void expectNoArguments(const CommandContext& context, const std::string& command) {
  if (!context.arguments.empty()) throw UsageError(command + " takes no argument, not " + context.arguments.front());
}

}  // namespace velkor::online

int main(int argc, char** argv) {
  const velkor::toolinput::ThreadsStoppedAtReturn threads;
  try {
    std::filesystem::path dataDir;
    int i = 1;
    for (; i < argc; ++i) {
      const std::string a = argv[i];
      if (a == "--data-dir") {
        if (i + 1 >= argc) throw online::UsageError("missing value for --data-dir");
        dataDir = argv[++i];
        if (dataDir.empty()) throw online::UsageError("--data-dir needs a folder");
      } else if (a == "--help") {
        std::cout << usage() << "\n";
        return 0;
      } else if (a.rfind("--", 0) == 0) {
        throw online::UsageError("unknown option " + a);
      } else {
        break;
      }
    }
    if (i >= argc) throw online::UsageError(usage());
    const std::string name = argv[i];
    const online::Command* command = nullptr;
    for (const auto& c : online::commands()) {
      if (name == c.name) command = &c;
    }
    if (!command) throw online::UsageError("unknown command " + name);
    if (!dataDir.empty()) {
      std::error_code error;
      if (!std::filesystem::is_directory(dataDir, error)) {
        throw online::UsageError("--data-dir " + dataDir.string() + ": no such folder");
      }
      // Everything below (settings, keychain, saves) finds the root through the environment.
      setenv("VELKOR_HOME", dataDir.c_str(), 1);
    }
    online::CommandContext context{dataDir.empty() ? platform::Paths::defaultRoot() : dataDir,
                                   std::vector<std::string>(argv + i + 1, argv + argc), std::cout, std::cerr};
    const int status = command->run(context);
    // As the game ends: what the queues hold runs to its end (the Facebook session's queues, the
    // caches behind them), then the defaults are written, and the process leaves without running
    // the static destructors. Leaving straight away lost the defaults changed since their last
    // background save: the rankings a fetch had stored, say.
    platform::ThreadOwners::stopAll();
    if (auto saved = platform::UserDefaults::synchronizeStandard(); !saved) {
      std::cerr << "velkor-online: " << saved.error().describe() << "\n";
    }
    platform::ProcessEnd::now(status);
  } catch (const online::UsageError& e) {
    std::cerr << "velkor-online: " << e.what() << "\n";
    return 2;
  }
}
