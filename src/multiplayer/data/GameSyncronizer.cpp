/*
 * Turns each call of the multiplayer flow into operations on a sync queue or an uploads queue, and
 * carries results back through delegates, the flow object or the main queue. A list
 * synchronisation is a chain: one operation shows cached games, reads the opponent ids and drains
 * the outbox, then queues batches that read games without ghosts, and a later step queues further
 * batches for games that still need them. The steps of the chain share one SyncRun and rely on the
 * queue running them one at a time, in the order they were added. Game logic gets this object as
 * its push sender, so pushes it asks for come back as new work on the sync queue. The flow and the
 * wins recorder are atomic pointers, read when the work runs and not when it is queued.
 */
#include "multiplayer/data/GameSyncronizer.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/AmazonClientManager.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerDBManager.hpp"
#include "multiplayer/data/PerformanceManager.hpp"
#include "multiplayer/data/SQSUtilities.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Operation.hpp"
#include "platform/foundation/OperationQueue.hpp"

namespace velkor {

namespace {

// The comparison is strict: a difference of exactly kRaceEpsilon already counts as another time.
bool sameTime(float a, float b) { return std::fabs(a - b) < GameTurn::kRaceEpsilon; }

// The four race times of a game: creator and opponent, first and second turn (0 for no turn).
std::array<float, 4> timesOf(const MultiplayerGame& game) {
  const auto& minor = game.minorTurn();
  const auto& bigger = game.biggerTurn();
  return {minor ? minor->creatorTime : 0.f, minor ? minor->oponnentTime : 0.f, bigger ? bigger->creatorTime : 0.f,
          bigger ? bigger->oponnentTime : 0.f};
}

// A side needs points only once it has raced. A turn where the creator raced with points and the
// opponent has not raced passes, while a raced time with empty points fails. A missing turn has
// nothing to lack, so it passes too.
bool turnHasGhosts(const std::shared_ptr<GameTurn>& turn) {
  if (!turn) return true;
  if (GameTurn::raced(turn->creatorTime) && turn->creatorPoints().empty()) return false;
  if (GameTurn::raced(turn->oponnentTime) && turn->oponnentPoints().empty()) return false;
  return true;
}

// Splits the ids in order, the last batch taking the rest: 10 ids with size 4 give batches of 4, 4
// and 2, and no ids give no batch at all. The size must be at least 1, or `from` would never
// advance; batchSize never gives less than 4.
std::vector<std::vector<std::string>> batchesOf(const std::vector<std::string>& ids, int size) {
  std::vector<std::vector<std::string>> batches;
  for (std::size_t from = 0; from < ids.size(); from += static_cast<std::size_t>(size)) {
    const auto to = std::min(ids.size(), from + static_cast<std::size_t>(size));
    batches.emplace_back(ids.begin() + static_cast<std::ptrdiff_t>(from), ids.begin() + static_cast<std::ptrdiff_t>(to));
  }
  return batches;
}

}  // namespace

/// What the operations of one synchronisation share; only operations of the serial sync queue
/// touch it.
struct GameSyncronizer::SyncRun {
  std::string userId;
  // The cache as it stood before the server was asked; later batches look here for copies that
  // already have their ghosts.
  MultiplayerGameList cached;
  int batch = 4;
  // Summed over all metadata batches and reported once, with the last of them.
  int wins = 0;
  // Ids of the other players, not of the games, because getGamesOfUser selects by friend.
  std::vector<std::string> needGhosts;
};

GameSyncronizer::GameSyncronizer() : GameSyncronizer(Environment{}) {}

// The environment must be in place before the body runs, since queues() looks in it for the
// registry. Both queues are marked as ones that may be suspended, which lets a race hold them.
GameSyncronizer::GameSyncronizer(Environment environment) : environment_(std::move(environment)) {
  queues().setCanSuspendThread(true, kSyncQueueId);
  queues().setCanSuspendThread(true, kUploadsQueueId);
}

GameSyncronizer::~GameSyncronizer() = default;

GameSyncronizer& GameSyncronizer::sharedGameSyncronizer() { return ApplicationInstance<GameSyncronizer>::get(); }

bool GameSyncronizer::checkIfSynchronizedGameDataAtLeastOneTime() {
  return sharedGameSyncronizer().synchronizedAtLeastOnce();
}

void GameSyncronizer::clearSynchronizedGameDataAtLeastOneTime() { sharedGameSyncronizer().clearSynchronizedAtLeastOnce(); }

// Users of this pointer load it once into a local and test that, so a change between the test and
// the call cannot turn it into null. Setting another flow does not wait for work that has already
// loaded the old one, so the old flow must stay alive until that work is done.
void GameSyncronizer::setFlow(MultiplayerFlowCalls* flow) { flow_.store(flow); }
void GameSyncronizer::setWinsErasedRecorder(WinsErasedRecorder* recorder) { winsErased_.store(recorder); }

GameThreadManager& GameSyncronizer::queues() const {
  return environment_.queues ? *environment_.queues : GameThreadManager::sharedGameThreadManager();
}
GameSessionLogic& GameSyncronizer::logic() const {
  return environment_.logic ? *environment_.logic : GameSessionLogic::sharedGameSessionLogic();
}
MultiplayerDBManager& GameSyncronizer::store() const {
  return environment_.store ? *environment_.store : MultiplayerDBManager::sharedMultiplayerDBManager();
}
PerformanceManager& GameSyncronizer::timing() const { return environment_.cloud.timing(); }
platform::DispatchQueue& GameSyncronizer::mainQueue() const {
  return environment_.mainQueue ? *environment_.mainQueue : platform::DispatchQueue::main();
}

DynamoUserDao GameSyncronizer::users() const {
  // Works on a copy, so filling in the database for the users table leaves the environment as it
  // was given.
  CloudTablesCollaborators cloud = environment_.cloud;
  if (!cloud.database) cloud.database = &store();
  return DynamoUserDao(cloud);
}

// Must be called on the caller's thread, before the work is queued. Inside the queued work
// OperationQueue::current() would be set, and every caller would look as if it could be answered.
platform::DispatchQueue* GameSyncronizer::replyQueue() const {
  platform::DispatchQueue& main = mainQueue();
  if (platform::OperationQueue::current() || main.isCurrent()) return &main;
  return nullptr;
}

// Work added from inside a running operation of the same serial queue starts only after that
// operation has returned, behind whatever was already waiting. The synchronisation chain depends
// on this order.
std::shared_ptr<platform::Operation> GameSyncronizer::add(const char* queueId, std::function<void()> work) {
  auto operation = platform::BlockOperation::make(std::move(work));
  queues().addBlock(operation, queueId);
  return operation;
}

// --- The list synchronisation ------------------------------------------------------------------

int GameSyncronizer::batchSize(int opponents) { return std::clamp(opponents / 10, 4, 8); }

// Compares the id and the four times, not comments, levels or ghost points. Since a missing turn
// reads as 0 and 0, a game without a bigger turn equals one whose bigger turn nobody has raced.
bool GameSyncronizer::gameSameAs(const MultiplayerGame& a, const MultiplayerGame& b) {
  if (a.getGameId() != b.getGameId()) return false;
  const auto x = timesOf(a);
  const auto y = timesOf(b);
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (!sameTime(x[i], y[i])) return false;
  }
  return true;
}

