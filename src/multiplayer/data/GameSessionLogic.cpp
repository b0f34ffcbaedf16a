/*
 * Keeps multiplayer games in step between the in-memory list, the local database and the cloud
 * tables. Writes mostly become pending records in the local database, which a drain sends later,
 * so a failed connection does not lose them; deleting a game tries direct requests first and
 * queues only what failed. The drain remembers the keys of records that did not go through, and
 * list reads leave those games out so that an older cloud copy cannot replace unsent changes.
 * Items from the cloud are checked before they become games. A list rebuild drains first, then
 * reads the opponents, then decides game by game whether the cached copy will do.
 */
#include "multiplayer/data/GameSessionLogic.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <set>

#include "common/ApplicationInstance.hpp"
#include "common/NSDateNtp.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "multiplayer/data/DynamoGameSessionDao.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"

namespace velkor {

namespace {

using Attributes = GenericDynamoRequest::Attributes;

std::string text(int n) { return std::to_string(n); }

// Three decimals, so 12.5 seconds is written as "12.500".
std::string timeText(float seconds) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(seconds));
  return buffer;
}

// Text of nothing but blanks gives an empty string. For "  7 " the first and last kept positions
// are both 2, so the length is 2 - 2 + 1 = 1.
std::string trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\n\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\n\r") - first + 1);
}

// The number must use up the whole trimmed text and fit an int: " 12 " and "-3" pass, while "12a"
// stops early at the letter, "+3" is refused by from_chars, and a value beyond the int range comes
// back with an error code.
bool isInteger(const std::string& raw) {
  const std::string s = trimmed(raw);
  int value = 0;
  const auto [end, problem] = std::from_chars(s.data(), s.data() + s.size(), value);
  return !s.empty() && problem == std::errc() && end == s.data() + s.size();
}

bool isTime(const std::string& raw) {
  const std::string s = trimmed(raw);
  double value = 0;
  const auto [end, problem] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars also accepts "inf" and "nan" as doubles, so the finite test is what keeps them out
  // of the game times.
  return !s.empty() && problem == std::errc() && end == s.data() + s.size() && std::isfinite(value);
}

// Attributes whose text must parse as an int when an item is read. A name left out of this set, or
// out of the time set below, is not checked for its number format, so a new numeric attribute has
// to be added here as well.
const std::set<std::string>& integerAttributes() {
  static const std::set<std::string> names = {"gia", "cwc", "owc", "crv", "opv", "ltn", "ltw", "ltl", "ltcm",
                                              "ltom", "ctn", "ctw", "ctl", "ctcm", "ctom"};
  return names;
}

const std::set<std::string>& timeAttributes() {
  static const std::set<std::string> names = {"ltct", "ltot", "ctct", "ctot"};
  return names;
}

}  // namespace

GameSessionLogic::GameSessionLogic() = default;
GameSessionLogic::GameSessionLogic(Environment environment) : environment_(std::move(environment)) {}

GameSessionLogic& GameSessionLogic::sharedGameSessionLogic() { return ApplicationInstance<GameSessionLogic>::get(); }

// The pointer is held without ownership: nothing here keeps the object alive, so it has to outlive
// its use or be replaced with null first.
void GameSessionLogic::setFlow(MultiplayerFlowCalls* flow) { flow_.store(flow); }
MultiplayerFlowCalls* GameSessionLogic::flow() const { return flow_.load(); }

// An injected collaborator wins; without one the shared instance is used. The same rule holds for
// the configuration.
MultiplayerDBManager& GameSessionLogic::store() const {
  return environment_.store ? *environment_.store : MultiplayerDBManager::sharedMultiplayerDBManager();
}

MultiplayerConfiguration& GameSessionLogic::configuration() const {
  return environment_.configuration ? *environment_.configuration
                                    : MultiplayerConfiguration::sharedMultiplayerConfiguration();
}

// Fills in the database and the configuration so that the cloud classes work on the same store and
// settings object as this class. The other collaborators pass through as the environment gave
// them.
CloudTablesCollaborators GameSessionLogic::cloud() const {
  CloudTablesCollaborators c = environment_.cloud;
  if (!c.database) c.database = &store();
  if (!c.configuration) c.configuration = &configuration();
  return c;
}

