// `game new USER [OPPONENT] [--time SECONDS]`: a new game of USER (its creator) with OPPONENT on
// a random level, created as the game creates one: kept in USER's game cache, its put and the two
// opponent records (USER → OPPONENT, OPPONENT → USER) queued in USER's outbox and drained at once.
// With --time the creator has raced the first turn in SECONDS.
// `game race USER ID --time SECONDS [--bike N] [--ghost FILE]`: USER's race on the game's turn, as
// the flow hands a finished race to the synchroniser; FILE holds the ghost, one "x y angle" line a
// frame (what `velkor-race --ghost-out` writes). The put waits in the outbox for the next drain.
// `outbox [USER]`: the outbox of USER (every user's without one) in sending order, decoded, with
// each row id; a row that does not decode is named unreadable and left as it is.
// `drain [USER]`: runs the outbox of USER (every user's without one) in order through the cloud
// tables; finished writes leave it, the others wait for the next drain. A game put that leaves a
// cached game waiting for the opponent sends the opponent the "challenge" push at once.
// `sync USER`: a synchronisation of USER's games as the game runs one (the outbox drained first),
// then the games it read in the menu's order. `game show ID`: the game item as the cloud table holds it.
// `opponents USER`: USER's opponents.
// `link USER NAME`: the new-game link of USER called NAME, and its short form from the link
// shortener (`link_shortener_host`; none when it is off or keeps failing, status 1).
// `nudge USER OPPONENT`: USER nudges OPPONENT (the "nudge" push), as the menu's nudge button does.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>

#include "MultiplayerTool.hpp"
#include "OnlineCommand.hpp"
#include "common/NSDateNtp.hpp"
#include "multiplayer/data/DynamoDao.hpp"
#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/SQSUtilities.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/sqlite/Database.hpp"
#include "platform/sqlite/Statement.hpp"

namespace velkor::online {

namespace {

constexpr const char* kDefaultOpponent = "opponent";

const char* actionName(int action) {
  switch (action) {
    case GenericDynamoRequest::kPutGame: return "put game";
    case GenericDynamoRequest::kAddOpponent: return "add opponent";
    case GenericDynamoRequest::kRemoveOpponent: return "remove opponent";
    case GenericDynamoRequest::kPutGameUnguarded: return "put game (unguarded)";
    case GenericDynamoRequest::kDeleteGame: return "delete game";
    case GenericDynamoRequest::kUpdateGame: return "update game";
    case GenericDynamoRequest::kAddToCounters: return "add to counters";
    default: return "unknown action";
  }
}

// The users with queued writes, read straight from the file (the store answers per user only).
std::vector<std::string> outboxUsers() {
  std::vector<std::string> users;
  const auto path = MultiplayerLocalDB::sharedMultiplayerLocalDB().MultiplayerLocalDBPath();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return users;
  platform::Database database(path);
  if (!database.isOpen()) return users;
  platform::Statement st = database.prepare("SELECT facebookId FROM pending_uploads GROUP BY facebookId ORDER BY MIN(id)");
  while (st.valid() && st.step() == platform::Statement::Step::Row) users.push_back(st.text(0));
  return users;
}

void printAttribute(std::ostream& out, const std::string& name, const std::string& value) {
  // Packed ghosts are binary text: only their length says anything here.
  const bool packed = name.size() == 4 && name.back() == 'd' && value != SerializedClassesHelper::kNoSamples;
  out << "        " << name << " = " << (packed ? "<" + std::to_string(value.size()) + " packed bytes>" : value) << "\n";
}

void printRow(std::ostream& out, const MultiplayerDBManager::OutboxRow& row) {
  out << "  " << row.id << "  ";
  if (!row.request) {
    out << "unreadable: " << row.problem << "\n";
    return;
  }
  const GenericDynamoRequest& r = *row.request;
  out << actionName(r.action()) << "  " << r.hashKey();
  if (r.rangeKey()) out << " / " << *r.rangeKey();
  out << "  errors " << r.errorCount;
  if (r.attributtes()) out << "  " << r.attributtes()->size() << " attributes";
  out << "\n";
  if (r.attributtes()) {
    for (const auto& [name, value] : *r.attributtes()) printAttribute(out, name, value);
  }
}

// The tool ends right after a drain: a push is sent before the drain goes on, not in the
// background as the game sends it.
void sendNow(const std::string& message) {
  SQSUtilities::sendPushNotificationNow(message, AmazonClientManager::shared(), platform::ServiceSettings::shared());
}

class PushNow final : public SendPushServiceProtocol {
 public:
  void sendPush(const std::shared_ptr<User>& sender, const std::shared_ptr<User>& opponent, int type) override {
    if (const auto message = SQSUtilities::multiplayerMessage(sender, opponent, type)) sendNow(*message);
  }
};

// The tool has no multiplayer menu: the user's cached games stand for its list (they say whose
// move a put leaves and which levels are in play).
class CachedGamesFlow final : public MultiplayerFlowCalls {
 public:
  explicit CachedGamesFlow(std::string userId) : userId_(std::move(userId)) {}
  MultiplayerGameList copyGameList() override {
    return MultiplayerDBManager::sharedMultiplayerDBManager().selectAllMultiplayerGamesUserId(userId_);
  }
  void replaceGame(const std::shared_ptr<MultiplayerGame>&) override {}
  void updateMainScreen() override {}
  bool setCurrentGameBasedOnOtherPlayer(const std::string&) override { return false; }
  void recoverAllInformationFromCurrentGame(bool) override {}
  void createNewGameWith(const std::string&, const std::string&) override {}
  void finishedTryingToCreateGame() override {}
  void finishedTryingToCreateGameWithError(const std::string&) override {}