// Also true for a game without turns, or one nobody has raced: there is no ghost to fetch.
bool GameSyncronizer::hasGhost(const MultiplayerGame& game) {
  return turnHasGhosts(game.minorTurn()) && turnHasGhosts(game.biggerTurn());
}

// Keeps the order and length of `read`, null entries included. For example, a game read with times
// 31.2, 0, 0, 0 is swapped for a cached one with the same id and times if that one holds the
// creator's points; had the opponent raced since, the times would differ and the read game would
// stay.
MultiplayerGameList GameSyncronizer::complete(const MultiplayerGameList& read, const MultiplayerGameList& cached) {
  MultiplayerGameList answer;
  answer.reserve(read.size());
  for (const auto& game : read) {
    std::shared_ptr<MultiplayerGame> chosen = game;
    for (const auto& candidate : cached) {
      if (game && candidate && hasGhost(*candidate) && gameSameAs(*game, *candidate)) {
        // Hands on the cached object itself, not a copy, so the caller and the cached list then
        // share it.
        chosen = candidate;
        break;
      }
    }
    answer.push_back(std::move(chosen));
  }
  return answer;
}

void GameSyncronizer::syncAllGames(const std::string& userId, GameLevelManagerReceiveGameDelegate* delegate) {
  PerformanceManager& t = timing();
  // Covers only the queueing on the caller's thread; the measure inside the operation covers the
  // first step of the chain.
  t.startMeasure("SyncAllGames (Outside thread)");
  add(kSyncQueueId, [this, userId, delegate] {
    PerformanceManager& t = timing();
    t.startMeasure("SyncAllGames");
    auto run = std::make_shared<SyncRun>();
    run->userId = userId;
    t.startMeasure("Getting All Games From DB");
    run->cached = store().selectAllMultiplayerGamesUserId(userId);
    t.finishMeasure("Getting All Games From DB");
    // Shows the cached games at once while the server has yet to be asked. This happens only until
    // the flag is set, so later synchronisations go straight to the server's answer. With an empty
    // cache the flag stays down until the closing operation below.
    if (!syncedOnce_->load() && !run->cached.empty()) {
      t.startMeasure("Sending Games from DB to Delegate");
      if (delegate) {
        for (const auto& game : run->cached) delegate->handleReceiveGame(game, userId);
      }
      syncedOnce_->store(true);
      if (delegate) delegate->handleUpdateInterface(0, 0, userId);
      t.finishMeasure("Sending Games from DB to Delegate");
    }
    t.startMeasure("Getting oponnent Ids (SyncAllGames)");
    const auto opponents = users().findOpponentIds(userId);
    t.finishMeasure("Getting oponnent Ids (SyncAllGames)");
    // No answer differs from an empty list: without an answer no cached game is removed and
    // nothing is drained, and the delegate only hears that the synchronisation is over.
    if (!opponents) {
      if (delegate) delegate->handleFinishedSyncingForUserId(userId);
    } else {
      t.startMeasure("Sync all games: inside oponnentsIds{}");
      const int total = static_cast<int>(opponents->size());
      store().deleteMultiplayerGamesNotIn(*opponents, userId);
      if (delegate) {
        delegate->handleRemoveGamesWithoutOponnent(*opponents);
        delegate->handleUpdateInterface(0, 0, userId);
      }
      t.startMeasure("Sync all games: uploadAllGamesINDB");
      // Drained before any batch reads the server, so the reads can already see the local changes
      // that went out.
      logic().uploadAllGamesInDBByUserId(userId, this);
      t.finishMeasure("Sync all games: uploadAllGamesINDB");
      // One tenth of the opponents, held between 4 and 8: 25 opponents give 2, raised to 4; 65
      // give 6; 200 give 20, lowered to 8.
      run->batch = batchSize(total);
      t.startMeasure("Sync all games: starting while");
      int end = 0;
      for (auto& batch : batchesOf(*opponents, run->batch)) {
        // `end` counts the opponents covered up to and including this batch. With 10 opponents in
        // batches of 4 it is 4, 8 and 10, and the batch where it reaches `total` reports the wins
        // and the finish.
        end += static_cast<int>(batch.size());
        add(kSyncQueueId, [this, run, delegate, batch = std::move(batch), end, total] {
          // The server's games come without ghost data; complete() puts back cached copies whose
          // times still match, so only new or changed games need the larger read.
          auto games = complete(logic().getGameMetadataOfUser(run->userId, batch), run->cached);
          for (const auto& game : games) {
            run->wins += game->getMyWins();
            if (delegate) delegate->handleReceiveGame(game, run->userId);
            if (game->isLoading() && game->getOtherUser()) run->needGhosts.push_back(game->getOtherUser()->getUserId());
          }
          if (delegate) {
            delegate->handleUpdateInterface(end, total, run->userId);
            if (end >= total) {
              delegate->handleTotalWins(run->wins);
              delegate->handleFinishedSyncingForUserId(run->userId);
            }
          }
        });
      }
      // Must be queued behind the metadata batches, because needGhosts is full only after the last
      // of them has run.
      add(kSyncQueueId, [this, run, delegate] { queueBatches(run, delegate); });
      t.finishMeasure("Sync all games: starting while");
      // With no opponents there is no batch to report the finish, so it is reported here.
      if (total == 0 && delegate) delegate->handleFinishedSyncingForUserId(userId);
      t.finishMeasure("Sync all games: inside oponnentsIds{}");
    }
    // Queued whether or not the opponent ids could be read. It is already waiting when
    // queueBatches runs, so the flag is set and the interface updated before the ghost batches,
    // which join the queue behind it.
    add(kSyncQueueId, [this, userId, delegate] {
      syncedOnce_->store(true);
      if (delegate) delegate->handleUpdateInterface(0, 0, userId);
    });
    // Ends when the batches are queued, not when they have run.
    t.finishMeasure("SyncAllGames");
  });
  t.finishMeasure("SyncAllGames (Outside thread)");
}

