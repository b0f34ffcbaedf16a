/*
 * Turns games and queued cloud writes into rows of the local database and back. Games are stored
 * as JSON text and read back from the database on every call, while the queued writes are stored
 * as keyed archives and one user's decoded list is held in memory under `outboxLock_`. Each outbox
 * write drops that list before it touches the database, and a generation counter tells a slow
 * reader that its result may no longer be kept. Collaborators come from the environment, or from
 * the shared objects where it names none.
 */
#include "multiplayer/data/MultiplayerDBManager.hpp"

#include "common/ApplicationInstance.hpp"
#include "common/NetworkClock.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerLocalDB.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/PerformanceManager.hpp"
#include "multiplayer/data/SerializedClassesHelper.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/KeyedArchiver.hpp"
#include "platform/foundation/KeyedUnarchiver.hpp"
#include "platform/foundation/Operation.hpp"

namespace velkor {

namespace {

// Brackets a database operation with the timing measure of its name.
class Measure {
 public:
  // `name` has been moved from by the time the body runs, so the measure is started with the
  // member.
  Measure(PerformanceManager& performance, std::string name) : performance_(performance), name_(std::move(name)) {
    performance_.startMeasure(name_);
  }
  // Closing in the destructor ends the measure on early returns too, which many of the operations
  // below have.
  ~Measure() { performance_.finishMeasure(name_); }
  // A copy would finish the same measure a second time.
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