 private:
  std::string userId_;
};

// The tool runs without the game's achievements: no multiplayer wins are pending.
NewTurnLevel toolLevels() {
  NewTurnLevel sources;
  sources.achievementWins = [] { return 0; };
  return sources;
}

float raceTime(std::vector<std::string>& a, const std::string& command, bool required) {
  const auto text = takeOption(a, "--time", command);
  if (!text) {
    if (required) throw UsageError(command + ": --time takes a race time in seconds");
    return 0;
  }
  const double value = numberOption(*text, command + ": --time takes a race time in seconds");
  if (value == 0 || value > 1e6 || value < -1e6) throw UsageError(command + ": --time takes a race time in seconds");
  return static_cast<float>(value);
}

int newGame(CommandContext& context) {
  std::vector<std::string> a = context.arguments;
  const float creatorTime = raceTime(a, "game new", false);
  if (creatorTime < 0) throw UsageError("game new: --time takes a race time in seconds");
  if (a.size() < 2 || a.size() > 3) throw UsageError("usage: game new USER [OPPONENT] [--time SECONDS]");
  const std::string& user = a[1];
  const std::string opponent = a.size() == 3 ? a[2] : kDefaultOpponent;
  if (user.empty() || opponent.empty()) throw UsageError("game new: a user id cannot be empty");
  if (user == opponent) throw UsageError("game new: a game needs two different players");

  CachedGamesFlow flow(user);
  toolSyncronizer(flow);
  const auto game = GameSessionLogic::newGame(std::make_shared<User>(user, std::nullopt),
                                              std::make_shared<User>(opponent, std::nullopt), flow.copyGameList(),
                                              toolLevels());
  game->minorTurn()->creatorTime = creatorTime;
  PushNow push;
  GameSessionLogic::sharedGameSessionLogic().createGame(game, &push);
  const auto waiting = MultiplayerDBManager::sharedMultiplayerDBManager().selectAllPendingUploadsByUserId(user).size();
  context.out << "game " << game->getGameId() << " on world " << game->getWorld() << " level " << game->getLevel()
              << ": created, " << waiting << " writes waiting for " << user << "\n";
  return 0;
}

int raceGame(CommandContext& context) {
  std::vector<std::string> a = context.arguments;
  const std::string usage = "usage: game race USER ID --time SECONDS [--bike N] [--ghost FILE]";
  const float time = raceTime(a, "game race", true);
  const auto bikeText = takeOption(a, "--bike", "game race");
  const auto ghostFile = takeOption(a, "--ghost", "game race");
  if (a.size() != 3) throw UsageError(usage);
  const std::string& user = a[1];
  const std::string& gameId = a[2];
  int bike = 0;
  if (bikeText) {
    const double value = numberOption(*bikeText, "game race: --bike takes a bike number");
    if (value < 0 || value > 1000 || value != static_cast<int>(value)) throw UsageError("game race: --bike takes a bike number");
    bike = static_cast<int>(value);
  }
  std::optional<DataPointsList> ghost;
  if (ghostFile) ghost = readGhost(*ghostFile, "game race");

  CachedGamesFlow flow(user);
  GameSyncronizer& syncronizer = toolSyncronizer(flow);
  bool expired = false;
  const auto game = MultiplayerDBManager::sharedMultiplayerDBManager().selectMultiplayerGameById(gameId, &expired);
  if (!game || game->getGameId() != gameId || game->getCurrentUserId() != user) {
    context.err << "velkor-online: " << user << " has no game " << gameId << " in this data folder (sync first)\n";
    return 1;
  }
  if (game->getCurrentState() != GameTurn::kMustRace) {
    context.err << "velkor-online: it is not " << user << "'s turn in " << gameId << "\n";
    return 1;
  }
  syncronizer.syncSendPointsGame(game, time, ghost, bike, 0, std::nullopt, false);
  syncronizer.waitUntilIdle();
  printGame(context.out, *game);
  return 0;
}

int showGame(CommandContext& context) {
  if (context.arguments.size() != 2) throw UsageError("usage: game show ID");
  const auto item = DynamoGameSessionDao().selectWithGameId(context.arguments[1]);
  if (!item) {
    context.err << "velkor-online: no game " << context.arguments[1] << " could be read\n";
    return 1;
  }
  context.out << "game " << context.arguments[1] << ":\n";
  for (const auto& [name, value] : *item) printAttribute(context.out, name, value.value);
  return 0;
}

}  // namespace

GameSyncronizer& toolSyncronizer() {
  static GameSyncronizer* syncronizer = [] {
    GameSyncronizer::Environment e;
    e.sendMessage = sendNow;
    e.newTurnLevel = toolLevels();
    return new GameSyncronizer(e);
  }();
  return *syncronizer;
}

GameSyncronizer& toolSyncronizer(MultiplayerFlowCalls& flow) {
  GameSyncronizer& syncronizer = toolSyncronizer();
  syncronizer.setFlow(&flow);
  GameSessionLogic::sharedGameSessionLogic().setFlow(&flow);
  return syncronizer;
}

void printGame(std::ostream& out, const MultiplayerGame& game) {
  const auto& other = game.getOtherUser();
  out << "game " << game.getGameId() << " with " << (other ? other->getUserId() : std::string("nobody"))
      << ": state " << game.getCurrentState() << ", wins " << game.getMyWins() << "-" << game.getOpponnentWins()
      << (game.isActive() ? "" : ", inactive") << "\n";
  const bool creator = game.isUserCreator();
  for (const auto& turn : {game.minorTurn(), game.biggerTurn()}) {
    if (!turn) continue;
    const float mine = turn->getMyTime(creator);
    const float theirs = turn->getOtherTime(creator);
    char times[96];
    std::snprintf(times, sizeof times, "me %.3f (%zu samples), other %.3f (%zu samples)", static_cast<double>(mine),
                  turn->getMyPoints(creator).size(), static_cast<double>(theirs), turn->getOtherUserPoints(creator).size());
    out << "  turn " << turn->turn << " world " << turn->getWorld() << " level " << turn->getLevel() << ": " << times
        << "\n";
  }
}

ToolGameManager::ToolGameManager(const std::shared_ptr<User>& player)
    : syncronizer_(toolSyncronizer()),
      indicators_([this] {
        PoorPlayerIndicatorManager::Environment e;
        e.syncronizer = &syncronizer_;
        return e;
      }()) {
  GameLevelManager::Environment e;
  e.syncronizer = &syncronizer_;
  e.flow = &flow_;
  e.indicators = &indicators_;
  e.newTurnLevel = toolLevels();
  e.pendingAchievements = [](const std::string&) { return std::vector<std::shared_ptr<Achievement>>{}; };
  levels_ = std::make_unique<GameLevelManager>(e);
  levels_->setCurrentUser(player);
  levels_->setGameList(
      MultiplayerDBManager::sharedMultiplayerDBManager().selectAllMultiplayerGamesUserId(player->getUserId()));
  toolSyncronizer(*levels_);
}

int gameCommand(CommandContext& context) {
  const std::string usage =
      "usage: game new USER [OPPONENT] [--time SECONDS] | game race USER ID --time SECONDS [--bike N] [--ghost FILE] | "
      "game show ID";
  if (context.arguments.empty()) throw UsageError(usage);
  if (context.arguments.front() == "new") return newGame(context);
  if (context.arguments.front() == "race") return raceGame(context);
  if (context.arguments.front() == "show") return showGame(context);
  throw UsageError(usage);
}

int drainCommand(CommandContext& context) {
  if (context.arguments.size() > 1) throw UsageError("usage: drain [USER]");
  const std::vector<std::string> users =
      context.arguments.empty() ? outboxUsers() : std::vector<std::string>{context.arguments.front()};
  MultiplayerDBManager& store = MultiplayerDBManager::sharedMultiplayerDBManager();
  PushNow push;
  std::size_t waiting = 0;
  for (const std::string& user : users) {
    CachedGamesFlow flow(user);
    toolSyncronizer(flow);
    const std::size_t queued = store.selectAllPendingUploadsByUserId(user).size();
    GameSessionLogic::sharedGameSessionLogic().uploadAllGamesInDBByUserId(user, &push);
    const std::size_t left = store.selectAllPendingUploadsByUserId(user).size();
    waiting += left;
    context.out << user << ": " << queued - std::min(left, queued) << " of " << queued << " writes done\n";
  }
  return waiting ? 1 : 0;
}

// The synchronisation's answers, as the flow would take them: the games in arrival order, the
// newest copy of each kept.
class SyncAnswers final : public GameLevelManagerReceiveGameDelegate {
 public:
  void handleReceiveGame(const std::shared_ptr<MultiplayerGame>& game, const std::string&) override {
    if (!game) return;
    for (auto& g : games) {
      if (g->getGameId() == game->getGameId()) {
        g = game;
        return;
      }
    }
    games.push_back(game);
  }
  void handleRemoveGamesWithoutOponnent(const std::vector<std::string>& opponents) override {
    opponentsRead = true;
    std::erase_if(games, [&](const auto& g) {
      const auto& other = g->getOtherUser();
      return !other || std::find(opponents.begin(), opponents.end(), other->getUserId()) == opponents.end();
    });
  }
  void handleUpdateInterface(int, int, const std::string&) override {}
  void handleTotalWins(int w) override { wins = w; }
  void handleFinishedSyncingForUserId(const std::string&) override { finished = true; }