void GameSessionLogic::log(const std::string& line) const {
  if (environment_.log) {
    environment_.log(line);
  } else {
    std::cerr << line << "\n";
  }
}

void GameSessionLogic::queue(const GenericDynamoRequest& request, const std::string& userId) {
  store().insertPendingUpload(request, userId);
}

// Returns a copy made under the lock, so the caller can walk it while a drain changes the list.
std::vector<std::string> GameSessionLogic::gameNotSyncronizedList() const {
  std::lock_guard lock(listLock_);
  return gameNotSyncronizedList_;
}

bool GameSessionLogic::isNotSynchronized(const std::string& hashKey) const {
  std::lock_guard lock(listLock_);
  return std::find(gameNotSyncronizedList_.begin(), gameNotSyncronizedList_.end(), hashKey) !=
         gameNotSyncronizedList_.end();
}

// --- Writes ------------------------------------------------------------------------------------

bool GameSessionLogic::uploadAllGamesInDBByUserId(const std::string& userId, SendPushServiceProtocol* push) {
  // Two queues drain: one at a time, or a record could be sent twice.
  std::lock_guard drain(drainLock_);
  {
    // The list describes the latest drain only, whichever user it ran for. This lock is held just
    // for the change itself, not during the requests, so readers of the list do not wait for the
    // network.
    std::lock_guard lock(listLock_);
    gameNotSyncronizedList_.clear();
  }
  auto requests = store().selectAllPendingUploadsByUserId(userId);
  if (requests.empty()) return true;
  // Loaded once, so the null test and the call see the same pointer even if setFlow runs in
  // between.
  MultiplayerFlowCalls* flowCalls = flow();
  const GameList games = flowCalls ? flowCalls->copyGameList() : GameList{};
  const DynamoDao executor(cloud());
  bool allDone = true;
  for (auto& request : requests) {
    if (executor.execute(request, userId, &games, push)) {
      store().deletePendingUpload(request);
    } else if (!request.hashKey().empty()) {
      std::lock_guard lock(listLock_);
      gameNotSyncronizedList_.push_back(request.hashKey());
      allDone = false;
    } else {
      // Without a hash key the failure could not be matched to a game, so the record is dropped
      // and does not count against the result.
      store().deletePendingUpload(request);
    }
  }
  return allDone;
}

// Builds the item of a game's first turn: both win counts are "0" and the turn number is the
// literal "1", whatever the game object holds. A missing user gives an empty id and the default
// name.
Attributes GameSessionLogic::newGameItem(const MultiplayerGame& game) {
  const auto idOf = [](const std::shared_ptr<User>& u) { return u ? u->getUserId() : std::string(); };
  const auto nameOf = [](const std::shared_ptr<User>& u) { return u ? u->getName() : std::string(User::kDefaultName); };
  const std::string creatorId = idOf(game.creatorUser());
  Attributes item;
  item["id"] = game.getGameId();
  item["md5"] = MultiplayerUtils::md5FromString(game.getGameId()).value_or("");
  item["gia"] = text(game.isActive() ? 1 : 0);
  item["cru"] = creatorId;
  item["cna"] = nameOf(game.creatorUser());
  item["cwc"] = "0";
  item["crv"] = text(game.creatorVersion());
  item["opv"] = text(game.oponnentVersion());
  item["opu"] = idOf(game.oponnentUser());
  item["ona"] = nameOf(game.oponnentUser());
  item["owc"] = "0";
  item["ltn"] = "1";
  // World, level, time and comments appear only when the game has a minor turn. Comments without
  // text leave no attribute at all, and the isEmpty test also guards the dereference.
  if (const auto& turn = game.minorTurn()) {
    item["ltw"] = text(turn->getWorld());
    item["ltl"] = text(turn->getLevel());
    item["ltct"] = timeText(turn->creatorTime);
    item["ltcm"] = text(turn->creatorMoto());
    if (!DataHelper::isEmpty(turn->creatorComments())) item["ltccm"] = *turn->creatorComments();
    if (!DataHelper::isEmpty(turn->oponnentComments())) item["ltocm"] = *turn->oponnentComments();
  }
  item["ltcid"] = creatorId;
  item["ltcd"] = SerializedClassesHelper::convertDataPointsArrayToData(game.getMyPoints());
  item["uuu"] = game.getCurrentUserId();
  item["ua"] = MultiplayerUtils::getCurrentTimeAsString();
  // Only the current user's side gets a device type: a creator writes "crdp", an opponent "opdp".
  item[game.isUserCreator() ? "crdp" : "opdp"] = MultiplayerUtils::deviceType();
  item["crav"] = MultiplayerUtils::appVersion();
  return item;
}