// Runs as an operation of the sync queue after the metadata batches. The games read here go to the
// delegate as they are, a second delivery for games already handed over without ghosts. When
// nothing needs ghosts no batch is queued, and the main screen is not refreshed from here.
void GameSyncronizer::queueBatches(const std::shared_ptr<SyncRun>& run, GameLevelManagerReceiveGameDelegate* delegate) {
  const int count = static_cast<int>(run->needGhosts.size());
  int end = 0;
  for (auto& batch : batchesOf(run->needGhosts, run->batch)) {
    end += static_cast<int>(batch.size());
    add(kSyncQueueId, [this, run, delegate, batch = std::move(batch), end, count] {
      for (const auto& game : logic().getGamesOfUser(run->userId, batch)) {
        if (delegate) delegate->handleReceiveGame(game, run->userId);
      }
      if (end >= count) {
        if (MultiplayerFlowCalls* flow = flow_.load()) flow->updateMainScreen();
      }
    });
  }
}

// --- Races, games and the outbox ---------------------------------------------------------------

void GameSyncronizer::syncSendPointsGame(const std::shared_ptr<MultiplayerGame>& game, float bestTime,
                                         std::optional<DataPointsList> points, int moto, int otherVictories,
                                         std::optional<std::string> userComments, bool replaceLast) {
  if (!game) return;
  PerformanceManager& t = timing();
  t.startMeasure("syncSendPointsGame (outside thread)");
  MultiplayerFlowCalls* flow = flow_.load();
  // The game changes here, before any queued work reads it.
  game->finishedRace(bestTime, std::move(points), moto, std::move(userComments), replaceLast);
  // Comes after finishedRace, so the adjustment works on the game with this result in it. Without
  // a flow it is made against an empty game list.
  game->adjustGameWithGameList(flow ? flow->copyGameList() : MultiplayerGameList{}, otherVictories,
                               environment_.newTurnLevel);
  // A separate operation ahead of the put: the flow's list and screen take the new result before
  // the upload work starts.
  add(kUploadsQueueId, [this, game] {
    if (MultiplayerFlowCalls* f = flow_.load()) {
      f->replaceGame(game);
      f->updateMainScreen();
    }
  });
  auto put = platform::BlockOperation::make([this, game, replaceLast] {
    timing().startMeasure("syncSendPointsGame");
    logic().updateGame(game, replaceLast);
    timing().finishMeasure("syncSendPointsGame");
  });
  // Set up before the put is queued, since a queued put could run before the waiting sync
  // operations were tied to it. Sync operations added later are not held by it.
  queues().addDependencyFrom(put, kSyncQueueId);
  queues().addBlock(put, kUploadsQueueId);
  t.finishMeasure("syncSendPointsGame (outside thread)");
}

