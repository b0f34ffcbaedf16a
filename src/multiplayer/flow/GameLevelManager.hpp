// The multiplayer player, the game being played or watched and the list of the player's games
// shown in the multiplayer menu, one object for the run. It starts synchronisations, takes the
// games they read, keeps the list within its limit and sorted for the menu, and adds up the win
// totals; it creates games, hands finished races to the synchroniser, nudges, tells friends that
// the player started, builds the new-game link with its short form, and keeps the multiplayer
// achievement counters. The list is changed under its lock; readers on other threads take a copy.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerFlowDelegates.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/NewTurnLevel.hpp"
#include "multiplayer/data/User.hpp"
#include "multiplayer/flow/MultiplayerWinsRanking.hpp"
#include "platform/httpclient/AsyncronousConnectionDelegate.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class Achievement;
class AsyncronousConnection;
class GameSyncronizer;
class GameThreadManager;
class GuestManager;
class MultiplayerAchievementsPendingResults;
class MultiplayerConfiguration;
class MultiplayerFlowManager;
class OrbFacebookManager;
class PoorPlayerIndicatorManager;

namespace platform {
class DispatchQueue;
class ServiceSettings;
}  // namespace platform

/// The screen waiting for a new-game link: the long link, and its short form or none.
class GameLevelManagerGetLinkDelegate {
 public:
  virtual ~GameLevelManagerGetLinkDelegate() = default;
  virtual void setLink(const std::string& longLink, const std::optional<std::string>& shortLink) = 0;
};