// Null when a user is missing or both are the same player. Otherwise the game starts at turn 1
// with zero times, and its id is the table key made from the two user ids, which lets other
// methods find the game from an opponent id alone.
std::shared_ptr<MultiplayerGame> GameSessionLogic::newGame(const std::shared_ptr<User>& me,
                                                           const std::shared_ptr<User>& other, const GameList& gameList,
                                                           const NewTurnLevel& sources) {
  if (!me || !other || me->getUserId() == other->getUserId()) return nullptr;
  int level = 1;
  int world = 1;
  // Level and world are passed by reference and receive the choice; the 1 and 1 above are only
  // starting values.
  MultiplayerUtils::randomLevel(level, world, gameList, 0, me->getUserId(), other->getUserId(), nullptr, sources);
  auto turn = std::make_shared<GameTurn>(1, level, world, 0.f, 0.f, me->getUserId(), 0, 0);
  return std::make_shared<MultiplayerGame>(MultiplayerUtils::getTableItemKey(me->getUserId(), other->getUserId()), me,
                                           other, std::move(turn), nullptr, true, 0, 0, true,
                                           MultiplayerGame::kProtocolVersion, 0, NSDateNtp::dateNTP());
}

// Answers false only for a null game or a player matched with himself. True means that the records
// were queued, not that they reached the cloud, since the result of the drain is not looked at.
bool GameSessionLogic::createGame(const std::shared_ptr<MultiplayerGame>& game, SendPushServiceProtocol* push) {
  if (!game) return false;
  const std::string me = game->getCurrentUserId();
  const auto& other = game->getOtherUser();
  const std::string otherId = other ? other->getUserId() : std::string();
  if (me == otherId) return false;
  const std::string creatorId = game->creatorUser() ? game->creatorUser()->getUserId() : std::string();
  const std::string opponentId = game->oponnentUser() ? game->oponnentUser()->getUserId() : std::string();
  const std::string& gameId = game->getGameId();
  // The game is queued ahead of the two links, and each player's opponent set needs its own
  // record, so the same pair appears twice with the ids swapped.
  queue({gameId, MultiplayerUtils::md5FromString(gameId), GenericDynamoRequest::kPutGame, newGameItem(*game), 0}, me);
  queue({creatorId, opponentId, GenericDynamoRequest::kAddOpponent, std::nullopt, 0}, me);
  queue({opponentId, creatorId, GenericDynamoRequest::kAddOpponent, std::nullopt, 0}, me);
  store().insertMultiplayerGame(game);
  uploadAllGamesInDBByUserId(me, push);
  return true;
}

// Writes the game's item to the table and then takes each player out of the other's opponent set.
// The item is put, not removed, and the local copy is stored as well. If the item cannot be built,
// nothing is sent, queued or stored.
void GameSessionLogic::deleteGame(const std::shared_ptr<MultiplayerGame>& game, SendPushServiceProtocol* push) {
  if (!game) return;
  const std::string me = game->getCurrentUserId();
  GameItemError error;
  const auto item = SerializedClassesHelper::createDictionaryFromGame(*game, &error);
  if (!item) {
    log("deleteGame $ Multiplayer error: game " + game->getGameId() + ": " + error.localizedFailureReason);
    return;
  }
  const std::string creatorId = game->creatorUser() ? game->creatorUser()->getUserId() : std::string();
  const std::string opponentId = game->oponnentUser() ? game->oponnentUser()->getUserId() : std::string();
  const std::string& gameId = game->getGameId();
  GenericDynamoRequest put(gameId, MultiplayerUtils::md5FromString(gameId), GenericDynamoRequest::kPutGame, *item, 0);
  GenericDynamoRequest unlinkMine(creatorId, opponentId, GenericDynamoRequest::kRemoveOpponent, std::nullopt, 0);
  GenericDynamoRequest unlinkTheirs(opponentId, creatorId, GenericDynamoRequest::kRemoveOpponent, std::nullopt, 0);
  const DynamoDao executor(cloud());
  // The three requests are a chain: once one fails, it and all those after it are queued in the
  // same order. If the put succeeds and the first unlink fails, both unlinks wait and the second
  // is not tried directly. The drain at the end then gives the queued ones another try.
  if (!executor.execute(put, me, nullptr, nullptr)) {
    queue(put, me);
    queue(unlinkMine, me);
    queue(unlinkTheirs, me);
  } else if (executor.execute(unlinkMine, me, nullptr, nullptr)) {
    if (!executor.execute(unlinkTheirs, me, nullptr, nullptr)) queue(unlinkTheirs, me);
  } else {
    queue(unlinkMine, me);
    queue(unlinkTheirs, me);
  }
  store().insertMultiplayerGame(game);
  uploadAllGamesInDBByUserId(me, push);
}