void GameSyncronizer::syncSendAllPendingUploadsByUserId(const std::string& userId) {
  auto drain = platform::BlockOperation::make([this, userId] {
    // A failure of the drain is handed to the client manager instead of leaving the operation, so
    // the main screen is refreshed either way.
    try {
      logic().uploadAllGamesInDBByUserId(userId, this);
    } catch (const std::exception& e) {
      environment_.cloud.clients().exceptionHappened(e);
    }
    if (MultiplayerFlowCalls* flow = flow_.load()) flow->updateMainScreen();
  });
  queues().addDependencyFrom(drain, kSyncQueueId);
  queues().addBlock(drain, kUploadsQueueId);
}

void GameSyncronizer::syncCreateGame(const std::shared_ptr<MultiplayerGame>& game) {
  timing().startMeasure("syncCreateGame (outside thread)");
  // Unlike a race result, a creation does not hold the operations waiting on the sync queue.
  add(kUploadsQueueId, [this, game] {
    timing().startMeasure("syncCreateGame");
    logic().createGame(game, this);
    timing().finishMeasure("syncCreateGame");
  });
  timing().finishMeasure("syncCreateGame (outside thread)");
}

void GameSyncronizer::syncDeleteGame(const std::shared_ptr<MultiplayerGame>& game) {
  if (!game) return;
  timing().startMeasure("syncDeleteGame (outside thread)");
  add(kSyncQueueId, [this, game] {
    timing().startMeasure("syncDeleteGame");
    // The wins are recorded before the game is deleted, each player's under their own id: with 3
    // wins to 2, 3 go to the current user and 2 to the other. A game without another user records
    // only the first.
    if (WinsErasedRecorder* recorder = winsErased_.load()) {
      recorder->addWinsErased(game->getMyWins(), game->getCurrentUserId());
      if (const auto& other = game->getOtherUser()) recorder->addWinsErased(game->getOpponnentWins(), other->getUserId());
    }
    logic().deleteGame(game, this);
    timing().finishMeasure("syncDeleteGame");
  });
  timing().finishMeasure("syncDeleteGame (outside thread)");
}

