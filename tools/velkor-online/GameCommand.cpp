// `game new USER [OPPONENT] [--time SECONDS]`: a new game of USER (its creator) with OPPONENT on
// a random level, kept in USER's game cache and queued in USER's outbox as the cloud writes a new
// game makes: the game's put and the two opponent records (USER → OPPONENT, OPPONENT → USER). With
// --time the creator has raced the first turn in SECONDS. Nothing is sent; a drain sends them.
// `outbox [USER]`: the outbox of USER (every user's without one) in sending order, decoded, with
// each row id; a row that does not decode is named unreadable and left as it is.
// `drain [USER]`: runs the outbox of USER (every user's without one) in order through the cloud
// tables; finished writes leave it, the others wait for the next drain. A game put that leaves a
// cached game waiting for the opponent sends the opponent the "challenge" push at once.
// `game show ID`: the game item as the cloud table holds it. `opponents USER`: USER's opponents.
#include <charconv>
#include <filesystem>
#include <set>

#include "OnlineCommand.hpp"
#include "common/NSDateNtp.hpp"
#include "multiplayer/data/DynamoDao.hpp"
#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/SQSUtilities.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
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
class PushNow final : public SendPushServiceProtocol {
 public:
  void sendPush(const std::shared_ptr<User>& sender, const std::shared_ptr<User>& opponent, int type) override {
    const auto message = SQSUtilities::multiplayerMessage(sender, opponent, type);
    if (message) {
      SQSUtilities::sendPushNotificationNow(*message, AmazonClientManager::shared(), platform::ServiceSettings::shared());
    }
  }
};

int newGame(CommandContext& context) {
  std::vector<std::string> a = context.arguments;
  float creatorTime = 0;
  for (auto it = a.begin(); it != a.end(); ++it) {
    if (*it != "--time") continue;
    double value = 0;
    const std::string text = std::next(it) == a.end() ? "" : *std::next(it);
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc() || end != text.data() + text.size() || !(value > 0) || value > 1e6) {
      throw UsageError("game new: --time takes a race time in seconds");
    }
    creatorTime = static_cast<float>(value);
    a.erase(it, it + 2);
    break;
  }
  if (a.size() < 2 || a.size() > 3) throw UsageError("usage: game new USER [OPPONENT] [--time SECONDS]");
  const std::string& user = a[1];
  const std::string opponent = a.size() == 3 ? a[2] : kDefaultOpponent;
  if (user.empty() || opponent.empty()) throw UsageError("game new: a user id cannot be empty");
  if (user == opponent) throw UsageError("game new: a game needs two different players");

  int level = 1;
  int world = 1;
  // The tool runs without the game's achievements: a first game counts no multiplayer wins.
  NewTurnLevel sources;
  sources.achievementWins = [] { return 0; };
  MultiplayerUtils::randomLevel(level, world, {}, 0, user, opponent, nullptr, sources);
  const std::string gameId = MultiplayerUtils::getTableItemKey(user, opponent);
  auto turn = std::make_shared<GameTurn>(1, level, world, creatorTime, 0.f, user, 0, 0);
  const auto game = std::make_shared<MultiplayerGame>(
      gameId, std::make_shared<User>(user, std::nullopt), std::make_shared<User>(opponent, std::nullopt), turn, nullptr,
      true, 0, 0, true, MultiplayerGame::kProtocolVersion, 0, NSDateNtp::dateNTP());
  GameItemError error;
  const auto item = SerializedClassesHelper::createDictionaryFromGame(*game, &error);
  if (!item) {
    context.err << "velkor-online: " << error.localizedFailureReason << " " << error.localizedDescription << "\n";
    return 1;
  }
  MultiplayerDBManager& store = MultiplayerDBManager::sharedMultiplayerDBManager();
  const GenericDynamoRequest writes[] = {
      {gameId, MultiplayerUtils::md5FromString(gameId), GenericDynamoRequest::kPutGame, *item, 0},
      {user, opponent, GenericDynamoRequest::kAddOpponent, std::nullopt, 0},
      {opponent, user, GenericDynamoRequest::kAddOpponent, std::nullopt, 0},
  };
  for (const auto& write : writes) {
    if (!store.insertPendingUpload(write, user)) {
      context.err << "velkor-online: the outbox could not be written\n";
      return 1;
    }
  }
  if (!store.insertMultiplayerGame(game)) {
    context.err << "velkor-online: the game cache could not be written\n";
    return 1;
  }
  context.out << "game " << gameId << " on world " << world << " level " << level << ": 3 writes queued for "
              << user << "\n";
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

int gameCommand(CommandContext& context) {
  const std::string usage = "usage: game new USER [OPPONENT] [--time SECONDS] | game show ID";
  if (context.arguments.empty()) throw UsageError(usage);
  if (context.arguments.front() == "new") return newGame(context);
  if (context.arguments.front() == "show") return showGame(context);
  throw UsageError(usage);
}

int drainCommand(CommandContext& context) {
  if (context.arguments.size() > 1) throw UsageError("usage: drain [USER]");
  const std::vector<std::string> users =
      context.arguments.empty() ? outboxUsers() : std::vector<std::string>{context.arguments.front()};
  MultiplayerDBManager& store = MultiplayerDBManager::sharedMultiplayerDBManager();
  const DynamoDao executor;
  PushNow push;
  std::size_t waiting = 0;
  for (const std::string& user : users) {
    auto requests = store.selectAllPendingUploadsByUserId(user);
    // The cached games stand for the game's list in memory: they say whose move a put leaves.
    const auto games = store.selectAllMultiplayerGamesUserId(user);
    std::size_t done = 0;
    for (auto& request : requests) {
      if (executor.execute(request, user, &games, &push)) {
        store.deletePendingUpload(request);
        ++done;
      }
    }
    waiting += requests.size() - done;
    context.out << user << ": " << done << " of " << requests.size() << " writes done\n";
  }
  return waiting ? 1 : 0;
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