// Queues the whole item and stores the game locally, but does not drain: the record leaves with
// the next upload for this user. With replaceLast the record goes through the store's replace call
// instead of being added as another one.
void GameSessionLogic::updateGame(const std::shared_ptr<MultiplayerGame>& game, bool replaceLast) {
  if (!game) return;
  GameItemError error;
  const auto item = SerializedClassesHelper::createDictionaryFromGame(*game, &error);
  if (!item) {
    // The line goes to the crash reporter's log: the game id and the error, never the players'.
    log(std::string("updateGame line ") + std::to_string(__LINE__) + " $ Multiplayer error: game " +
        game->getGameId() + ": " + error.localizedFailureReason);
    return;
  }
  const std::string& gameId = game->getGameId();
  const GenericDynamoRequest put(gameId, MultiplayerUtils::md5FromString(gameId), GenericDynamoRequest::kPutGame,
                                 *item, 0);
  const std::string me = game->getCurrentUserId();
  if (replaceLast) {
    store().replacePendingUpload(put, me);
  } else {
    queue(put, me);
  }
  store().insertMultiplayerGame(game);
}

// Queues an update that carries the comment attributes alone, in place of a put of the whole item.
// The local copy is not written here and no drain is started.
void GameSessionLogic::updateGameComments(const std::shared_ptr<MultiplayerGame>& game,
                                          SendPushServiceProtocol* /*push*/) {
  if (!game) return;
  const std::string& gameId = game->getGameId();
  queue({gameId, MultiplayerUtils::md5FromString(gameId), GenericDynamoRequest::kUpdateGame,
         SerializedClassesHelper::createDictionaryFromGameOnlyComments(*game), 0},
        game->getCurrentUserId());
}

// --- Reads -------------------------------------------------------------------------------------

std::shared_ptr<MultiplayerGame> GameSessionLogic::getGameFromList(const std::string& gameId, const GameList& list) {
  for (const auto& game : list) {
    if (game && game->getGameId() == gameId) return game;
  }
  return nullptr;
}

// With forceCondition the turn number is read first and the full item is fetched only when the
// server has moved on. Null can mean no newer turn, no item, or an item that was refused. Without
// the condition, turnNumber and notPlayed have no effect.
std::shared_ptr<MultiplayerGame> GameSessionLogic::getGameFromDatabase(const std::string& gameId,
                                                                       const std::string& userId, bool forceCondition,
                                                                       int turnNumber, int notPlayed) {
  const CloudTablesCollaborators c = cloud();
  const DynamoGameSessionDao games(c.manager, c.settings);
  if (forceCondition) {
    const auto turn = games.selectTurnWithGameId(gameId);
    DataHelper::Value ctn;
    if (turn) {
      if (const auto it = turn->find("ctn"); it != turn->end()) ctn = it->second;
    }
    const int serverTurn = DataHelper::getInt(ctn);
    // An own turn not yet played lowers the bar by one. With turnNumber 5 and notPlayed 1 the
    // limit is 4, so server turn 4 stops here and 5 is fetched; with notPlayed 0 it takes 6.
    // Server turn 1 is fetched in every case.
    if (serverTurn <= turnNumber - notPlayed && serverTurn != 1) return nullptr;
  }
  const auto item = games.selectWithGameId(gameId);
  if (!item) return nullptr;
  const auto read = deserializeGames({*item}, userId);
  return read.empty() ? nullptr : read.front();
}