void GameSyncronizer::updateCommentsToGame(const std::shared_ptr<MultiplayerGame>& game) {
  if (!game) return;
  add(kUploadsQueueId, [this, game] {
    // The cache gets the game with its new comments before the write for the server is made.
    store().insertMultiplayerGame(game);
    logic().updateGameComments(game, this);
  });
}

void GameSyncronizer::logout(const std::string& userId) {
  // On the sync queue, so work already waiting there for this user runs before the games are
  // expired.
  add(kSyncQueueId, [this, userId] { store().expireAllGames(userId); });
}

// --- Pushes ------------------------------------------------------------------------------------

void GameSyncronizer::sendPushNotificationToken(const std::string& userId, const std::string& /*name*/,
                                                const std::string& token) {
  timing().startMeasure("sendPushNotificationToken (outsideThread)");
  add(kSyncQueueId, [this, userId, token] {
    timing().startMeasure("sendPushNotificationToken");
    users().associateFacebookId(userId, token);
    // The users table is told first and in any case; the uploader is called only when it is set
    // and both the id and the token are non-empty.
    if (!userId.empty() && !token.empty() && environment_.uploadPushToken) environment_.uploadPushToken(userId, token);
    timing().finishMeasure("sendPushNotificationToken");
  });
  timing().finishMeasure("sendPushNotificationToken (outsideThread)");
}

void GameSyncronizer::removePushNotificationToken(const std::string& userId, const std::string& token) {
  add(kSyncQueueId, [this, userId, token] {
    users().disassociateFacebookId(userId, token);
  });
}

