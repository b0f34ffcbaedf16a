/*
 * Keeps the current player, the list of games and the game being played, and connects them with
 * the synchroniser, Facebook, the screens and the achievements. Once the player is known a sync
 * starts; games then come in through handleReceiveGame, and handleFinishedSyncingForUserId
 * refreshes the screen, the wins and the achievements. The player, the list with the current game,
 * the friends and the nudges each have their own lock, and readers mostly work on copies. Work put
 * off to a queue carries a weak alive_ flag and does nothing once the manager is gone.
 */
#include "multiplayer/flow/GameLevelManager.hpp"

#include <algorithm>
#include <cstdio>
#include <thread>

#include "common/ApplicationInstance.hpp"
#include "common/NSDateNtp.hpp"
#include "multiplayer/data/GameSessionLogic.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/flow/PoorPlayerIndicatorManager.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Operation.hpp"
#include "platform/httpclient/AsyncronousConnection.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementsManager.hpp"
#include "progress/MultiplayerAchievementsPendingResults.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {

constexpr const char* kWinsKey = "kAchivMultiplayerWins";
constexpr const char* kStartsKey = "kAchivMultiplayerStarts";
constexpr const char* kFriendsKey = "kAchivNumberOfFacebookFriends";
constexpr const char* kConsecutiveKey = "kAchivWinConsecutiveGames";

// Gives an empty id for a missing game or a missing opponent, so callers can compare ids without
// checking for null first.
std::string otherIdOf(const std::shared_ptr<MultiplayerGame>& game) {
  return game && game->getOtherUser() ? game->getOtherUser()->getUserId() : std::string();
}

// The opponent's bike whose defeat each achievement counts.
const char* beatBikeKey(int bike) {
  // A bike outside these cases, such as 2 or 6, gives null, and updateAchievements then counts no
  // bike achievement for the win.
  switch (bike) {
    case 1: return "kAchivBeatSuperBike";
    case 3: return "kAchivBeatGhostBike";
    case 4: return "kAchivBeatNinjaBike";
    case 5: return "kAchivBeatCopBike";
    case 7: return "kAchivBeatBronzeBike";
    case 8: return "kAchivBeatSilverBike";
    default: return nullptr;
  }
}

// A missing turn counts as one without samples; a turn with samples from either side does not.
bool noSamples(const std::shared_ptr<GameTurn>& turn) {
  return !turn || (turn->creatorPoints().empty() && turn->oponnentPoints().empty());
}

std::string percentEncoded(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // The bytes are taken as unsigned because isalnum is undefined for negative values and the
  // shifts below need 0 to 255. A space (0x20) becomes %20, and a two-byte UTF-8 letter such as C3
  // A9 becomes %C3%A9.
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

}  // namespace

GameLevelManager& GameLevelManager::sharedGameLevelManager() { return ApplicationInstance<GameLevelManager>::get(); }

GameLevelManager::GameLevelManager() : GameLevelManager(Environment{}) {}

GameLevelManager::GameLevelManager(Environment environment) : env_(std::move(environment)) {
  // The sync queue is made suspendable here, before any sync can be asked for, because
  // syncAllGames relies on it to hold its work back during a race.
  queues().setCanSuspendThread(true, kSyncAllGamesQueueId);
}

GameLevelManager::~GameLevelManager() {
  *alive_ = false;
  // The channel may still hold this manager as the delegate of a link request.
  if (env_.connection) env_.connection->setDelegate(nullptr);
}

// --- Collaborators --------------------------------------------------------------------------

GameSyncronizer& GameLevelManager::syncronizer() const {
  return env_.syncronizer ? *env_.syncronizer : GameSyncronizer::sharedGameSyncronizer();
}
MultiplayerFlowManager& GameLevelManager::flow() const {
  return env_.flow ? *env_.flow : MultiplayerFlowManager::sharedFlowManager();
}
OrbFacebookManager& GameLevelManager::facebook() const {
  return env_.facebook ? *env_.facebook : OrbFacebookManager::getInstance();
}
MultiplayerConfiguration& GameLevelManager::configuration() const {
  return env_.configuration ? *env_.configuration : MultiplayerConfiguration::sharedMultiplayerConfiguration();
}
GuestManager& GameLevelManager::guests() const { return env_.guests ? *env_.guests : GuestManager::sharedGuestManager(); }
PoorPlayerIndicatorManager& GameLevelManager::indicators() const {
  return env_.indicators ? *env_.indicators : PoorPlayerIndicatorManager::sharedPoorPlayerIndicatorManager();
}
GameThreadManager& GameLevelManager::queues() const {
  return env_.queues ? *env_.queues : GameThreadManager::sharedGameThreadManager();
}
platform::DispatchQueue& GameLevelManager::mainQueue() const {
  return env_.mainQueue ? *env_.mainQueue : platform::DispatchQueue::main();
}
AsyncronousConnection& GameLevelManager::connection() const {
  return env_.connection ? *env_.connection : AsyncronousConnection::sharedAsyncronousConnection();
}
MultiplayerWinsRanking& GameLevelManager::ranking() const {
  static UnknownWinsRanking unknown;
  return ranking_ ? *ranking_ : unknown;
}
std::vector<std::shared_ptr<Achievement>> GameLevelManager::pending(const std::string& key) const {
  if (env_.pendingAchievements) return env_.pendingAchievements(key);
  return AchievementsManager::sharedAchievementsManager().getPendingAchievement(key);
}
double GameLevelManager::now() const { return env_.now ? env_.now() : NSDateNtp::dateNTP(); }
std::optional<std::string> GameLevelManager::pushToken() const {
  return env_.pushToken ? env_.pushToken() : std::nullopt;
}