// Opponent ids are turned into table keys before the comparison, because the list holds the hash
// keys of failed records, not opponents.
void GameSessionLogic::removeNotSynchronizedGamesFrom(std::vector<std::string>& opponentIds,
                                                      const std::string& userId) {
  std::lock_guard lock(listLock_);
  std::erase_if(opponentIds, [&](const std::string& opponent) {
    const std::string key = MultiplayerUtils::getTableItemKey(userId, opponent);
    return std::find(gameNotSyncronizedList_.begin(), gameNotSyncronizedList_.end(), key) !=
           gameNotSyncronizedList_.end();
  });
}

// The friends are taken by value because the filter shortens them. An empty result stands for a
// failed read as well as for no games.
GameSessionLogic::GameList GameSessionLogic::readGames(const std::string& userId, std::vector<std::string> friends,
                                                       bool whole) {
  removeNotSynchronizedGamesFrom(friends, userId);
  if (friends.empty()) return {};
  const CloudTablesCollaborators c = cloud();
  const DynamoGameSessionDao games(c.manager, c.settings);
  const auto items =
      whole ? games.selectGamesFromGameList(friends, userId) : games.selectMetadataFromGameList(friends, userId);
  if (!items) return {};
  GameList read = deserializeGames(*items, userId);
  // Only whole games are saved; a metadata read must not put partial records over the complete
  // ones in the local database.
  if (whole) updateLocalDB(read);
  return read;
}

GameSessionLogic::GameList GameSessionLogic::getGamesOfUser(const std::string& userId,
                                                            std::vector<std::string> friends) {
  return readGames(userId, std::move(friends), true);
}

GameSessionLogic::GameList GameSessionLogic::getGameMetadataOfUser(const std::string& userId,
                                                                   std::vector<std::string> friends) {
  return readGames(userId, std::move(friends), false);
}

void GameSessionLogic::updateLocalDB(const GameList& games) {
  for (const auto& game : games) store().updateInsertMultiplayerGame(game);
}

// Gives the reason why an item cannot be read as a game, or none when it can. Running this before
// the deserializer means one bad item costs only itself.
std::optional<std::string> GameSessionLogic::malformedItemReason(const platform::Item& item) {
  using Type = platform::AttributeValue::Type;
  const auto& fields = DynamoGameSessionDao::gameFields();
  for (const auto& [name, value] : item) {
    // Attributes outside the known fields are ignored, so an item with additional ones is still
    // accepted.
    if (std::find(fields.begin(), fields.end(), name) == fields.end()) continue;
    if (value.type != Type::S && value.type != Type::N) return "attribute " + name + " is not a single value";
    if (integerAttributes().count(name) && !isInteger(value.value)) return "attribute " + name + " is not a whole number";
    if (timeAttributes().count(name) && !isTime(value.value)) return "attribute " + name + " is not a time";
    // Picks the ghost attributes by shape: four characters, ending in 'd', starting with 'l' or
    // 'c'. "ltcd" matches, while "ltcid" has five characters and "ltcm" ends differently. A new
    // field of the same shape would be checked as a ghost too.
    const bool ghost = name.size() == 4 && name.back() == 'd' && (name[0] == 'l' || name[0] == 'c');
    if (ghost && value.value != SerializedClassesHelper::kNoSamples &&
        !SerializedClassesHelper::convertStringToDataPoint(value.value)) {
      return "attribute " + name + " holds no readable ghost";
    }
  }
  // The checks above see only attributes that are present, so these four are looked up by name;
  // blank text counts as missing.
  for (const char* required : {"id", "cru", "opu", "ltn"}) {
    const auto it = item.find(required);
    if (it == item.end() || trimmed(it->second.value).empty()) return std::string("attribute ") + required + " is missing";
  }
  // The date may be absent, but one that is present has to parse.
  if (const auto ua = item.find("ua"); ua != item.end() && !MultiplayerUtils::getTimeFromString(ua->second.value)) {
    return "attribute ua is not a date";
  }
  return std::nullopt;
}

// The result can be shorter than the input and positions do not correspond: refused items are
// logged and left out, and those the deserializer answers with null are left out without a line.
GameSessionLogic::GameList GameSessionLogic::deserializeGames(const std::vector<platform::Item>& items,
                                                              const std::string& userId) {
  GameList games;
  games.reserve(items.size());
  for (const auto& item : items) {
    if (const auto reason = malformedItemReason(item)) {
      const auto id = item.find("id");
      log("multiplayer: game " + (id == item.end() ? std::string("without id") : id->second.value) +
          " read from the table is left out: " + *reason);
      continue;
    }
    if (auto game = SerializedClassesHelper::deserializeGame(item, userId)) games.push_back(std::move(game));
  }
  return games;
}