// Game logic calls this from within operations on either queue. Queueing the message instead of
// sending it here keeps a drain from waiting for the push.
void GameSyncronizer::sendPush(const std::shared_ptr<User>& sender, const std::shared_ptr<User>& opponent, int type) {
  timing().startMeasure("sendPush (outside)");
  add(kSyncQueueId, [this, sender, opponent, type] {
    timing().startMeasure("sendPush");
    // No message for this sender, opponent and type means no push.
    if (const auto message = SQSUtilities::multiplayerMessage(sender, opponent, type)) {
      if (environment_.sendMessage) {
        environment_.sendMessage(*message);
      } else {
        SQSUtilities::sendPushNotification(*message, environment_.cloud.manager, environment_.cloud.settings);
      }
    }
    timing().finishMeasure("sendPush");
  });
  timing().finishMeasure("sendPush (outside)");
}

// --- Questions with answers --------------------------------------------------------------------

void GameSyncronizer::tryToCreateGameWithUser(const std::string& otherUserId, const std::string& otherName,
                                              const std::string& currentUserId,
                                              std::function<void(const std::optional<SyncError>&)> completion) {
  add(kUploadsQueueId, [this, otherUserId, otherName, currentUserId, completion = std::move(completion)] {
    bool exists = false;
    try {
      exists = logic().checkIfUserExists(otherUserId);
    } catch (const std::exception&) {
      exists = false;
    }
    if (!exists) {
      mainQueue().async([this] {
        if (MultiplayerFlowCalls* flow = flow_.load()) flow->finishedTryingToCreateGameWithError(kNoUserFound);
      });
      return;
    }
    // This check also gives false when it fails, and the flow then goes on to create the game.
    if (logic().checkIfHasGameWithUser(otherUserId, currentUserId)) {
      mainQueue().async([this, otherUserId, completion] {
        if (MultiplayerFlowCalls* flow = flow_.load()) {
          // Opens the existing game if the flow can find it by the other player; the flow is told
          // that the attempt has finished either way.
          if (flow->setCurrentGameBasedOnOtherPlayer(otherUserId)) flow->recoverAllInformationFromCurrentGame(false);
          flow->finishedTryingToCreateGame();
        }
        if (completion) completion(SyncError{kAlreadyHasGame, 0});
      });
      return;
    }
    // Only the decision is made on the uploads queue; the game itself is created by the flow on
    // the main queue.
    mainQueue().async([this, otherUserId, otherName, completion] {
      if (MultiplayerFlowCalls* flow = flow_.load()) {
        flow->createNewGameWith(otherUserId, otherName);
        flow->finishedTryingToCreateGame();
      }
      if (completion) completion(std::nullopt);
    });
  });
}

void GameSyncronizer::requestIfUserHasGames(const std::string& userId, GameSyncronizerDelegate* delegate) {
  platform::DispatchQueue* reply = replyQueue();
  add(kUploadsQueueId, [this, userId, delegate, reply] {
    const auto opponents = users().findOpponentIds(userId);
    // A failed read and an empty list both answer false.
    const bool hasGames = opponents && !opponents->empty();
    if (reply && delegate) reply->async([delegate, hasGames] { delegate->handleUserHasGames(hasGames); });
  });
}

void GameSyncronizer::requestMigrateGuest(const std::shared_ptr<User>& guest, const std::shared_ptr<User>& facebookUser,
                                          GameSyncronizerDelegate* delegate) {
  platform::DispatchQueue* reply = replyQueue();
  add(kSyncQueueId, [this, guest, facebookUser, delegate, reply] {
    // Starts as failed, so a missing guest or account is answered as a failure without touching a
    // game.
    bool problem = true;
    if (guest && facebookUser) {
      MultiplayerGameList games;
      logic().selectWithFacebookId(guest->getUserId(), games, nullptr, true, &problem, this);
      if (!problem) {
        // The order matters: the links are removed while the games still name the guest, then the
        // games are converted, then saved under the account. After a failed read none of these
        // steps runs, and the guest's games stay as they are.
        logic().deletesGameListDiassociatingUsers(games, facebookUser->getUserId());
        for (const auto& game : games) {
          if (game) game->convertFromUser(*guest, facebookUser);
        }
        logic().savesGameListAssociatingWithUsers(games);
      }
    }
    if (reply && delegate) reply->async([delegate, problem] { delegate->handleFinishedMigratingSucess(!problem); });
  });
}