// --- The player ------------------------------------------------------------------------------

std::shared_ptr<User> GameLevelManager::currentUser() const {
  // Returns a shared copy of the pointer, so the user stays valid for the caller even when logout
  // replaces it on another thread. Methods here read it once and keep using that copy.
  std::lock_guard lock(userLock_);
  return currentUser_;
}

void GameLevelManager::setCurrentUser(std::shared_ptr<User> user) {
  std::lock_guard lock(userLock_);
  currentUser_ = std::move(user);
}

bool GameLevelManager::isCurrentUser(const std::string& userId) const {
  const auto user = currentUser();
  return user && user->getUserId() == userId;
}

void GameLevelManager::requestCurrentUserAgain() {
  // Option 1 builds the guest at once from the stored id and name. Option 0 has to ask Facebook
  // and goes on in handleReceivedCurrentUserInformation, which also takes the loading screen down.
  // Any other value does nothing.
  switch (loginOption_.load()) {
    case 1: {
      setCurrentUser(std::make_shared<User>(guests().getGuestId().value_or(""), guests().getGuestName()));
      actionAfterGotUser();
      break;
    }
    case 0:
      flow().showLoading("Checking with facebook");
      facebook().requestCurrentUserInformationWithPicture(false, *this);
      break;
    default:
      break;
  }
}

void GameLevelManager::handleReceivedCurrentUserInformation(const OrbFacebookUser& user) {
  setCurrentUser(std::make_shared<User>(user.facebookId, user.name));
  // An answer with an empty id still becomes the current user but starts no sync and sends no
  // token; the loading screen is dismissed either way.
  if (!user.facebookId.empty()) actionAfterGotUser();
  flow().dismissLoading();
}

void GameLevelManager::actionAfterGotUser() {
  trySyncAllGames();
  const auto user = currentUser();
  const auto token = pushToken();
  // The token is sent only when both the user and the token are there, so a token that arrives
  // later has to come in through sendPushNotificationToken.
  if (user && token) syncronizer().sendPushNotificationToken(user->getUserId(), user->getName(), *token);
}

void GameLevelManager::sendPushNotificationToken(const std::optional<std::string>& token) {
  if (!token) return;
  if (const auto user = currentUser()) {
    syncronizer().sendPushNotificationToken(user->getUserId(), user->getName(), *token);
    return;
  }
  // A token registered under no id could never be reached: without a guest nothing is sent.
  if (const auto guestId = guests().getGuestId()) {
    syncronizer().sendPushNotificationToken(*guestId, guests().getGuestName(), *token);
  }
}

void GameLevelManager::logout() {
  // The server logout and the token removal both need the user's id, so they come before the user
  // is cleared.
  if (const auto user = currentUser()) {
    syncronizer().logout(user->getUserId());
    if (const auto token = pushToken()) syncronizer().removePushNotificationToken(user->getUserId(), *token);
    setCurrentUser(nullptr);
  }
  clearAllGames();
  syncronizer().clearSynchronizedAtLeastOnce();
  // A flag left set by an unfinished sync would make trySyncAllGames refuse the next player's
  // sync.
  syncing_.store(false);
  isNewUserOfApp_.store(false);
  // These counts belong to the player who leaves, so pending achievements start from 0 for the
  // next one.
  for (const char* key : {kFriendsKey, kWinsKey, kStartsKey, kConsecutiveKey}) setAchievementByKey(key, 0);
}

// --- The list --------------------------------------------------------------------------------

std::shared_ptr<MultiplayerGame> GameLevelManager::getCurrentGame() const {
  std::lock_guard lock(listLock_);
  return currentGame_;
}

void GameLevelManager::setCurrentGame(std::shared_ptr<MultiplayerGame> game) {
  std::lock_guard lock(listLock_);
  currentGame_ = std::move(game);
}

MultiplayerGameList GameLevelManager::gameList() const {
  std::lock_guard lock(listLock_);
  return gameList_;
}

void GameLevelManager::setGameList(MultiplayerGameList games) {
  std::lock_guard lock(listLock_);
  gameList_ = std::move(games);
  // 0 marks the list as unsorted, so the next sort call does its work instead of returning early.
  isSorted_.store(0);
}

std::size_t GameLevelManager::gameListLimit() const {
  const std::string device = env_.deviceType ? env_.deviceType() : MultiplayerUtils::deviceType();
  // rfind with position 0 tests only the start of the name: a type such as "iPod5,1" gets 100
  // games, everything else 400.
  return device.rfind("iPod", 0) == 0 ? 100 : 400;
}

void GameLevelManager::addGame(const std::shared_ptr<MultiplayerGame>& game) {
  if (!game) return;
  std::lock_guard lock(listLock_);
  // The game being played is not joined in the list by a second one against the same opponent.
  if (currentGame_ && otherIdOf(currentGame_) == otherIdOf(game)) return;
  gameList_.push_back(game);
  isSorted_.store(0);
}

void GameLevelManager::removeGame(const std::shared_ptr<MultiplayerGame>& game) {
  std::lock_guard lock(listLock_);
  std::erase(gameList_, game);
}