// --- The rebuild of a list ---------------------------------------------------------------------

void GameSessionLogic::selectWithFacebookId(const std::string& userId, GameList& list,
                                            const std::shared_ptr<MultiplayerGame>& currentGame,
                                            bool forceToBeFromServer, bool* internetProblem,
                                            SendPushServiceProtocol* push) {
  bool problem = false;
  uploadAllGamesInDBByUserId(userId, push);
  const DynamoUserDao users(cloud());
  const auto opponents = users.findOpponentIds(userId);
  // None means that the read failed, while an empty set is a real answer. The two must stay apart,
  // because the deletion below would otherwise wipe the local games after a lost connection. On
  // failure the cache fills the list only if it is empty and the caller does not insist on the
  // server.
  if (!opponents) {
    if (list.empty() && !forceToBeFromServer) list = store().selectAllMultiplayerGamesUserId(userId);
    problem = true;
  } else {
    store().deleteMultiplayerGamesNotIn(*opponents, userId);
    bool clear = false;
    {
      std::lock_guard lock(rebuildLock_);
      // Four rebuilds raise the count from 0 to 4; the fifth sets it back to 0 and clears the
      // list, which the loop then builds anew. Failed opponent reads do not count, and the counter
      // is shared by all users of this object.
      if (rebuildCount_ < 4) {
        ++rebuildCount_;
      } else {
        rebuildCount_ = 0;
        clear = true;
      }
    }
    if (clear) {
      if (!currentGame) {
        list.clear();
      } else {
        // The current game stays in the list through the clearing, so its object is not exchanged
        // for a fresh one.
        std::erase_if(list, [&](const auto& g) { return !g || g->getGameId() != currentGame->getGameId(); });
      }
    }
    // Takes out the old object by pointer, not by id, and appends the fresh one only while it is
    // active, so a finished game drops off the list. The old pointer is the loop's own copy, not a
    // reference into the list, and so survives the erase.
    const auto replace = [&list](const std::shared_ptr<MultiplayerGame>& old, const std::shared_ptr<MultiplayerGame>& fresh) {
      std::erase(list, old);
      if (fresh->isActive()) list.push_back(fresh);
    };
    for (const std::string& opponent : *opponents) {
      const std::string key = MultiplayerUtils::getTableItemKey(userId, opponent);
      auto listed = getGameFromList(key, list);
      // Unsent changes exist for this game, so the server is not asked: a listed game stays as it
      // is and an unlisted one comes from the cache.
      if (isNotSynchronized(key)) {
        if (!listed) {
          bool expired = false;
          auto cached = store().selectMultiplayerGameById(key, &expired);
          // The cache answers an empty record for a game it does not hold: nothing to list.
          if (cached && !cached->getGameId().empty()) list.push_back(cached);
        }
        continue;
      }
      // A listed current game is left untouched, even when the caller forces a read from the
      // server.
      if (listed && currentGame && listed->getGameId() == currentGame->getGameId()) continue;
      std::shared_ptr<MultiplayerGame> game = listed;
      if (!game) {
        bool expired = false;
        game = store().selectMultiplayerGameById(key, &expired);
        if (!game) {
          // Neither listed nor cached, so the read has no condition. The game is saved locally
          // even when inactive, which lets the next rebuild find it in the cache, but only an
          // active one is listed.
          if (auto read = getGameFromDatabase(key, userId, false, 0, 0)) {
            store().updateInsertMultiplayerGame(read);
            if (read->isActive()) list.push_back(read);
          } else {
            problem = true;
          }
          continue;
        }
        if (game->isActive() && !game->getGameId().empty()) list.push_back(game);
      }
      const bool expired = store().hasGameExpired(key);
      // No own points means that the turn has still to be played, which lowers the limit in
      // getGameFromDatabase by one.
      const int notPlayed = game->getMyPoints().empty() ? 1 : 0;
      const int turn = game->biggerTurn() ? game->biggerTurn()->turn : 0;
      // An expired or forced game is read whole whatever its turn. Otherwise only a game waiting
      // for the other player is asked about, and then on condition of a newer turn; in the
      // remaining states the cached copy stands.
      if (expired || forceToBeFromServer) {
        if (auto read = getGameFromDatabase(key, userId, false, turn, notPlayed)) {
          store().updateInsertMultiplayerGame(read);
          replace(game, read);
        } else {
          problem = true;
        }
      } else if (game->getCurrentState() == GameTurn::kWaitingForOther) {
        if (auto read = getGameFromDatabase(key, userId, true, turn, notPlayed)) {
          store().updateInsertMultiplayerGame(read);
          replace(game, read);
        } else {
          problem = true;
        }
      }
    }
  }
  MultiplayerConfiguration& config = configuration();
  if (!config.hasSyncronizedAtLeastOnce()) {
    // True when each game's bigger turn is numbered above its minor one. Null games and games
    // lacking either turn count as ahead, and an empty list passes too. Once saved, the flag is
    // not computed again.
    const bool ahead = std::all_of(list.begin(), list.end(), [](const auto& g) {
      return !g || !g->biggerTurn() || !g->minorTurn() || g->biggerTurn()->turn > g->minorTurn()->turn;
    });
    if (ahead) {
      config.setHasSyncronizedAtLeastOnce(true);
      config.save();
    }
  }
  if (internetProblem) *internetProblem = problem;
}