 private:
  PerformanceManager& performance_;
  std::string name_;
};

// A request without attributes and one that lacks just this key give the same empty answer.
// `replacePendingUpload` relies on that when it compares two requests.
std::optional<std::string> attributeOf(const GenericDynamoRequest& request, const char* name) {
  if (!request.attributtes()) return std::nullopt;
  const auto it = request.attributtes()->find(name);
  if (it == request.attributtes()->end()) return std::nullopt;
  return it->second;
}

}  // namespace

// The default environment holds null pointers, so each collaborator is looked up when it is first
// needed and not while the manager is being constructed.
MultiplayerDBManager::MultiplayerDBManager() = default;
// The environment is copied but its pointers are not owned: what they point to has to outlive the
// manager.
MultiplayerDBManager::MultiplayerDBManager(Environment environment) : environment_(environment) {}

std::unique_ptr<MultiplayerDBManager> MultiplayerDBManager::makeDefault() {
  return std::make_unique<MultiplayerDBManager>();
}

MultiplayerDBManager& MultiplayerDBManager::sharedMultiplayerDBManager() {
  return ApplicationInstance<MultiplayerDBManager>::get();
}

MultiplayerLocalDB& MultiplayerDBManager::database() {
  return environment_.database ? *environment_.database : MultiplayerLocalDB::sharedMultiplayerLocalDB();
}

PerformanceManager& MultiplayerDBManager::performance() {
  return environment_.performance ? *environment_.performance : PerformanceManager::sharedPerformanceManager();
}

// Rows are stamped and aged with this same clock. The network clock plays no part here; it is only
// handed to the game deserialiser.
double MultiplayerDBManager::now() const {
  return (environment_.clock ? *environment_.clock : platform::Clock::shared()).now();
}

// Never returns null, also when the text parses but gives no game. The list functions call
// `isActive()` on the result without a check.
std::shared_ptr<MultiplayerGame> MultiplayerDBManager::readBlob(const std::string& blob) const {
  const NetworkClock& clock = environment_.networkClock ? *environment_.networkClock : NetworkClock::shared();
  const auto parsed = platform::Json::parse(blob);
  std::shared_ptr<MultiplayerGame> game;
  if (parsed) game = SerializedClassesHelper::deserializeMultiplayerGame(parsed->raw(), clock);
  // A blob that does not parse reads as the empty record, as an empty object would.
  return game ? game : std::make_shared<MultiplayerGame>();
}

// --- The game cache ----------------------------------------------------------------------------

bool MultiplayerDBManager::writeGame(const std::shared_ptr<MultiplayerGame>& game, const char* measure) {
  // Inserting and updating share this path and differ only in the name of the measure.
  Measure m(performance(), measure);
  if (!game) return false;
  const std::string blob = SerializedClassesHelper::serializeMultiplayerGame(*game).dump(2);
  // The row is filed under the local player of the game, which is an empty string if that user is
  // missing. The new stamp restarts the cache lifetime.
  return database().insertNewGameById(game->getGameId(), blob, game->getCurrentUserId(), now());
}

bool MultiplayerDBManager::insertMultiplayerGame(const std::shared_ptr<MultiplayerGame>& game) {
  return writeGame(game, "DB: insertMultiplayerGame");
}

bool MultiplayerDBManager::updateInsertMultiplayerGame(const std::shared_ptr<MultiplayerGame>& game) {
  return writeGame(game, "DB: updateInsertMultiplayerGame");
}

// The comparison is strict: a row stamped 1000 with a lifetime of 300 is still fresh at 1300 and
// expired just after it.
bool MultiplayerDBManager::hasGameExpired(const std::string& gameId) {
  const double cached = database().selectUploadDate(gameId);
  const double lifetime = (environment_.configuration ? *environment_.configuration
                                                      : MultiplayerConfiguration::sharedMultiplayerConfiguration())
                              .gameLocalDBExpirationTime();
  return now() - cached > lifetime;
}

// A stamp of 0 makes a row's age equal the whole clock reading, which exceeds any lifetime shorter
// than that. The games themselves stay readable.
bool MultiplayerDBManager::expireAllGames(const std::string& userId) {
  Measure m(performance(), "DB: expireAllGames");
  return database().updateTimeByUser(userId, 0.0);
}

std::shared_ptr<MultiplayerGame> MultiplayerDBManager::selectMultiplayerGameById(const std::string& gameId,
                                                                               bool* isExpired) {
  Measure m(performance(), "DB: selectMultiplayerGameById");
  double time = 0;
  const std::string blob = database().selectGameById(gameId, &time);
  // Expiry is only reported, and only if asked for: the cached game is returned either way, and
  // the caller decides whether to fetch a newer one.
  if (isExpired) *isExpired = hasGameExpired(gameId);
  return readBlob(blob);
}

std::vector<std::shared_ptr<MultiplayerGame>> MultiplayerDBManager::selectAllMultiplayerGamesUserId(
    const std::string& userId) {
  Measure m(performance(), "DB: selectAllMultiplayerGamesUserId");
  std::vector<std::string> blobs;
  {
    // The extra scope ends the inner measure before decoding starts, so the query can be told
    // apart from the JSON work.
    Measure inner(performance(), "DB: selectAllMultiplayerGamesUserId: selectAllGamesUserId");
    blobs = database().selectAllGamesUserId(userId);
  }
  std::vector<std::shared_ptr<MultiplayerGame>> games;
  for (const std::string& blob : blobs) {
    auto game = readBlob(blob);
    if (!game->isActive()) continue;
    // Only games already kept count, so row order decides which waiting games make the list. With
    // 400 kept a waiting game is still added; with 401 kept it is skipped, while games in other
    // states are still added.
    if (games.size() <= kMaxListedGames || game->getCurrentState() != GameTurn::kWaitingForOther) {
      games.push_back(std::move(game));
    }
  }
  return games;
}

void MultiplayerDBManager::selectAsyncAllMultiplayerGamesUserId(
    const std::string& userId, std::function<void(std::vector<std::shared_ptr<MultiplayerGame>>)> completion) {
  GameThreadManager& queues = environment_.queues ? *environment_.queues : GameThreadManager::sharedGameThreadManager();
  platform::DispatchQueue& main = environment_.mainQueue ? *environment_.mainQueue : platform::DispatchQueue::main();
  // The block outlives this call, so it holds its own copy of `userId`. It holds the manager and
  // the main queue by address, so both must still exist when it runs. It is mutable because the
  // completion is moved on into the second closure.
  queues.addBlock(platform::BlockOperation::make([this, userId, completion = std::move(completion), &main]() mutable {
                    auto games = selectAllMultiplayerGamesUserId(userId);
                    performance().finishMeasure("DB: selectAsyncAllMultiplayerGamesUserId");
                    if (!completion) return;
                    main.async([completion = std::move(completion), games = std::move(games)]() mutable {
                      completion(std::move(games));
                    });
                  }),
                  kQueueId);
}

bool MultiplayerDBManager::hasActiveMultiplayerGames(const std::string& userId) {
  Measure m(performance(), "DB: hasActiveMultiplayerGames");
  std::vector<std::string> blobs;
  {
    Measure inner(performance(), "DB: hasActiveMultiplayerGames: selectAllGamesUserId");
    blobs = database().selectAllGamesUserId(userId);
  }
  for (const std::string& blob : blobs) {
    // Decoding stops at the first active game, which makes this cheaper than building the list and
    // testing whether it is empty.
    if (readBlob(blob)->isActive()) return true;
  }
  return false;
}

bool MultiplayerDBManager::deleteMultiplayerGamesNotIn(const std::vector<std::string>& opponentIds,
                                                       const std::string& userId) {
  Measure m(performance(), "DB: deleteMultiplayerGamesNotIn");
  std::vector<std::string> keep;
  keep.reserve(opponentIds.size());
  // Opponents are turned into game ids, since that is what the rows are keyed by. The user id goes
  // into these keys and nowhere else: the delete itself has no user filter.
  for (const std::string& opponent : opponentIds) keep.push_back(MultiplayerUtils::getTableItemKey(userId, opponent));
  return database().deleteGameByNotIds(keep);
}

bool MultiplayerDBManager::deleteMultiplayerGame(const std::shared_ptr<MultiplayerGame>& game) {
  Measure m(performance(), "DB: deleteMultiplayerGame");
  // A game without an id has no row to name, so the database is not asked.
  if (!game || game->getGameId().empty()) return false;
  return database().deleteGameById(game->getGameId());
}

// --- The outbox --------------------------------------------------------------------------------

platform::Bytes MultiplayerDBManager::archiveRequest(const GenericDynamoRequest& request) {
  platform::KeyedArchiver archiver;
  archiver.encode(kArchiveKey, SerializedClassesHelper::serializeDynamoRequest(request));
  auto bytes = archiver.finish();
  // A failed archive comes back as empty bytes, so a caller can tell it only by the size.
  return bytes ? std::move(bytes).value() : platform::Bytes();
}

std::optional<GenericDynamoRequest> MultiplayerDBManager::unarchiveRequest(platform::ByteView blob,
                                                                         std::string* problem) {
  // The dictionary holds plain values only: an archive naming any class is refused.
  auto archive = platform::KeyedUnarchiver::open(blob, {});
  // Decoding can fail at three stages: opening the archive, reading the key, and turning the
  // dictionary into a request. Each gives no request and its own text in `problem`, which is left
  // untouched on success.
  if (!archive) {
    if (problem) *problem = archive.error().describe();
    return std::nullopt;
  }
  const platform::PlistValue dictionary = archive.value().decode(kArchiveKey);
  // `decode` returns a value even when it fails and the error stays on the archive, so this test
  // has to come before the dictionary is used.
  if (archive.value().error()) {
    if (problem) *problem = archive.value().error()->describe();
    return std::nullopt;
  }
  auto request = SerializedClassesHelper::deserializeDynamoRequest(dictionary);
  if (!request && problem) *problem = "the queued write is missing a key or holds one of the wrong kind";
  return request;
}

void MultiplayerDBManager::forgetOutbox() {
  std::lock_guard lock(outboxLock_);
  // The counter and the cache change under one lock, so a reader about to store its list sees both
  // changes or neither.
  ++outboxGeneration_;
  // Resetting the user is what makes the next lookup miss: an empty optional equals no string, not
  // even an empty user id.
  cachedUserId_.reset();
  cachedPendingUploadList_.clear();
}

bool MultiplayerDBManager::insertPendingUpload(const GenericDynamoRequest& request, const std::string& userId) {
  Measure m(performance(), "DB: insertPendingUpload");
  forgetOutbox();
  return database().insertPendingUploadWithBlob(archiveRequest(request), userId);
}

bool MultiplayerDBManager::updatePendingUpload(const GenericDynamoRequest& request) {
  Measure m(performance(), "DB: updatePendingUpload");
  forgetOutbox();
  // `genericId` is the row id here, so the request must come from
  // `selectAllPendingUploadsByUserId` or have had the id copied in, as `replacePendingUpload`
  // does.
  return database().updatePendingUploadWithBlob(archiveRequest(request), request.genericId);
}

bool MultiplayerDBManager::deletePendingUpload(const GenericDynamoRequest& request) {
  Measure m(performance(), "DB: deletePendingUpload");
  forgetOutbox();
  return database().deleteUploadByBlobString(request.genericId);
}

bool MultiplayerDBManager::replacePendingUpload(GenericDynamoRequest request, const std::string& userId) {
  // Dropping the cache first makes the search below read the rows from the database.
  forgetOutbox();
  const auto ltn = attributeOf(request, "ltn");
  const auto ctn = attributeOf(request, "ctn");
  for (const GenericDynamoRequest& queued : selectAllPendingUploadsByUserId(userId)) {
    // Without an `ltn` nothing can match, so such a request is always appended.
    if (queued.hashKey() != request.hashKey() || !ltn) continue;
    // Two missing values compare equal, a missing and a present one do not. A queued write with
    // `ltn` 4 and `ctn` 5 is therefore not replaced by a new one with `ltn` 4 and no `ctn`; that
    // one gets its own row.
    if (attributeOf(queued, "ltn") != ltn || attributeOf(queued, "ctn") != ctn) continue;
    // Taking over the row id turns the write into an update of the first match in row order. The
    // request is a by-value parameter, so the caller's copy keeps its old id.
    request.genericId = queued.genericId;
    return updatePendingUpload(request);
  }
  return insertPendingUpload(request, userId);
}

std::vector<MultiplayerDBManager::OutboxRow> MultiplayerDBManager::readOutbox(const std::string& userId) {
  std::vector<platform::Bytes> blobs;
  std::vector<int> ids;
  database().selectAllPendingUploadsList(blobs, ids, userId);
  std::vector<OutboxRow> rows;
  rows.reserve(ids.size());
  // The two lists are parallel, one blob per id; the second bound stops the loop should fewer
  // blobs than ids come back.
  for (std::size_t i = 0; i < ids.size() && i < blobs.size(); ++i) {
    OutboxRow row;
    row.id = ids[i];
    row.request = unarchiveRequest(blobs[i], &row.problem);
    // The id is set from the row after decoding, so updates and deletes address the row the
    // request was read from.
    if (row.request) row.request->genericId = row.id;
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<GenericDynamoRequest> MultiplayerDBManager::selectAllPendingUploadsByUserId(const std::string& userId) {
  Measure m(performance(), "DB: selectAllPendingUploadsByUserId");
  std::uint64_t generation = 0;
  {
    std::lock_guard lock(outboxLock_);
    // Kept per user: around a guest's move to Facebook both users have outboxes, and a drain for
    // one must never be handed the other's writes.
    if (cachedUserId_ == userId) return cachedPendingUploadList_;
    generation = outboxGeneration_;
  }
  // Read without this object's lock: during a race the main thread holds the database's lock
  // and may come here, so the two locks are never held in the opposite order.
  std::vector<GenericDynamoRequest> requests;
  for (OutboxRow& row : readOutbox(userId)) {
    // Unreadable rows drop out here, which is why neither a sender nor `replacePendingUpload` gets
    // to see them.
    if (row.request) requests.push_back(std::move(*row.request));
  }
  std::lock_guard lock(outboxLock_);
  // If the read began at generation 7 and a write has since moved it to 8, the list is still
  // returned but not kept. Only one user's list is held, so storing this one displaces another
  // user's.
  if (outboxGeneration_ == generation) {
    cachedUserId_ = userId;
    cachedPendingUploadList_ = requests;
  }
  return requests;
}

}  // namespace velkor