void GameLevelManager::replaceGame(const std::shared_ptr<MultiplayerGame>& game) {
  if (!game) return;
  isSorted_.store(0);
  const std::size_t limit = gameListLimit();
  std::lock_guard lock(listLock_);
  // The game being played keeps its object: an incoming copy with the same id is dropped, so the
  // race does not lose the state it is working on.
  if (currentGame_ && currentGame_->getGameId() == game->getGameId()) return;
  // Over the limit, a game in any state but 1 pushes out the first listed game in state 1. An
  // incoming game in state 1 pushes nothing out, so the list can still grow past the limit until
  // the next sort cuts it.
  if (gameList_.size() > limit && game->getCurrentState() != 1) {
    const auto waiting = std::find_if(gameList_.begin(), gameList_.end(),
                                      [](const auto& listed) { return listed && listed->getCurrentState() == 1; });
    if (waiting != gameList_.end()) gameList_.erase(waiting);
  }
  // The old entry with the same id goes before the new one is added at the end, so an id handled
  // here is not listed twice.
  const auto same = std::find_if(gameList_.begin(), gameList_.end(), [&game](const auto& listed) {
    return listed && listed->getGameId() == game->getGameId();
  });
  if (same != gameList_.end()) gameList_.erase(same);
  gameList_.push_back(game);
}

void GameLevelManager::clearAllGames() {
  totalWinsOffline_.store(0);
  std::lock_guard lock(listLock_);
  if (!currentGame_) {
    gameList_.clear();
    return;
  }
  // While a game is being played, the games against its opponent stay in the list, so the screens
  // of that race still find it there; everything else goes.
  const std::string keep = otherIdOf(currentGame_);
  std::erase_if(gameList_, [&keep](const auto& game) { return otherIdOf(game) != keep; });
}

void GameLevelManager::sortGameListByMostPlayed() {
  // The sort is skipped when the list already has this order; each change that resets isSorted_ to
  // 0 makes it run again.
  if (isSorted_.load() != 1) sortGameList(1);
}

void GameLevelManager::sortGameListByMostRecent() {
  if (isSorted_.load() != 2) sortGameList(2);
}

void GameLevelManager::sortGameList(int type) {
  // Sorting works on a copy, so the list lock is not held while the games are grouped and
  // compared.
  const MultiplayerGameList copy = gameList();
  const std::size_t limit = gameListLimit();
  MultiplayerGameList groups[4];
  for (const auto& game : copy) {
    if (!game) continue;
    const int state = game->getCurrentState();
    const bool friendGame = isId(otherIdOf(game), friendsIdCached());
    const bool waitingForMe = state == 0 || state == 2;
    // The index puts the games where the player is to act (states 0 and 2) in groups 0 and 1, the
    // others in 2 and 3, with friends first in each pair. A game in state 1 against a friend gets
    // 2 + 0 = 2.
    groups[(waitingForMe ? 0 : 2) + (friendGame ? 0 : 1)].push_back(game);
  }
  // Type 1 compares the wins of both sides together, so a game at 5 to 3 (8) comes before one at 4
  // to 2 (6). Type 2 puts the latest update first. With any other type nothing is less than
  // anything else, and the stable sort keeps the order as it was.
  const auto before = [type](const std::shared_ptr<MultiplayerGame>& a, const std::shared_ptr<MultiplayerGame>& b) {
    if (type == 1) return a->getMyWins() + a->getOpponnentWins() > b->getMyWins() + b->getOpponnentWins();
    if (type == 2) return a->lastUpdatedTime() > b->lastUpdatedTime();
    return false;
  };
  MultiplayerGameList result;
  for (std::size_t g = 0; g < 4; ++g) {
    // The limit is tested between groups, so a group is added whole and the result may pass the
    // limit until the cut below. Games the player can act on are added first and are therefore the
    // last to be dropped.
    if (g > 0 && result.size() >= limit) break;
    std::stable_sort(groups[g].begin(), groups[g].end(), before);
    result.insert(result.end(), groups[g].begin(), groups[g].end());
  }
  // A list that is too long is cut to one below the limit, 399 for 400. That leaves room for one
  // new game in createNewGame and is still enough for checkIfMaxGamesAchieved to show its warning.
  if (result.size() > limit) result.resize(limit - 1);
  std::lock_guard lock(listLock_);
  gameList_ = std::move(result);
  isSorted_.store(type);
}

std::vector<std::string> GameLevelManager::getAllUserIdsCurrentlyPlayingGames() const {
  std::vector<std::string> ids;
  // Safe to dereference, as the method below adds only users that exist and have an id.
  for (const auto& user : getAllUserCurrentlyPlayingGames()) ids.push_back(user->getUserId());
  return ids;
}

std::vector<std::shared_ptr<User>> GameLevelManager::getAllUserCurrentlyPlayingGames() const {
  std::vector<std::shared_ptr<User>> users;
  if (const auto user = currentUser(); user && !user->getUserId().empty()) users.push_back(user);
  for (const auto& game : gameList()) {
    if (game && game->getOtherUser() && !game->getOtherUser()->getUserId().empty()) users.push_back(game->getOtherUser());
  }
  return users;
}

bool GameLevelManager::hasPlayedMultiplayer() const {
  // An empty list means something only after a sync has completed, so without one, or without a
  // user, the answer is no.
  if (!syncronizer().synchronizedAtLeastOnce() || !currentUser()) return false;
  std::lock_guard lock(listLock_);
  return !gameList_.empty();
}