class GameLevelManager final : public GameLevelManagerReceiveGameDelegate,
                               public CheckIfUserExistDelegate,
                               public MultiplayerFlowCalls,
                               public OrbFacebookManagerEventListener,
                               public AsyncronousConnectionDelegate {
 public:
  static constexpr const char* kSyncAllGamesQueueId = "sync_all_games";
  static constexpr const char* kNewGameLink = "velkor://newgame?id=%@&name=%@";
  /// A shortener that keeps failing is asked this many times more, then left alone.
  static constexpr int kLinkRetries = 5;
  static constexpr int kCreateRetries = 4;
  /// Below this many updated games every batch redraws the list (and in the last few).
  static constexpr int kRedrawThrottle = 200;
  static constexpr const char* kAlreadyInGameTitle = "Already in a game";
  static constexpr const char* kAlreadyInGameMessage = "Already in a game, please finish before starting a new one";
  static constexpr const char* kCouldNotCreateTitle = "Could not create game";

  /// What the manager works with; each one left unset is the application's.
  struct Environment {
    GameSyncronizer* syncronizer = nullptr;
    MultiplayerFlowManager* flow = nullptr;
    OrbFacebookManager* facebook = nullptr;
    MultiplayerConfiguration* configuration = nullptr;
    GuestManager* guests = nullptr;
    PoorPlayerIndicatorManager* indicators = nullptr;
    GameThreadManager* queues = nullptr;
    /// Where interface work goes.
    platform::DispatchQueue* mainQueue = nullptr;
    /// The shortener's channel and the setting `link_shortener_host`.
    AsyncronousConnection* connection = nullptr;
    const platform::ServiceSettings* settings = nullptr;
    /// The machine model (an "iPod…" model keeps 100 games, the others 400).
    std::function<std::string()> deviceType;
    /// The device's push token, none before one arrived.
    std::function<std::optional<std::string>()> pushToken;
    /// Seconds since 2001, network-corrected: game creation and nudges.
    std::function<double()> now;
    /// Sleeps on a creation retry's own queue.
    std::function<void(double seconds)> sleep;
    /// The pending achievements of a key.
    std::function<std::vector<std::shared_ptr<Achievement>>(const std::string& key)> pendingAchievements;
    /// The total-wins leaderboard (unset: not reported).
    std::function<void(int wins)> reportTotalWins;
    /// The level sources of new games.
    NewTurnLevel newTurnLevel;
  };

  static GameLevelManager& sharedGameLevelManager();
  /// Names the "sync_all_games" queue at once: a queue first named during a race would not wait
  /// for its end.
  GameLevelManager();
  explicit GameLevelManager(Environment environment);
  ~GameLevelManager() override;
  GameLevelManager(const GameLevelManager&) = delete;
  GameLevelManager& operator=(const GameLevelManager&) = delete;

  /// The synchroniser the flow asks (none: the application's).
  void setSyncronizer(GameSyncronizer* syncronizer) { env_.syncronizer = syncronizer; }
  /// The wins ranking (none: opponents unknown, nothing written).
  void setWinsRanking(MultiplayerWinsRanking* ranking) { ranking_ = ranking; }
  void setTotalWinsReporter(std::function<void(int wins)> report) { env_.reportTotalWins = std::move(report); }
  void setPushTokenSource(std::function<std::optional<std::string>()> source) { env_.pushToken = std::move(source); }

  // --- The player ---------------------------------------------------------------------------
  void setLoginType(int loginType) { loginOption_.store(loginType); }
  int loginType() const { return loginOption_.load(); }
  void requestCurrentUser() { requestCurrentUserAgain(); }
  void requestCurrentUserAgain();
  std::shared_ptr<User> currentUser() const;
  /// Nil clears the player (a test's or a logout's).
  void setCurrentUser(std::shared_ptr<User> user);
  void handleReceivedCurrentUserInformation(const OrbFacebookUser& user) override;
  void sendPushNotificationToken(const std::optional<std::string>& token);
  void logout();

  // --- The list -----------------------------------------------------------------------------
  const std::string& currentGameId() const { return currentGameId_; }
  void setCurrentGameId(std::string gameId) { currentGameId_ = std::move(gameId); }
  std::shared_ptr<MultiplayerGame> getCurrentGame() const;
  void setCurrentGame(std::shared_ptr<MultiplayerGame> game);
  /// A copy of the current user's games.
  MultiplayerGameList gameList() const;
  void setGameList(MultiplayerGameList games);
  /// 100 on an iPod, 400 otherwise.
  std::size_t gameListLimit() const;
  void addGame(const std::shared_ptr<MultiplayerGame>& game);
  void removeGame(const std::shared_ptr<MultiplayerGame>& game);
  void clearAllGames();
  void sortGameListByMostPlayed();
  void sortGameListByMostRecent();
  void sortGameList(int type);
  int sortType() const { return isSorted_.load(); }
  std::vector<std::string> getAllUserIdsCurrentlyPlayingGames() const;
  std::vector<std::shared_ptr<User>> getAllUserCurrentlyPlayingGames() const;
  bool hasPlayedMultiplayer() const;
  static bool isId(const std::string& id, const std::vector<std::string>& ids);
  std::vector<std::string> friendsIdCached() const;

  // --- Synchronisation ----------------------------------------------------------------------
  void trySyncAllGames();
  void syncAllGames();
  bool isSyncing() const { return syncing_.load(); }
  int totalWins() const { return totalWinsOffline_.load(); }
  void updateWinnings();
  void checkIfMaxGamesAchieved();
  void handleReceiveGame(const std::shared_ptr<MultiplayerGame>& game, const std::string& userId) override;
  void handleRemoveGamesWithoutOponnent(const std::vector<std::string>& opponentIds) override;
  void handleUpdateInterface(int done, int total, const std::string& userId) override;
  void handleTotalWins(int wins) override;
  void handleFinishedSyncingForUserId(const std::string& userId) override;
  void handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) override;
  void handleCheckIfUserExists(bool exists, const std::optional<SyncError>& error) override;
  std::optional<bool> lastUserCheck() const;

  // --- Games, races, nudges and pushes ------------------------------------------------------
  void tryToCreateGameWithUser(const std::shared_ptr<User>& opponent,
                               std::function<void(const std::optional<SyncError>&)> block);
  bool isTryingToCreateGame() const { return tryingToCreateGame_.load(); }
  void setTryingToCreateGame(bool trying) { tryingToCreateGame_.store(trying); }
  MultiplayerGameList copyGameList() override { return gameList(); }
  void replaceGame(const std::shared_ptr<MultiplayerGame>& game) override;
  void updateMainScreen() override;
  bool setCurrentGameBasedOnOtherPlayer(const std::string& otherUserId) override;
  void recoverAllInformationFromCurrentGame(bool afterReplay) override;
  void createNewGameWith(const std::string& userId, const std::string& name) override;
  /// `createNewGameWith`'s answer: whether a game was made.
  bool createNewGame(const std::string& userId, const std::string& name);
  void finishedTryingToCreateGame() override;
  void finishedTryingToCreateGameWithError(const std::string& message) override;
  void finishedRace(float time, std::optional<DataPointsList> points, int moto, const std::string& comments,
                    bool replaceLast);
  void finishedViewingResults();
  void updateComment(const std::string& text);
  void deleteGame(const std::shared_ptr<MultiplayerGame>& game);
  void sendNudgeToOpponent(const std::shared_ptr<User>& user);
  void hasPengindUploadForGame(const std::string& gameId, PendingUploadDelegate* delegate);
  void sendPushToFriendsTellingItIsTheFirstTimePlaying();
  void sendPushNotificationAlertingFriendsThatStartedPlaying(const OrbFacebookUsers& friends);

  // --- The new-game link --------------------------------------------------------------------
  /// The long link of a player: id and name percent-encoded (all but the unreserved characters).
  static std::string newGameLink(const std::string& userId, const std::string& name);
  void tryToSetLinkToDelegate(GameLevelManagerGetLinkDelegate* delegate);
  /// Drops a waiting screen that goes away.
  void clearLinkDelegate(GameLevelManagerGetLinkDelegate* delegate);
  const std::string& uriLinkToCreateGame() const { return uriLinkToCreateGame_; }
  /// A short link is being asked for (a request out, or a repeat about to go).
  bool isGettingLink() const;
  void responseLocationReceived(const std::string& location) override;
  void dataReceived(const std::optional<std::string>& data) override;
  void noInformationReturned() override;
  void eTagReceived(const std::string&) override {}

  // --- Achievements -------------------------------------------------------------------------
  void setAchievementByKey(const std::string& key, int value);
  static void addOneToAllAchivements(const std::vector<std::shared_ptr<Achievement>>& achievements);
  static void syncAllAchivements(const std::vector<std::shared_ptr<Achievement>>& achievements);
  static bool checkIfHasWonMinorTurn(const MultiplayerGame& game);
  void updateAchievements(bool won, int otherMoto);
  void updateAchievementsFinishedViewingResults(const MultiplayerAchievementsPendingResults& results);
  void updateAchievementsWhenFinishedRace();
  void updateAchievementSendSMSorEmailWithFriends(const OrbFacebookUsers& friends);
  /// A game just created with a Facebook friend, or with a random opponent: one more to each
  /// pending achievement of that kind.
  void checkAchievementCreateGameWithFacebook();
  void checkAchievementCreateGameWithRandom();
  void updateFacebookFriendsAchievement();
  /// Games of the list against a friend of the dictionary; −1 without friends or when none.
  int numberOfFriendsPlayingWith(const std::optional<OrbFacebookUsers>& friends) const;
  /// The friends the flow last received (none: unknown).
  void setFlowFriends(std::optional<OrbFacebookUsers> friends);

 private:
  GameSyncronizer& syncronizer() const;
  MultiplayerFlowManager& flow() const;
  OrbFacebookManager& facebook() const;
  MultiplayerConfiguration& configuration() const;
  GuestManager& guests() const;
  PoorPlayerIndicatorManager& indicators() const;
  GameThreadManager& queues() const;
  platform::DispatchQueue& mainQueue() const;
  AsyncronousConnection& connection() const;
  MultiplayerWinsRanking& ranking() const;
  std::vector<std::shared_ptr<Achievement>> pending(const std::string& key) const;
  double now() const;
  bool isCurrentUser(const std::string& userId) const;
  void actionAfterGotUser();
  void syncAllGamesForReal();
  void sendLinkRequest();
  void linkFailed();
  std::optional<std::string> pushToken() const;

  Environment env_;
  MultiplayerWinsRanking* ranking_ = nullptr;
  std::string currentGameId_;
  mutable std::mutex userLock_;
  std::shared_ptr<User> currentUser_;
  std::shared_ptr<MultiplayerGame> currentGame_;
  mutable std::recursive_mutex listLock_;
  MultiplayerGameList gameList_;
  std::atomic<int> isSorted_{0};
  mutable std::mutex friendsLock_;
  std::vector<std::string> friendsIdCached_;
  std::optional<OrbFacebookUsers> flowFriends_;
  std::atomic<bool> syncing_{false};
  std::atomic<int> loginOption_{-1};
  std::atomic<int> totalWinsOffline_{0};
  std::atomic<bool> isNewUserOfApp_{false};
  std::atomic<bool> tryingToCreateGame_{false};
  mutable std::mutex checkLock_;
  std::optional<bool> lastUserCheck_;
  std::mutex nudgeLock_;
  std::map<std::string, float> oponnentsNudgeList_;
  std::atomic<int> createRetries_{0};
  int linkRetries_ = 0;
  GameLevelManagerGetLinkDelegate* linkDelegate_ = nullptr;
  std::string uriLinkToCreateGame_;
  // Delayed work (a creation retry) is dropped once the manager is gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