void GameSyncronizer::increaseBadPlayerIndicator(const std::string& userId) {
  add(kSyncQueueId, [this, userId] {
    users().increasePoorPlayerCount(userId);
  });
}

void GameSyncronizer::requestUserBadPlayerIndicator(const std::string& userId,
                                                    GameSyncronizerBadIndicatorDelegate* delegate) {
  platform::DispatchQueue* reply = replyQueue();
  add(kSyncQueueId, [this, userId, delegate, reply] {
    const int value = users().getPoorPlayerIndicator(userId);
    if (reply && delegate) reply->async([delegate, value, userId] { delegate->handleGotBadIndicator(value, userId); });
  });
}

void GameSyncronizer::requesIndicator(const std::string& name, const std::string& userId,
                                      GameSyncronizerIndicatorDelegate* delegate) {
  platform::DispatchQueue* reply = replyQueue();
  add(kSyncQueueId, [this, name, userId, delegate, reply] {
    const int value = users().getIndicator(name, userId);
    if (reply && delegate) {
      reply->async([delegate, name, value, userId] { delegate->handleIndicatorKey(name, value, userId); });
    }
  });
}

void GameSyncronizer::increaseIndicator(const std::string& name, int value, const std::string& userId) {
  add(kSyncQueueId, [this, name, value, userId] {
    users().increaseValue(value, name, userId);
  });
}

void GameSyncronizer::hasPengindUploadForGame(const std::string& gameId, const std::string& userId,
                                              PendingUploadDelegate* delegate) {
  platform::DispatchQueue* reply = replyQueue();
  add(kSyncQueueId, [this, gameId, userId, delegate, reply] {
    const auto requests = store().selectAllPendingUploadsByUserId(userId);
    // The hash key of a queued write is matched with the game id, so one waiting record of any
    // kind is enough. The answer holds for the moment the operation runs.
    const bool pending = std::any_of(requests.begin(), requests.end(),
                                     [&gameId](const GenericDynamoRequest& r) { return r.hashKey() == gameId; });
    if (reply && delegate) reply->async([delegate, pending] { delegate->handleHasPendingUpload(pending); });
  });
}

void GameSyncronizer::checkIfUserExists(const std::string& userId, CheckIfUserExistDelegate* delegate) {
  platform::DispatchQueue* reply = replyQueue();
  add(kSyncQueueId, [this, userId, delegate, reply] {
    bool exists = true;
    std::optional<SyncError> error;
    try {
      exists = logic().checkIfUserExists(userId);
    } catch (const std::exception& e) {
      // A failed check is not proof that the user is missing, so the answer stays true, and the
      // error with kNotConnected tells the delegate that nobody could be asked.
      exists = true;
      error = SyncError{e.what(), kNotConnected};
    }
    if (reply && delegate) {
      reply->async([delegate, exists, error, userId] { delegate->handleCheckIfUserExists(exists, error); });
    }
  });
}

void GameSyncronizer::waitUntilIdle() {
  // Work on one queue may add work to the other: wait until a pass finds both idle.
  for (;;) {
    auto& sync = queues().getOperationById(kSyncQueueId).operationQueue();
    auto& uploads = queues().getOperationById(kUploadsQueueId).operationQueue();
    // Must not be called from work on either queue, which would wait for itself to finish.
    sync.waitUntilAllOperationsAreFinished();
    uploads.waitUntilAllOperationsAreFinished();
    // If the last upload asked for a push, the sync queue has work again although it was waited
    // for first; its count is then not 0 and another pass follows.
    if (sync.operationCount() == 0 && uploads.operationCount() == 0) return;
  }
}

}  // namespace velkor