bool GameLevelManager::isId(const std::string& id, const std::vector<std::string>& ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::vector<std::string> GameLevelManager::friendsIdCached() const {
  std::lock_guard lock(friendsLock_);
  return friendsIdCached_;
}

// --- Synchronisation -------------------------------------------------------------------------

void GameLevelManager::trySyncAllGames() {
  const auto user = currentUser();
  // An unknown player has no games to ask for, and a running sync is not started a second time.
  if (!user || user->getUserId().empty() || syncing_.load()) return;
  flow().shouldShowLoadingOnMainScreen(0, 0);
  // Friends can be told only with a Facebook login; a guest goes straight to the sync.
  if (facebook().checkIfUserIsCurrentlyLoggedIn()) sendPushToFriendsTellingItIsTheFirstTimePlaying();
  syncAllGames();
}

void GameLevelManager::syncAllGames() {
  GameThreadManager& registry = queues();
  if (!registry.isInGame()) {
    syncAllGamesForReal();
    return;
  }
  // The queue stays suspended until the race ends; its first operation then queues the start
  // behind anything else that waited there.
  auto alive = std::weak_ptr<bool>(alive_);
  // The outer operation touches only the registry, which is why the check that the manager is
  // still alive sits in the inner one, just before the sync starts.
  registry.addBlock(platform::BlockOperation::make([this, alive, &registry] {
                      registry.addBlock(platform::BlockOperation::make([this, alive] {
                                          if (auto a = alive.lock(); a && *a) syncAllGamesForReal();
                                        }),
                                        kSyncAllGamesQueueId);
                    }),
                    kSyncAllGamesQueueId);
}

void GameLevelManager::syncAllGamesForReal() {
  // Looked up again because the sync may have waited for a race to end, and the player may have
  // logged out meanwhile.
  const auto user = currentUser();
  if (!user) return;
  // Set before the requests go out, so that an answer that comes at once finds the sync marked as
  // running and can clear the mark.
  syncing_.store(true);
  indicators().requestWinsErasedForUser(user->getUserId());
  syncronizer().syncAllGames(user->getUserId(), this);
  // The friends are fetched along with the games because sortGameList needs their ids to put games
  // with friends first.
  facebook().requestCurrentUserFriendsThatHaveTheAppWithPictures(false, *this);
}

void GameLevelManager::handleReceiveGame(const std::shared_ptr<MultiplayerGame>& game, const std::string& userId) {
  if (!game) return;
  // A sync started for an earlier player can still deliver after a logout or a change of account.
  // Its games must not enter the list of the present player, so they are taken out instead.
  if (isCurrentUser(userId)) {
    replaceGame(game);
  } else {
    removeGame(game);
  }
}

void GameLevelManager::handleRemoveGamesWithoutOponnent(const std::vector<std::string>& opponentIds) {
  // Walks over a copy, since removeGame changes the list itself. The ids given are the opponents
  // to keep: a game whose opponent is not among them goes.
  for (const auto& game : gameList()) {
    if (!isId(otherIdOf(game), opponentIds)) removeGame(game);
  }
}

void GameLevelManager::handleUpdateInterface(int done, int total, const std::string& userId) {
  if (!isCurrentUser(userId)) return;
  // The whole screen is redrawn only for the first games and near the end, while the progress is
  // updated on every call. With a total of 100, the late redraws begin at 96.
  const bool redraw = done < kRedrawThrottle || done > total - 5;
  auto alive = std::weak_ptr<bool>(alive_);
  // The values are captured now, so the main queue shows the progress of this call and not a later
  // one.
  mainQueue().async([this, alive, redraw, done, total] {
    if (auto a = alive.lock(); !a || !*a) return;
    if (redraw) updateMainScreen();
    flow().shouldShowLoadingOnMainScreen(done, total);
  });
}

// Only stored here; updateWinnings uses it as a lower bound for the wins counted from the list.
void GameLevelManager::handleTotalWins(int wins) { totalWinsOffline_.store(wins); }

void GameLevelManager::handleFinishedSyncingForUserId(const std::string& userId) {
  if (!isCurrentUser(userId)) return;
  // Cleared before updateMainScreen, which reads the flag and would otherwise tell the screen that
  // the sync is still running.
  syncing_.store(false);
  // updateWinnings and the friends achievement both count over the list, so they run once the sync
  // has brought its games in.
  updateMainScreen();
  updateWinnings();
  updateFacebookFriendsAchievement();
  auto alive = std::weak_ptr<bool>(alive_);
  // The check may open a popup, so it goes through the main queue, behind the screen update queued
  // above.
  mainQueue().async([this, alive] {
    if (auto a = alive.lock(); a && *a) checkIfMaxGamesAchieved();
  });
}

void GameLevelManager::updateMainScreen() {
  // Read now and passed along, so the screen is told the state at the time of the call even when
  // the main queue gets to it later.
  const bool syncing = syncing_.load();
  auto alive = std::weak_ptr<bool>(alive_);
  mainQueue().async([this, alive, syncing] {
    if (auto a = alive.lock(); a && *a) flow().shouldUpdateMainScreen(syncing);
  });
}

void GameLevelManager::updateWinnings() {
  int wins = 0;
  int starts = 0;
  {
    // The lock covers only the counting; setAchievementByKey takes the same lock below.
    std::lock_guard lock(listLock_);
    for (const auto& game : gameList_) {
      if (!game) continue;
      wins += game->getMyWins();
      starts += game->getMyTurns();
    }
  }
  // The list may hold fewer games than the player has had, so the larger total wins, and the wins
  // of erased games are added on top. With 12 wins in the list, a stored total of 20 and 3 erased,
  // the result is 23.
  wins = std::max(wins, totalWinsOffline_.load());
  const auto user = currentUser();
  const std::string userId = user ? user->getUserId() : std::string();
  if (user) wins += indicators().getWinsErasedForUser(userId);
  setAchievementByKey(kWinsKey, wins);
  setAchievementByKey(kStartsKey, starts);
  // The achievements are set even without a user, but the ranking and the report need someone to
  // credit.
  if (!user) return;
  ranking().updateRankingForId(userId, wins);
  if (env_.reportTotalWins) env_.reportTotalWins(wins);
}

void GameLevelManager::checkIfMaxGamesAchieved() {
  const std::size_t limit = gameListLimit();
  // The warning starts one game before the limit: at 399 games for 400, at 99 for 100.
  if (gameList().size() <= limit - 2) return;
  char message[256];
  std::snprintf(message, sizeof message,
                "You have reached the maximun number of games. Please delete a few games for a better Velkor "
                "experience. (only %d games are being displayed)",
                static_cast<int>(limit));
  flow().showPopUpWithTitle("Max number of games", message, true);
}

void GameLevelManager::handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) {
  {
    std::lock_guard lock(friendsLock_);
    friendsIdCached_.clear();
    for (const auto& [id, user] : friends) friendsIdCached_.push_back(id);
  }
  // Friends are requested by every sync as well as by the new-user check. Taking the flag with an
  // exchange means that, of several answers, only one sends the pushes.
  if (isNewUserOfApp_.exchange(false)) sendPushNotificationAlertingFriendsThatStartedPlaying(friends);
}