// --- Users -------------------------------------------------------------------------------------

bool GameSessionLogic::checkIfUserExists(const std::string& userId) {
  return DynamoUserDao(cloud()).checkIfUserExists(userId);
}

bool GameSessionLogic::checkIfHasGameWithUser(const std::string& otherUserId, const std::string& currentUserId) {
  const auto opponents = DynamoUserDao(cloud()).findOpponentIds(currentUserId);
  // A failed read answers false, just like a player who is not in the set.
  return opponents && std::find(opponents->begin(), opponents->end(), otherUserId) != opponents->end();
}

// Everything is queued under newUserId, not under the games' current user, so the records go out
// with a drain for that id. The local copies are deleted at once, while the cloud follows later.
void GameSessionLogic::deletesGameListDiassociatingUsers(const GameList& games, const std::string& newUserId) {
  for (const auto& game : games) {
    if (!game) continue;
    const std::string creatorId = game->creatorUser() ? game->creatorUser()->getUserId() : std::string();
    const std::string opponentId = game->oponnentUser() ? game->oponnentUser()->getUserId() : std::string();
    queue({creatorId, opponentId, GenericDynamoRequest::kRemoveOpponent, std::nullopt, 0}, newUserId);
    queue({opponentId, creatorId, GenericDynamoRequest::kRemoveOpponent, std::nullopt, 0}, newUserId);
    const std::string& gameId = game->getGameId();
    queue({gameId, MultiplayerUtils::md5FromString(gameId), GenericDynamoRequest::kDeleteGame,
           SerializedClassesHelper::createDictionaryFromGame(*game, nullptr), 0},
          newUserId);
    store().deleteMultiplayerGame(game);
  }
}

// Unlike the removal above, the records are queued under each game's own current user. When an
// item cannot be built, only its put is left out: the links are still queued and the game is still
// stored locally. No drain is started here.
void GameSessionLogic::savesGameListAssociatingWithUsers(const GameList& games) {
  for (const auto& game : games) {
    if (!game) continue;
    const std::string me = game->getCurrentUserId();
    const std::string creatorId = game->creatorUser() ? game->creatorUser()->getUserId() : std::string();
    const std::string opponentId = game->oponnentUser() ? game->oponnentUser()->getUserId() : std::string();
    const std::string& gameId = game->getGameId();
    GameItemError error;
    if (const auto item = SerializedClassesHelper::createDictionaryFromGame(*game, &error)) {
      queue({gameId, MultiplayerUtils::md5FromString(gameId), GenericDynamoRequest::kPutGameUnguarded, *item, 0}, me);
    } else {
      log("savesGameListAssociatingWithUsers $ Multiplayer error: game " + gameId + ": " + error.localizedFailureReason);
    }
    queue({creatorId, opponentId, GenericDynamoRequest::kAddOpponent, std::nullopt, 0}, me);
    queue({opponentId, creatorId, GenericDynamoRequest::kAddOpponent, std::nullopt, 0}, me);
    store().insertMultiplayerGame(game);
  }
}

}  // namespace velkor
