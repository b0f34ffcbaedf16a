// `staging write PLAYER LEVEL TIME [--flagged]`: stages PLAYER's time (seconds) on LEVEL (a level
// key such as 1_1) in the data root's all-bikes best-times table as the game does after a race,
// when it beats the stored one (or either is flagged as cheating), then uploads every pending row
// to the cloud table. Prints what was staged and what is still pending once the uploads have
// answered; status 1 while rows stay pending (the cloud away, or off).
// `staging read PLAYER LEVEL`: PLAYER's best time on LEVEL as a friend's ranking reads it, the
// local row refreshed from the cloud table first; status 1 when neither knows one.
#include <cmath>
#include <cstdio>
#include <limits>

#include "OnlineCommand.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/TextNumbers.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "rankings/RDStagingFactory.hpp"
#include "rankings/SinglePlayerReplaceRule.hpp"

namespace velkor::online {

namespace {

constexpr const char* kUsage = "usage: staging write PLAYER LEVEL TIME [--flagged] | staging read PLAYER LEVEL";

struct Staging {
  std::shared_ptr<RDStagingFactory> factory =
      RDStagingFactory::bestTimes(nullptr, RDStagingFactory::Collaborators());
  std::shared_ptr<platform::SerialQueue> queue = std::make_shared<platform::SerialQueue>("velkor-online.staging");
  std::shared_ptr<RDStagingLocalStorage> local = factory->localStorageWithTableNameSuffix("AllBike");
  std::shared_ptr<RDStagingRemoteStorage> remote = factory->remoteStorageWithLongTaskQueue(queue);

  // Until the cloud calls have answered and their results (and the local writes they cause) ran.
  void settle() {
    do {
      queue->sync([] {});
    } while (platform::RunLoop::main().pump() > 0 || queue->pendingCount() > 0);
  }
};

std::string timeText(const std::optional<float>& time) {
  if (!time) return "no time";
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(*time));
  return buffer;
}

std::string describe(const RDStagingDataStructure& record) {
  const auto value = [&](const RDStagingKeys& map, const char* name) {
    const auto it = map.find(name);
    return it == map.end() ? std::string("?") : it->second;
  };
  std::string text = value(record.keys, "player_id") + " " + value(record.keys, "best_time_id") + " " +
                     timeText(record.conditionKey) + " bike " + value(record.additionalMetadata, "bike");
  if (value(record.additionalMetadata, "hacker") == "1") text += " flagged";
  return text;
}

RDStagingKeys keysOf(const std::string& player, const std::string& level) {
  return {{"player_id", player}, {"best_time_id", level}};
}

int write(CommandContext& context, Staging& staging) {
  const auto& a = context.arguments;
  if (a.size() < 4 || a.size() > 5 || (a.size() == 5 && a[4] != "--flagged")) throw UsageError(kUsage);
  const std::string& player = a[1];
  const std::string& level = a[2];
  const double seconds = platform::realFromText(a[3]);
  if (player.empty() || level.empty() || !std::isfinite(seconds) || seconds <= 0 ||
      seconds > std::numeric_limits<float>::max()) {
    throw UsageError("staging write needs a player, a level key and a time in seconds above 0, not " + a[3]);
  }
  const auto record = RDStagingDataStructure::entryWithKeys(keysOf(player, level), static_cast<float>(seconds),
                                                            std::nullopt,
                                                            {{"bike", "0"}, {"hacker", a.size() == 5 ? "1" : "0"}});
  auto writer = staging.factory->createWriterWithCriteria(singlePlayerReplaceRule, staging.local, staging.remote);
  const auto stored = staging.local->getMetadata(record.keys);
  writer->stage(record);
  const auto now = staging.local->getMetadata(record.keys);
  if (now && *now == record) {
    context.out << "staged " << describe(record) << " (pending)\n";
  } else {
    context.out << "kept " << (stored ? describe(*stored) : "the stored row") << "\n";
  }
  writer->tryUpload();
  staging.settle();
  const auto pending = staging.local->getPending();
  for (const auto& row : pending) context.out << "pending: " << describe(row) << "\n";
  context.out << (pending.empty() ? "nothing pending\n" : std::to_string(pending.size()) + " pending\n");
  return pending.empty() ? 0 : 1;
}

int read(CommandContext& context, Staging& staging) {
  const auto& a = context.arguments;
  if (a.size() != 3 || a[1].empty() || a[2].empty()) throw UsageError(kUsage);
  auto retriever = staging.factory->createRetrieverWithCriteria(singlePlayerReplaceRule, staging.local, staging.remote);
  std::optional<std::vector<RDStagingDataStructure>> answer;
  retriever->retrieveEntries(
      {keysOf(a[1], a[2])}, [&](const std::vector<RDStagingDataStructure>& records) { answer = records; }, [] {},
      a[2]);
  staging.settle();
  if (!answer || answer->empty()) {
    context.out << "no time for " << a[1] << " on " << a[2] << "\n";
    return 1;
  }
  for (const auto& record : *answer) context.out << describe(record) << "\n";
  return 0;
}

}  // namespace

int stagingCommand(CommandContext& context) {
  const auto& a = context.arguments;
  if (a.empty() || (a[0] != "write" && a[0] != "read")) throw UsageError(kUsage);
  const auto& settings = platform::ServiceSettings::shared();
  for (const auto& problem : settings.problems()) context.err << "velkor-online: " << problem.describe() << "\n";
  Staging staging;
  return a[0] == "write" ? write(context, staging) : read(context, staging);
}

}  // namespace velkor::online
