// `settings`: the outside-service settings the run uses (secrets masked) and the problems met
// reading them, so that a services.conf can be checked before anything is sent.
#include "OnlineCommand.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor::online {

int settingsCommand(CommandContext& context) {
  expectNoArguments(context, "settings");
  const auto& settings = platform::ServiceSettings::shared();
  context.out << settings.describe();
  for (const auto& problem : settings.problems()) context.err << "velkor-online: " << problem.describe() << "\n";
  return settings.problems().empty() ? 0 : 1;
}

}  // namespace velkor::online
