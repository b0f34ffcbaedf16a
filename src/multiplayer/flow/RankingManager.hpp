// The multiplayer wins rankings, kept in memory for the run: among the player's Facebook friends
// who have the game (type 0) and among everyone the player has a game with (type 1). Totals are
// read from and written to the cloud users table on the synchronisation queue; a type is fetched
// at most once at a time and not again within 60 seconds of its last completed fetch. The game
// manager reads an opponent's cached total through it and writes the player's own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "multiplayer/data/User.hpp"
#include "multiplayer/flow/MultiplayerWinsRanking.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

class OrbFacebookManager;

struct RankingUnit {
  std::string identifier;
  std::string name;
  int value = 0;
  bool isInRightVersion = true;
  /// A negative total is kept as 0, not in the right version.
  RankingUnit(std::string id, const std::string& givenName, int total);
};

class RankingManagerDelegate {
 public:
  virtual ~RankingManagerDelegate() = default;
  virtual void handleReceiveGeneralRankingList(const std::vector<RankingUnit>& list) = 0;
};

class RankingManager final : public MultiplayerWinsRanking, public OrbFacebookManagerEventListener {
 public:
  static constexpr int kFriends = 0;
  static constexpr int kAllGamesUsers = 1;
  static constexpr double kRefreshSeconds = 60;
  static constexpr std::size_t kMaxIdsRead = 100;

  struct Environment {
    OrbFacebookManager* facebook = nullptr;
    /// The totals of these users, by id; none when nothing was read (unset: the cloud users table).
    std::function<std::optional<std::map<std::string, int>>(const std::vector<std::string>& ids)> readTotals;
    std::function<void(const std::string& userId, int wins)> writeTotal;
    /// Runs cloud work in order (unset: the synchronisation queue, at a very low priority).
    std::function<void(std::function<void()>)> enqueue;
    /// Delivers to the screens (unset: the main queue).
    std::function<void(std::function<void()>)> deliver;
    /// Seconds since the reference date (unset: the process clock).
    std::function<double()> now;
  };

  struct Unit {
    RankingManagerDelegate* delegate = nullptr;
    bool isGettingRankingList = false;
    std::vector<RankingUnit> rankingSortedList;
    double lastTimeGotRankingList = 0;
    std::vector<std::shared_ptr<User>> usersToRetrieveInformation;
  };

  static RankingManager& sharedRankingManager();
  RankingManager();
  explicit RankingManager(Environment environment);
  ~RankingManager() override;

  static std::string getRankingKeyByType(int type);

  void requestGeneralRankingList(RankingManagerDelegate* delegate, const std::string& currentUserId, int type);
  /// The users of type 1; none is ignored.
  void setAllUserPlayingGames(const std::optional<std::vector<std::shared_ptr<User>>>& users);
  int getCachedPlayerWins(const std::string& userId, const std::string& currentUserId) override;
  void updateRankingForId(const std::string& userId, int wins) override;
  void handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) override;
  void requestInformationOfUsersByRankingType(int type);
  /// A copy of the type's state.
  Unit getRankingUnitForType(int type);
  /// A screen going away stops hearing its answer; one that comes back asks to hear again.
  void forgetDelegate(RankingManagerDelegate* delegate);
  void rememberDelegate(RankingManagerDelegate* delegate);

 private:
  Unit& unit(int type);
  OrbFacebookManager& facebook() const;
  void enqueue(std::function<void()> work);
  void deliver(std::function<void()> work);
  double now() const;

  Environment env_;
  std::mutex lock_;
  std::map<std::string, Unit> dataOfRanking_;
  int cachedWinsCalls_ = 1;
  std::vector<RankingManagerDelegate*> forgotten_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