  MultiplayerGameList games;
  bool opponentsRead = false;
  bool finished = false;
  int wins = 0;
};

int syncCommand(CommandContext& context) {
  if (context.arguments.size() != 1) throw UsageError("usage: sync USER");
  const std::string& user = context.arguments.front();
  CachedGamesFlow flow(user);
  GameSyncronizer& syncronizer = toolSyncronizer(flow);
  SyncAnswers answers;
  syncronizer.syncAllGames(user, &answers);
  syncronizer.waitUntilIdle();
  // In the order the multiplayer menu shows them: games waiting for this player first, then the
  // most recent first, within the list's limit.
  GameLevelManager::Environment e;
  e.syncronizer = &syncronizer;
  GameLevelManager menu(e);
  menu.setGameList(answers.games);
  menu.sortGameListByMostRecent();
  for (const auto& game : menu.gameList()) printGame(context.out, *game);
  const auto waiting = MultiplayerDBManager::sharedMultiplayerDBManager().selectAllPendingUploadsByUserId(user).size();
  if (!answers.opponentsRead) {
    context.err << "velkor-online: the opponents could not be read; the cached games are shown\n";
  } else {
    context.out << answers.games.size() << " games, " << answers.wins << " wins\n";
  }
  if (waiting) context.err << "velkor-online: " << waiting << " writes still waiting in the outbox\n";
  return answers.opponentsRead && !waiting ? 0 : 1;
}

int linkCommand(CommandContext& context) {
  if (context.arguments.size() != 2) throw UsageError("usage: link USER NAME");
  struct Screen final : GameLevelManagerGetLinkDelegate {
    void setLink(const std::string& longLink, const std::optional<std::string>& shortLink) override {
      this->longLink = longLink;
      if (shortLink) this->shortLink = shortLink;
      told = true;
    }
    bool told = false;
    std::string longLink;
    std::optional<std::string> shortLink;
  } screen;
  GameLevelManager& levels = GameLevelManager::sharedGameLevelManager();
  levels.setCurrentUser(std::make_shared<User>(context.arguments[0], context.arguments[1]));
  levels.tryToSetLinkToDelegate(&screen);
  // Six tries of at most a minute each, then the long link alone.
  platform::RunLoop::main().runUntil([&] { return screen.told && (screen.shortLink || !levels.isGettingLink()); }, 400);
  levels.clearLinkDelegate(&screen);
  context.out << "link " << screen.longLink << "\n";
  if (!screen.shortLink) {
    const bool off = platform::ServiceSettings::shared().value("link_shortener_host").empty();
    context.err << "velkor-online: no short link (" << (off ? "link_shortener_host is not set" : "the shortener failed")
                << ")\n";
    return 1;
  }
  context.out << "short " << *screen.shortLink << "\n";
  return 0;
}

int nudgeCommand(CommandContext& context) {
  if (context.arguments.size() != 2) throw UsageError("usage: nudge USER OPPONENT");
  CachedGamesFlow flow(context.arguments[0]);
  GameSyncronizer& syncronizer = toolSyncronizer(flow);
  GameLevelManager::Environment e;
  e.syncronizer = &syncronizer;
  GameLevelManager levels(e);
  levels.setCurrentUser(std::make_shared<User>(context.arguments[0], std::nullopt));
  levels.sendNudgeToOpponent(std::make_shared<User>(context.arguments[1], std::nullopt));
  syncronizer.waitUntilIdle();
  context.out << context.arguments[0] << " nudged " << context.arguments[1] << "\n";
  return 0;
}

int opponentsCommand(CommandContext& context) {
  if (context.arguments.size() != 1) throw UsageError("usage: opponents USER");
  const auto opponents = DynamoUserDao().findOpponentIds(context.arguments.front());
  if (!opponents) {
    context.err << "velkor-online: the opponents could not be read\n";
    return 1;
  }
  for (const auto& opponent : *opponents) context.out << opponent << "\n";
  return 0;
}

int outboxCommand(CommandContext& context) {
  if (context.arguments.size() > 1) throw UsageError("usage: outbox [USER]");
  const std::vector<std::string> users =
      context.arguments.empty() ? outboxUsers() : std::vector<std::string>{context.arguments.front()};
  MultiplayerDBManager& store = MultiplayerDBManager::sharedMultiplayerDBManager();
  int unreadable = 0;
  bool any = false;
  for (const std::string& user : users) {
    const auto rows = store.readOutbox(user);
    if (rows.empty()) continue;
    any = true;
    context.out << "outbox of " << user << ":\n";
    for (const auto& row : rows) {
      if (!row.request) ++unreadable;
      printRow(context.out, row);
    }
  }
  if (!any) context.out << "the outbox is empty\n";
  if (unreadable) context.err << "velkor-online: " << unreadable << " unreadable row(s) left in place\n";
  return unreadable ? 1 : 0;
}

}  // namespace velkor::online
