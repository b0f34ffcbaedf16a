// The one object that turns game operations into queued cloud writes and cloud reads into games:
// creating a game (its item and both opponent links), a race result, comments, deleting a game,
// draining a user's outbox, reading a user's games (whole or without ghost data), and rebuilding a
// user's game list from the cache and the server for the move of a guest account. It keeps the
// hash keys of the writes the last drain left waiting, so a server read never replaces a game
// whose local change the server has not yet received.
//
// Items read from the table are other players' writing: one whose attributes are of the wrong
// kind, or whose numbers, date or ghost data do not read, is left out with a log line naming the
// game; the rest of the batch still arrives.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/DynamoDao.hpp"
#include "multiplayer/data/MultiplayerFlowDelegates.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "multiplayer/data/NewTurnLevel.hpp"
#include "multiplayer/data/SendPushServiceProtocol.hpp"
#include "platform/cloud/DynamoDbTypes.hpp"

namespace velkor {

class MultiplayerConfiguration;
class MultiplayerDBManager;

class GameSessionLogic {
 public:
  using GameList = MultiplayerGameList;

  /// What the logic works with; each one left unset is the application's.
  struct Environment {
    /// The client manager, settings, timing and edition of the tables; its outbox and
    /// configuration are taken from below when unset there.
    CloudTablesCollaborators cloud;
    MultiplayerDBManager* store = nullptr;
    MultiplayerConfiguration* configuration = nullptr;
    /// Where the skipped items and the failed race results are logged; unset: standard error.
    std::function<void(const std::string&)> log;
  };

  GameSessionLogic();
  explicit GameSessionLogic(Environment environment);
  GameSessionLogic(const GameSessionLogic&) = delete;
  GameSessionLogic& operator=(const GameSessionLogic&) = delete;

  static GameSessionLogic& sharedGameSessionLogic();

  /// The flow whose game list the drain's push dispatch reads (none: no list, so no push).
  void setFlow(MultiplayerFlowCalls* flow);
  MultiplayerFlowCalls* flow() const;

  /// Drains the user's outbox in order; true when every record finished. Drains run one at a time.
  bool uploadAllGamesInDBByUserId(const std::string& userId, SendPushServiceProtocol* push);
  /// False, with nothing queued, for a game whose two players have one id.
  bool createGame(const std::shared_ptr<MultiplayerGame>& game, SendPushServiceProtocol* push);
  void deleteGame(const std::shared_ptr<MultiplayerGame>& game, SendPushServiceProtocol* push);
  void updateGame(const std::shared_ptr<MultiplayerGame>& game, bool replaceLast);
  void updateGameComments(const std::shared_ptr<MultiplayerGame>& game, SendPushServiceProtocol* push);

  static std::shared_ptr<MultiplayerGame> getGameFromList(const std::string& gameId, const GameList& list);
  /// The server's copy; with `forceCondition` none while the server's current turn is not past
  /// `turnNumber - notPlayed` (a server turn of 1 is always read).
  std::shared_ptr<MultiplayerGame> getGameFromDatabase(const std::string& gameId, const std::string& userId,
                                                       bool forceCondition, int turnNumber, int notPlayed);
  void removeNotSynchronizedGamesFrom(std::vector<std::string>& opponentIds, const std::string& userId);
  /// Whole games, also stored in the cache.
  GameList getGamesOfUser(const std::string& userId, std::vector<std::string> friends);
  /// Games without ghost data; the cache is not touched.
  GameList getGameMetadataOfUser(const std::string& userId, std::vector<std::string> friends);
  void updateLocalDB(const GameList& games);
  /// The games of the items in item order, malformed items left out.
  GameList deserializeGames(const std::vector<platform::Item>& items, const std::string& userId);
  /// Why an item read from the table cannot be a game, or none.
  static std::optional<std::string> malformedItemReason(const platform::Item& item);

  /// Rebuilds `list` from the cache and the server (see the guest migration).
  void selectWithFacebookId(const std::string& userId, GameList& list,
                            const std::shared_ptr<MultiplayerGame>& currentGame, bool forceToBeFromServer,
                            bool* internetProblem, SendPushServiceProtocol* push);

  /// Throws what the table read throws.
  bool checkIfUserExists(const std::string& userId);
  /// False on failure.
  bool checkIfHasGameWithUser(const std::string& otherUserId, const std::string& currentUserId);
  void deletesGameListDiassociatingUsers(const GameList& games, const std::string& newUserId);
  void savesGameListAssociatingWithUsers(const GameList& games);

  /// The hash keys the last drain left waiting.
  std::vector<std::string> gameNotSyncronizedList() const;
  bool isNotSynchronized(const std::string& hashKey) const;
  /// The item a new game is created with.
  static GenericDynamoRequest::Attributes newGameItem(const MultiplayerGame& game);
  /// A new game of `me` (its creator) with `other`, nobody raced, its first turn on a level chosen
  /// against `gameList`; none when the two have one id.
  static std::shared_ptr<MultiplayerGame> newGame(const std::shared_ptr<User>& me, const std::shared_ptr<User>& other,
                                                  const GameList& gameList, const NewTurnLevel& sources = {});

 private:
  MultiplayerDBManager& store() const;
  MultiplayerConfiguration& configuration() const;
  CloudTablesCollaborators cloud() const;
  void log(const std::string& line) const;
  void queue(const GenericDynamoRequest& request, const std::string& userId);
  GameList readGames(const std::string& userId, std::vector<std::string> friends, bool whole);

  Environment environment_;
  std::atomic<MultiplayerFlowCalls*> flow_{nullptr};
  mutable std::mutex listLock_;
  std::vector<std::string> gameNotSyncronizedList_;
  std::mutex drainLock_;
  std::mutex rebuildLock_;
  int rebuildCount_ = 0;
};

}  // namespace velkor
