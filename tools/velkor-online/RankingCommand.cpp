// `ranking WORLD LEVEL [--bike N] [--ghost PLAYER]`: the friend rankings of a built-in level as the
// race screen's panel fetches them, over the data root's kept Facebook login (else as its guest):
// both lists merged, fastest first, one "POSITION NAME TIME bike N ID" line a row (no name: a
// player nobody listed). The fetch sends the overtake pushes the game sends. With --ghost, the
// same-group race of PLAYER and the frames of its ghost. Status 1 when a ranking or the ghost
// cannot be read.
#include <cstdio>

#include "OnlineCommand.hpp"
#include "common/NSNumberOrdinalize.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "progress/DadosCorrida.hpp"
#include "rankings/SPRankingMerger.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "rankings/SinglePlayerRankings.hpp"

namespace velkor::online {

namespace {

constexpr const char* kUsage = "usage: ranking WORLD LEVEL [--bike N] [--ghost PLAYER]";
// Longer than a cloud or Graph request may take.
constexpr double kAnswerWait = 100.0;

int wholeNumber(const std::string& text, int low, int high, const std::string& what) {
  const double value = numberOption(text, what);
  if (value < low || value > high || value != static_cast<int>(value)) throw UsageError(what);
  return static_cast<int>(value);
}

std::string seconds(float time) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(time));
  return buffer;
}

void list(CommandContext& context, const char* title, const SPRankingMerger::Entries& entries) {
  context.out << title << ": " << entries.size() << "\n";
  unsigned long position = 0;
  for (const auto& entry : entries) {
    context.out << NSNumberOrdinalize::ordinalize(++position) << " " << (entry.name.empty() ? "-" : entry.name) << " "
                << seconds(entry.time) << " bike " << (entry.bikeTypeString.empty() ? "?" : entry.bikeTypeString)
                << " " << entry.facebookId << "\n";
  }
}

}  // namespace

int rankingCommand(CommandContext& context) {
  auto a = context.arguments;
  const auto bikeText = takeOption(a, "--bike", "ranking");
  const auto ghostOf = takeOption(a, "--ghost", "ranking");
  if (a.size() != 2) throw UsageError(kUsage);
  const int world = wholeNumber(a[0], 1, 22, "ranking: WORLD is a world 1 to 22, not " + a[0]);
  const int level = wholeNumber(a[1], 1, 8, "ranking: LEVEL is a level 1 to 8, not " + a[1]);
  const int bike = bikeText ? wholeNumber(*bikeText, 0, 73, "ranking: --bike takes a bike type 0 to 73") : 0;
  if (ghostOf && ghostOf->empty()) throw UsageError("ranking: --ghost needs a player id");
  for (const auto& problem : platform::ServiceSettings::shared().problems()) {
    context.err << "velkor-online: " << problem.describe() << "\n";
  }

  const SinglePlayerRankings rankings = SinglePlayerRankings::make(nullptr, true);
  const bool facebook = rankings.reopenFacebookLogin(kAnswerWait);
  for (const auto& ranking : {rankings.allBike, rankings.sameBike}) ranking->startSinglePlayerRace(world, level, bike);
  context.out << "player: " << rankings.allBike->currentPlayerID() << (facebook ? " (Facebook)" : " (guest)") << "\n";

  int status = 0;
  bool answered = false;
  SPRankingMerger::mergerWithAllBikeRanking(rankings.allBike, rankings.sameBike)
      ->retrieveRankingSuccess(
          [&](const SPRankingMerger::Entries& allBike, const SPRankingMerger::Entries& sameBike) {
            list(context, "all bikes", allBike);
            list(context, "same group", sameBike);
            answered = true;
          },
          [&] {
            context.out << "the rankings could not be read\n";
            status = 1;
            answered = true;
          });
  if (!platform::RunLoop::main().runUntil([&] { return answered; }, kAnswerWait)) {
    context.out << "the rankings did not answer\n";
    status = 1;
  }

  if (ghostOf) {
    answered = false;
    rankings.sameBike->retrieveBestRaceForCurrentLevelFrom(
        *ghostOf, bike,
        [&](std::shared_ptr<DadosCorrida> race) {
          if (race && race->nbFrames() > 0) {
            context.out << "ghost: " << *ghostOf << " " << seconds(race->tempo()) << " " << race->nbFrames()
                        << " frames\n";
          } else {
            context.out << "no ghost for " << *ghostOf << "\n";
            status = 1;
          }
          answered = true;
        },
        [&] {
          context.out << "no ghost for " << *ghostOf << "\n";
          status = 1;
          answered = true;
        });
    if (!platform::RunLoop::main().runUntil([&] { return answered; }, kAnswerWait)) status = 1;
  }
  rankings.settle();
  return status;
}

}  // namespace velkor::online