void GameLevelManager::handleCheckIfUserExists(bool exists, const std::optional<SyncError>& error) {
  {
    std::lock_guard lock(checkLock_);
    lastUserCheck_ = exists;
  }
  // The flag is set before the friends are asked for, since handleReceivedCurrentUserFriends reads
  // it when they arrive. A failed check that found no user does neither branch, so the question
  // can be put again on a later sync.
  if (!error && !exists) {
    isNewUserOfApp_.store(true);
    facebook().requestCurrentUserFriendsThatHaveTheAppWithPictures(false, *this);
  } else if (exists) {
    if (const auto user = currentUser()) configuration().setHasCheckNotificationForUserId(user->getUserId());
  }
}

std::optional<bool> GameLevelManager::lastUserCheck() const {
  std::lock_guard lock(checkLock_);
  return lastUserCheck_;
}

// --- Games -----------------------------------------------------------------------------------

void GameLevelManager::tryToCreateGameWithUser(const std::shared_ptr<User>& opponent,
                                               std::function<void(const std::optional<SyncError>&)> block) {
  if (!opponent) return;
  if (const auto user = currentUser()) {
    // A known user ends the waiting, so a later attempt without one starts with all its retries.
    createRetries_.store(0);
    if (opponent->getUserId() == user->getUserId()) {
      flow().showPopUpWithTitle("Racing against yourself?", "Do you want to race against yourself? Sorry that can't happen.",
                                true);
      return;
    }
    flow().showLoading("Creating new game with " + opponent->getName());
    tryingToCreateGame_.store(true);
    syncronizer().tryToCreateGameWithUser(opponent->getUserId(), opponent->getName(), user->getUserId(), std::move(block));
    return;
  }
  // The player may still be on the way from Facebook: wait a little, a few times.
  const int retry = createRetries_.load();
  if (retry >= kCreateRetries) {
    createRetries_.store(0);
    flow().showPopUpWithTitle("User not logged",
                              "Couldn't create the new game because no user is logged. Please login and try again.", true);
    return;
  }
  createRetries_.store(retry + 1);
  // The cast drops the fraction, so the successive waits are 0, 1, 1 and 2 seconds, as far as
  // kCreateRetries allows.
  const double seconds = static_cast<int>((retry + 1) * 0.5);
  auto alive = std::weak_ptr<bool>(alive_);
  platform::DispatchQueue* back = &mainQueue();
  auto again = [this, alive, opponent, block = std::move(block)] {
    if (auto a = alive.lock(); a && *a) tryToCreateGameWithUser(opponent, block);
  };
  // The wait takes place on a thread of its own, so the caller is not blocked. The sleep function
  // is copied and the manager is touched only after the return to the main queue, where alive is
  // checked.
  std::thread([sleep = env_.sleep, seconds, back, again = std::move(again)]() mutable {
    if (sleep) {
      sleep(seconds);
    } else {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    back->async(std::move(again));
  }).detach();
}

void GameLevelManager::createNewGameWith(const std::string& userId, const std::string& name) {
  createNewGame(userId, name);
}

bool GameLevelManager::createNewGame(const std::string& userId, const std::string& name) {
  // Checked before the game is built, so a refused game is neither listed nor sent.
  if (gameList().size() >= gameListLimit()) {
    flow().showPopUpWithTitle("Cannot create game.",
                              "You have reached the max number of games. Please delete some to be able to create more.",
                              true);
    return false;
  }
  auto game = GameSessionLogic::newGame(currentUser(), std::make_shared<User>(userId, name), gameList(), env_.newTurnLevel);
  // Without a game from the session logic there is nothing to list or upload, and the player sees
  // no popup from here.
  if (!game) return false;
  {
    std::lock_guard lock(listLock_);
    gameList_.push_back(game);
  }
  isSorted_.store(0);
  syncronizer().syncCreateGame(game);
  // During another game the new one is only announced and stays in the list; the race is not
  // interrupted. This still counts as created.
  if (getCurrentGame()) {
    flow().showPopUpWithTitle("New game", "A new game with " + game->getOtherUser()->getName() +
                                              " is available for you on multiplayer.",
                              false, true);
    return true;
  }
  // The current game is set before the controller is called, so that the screen it opens finds the
  // game through getCurrentGame.
  setCurrentGame(game);
  currentGameId_ = game->getGameId();
  flow().shouldCallGameController();
  return true;
}

void GameLevelManager::finishedTryingToCreateGame() {
  // Both endings clear the flag and dismiss the loading screen that tryToCreateGameWithUser
  // showed; only the error ending adds a popup.
  tryingToCreateGame_.store(false);
  flow().dismissLoading();
}

void GameLevelManager::finishedTryingToCreateGameWithError(const std::string& message) {
  tryingToCreateGame_.store(false);
  flow().dismissLoading();
  flow().showPopUpWithTitle(kCouldNotCreateTitle, message, true);
}

bool GameLevelManager::setCurrentGameBasedOnOtherPlayer(const std::string& otherUserId) {
  // A game already open is not swapped for another; the popup comes before the list lock is taken.
  if (getCurrentGame()) {
    flow().showPopUpWithTitle(kAlreadyInGameTitle, kAlreadyInGameMessage, true, true);
    return false;
  }
  std::lock_guard lock(listLock_);
  for (const auto& game : gameList_) {
    // The first game in list order with this opponent is taken. Without a match the current game
    // stays unset and the caller gets false.
    if (otherIdOf(game) == otherUserId) {
      currentGame_ = game;
      currentGameId_ = game->getGameId();
      return true;
    }
  }
  return false;
}

void GameLevelManager::recoverAllInformationFromCurrentGame(bool afterReplay) {
  const auto game = getCurrentGame();
  if (!game) return;
  currentGameId_ = game->getGameId();
  const int state = game->getCurrentState();
  // States 0 and 2 mean the player can go on, so the flow moves to the next screen. In any other
  // state it is the opponent's turn and the way leads back to the main screen, after a request to
  // the opponent or a popup.
  if (state == 0 || state == 2) {
    flow().callNextControllerForCurrentGame();
    return;
  }
  if (afterReplay) {
    // The request goes out through Facebook, so it makes sense only when both players have an
    // account there.
    if (game->areBothUsersFromFacebook()) {
      configuration().tryToSendRequestToUser(otherIdOf(game), "It's your turn. Let's find out who is the fastest.");
    }
  } else {
    flow().showPopUpWithTitle("Waiting for other player", "Waiting for other player to take his turn", true, true);
  }
  flow().callMainController();
}

void GameLevelManager::finishedRace(float time, std::optional<DataPointsList> points, int moto,
                                    const std::string& comments, bool replaceLast) {
  const auto game = getCurrentGame();
  const auto user = currentUser();
  if (!game || !user) return;
  int otherVictories = ranking().getCachedPlayerWins(otherIdOf(game), game->getCurrentUserId());
  // A negative count from the ranking is never uploaded; 10000 is sent in its place.
  if (otherVictories < 0) otherVictories = 10000;
  // Read before the points are handed over with the game, so that the upload cannot change the
  // answer. It is true for the first race of a game, when neither side has points.
  const bool opening = game->getMyPoints().empty() && game->getOtherUserPoints().empty();
  // A negative time in an opening race counts towards the poor player indicator; in later races it
  // does not.
  if (opening && time < 0) indicators().increasePoorPlayerCountFor(user->getUserId());
  game->setMyUser(user);
  syncronizer().syncSendPointsGame(game, time, std::move(points), moto, otherVictories, comments, replaceLast);
  // The totals are counted again from the list, so wins and starts include what this race changed.
  updateWinnings();
  // A race that replaces the last one is not counted again as a game played.
  if (opening && !replaceLast) configuration().increaseNumberOfTimesPlayedMultiplayer();
}

void GameLevelManager::finishedViewingResults() {
  if (const auto user = currentUser()) syncronizer().syncSendAllPendingUploadsByUserId(user->getUserId());
}

void GameLevelManager::updateComment(const std::string& text) {
  const auto game = getCurrentGame();
  if (!game) return;
  game->updateComment(text);
  syncronizer().updateCommentsToGame(game);
}

void GameLevelManager::deleteGame(const std::shared_ptr<MultiplayerGame>& game) {
  if (!game) return;
  // The status is changed before the game is handed to the synchroniser, which then receives it as
  // already closed.
  game->setStatus(false);
  syncronizer().syncDeleteGame(game);
  setCurrentGame(nullptr);
  removeGame(game);
  flow().shouldUpdateMainScreen(false);
}

void GameLevelManager::sendNudgeToOpponent(const std::shared_ptr<User>& user) {
  if (!user || user->getUserId().empty()) return;
  // Kept as the 32-bit float of the moment, as the nudges always were: taps within one float step
  // (64 s today) are one nudge.
  const float moment = static_cast<float>(now());
  {
    std::lock_guard lock(nudgeLock_);
    const auto last = oponnentsNudgeList_.find(user->getUserId());
    // The test and the update share one lock, so two taps at the same moment cannot both pass. A
    // tap that is turned down leaves the stored moment as it was and so does not lengthen the
    // wait.
    if (last != oponnentsNudgeList_.end() && moment - last->second <= 2.0f) return;
    oponnentsNudgeList_[user->getUserId()] = moment;
  }
  syncronizer().sendPush(currentUser(), user, 0);
}

void GameLevelManager::hasPengindUploadForGame(const std::string& gameId, PendingUploadDelegate* delegate) {
  if (const auto user = currentUser()) syncronizer().hasPengindUploadForGame(gameId, user->getUserId(), delegate);
}

void GameLevelManager::sendPushToFriendsTellingItIsTheFirstTimePlaying() {
  const auto user = currentUser();
  // Once the friends have been told, or the user was found to exist, the configuration remembers
  // it and the server is not asked again. The answer arrives in handleCheckIfUserExists.
  if (!user || configuration().checkIfHasSendNotificationToFriends(user->getUserId())) return;
  syncronizer().checkIfUserExists(user->getUserId(), this);
}

void GameLevelManager::sendPushNotificationAlertingFriendsThatStartedPlaying(const OrbFacebookUsers& friends) {
  const auto user = currentUser();
  if (!user) return;
  const MultiplayerGameList games = gameList();
  for (const auto& entry : friends) {
    const std::string& id = entry.first;
    // A friend who is already an opponent in some game knows that the player is here and gets no
    // push.
    const bool opponent = std::any_of(games.begin(), games.end(), [&id](const auto& g) { return otherIdOf(g) == id; });
    if (!opponent) syncronizer().sendPush(user, std::make_shared<User>(id, entry.second.name), 2);
  }
  // Recorded after the pushes, also when there was no friend to tell, so that this happens once
  // per user.
  configuration().setHasCheckNotificationForUserId(user->getUserId());
}

// --- The new-game link -----------------------------------------------------------------------

std::string GameLevelManager::newGameLink(const std::string& userId, const std::string& name) {
  return "velkor://newgame?id=" + percentEncoded(userId) + "&name=" + percentEncoded(name);
}

void GameLevelManager::tryToSetLinkToDelegate(GameLevelManagerGetLinkDelegate* delegate) {
  const auto user = currentUser();
  if (!user) return;
  uriLinkToCreateGame_ = newGameLink(user->getUserId(), user->getName());
  // Any earlier delegate is dropped first. When the short link is already known the new one is
  // answered at once and not kept, so the request that still follows does not call it a second
  // time.
  linkDelegate_ = nullptr;
  const auto known = configuration().shortLinkList();
  if (const auto found = known.find(uriLinkToCreateGame_); found != known.end()) {
    if (delegate) delegate->setLink(uriLinkToCreateGame_, found->second);
  } else {
    linkDelegate_ = delegate;
  }
  const std::string host =
      (env_.settings ? *env_.settings : platform::ServiceSettings::shared()).value("link_shortener_host");
  if (host.empty()) {
    // No shortener: the long link alone, at once.
    if (linkDelegate_) linkDelegate_->setLink(uriLinkToCreateGame_, std::nullopt);
    linkDelegate_ = nullptr;
    return;
  }
  sendLinkRequest();
}

// Between a failure and its repeat the channel may be idle, so a retry count above 0 also counts
// as busy.
bool GameLevelManager::isGettingLink() const { return linkRetries_ > 0 || connection().connection(); }

void GameLevelManager::clearLinkDelegate(GameLevelManagerGetLinkDelegate* delegate) {
  // Compared first, so that a screen going away does not remove the delegate of a newer one. A
  // delegate has to be cleared here before it is destroyed, because a late answer would still call
  // it.
  if (linkDelegate_ == delegate) linkDelegate_ = nullptr;
}

void GameLevelManager::sendLinkRequest() {
  // The host is read from the settings for every request, so a repeat uses the value that holds at
  // that time.
  const std::string host =
      (env_.settings ? *env_.settings : platform::ServiceSettings::shared()).value("link_shortener_host");
  connection().httpRequestPost(host, uriLinkToCreateGame_, this);
}

void GameLevelManager::responseLocationReceived(const std::string& location) {
  // Anything but a valid address is treated like a failed request and goes through the same
  // retries.
  if (!MultiplayerUtils::isValidUrl(location)) {
    linkFailed();
    return;
  }
  linkRetries_ = 0;
  if (linkDelegate_) linkDelegate_->setLink(uriLinkToCreateGame_, location);
  // Stored under the long link, which is what tryToSetLinkToDelegate looks up, so the same player
  // gets the short link at once next time.
  configuration().setShortUrl(location, uriLinkToCreateGame_);
}

// The short link is expected as a location; an answer that brings a body instead is a failure.
void GameLevelManager::dataReceived(const std::optional<std::string>&) { linkFailed(); }

void GameLevelManager::noInformationReturned() { linkFailed(); }

void GameLevelManager::linkFailed() {
  // After the last repeat the counter returns to 0, so a later request starts with a full set of
  // tries.
  if (linkRetries_ >= kLinkRetries) {
    linkRetries_ = 0;
    return;
  }
  // The first failure already hands over the long link, so the delegate need not wait for the
  // repeats. It stays registered, and a repeat that succeeds calls it again with the short link.
  if (linkRetries_ == 0 && linkDelegate_) linkDelegate_->setLink(uriLinkToCreateGame_, std::nullopt);
  ++linkRetries_;
  // The channel is still finishing the request that failed: the repeat goes out from the queue.
  auto alive = std::weak_ptr<bool>(alive_);
  mainQueue().async([this, alive] {
    if (auto a = alive.lock(); a && *a) sendLinkRequest();
  });
}

// --- Achievements ----------------------------------------------------------------------------

void GameLevelManager::setAchievementByKey(const std::string& key, int value) {
  std::lock_guard lock(listLock_);
  // Sets the same value on every pending achievement of the key; those no longer pending are not
  // in the list and keep theirs.
  for (const auto& achievement : pending(key)) {
    if (achievement) achievement->setNumber(value);
  }
}

void GameLevelManager::addOneToAllAchivements(const std::vector<std::shared_ptr<Achievement>>& achievements) {
  for (const auto& achievement : achievements) {
    if (achievement) achievement->addNumber();
  }
}

void GameLevelManager::syncAllAchivements(const std::vector<std::shared_ptr<Achievement>>& achievements) {
  // Starting from -1 makes an empty list, or one with null entries only, end at the check below.
  int highest = -1;
  for (const auto& a : achievements) {
    if (a) highest = std::max(highest, a->getNumber());
  }
  if (highest < 1) return;
  // Achievements of one kind can drift apart when one became pending later. All are raised to the
  // highest: 3, 5 and 4 become 5, 5 and 5.
  for (const auto& a : achievements) {
    if (a && a->getNumber() != highest) a->setNumber(highest);
  }
}

bool GameLevelManager::checkIfHasWonMinorTurn(const MultiplayerGame& game) {
  const auto& turn = game.minorTurn();
  if (!turn) return false;
  const float mine = turn->getMyTime(game.isUserCreator());
  const float other = turn->getOtherTime(game.isUserCreator());
  // A time of 0 or less is no valid finish: it loses for the player, and wins for them when it is
  // the opponent's. 30.5 against 31.0 wins, 30.5 against -1 wins, and equal times do not.
  return mine > 0 && (other <= 0 || mine < other);
}

void GameLevelManager::updateAchievements(bool won, int otherMoto) {
  const auto consecutive = pending(kConsecutiveKey);
  if (!consecutive.empty()) {
    if (won) {
      // One is added first and the group levelled afterwards, so all consecutive-win achievements
      // show the same streak. A lost race puts them back to 0.
      addOneToAllAchivements(consecutive);
      syncAllAchivements(consecutive);
    } else {
      for (const auto& a : consecutive) {
        if (a) a->setNumber(0);
      }
    }
  }
  if (!won) return;
  // The bike is the opponent's, not the player's own, and counts only for a win.
  if (const char* key = beatBikeKey(otherMoto)) addOneToAllAchivements(pending(key));
}

void GameLevelManager::updateAchievementsFinishedViewingResults(const MultiplayerAchievementsPendingResults& results) {
  const auto game = getCurrentGame();
  if (!game || !game->minorTurn()) return;
  const int turn = game->minorTurn()->turn;
  // A race is identified by its game and turn, so opening the same results again adds nothing.
  if (configuration().hasRaceAlreadyBeenConsideredForAchievements(game->getGameId(), turn)) return;
  // Marked before anything is counted; every return above this point leaves the race unmarked and
  // free to be counted later.
  configuration().insertRaceToBeConsideredInAchievements(game->getGameId(), turn);
  const bool won = checkIfHasWonMinorTurn(*game);
  const int bike = static_cast<int>(game->minorTurn()->getOtherMoto(game->isUserCreator()));
  for (const auto& [key, seen] : results.getAchievementResults()) {
    // Each result that was seen adds one to its achievements, whether the race was won or lost;
    // only updateAchievements looks at the outcome.
    if (seen) addOneToAllAchivements(pending(key));
  }
  updateAchievements(won, bike);
}

void GameLevelManager::updateAchievementsWhenFinishedRace() {
  const auto game = getCurrentGame();
  // Goes on only when the minor turn has samples from both sides and the bigger turn has none yet,
  // which means a finished comparison with no later race begun.
  if (!game || !noSamples(game->biggerTurn())) return;
  const auto& minor = game->minorTurn();
  if (!minor || minor->creatorPoints().empty() || minor->oponnentPoints().empty()) return;
  configuration().removeRaceToBeConsideredInAchievements(game->getGameId());
  updateAchievements(checkIfHasWonMinorTurn(*game), static_cast<int>(minor->getOtherMoto(game->isUserCreator())));
}

void GameLevelManager::updateAchievementSendSMSorEmailWithFriends(const OrbFacebookUsers& friends) {
  const auto game = getCurrentGame();
  if (!game || !noSamples(game->biggerTurn())) return;
  const auto& minor = game->minorTurn();
  // The minor turn must hold the opponent's samples and none of the player's, so the game is
  // credited while the player has still to answer.
  if (!minor || !minor->getMyPoints(game->isUserCreator()).empty() ||
      minor->getOtherUserPoints(game->isUserCreator()).empty()) {
    return;
  }
  MultiplayerConfiguration& settings = configuration();
  // The kinds are tried in the order Facebook, SMS, email, and the first that applies ends the
  // method, so one call credits one kind at most. A friend without a pending Facebook count still
  // falls through to the other two.
  if (friends.count(otherIdOf(game))) {
    const auto facebookGames = pending("kAchivCreateGameWithFacebook");
    // The configuration is asked only when there is an achievement to credit, as the empty test
    // comes first.
    if (!facebookGames.empty() && settings.hasPendingFBAchievementCount()) {
      addOneToAllAchivements(facebookGames);
      return;
    }
  }
  const auto sms = pending("kAchivCreateGameWithSMS");
  if (!sms.empty() && settings.hasPendingSMSAchievementCount()) {
    addOneToAllAchivements(sms);
    return;
  }
  const auto email = pending("kAchivCreateGameWithEmail");
  if (!email.empty() && settings.hasPendingEmailAchievementCount()) addOneToAllAchivements(email);
}

void GameLevelManager::checkAchievementCreateGameWithFacebook() {
  addOneToAllAchivements(pending("kAchivCreateGameWithFacebook"));
}

void GameLevelManager::checkAchievementCreateGameWithRandom() { addOneToAllAchivements(pending("kAchivCreateRandomGame")); }

void GameLevelManager::setFlowFriends(std::optional<OrbFacebookUsers> friends) {
  std::lock_guard lock(friendsLock_);
  flowFriends_ = std::move(friends);
}

int GameLevelManager::numberOfFriendsPlayingWith(const std::optional<OrbFacebookUsers>& friends) const {
  // No friend list and no game with a friend give the same answer, -1, so callers cannot tell them
  // apart.
  if (!friends) return -1;
  int count = 0;
  std::lock_guard lock(listLock_);
  for (const auto& game : gameList_) {
    // Games are counted, not friends: two games against the same friend count as two.
    if (friends->count(otherIdOf(game))) ++count;
  }
  return count == 0 ? -1 : count;
}

void GameLevelManager::updateFacebookFriendsAchievement() {
  std::optional<OrbFacebookUsers> friends;
  {
    std::lock_guard lock(friendsLock_);
    // Copied under the friends lock, which is released before the count takes the list lock, so
    // the two are not held together.
    friends = flowFriends_;
  }
  // The -1 for no friends becomes 0 here, as an achievement number should not go below zero.
  setAchievementByKey(kFriendsKey, std::max(0, numberOfFriendsPlayingWith(friends)));
}

}  // namespace velkor
