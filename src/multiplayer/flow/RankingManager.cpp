/*
 * Answers a ranking request at once with the list it holds, then refreshes that list in the
 * background when it is old enough. Friends are first fetched through Facebook; the users of the
 * other ranking must be handed in beforehand. Both paths meet in
 * requestInformationOfUsersByRankingType, which reads the totals, sorts them and delivers the new
 * list, by default on the main queue. lock_ guards the state of each ranking and is released
 * before a delegate is called. A delegate has to be forgotten before it is destroyed.
 */
#include "multiplayer/flow/RankingManager.hpp"

#include <algorithm>

#include "common/ApplicationInstance.hpp"
#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/data/GameSyncronizer.hpp"
#include "multiplayer/data/GameThreadManager.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/DispatchQueue.hpp"
#include "platform/foundation/Operation.hpp"
#include "social/OrbFacebookManager.hpp"

namespace velkor {

namespace {
constexpr int kVeryLowPriority = -8;
constexpr double kQueuePriority = 0.1;
constexpr double kFriendsTimeout = 30;
}  // namespace

// A negative total marks an entry as not in the right version and counts as 0: -1 gives value 0
// and isInRightVersion false.
RankingUnit::RankingUnit(std::string id, const std::string& givenName, int total)
    : identifier(std::move(id)),
      name(MultiplayerUtils::adjustName(givenName)),
      value(total < 0 ? 0 : total),
      isInRightVersion(total >= 0) {}

RankingManager& RankingManager::sharedRankingManager() { return ApplicationInstance<RankingManager>::get(); }

RankingManager::RankingManager() : RankingManager(Environment{}) {}

RankingManager::RankingManager(Environment environment) : env_(std::move(environment)) {
  // With an enqueue of its own the environment bypasses the shared sync queue, so that queue's
  // priority is left alone.
  if (!env_.enqueue) {
    GameThreadManager::sharedGameThreadManager().setThreadPriority(GameSyncronizer::kSyncQueueId, kQueuePriority);
  }
}

// Queued refresh work holds only a weak reference to this flag and gives up when it is false or
// gone.
RankingManager::~RankingManager() { *alive_ = false; }

std::string RankingManager::getRankingKeyByType(int type) {
  if (type == kFriends) return "RANKING_FRIENDS";
  if (type == kAllGamesUsers) return "RANKING_ALLGAMESUSERS";
  return "null";
}

// Creates the entry on first use, so even a read can change the map; call it with lock_ held.
// Types other than the two known ones share the "null" entry.
RankingManager::Unit& RankingManager::unit(int type) { return dataOfRanking_[getRankingKeyByType(type)]; }

OrbFacebookManager& RankingManager::facebook() const {
  return env_.facebook ? *env_.facebook : OrbFacebookManager::getInstance();
}

void RankingManager::enqueue(std::function<void()> work) {
  if (env_.enqueue) return env_.enqueue(std::move(work));
  auto operation = platform::BlockOperation::make(std::move(work));
  operation->setQueuePriority(kVeryLowPriority);
  GameThreadManager::sharedGameThreadManager().addBlock(operation, GameSyncronizer::kSyncQueueId);
}

void RankingManager::deliver(std::function<void()> work) {
  if (env_.deliver) return env_.deliver(std::move(work));
  platform::DispatchQueue::main().async(std::move(work));
}

double RankingManager::now() const {
  return env_.now ? env_.now() : platform::Clock::shared().now();
}

void RankingManager::requestGeneralRankingList(RankingManagerDelegate* delegate, const std::string&, int type) {
  std::vector<RankingUnit> current;
  {
    std::lock_guard guard(lock_);
    current = unit(type).rankingSortedList;
  }
  if (delegate) delegate->handleReceiveGeneralRankingList(current);
  // The friends ranking needs a logged-in user; the one of all users does not.
  if (!(type == kAllGamesUsers || facebook().checkIfUserIsCurrentlyLoggedIn())) return;
  {
    std::lock_guard guard(lock_);
    Unit& u = unit(type);
    if (u.isGettingRankingList) {
      // The answer goes to the latest asker.
      u.delegate = delegate;
      return;
    }
    // The age counts from the end of the last refresh, and a list exactly kRefreshSeconds old
    // still counts as fresh.
    if (now() - u.lastTimeGotRankingList <= kRefreshSeconds) return;
    u.isGettingRankingList = true;
    u.delegate = delegate;
    // The friends list is built by appending, first the player and then the friends, so without
    // this each refresh would list everybody again.
    if (type == kFriends) u.usersToRetrieveInformation.clear();
  }
  if (type == kFriends) {
    auto alive = std::weak_ptr<bool>(alive_);
    enqueue([this, alive] {
      if (auto a = alive.lock(); !a || !*a) return;
      OrbFacebookManager& fb = facebook();
      // The player is ranked among the friends; with no cached information the refresh goes on
      // without them.
      const auto me = fb.getCachedUserInformationForUserId("me");
      if (me) {
        std::lock_guard guard(lock_);
        unit(kFriends).usersToRetrieveInformation.push_back(std::make_shared<User>(me->facebookId, me->name));
      }
      fb.requestCurrentUserFriendsWithPictures(false, 1, *this, kFriendsTimeout);
    });
  } else if (type == kAllGamesUsers) {
    requestInformationOfUsersByRankingType(kAllGamesUsers);
  }
}

void RankingManager::setAllUserPlayingGames(const std::optional<std::vector<std::shared_ptr<User>>>& users) {
  // No value keeps the users handed in before, while an empty list replaces them.
  if (!users) return;
  std::lock_guard guard(lock_);
  unit(kAllGamesUsers).usersToRetrieveInformation = *users;
}

// Second step of the friends refresh: the friends join the player already in the list, then their
// totals are read.
void RankingManager::handleReceivedCurrentUserFriends(const OrbFacebookUsers& friends) {
  {
    std::lock_guard guard(lock_);
    auto& users = unit(kFriends).usersToRetrieveInformation;
    for (const auto& [id, user] : friends) users.push_back(std::make_shared<User>(user.facebookId, user.name));
  }
  requestInformationOfUsersByRankingType(kFriends);
}

void RankingManager::requestInformationOfUsersByRankingType(int type) {
  auto alive = std::weak_ptr<bool>(alive_);
  enqueue([this, alive, type] {
    if (auto a = alive.lock(); !a || !*a) return;
    std::vector<std::shared_ptr<User>> users;
    {
      std::lock_guard guard(lock_);
      // Works on a copy so that the slow read of the totals does not hold the lock.
      users = unit(type).usersToRetrieveInformation;
    }
    std::vector<std::string> ids;
    for (const auto& user : users) {
      // Skipped users do not count towards the limit, only ids really added do.
      if (ids.size() == kMaxIdsRead) break;
      if (user && !user->getUserId().empty()) ids.push_back(user->getUserId());
    }
    std::optional<std::map<std::string, int>> totals;
    if (env_.readTotals) {
      totals = env_.readTotals(ids);
    } else {
      totals = DynamoUserDao().getGeneralRankingValueForListOfUsers(ids);
    }
    std::vector<RankingUnit> list;
    for (const auto& user : users) {
      if (!user || !totals) continue;
      const auto found = totals->find(user->getUserId());
      // Users with no total or a negative one are left out, so every entry made here has
      // isInRightVersion true.
      if (found == totals->end() || found->second < 0) continue;
      list.emplace_back(user->getUserId(), user->getName(), found->second);
    }
    // Highest total first, equal totals by the shortened name: Bia 12, Ana 12 and Caio 30 come out
    // as Caio, Ana, Bia.
    std::stable_sort(list.begin(), list.end(), [](const RankingUnit& a, const RankingUnit& b) {
      return a.value != b.value ? a.value > b.value : a.name < b.name;
    });
    RankingManagerDelegate* delegate = nullptr;
    {
      // The list, the delegate, the flag and the time change under one lock, so a request arriving
      // meanwhile either joins this refresh or sees it finished. The delegate is taken out here
      // and is answered once.
      std::lock_guard guard(lock_);
      Unit& u = unit(type);
      u.rankingSortedList = list;
      delegate = u.delegate;
      u.delegate = nullptr;
      u.isGettingRankingList = false;
      u.lastTimeGotRankingList = now();
    }
    if (delegate) {
      deliver([this, alive, delegate, list] {
        // Checked again because the manager can go away between queuing this block and running it.
        if (auto a = alive.lock(); !a || !*a) return;
        {
          // A screen that went away in the meantime hears nothing.
          std::lock_guard guard(lock_);
          if (std::find(forgotten_.begin(), forgotten_.end(), delegate) != forgotten_.end()) return;
        }
        delegate->handleReceiveGeneralRankingList(list);
      });
    }
  });
}

// Clears the delegate where it still waits, and keeps its address for lists already queued for
// delivery. The address is only compared, never followed.
void RankingManager::forgetDelegate(RankingManagerDelegate* delegate) {
  std::lock_guard guard(lock_);
  for (auto& [key, u] : dataOfRanking_) {
    if (u.delegate == delegate) u.delegate = nullptr;
  }
  forgotten_.push_back(delegate);
}

// A new screen can be created at the address of a forgotten one; until it is remembered, refreshed
// lists would not reach it.
void RankingManager::rememberDelegate(RankingManagerDelegate* delegate) {
  std::lock_guard guard(lock_);
  forgotten_.erase(std::remove(forgotten_.begin(), forgotten_.end(), delegate), forgotten_.end());
}

// Looks only in the friends list already held and gives -1 for a player not in it. Calls 0, 5, 10
// and so on also ask for a refresh, as does any call that finds the list empty; the result never
// waits for it.
int RankingManager::getCachedPlayerWins(const std::string& userId, const std::string& currentUserId) {
  int wins = -1;
  bool empty = false;
  int call = 0;
  {
    std::lock_guard guard(lock_);
    const auto& list = unit(kFriends).rankingSortedList;
    empty = list.empty();
    for (const auto& entry : list) {
      if (entry.identifier == userId) {
        wins = entry.value;
        break;
      }
    }
    call = cachedWinsCalls_++;
  }
  // Made after the lock is released, since the request takes lock_ itself.
  if (call % 5 == 0 || empty) requestGeneralRankingList(nullptr, currentUserId, kFriends);
  return wins;
}

// Writes the total through the queue and leaves the held lists alone; a new value shows there only
// after a refresh.
void RankingManager::updateRankingForId(const std::string& userId, int wins) {
  enqueue([this, userId, wins] {
    if (env_.writeTotal) {
      env_.writeTotal(userId, wins);
    } else {
      DynamoUserDao().setGeneralRankingValue(wins, userId);
    }
  });
}

// Returns a copy made under the lock, so the caller can read it while a refresh goes on.
RankingManager::Unit RankingManager::getRankingUnitForType(int type) {
  std::lock_guard guard(lock_);
  return unit(type);
}

}  // namespace velkor
