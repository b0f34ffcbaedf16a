// `finish GAME RUN|crash`: the cached game's player races its turn, and the race goes on as the
// flow hands a finished race on: to the game manager's `finishedRace`, then the player leaves the
// result (the pending writes are sent). The race is run headless on the turn's level against the
// opponent's ghost when the opponent has raced the turn: RUN is a stored run (an input file, as
// tests/data/runs holds them, one per level; the turn's tap to start is put in front of it), and
// `crash` a race left unfinished (the bike thrown back at once). Prints the game afterwards;
// status 1 when writes are still waiting in the outbox.
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "MultiplayerTool.hpp"
#include "OnlineCommand.hpp"
#include "ToolInput.hpp"
#include "ToolRaceRun.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GameTurn.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/User.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "progress/MotoFantasma.hpp"
#include "raceflow/session/RaceSession.hpp"

namespace velkor::online {

namespace {

// A turn's race starts at a tap on its "Recording race for" text; the run follows a second later.
constexpr std::int64_t kRunStart = 60;
// Ten minutes of race: more than any level's stored run.
constexpr std::int64_t kMaxFrames = 60 * 60 * 10;

std::vector<ScriptedInput> turnInput(const std::string& run) {
  std::vector<ScriptedInput> inputs = {{0, ScriptedInput::Kind::Touch, 500, 100, 0},
                                       {1, ScriptedInput::Kind::End, 0, 0, 0}};
  if (run == "crash") {
    // Full throttle leaning right back: the bike flips over at once, on each of the turn's tries
    // (the input starts again with every try).
    inputs.push_back({kRunStart, ScriptedInput::Kind::Touch, 500, 100, 0});
    inputs.push_back({kRunStart, ScriptedInput::Kind::Tilt, 0, 0, 1});
    return inputs;
  }
  std::vector<ScriptedInput> stored;
  try {
    stored = toolinput::readInputFile(run);
  } catch (const toolinput::UsageError& e) {
    throw UsageError(std::string("finish: ") + e.what());
  }
  for (ScriptedInput input : stored) {
    input.frame += kRunStart;
    inputs.push_back(input);
  }
  return inputs;
}

// The turn as the flow hands it to the race: the opponent's race as the ghost when there is one.
std::optional<MultiplayerFlowManager::TurnResult> raceTurn(const MultiplayerGame& game,
                                                            const std::vector<ScriptedInput>& inputs) {
  const auto folder = std::filesystem::temp_directory_path() / ("velkor-online-race-" + std::to_string(::getpid()));
  std::optional<MultiplayerFlowManager::TurnResult> result;
  {
    toolrace::ToolRaceRun run(folder, toolrace::paidEditionFromEnvironment());
    run.flowRunner();
    const DataPointsList& other = game.getOtherUserPoints();
    std::vector<MotoFantasma> ghost(kMaxGhostFrames);
    const std::size_t n = std::min<std::size_t>(other.size(), kMaxGhostFrames);
    for (std::size_t i = 0; i < n; ++i) {
      ghost[i].position.x = other[i].getX();
      ghost[i].position.y = other[i].getY();
      ghost[i].angle = other[i].getAngular();
    }
    const auto& me = game.getCurrentUser();
    const auto& opponent = game.getOtherUser();
    run.session().carregaMultiplayerFase(game.getLevel(), game.getWorld(), n > 0, ghost.data(),
                                         n > 0 ? game.getOtherTime() : 0, me ? me->getName() : "",
                                         opponent ? opponent->getName() : "", static_cast<int>(game.getOtherMoto()),
                                         "", "", game.getMyWins(), game.getOpponnentWins(),
                                         game.getMyComments().value_or(""), game.getOtherComments().value_or(""));
    run.run(inputs, kMaxFrames);
    if (!run.flow().turnsFinished().empty()) result = run.flow().turnsFinished().back();
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return result;
}

}  // namespace

int finishCommand(CommandContext& context) {
  if (context.arguments.size() != 2) throw UsageError("usage: finish GAME RUN|crash");
  const std::string& gameId = context.arguments[0];
  const auto inputs = turnInput(context.arguments[1]);
  if (platform::ServiceSettings::shared().isOff("cloud_table_host")) {
    context.err << "velkor-online: cloud_table_host is off: no race can be sent\n";
    return 1;
  }
  bool expired = false;
  const auto game = MultiplayerDBManager::sharedMultiplayerDBManager().selectMultiplayerGameById(gameId, &expired);
  if (!game || game->getGameId() != gameId || !game->getCurrentUser()) {
    context.err << "velkor-online: no game " << gameId << " in this data folder (sync first)\n";
    return 1;
  }
  const std::string userId = game->getCurrentUserId();
  if (game->getCurrentState() != GameTurn::kMustRace) {
    context.err << "velkor-online: it is not " << userId << "'s turn in " << gameId << "\n";
    return 1;
  }
  ToolGameManager manager(std::make_shared<User>(userId, game->getCurrentUser()->getName()));
  const auto result = raceTurn(*game, inputs);
  if (!result) {
    context.err << "velkor-online: the race did not end\n";
    return 1;
  }
  DataPointsList points;
  points.reserve(result->frames.size());
  for (const MotoFantasma& f : result->frames) points.emplace_back(f.position.x, f.position.y, f.angle);

  GameLevelManager& levels = manager.levels();
  // The list's copy of the game is the one the race changes.
  std::shared_ptr<MultiplayerGame> current = game;
  for (const auto& g : levels.gameList()) {
    if (g->getGameId() == gameId) current = g;
  }
  levels.setCurrentGame(current);
  levels.finishedRace(result->bestTime, std::move(points), result->bikeType, result->comments, result->replaceLast);
  levels.finishedViewingResults();
  manager.syncronizer().waitUntilIdle();
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", static_cast<double>(result->bestTime));
  context.out << "raced " << gameId << ": " << (result->bestTime < 0 ? std::string("not finished") : time) << " ("
              << result->frames.size() << " samples)\n";
  printGame(context.out, *current);
  const auto waiting = MultiplayerDBManager::sharedMultiplayerDBManager().selectAllPendingUploadsByUserId(userId).size();
  if (waiting) context.err << "velkor-online: " << waiting << " writes still waiting in the outbox\n";
  return waiting ? 1 : 0;
}

}  // namespace velkor::online
