// One asynchronous two-player game: the two players, the last two turns (the earlier `minorTurn`
// and the later `biggerTurn`), the win counts, each player's client version, whether the game is
// still going and when it was last written to the cloud. It decides whose move it is, which turn
// the screens show, how a finished race changes the turn and the win counts (a retry replacing the
// local player's last race included), and when the next turn opens on a new level. Calls named
// My, Other or Current answer for the local player, who is the creator when `isUserCreator`.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/GameTurn.hpp"
#include "multiplayer/data/NewTurnLevel.hpp"
#include "multiplayer/data/User.hpp"

namespace velkor {

class MultiplayerConfiguration;

class MultiplayerGame {
 public:
  /// The game-protocol version this client writes at each of its races.
  static constexpr int kProtocolVersion = 8;
  /// The update time of a record that has none (2001-01-01 00:00:00 UTC).
  static constexpr double kReferenceDate = 0.0;

  /// An empty record: no id, no turns, two users without id named "Racing Buddy", active.
  MultiplayerGame();
  MultiplayerGame(std::string gameId, std::shared_ptr<User> creator, std::shared_ptr<User> oponnent,
                  std::shared_ptr<GameTurn> minorTurn, std::shared_ptr<GameTurn> biggerTurn, bool isUserCreator,
                  int creatorWins, int oponnentWins, bool isActive, int creatorVersion, int oponnentVersion,
                  double lastUpdated);

  /// The local player has watched the result of the earlier turn.
  bool sawVideozinho = false;

  // The stored fields.
  const std::string& getGameId() const { return gameId_; }
  const std::shared_ptr<User>& creatorUser() const { return creatorUser_; }
  const std::shared_ptr<User>& oponnentUser() const { return oponnentUser_; }
  const std::shared_ptr<GameTurn>& minorTurn() const { return minorTurn_; }
  const std::shared_ptr<GameTurn>& biggerTurn() const { return biggerTurn_; }
  bool isUserCreator() const { return isUserCreator_; }
  int creatorWins() const { return creatorWins_; }
  int oponnentWins() const { return oponnentWins_; }
  int creatorVersion() const { return creatorVersion_; }
  int oponnentVersion() const { return oponnentVersion_; }
  bool isActive() const { return isActive_; }
  double lastUpdatedTime() const { return lastUpdatedTime_; }

  // Identity.
  const std::shared_ptr<User>& getCurrentUser() const { return isUserCreator_ ? creatorUser_ : oponnentUser_; }
  const std::shared_ptr<User>& getOtherUser() const { return isUserCreator_ ? oponnentUser_ : creatorUser_; }
  std::string getCurrentUserId() const;
  /// Replaces the local player's user; none is ignored.
  void setMyUser(std::shared_ptr<User> user);
  /// Both ids are not guest ids (a guest id begins with "b").
  bool areBothUsersFromFacebook() const;

  // Counts.
  int getMyWins() const { return isUserCreator_ ? creatorWins_ : oponnentWins_; }
  int getOpponnentWins() const { return isUserCreator_ ? oponnentWins_ : creatorWins_; }
  void increaseMyWins() { ++myWinsRef(); }
  void increaseOtherWins() { ++otherWinsRef(); }
  void decreaseMyWins() { --myWinsRef(); }
  void decreaseOtherWins() { --otherWinsRef(); }
  void setMyVersion(int version) { (isUserCreator_ ? creatorVersion_ : oponnentVersion_) = version; }
  int getMyTurns() const;

  // State.
  /// 0 the local player must race, 1 waiting for the other player, 2 a result to watch, 3 nothing.
  int getCurrentState() const;
  /// The screens show the earlier turn (else the later one).
  bool shoudUseMinorTurn() const;
  bool isLoading() const;
  bool isNewGame() const;
  void setStatus(bool active) { isActive_ = active; }

  // The shown turn, through the local player's role. A record without turns answers 0 and empty.
  int getWorld() const;
  int getLevel() const;
  float getMyTime() const;
  float getOtherTime() const;
  const DataPointsList& getMyPoints() const;
  const DataPointsList& getOtherUserPoints() const;
  float getMyMoto() const;
  float getOtherMoto() const;
  std::optional<std::string> getMyComments() const;
  std::optional<std::string> getOtherComments() const;

  /// The level indices ((world − 1) × 8 + level − 1) of the kept turns, for choosing a new level.
  std::optional<int> minorTurnLevelIndex() const;
  std::optional<int> biggerTurnLevelIndex() const;

  /// Records the local player's race; `replaceOldVersion` replaces the last one (a retry).
  void finishedRace(float time, std::optional<DataPointsList> points, int moto, std::optional<std::string> comments,
                    bool replaceOldVersion, MultiplayerConfiguration* configuration = nullptr);
  /// Opens the next turn on a new level once the latest one is complete.
  void adjustGameWithGameList(const std::vector<std::shared_ptr<MultiplayerGame>>& gameList, int otherVictories,
                              const NewTurnLevel& sources = {});
  /// The local player's comment on the turn it raced last.
  void updateComment(const std::optional<std::string>& comment);

  // Nudges: one a day per game (the shared multiplayer settings when none is given).
  void didPoke(MultiplayerConfiguration* configuration = nullptr) const;
  bool canShowPoke(MultiplayerConfiguration* configuration = nullptr) const;

  /// Moves the game to a new identity of the local player (a guest who logged in).
  void convertFromUser(const User& oldUser, std::shared_ptr<User> newUser);

  /// The winner of a turn from the other player's time `o` and the local player's `x`.
  enum class Winner { Nobody, Me, Other };
  static Winner winner(float o, float x);

 private:
  int& myWinsRef() { return isUserCreator_ ? creatorWins_ : oponnentWins_; }
  int& otherWinsRef() { return isUserCreator_ ? oponnentWins_ : creatorWins_; }
  const GameTurn* shownTurn() const;
  int minorState() const;
  int biggerState() const;
  void count(Winner w, int step);

  std::string gameId_;
  std::shared_ptr<User> creatorUser_;
  std::shared_ptr<User> oponnentUser_;
  std::shared_ptr<GameTurn> minorTurn_;
  std::shared_ptr<GameTurn> biggerTurn_;
  bool isUserCreator_ = false;
  int creatorWins_ = 0;
  int oponnentWins_ = 0;
  int creatorVersion_ = 0;
  int oponnentVersion_ = 0;
  bool isActive_ = true;
  double lastUpdatedTime_ = kReferenceDate;
};

}  // namespace velkor
