#include "rankings/SinglePlayerRankings.hpp"

#include <chrono>

#include "platform/facebook/FacebookClient.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/net/HttpSession.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "rankings/RDStagingFactory.hpp"
#include "rankings/RDStagingLocalStorage.hpp"
#include "rankings/SPRankingFacebookFriends.hpp"
#include "rankings/SPRankingFriends.hpp"
#include "rankings/SPRankingNotificationSender.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "social/DVXFacebookSessionWithCache.hpp"
#include "social/OrbFacebookManager.hpp"
#include "social/OrbFacebookManagerEventListener.hpp"

namespace velkor {

namespace {

// Longer than a Graph or cloud transfer may take (their 60 s idle limit).
constexpr int kTransferSeconds = 100;

}  // namespace

SinglePlayerRankings SinglePlayerRankings::make(SPRankingCurrentUser* currentUser, bool ownPushQueue) {
  SinglePlayerRankings r;
  r.facebookFriends = std::make_shared<SPRankingFacebookFriends>(DVXFacebookSessionWithCache::instance());
  SPRankingFriends::Collaborators friends;
  friends.currentUser = currentUser;
  r.friends = SPRankingFriends::friendsWithFacebookFriends(r.facebookFriends, friends);
  r.factory = RDStagingFactory::bestTimes(nullptr, {});
  SPRankingNotificationSender::Collaborators pushes;
  if (ownPushQueue) {
    r.pushQueue = std::make_shared<platform::SerialQueue>("velkor.spr.pushes");
    pushes.queue = r.pushQueue.get();
  }
  r.pushSender = std::make_shared<SPRankingNotificationSender>(pushes);
  r.sameBike = std::make_shared<SinglePlayerSameBikeRanking>(r.friends, r.factory, r.pushSender);
  r.allBike = std::make_shared<SinglePlayerAllBikeRanking>(r.friends, r.factory, r.pushSender);
  return r;
}

bool SinglePlayerRankings::reopenFacebookLogin(double seconds) const {
  struct LoginAnswer final : OrbFacebookManagerEventListener {
    bool refused = false;
    void handleFinishedLoginProcedureWithSuccess(bool success) override { refused = !success; }
  } answer;
  // Without a kept login the session calls nobody back: nothing to wait for.
  platform::FacebookClient& client = platform::FacebookClient::shared();
  const auto kept = client.tokenCache().fetch();
  if (!client.isServiceOn() || !kept || kept->expirationDate <= client.now()) return false;
  OrbFacebookManager& facebook = OrbFacebookManager::getInstance();
  facebook.registerAuthenticationEventListener(answer);
  facebook.performLoginForced(false);
  // The rankings ask for the player themselves once the login is reported.
  const bool known = platform::RunLoop::main().runUntil(
      [&] { return answer.refused || (!allBike->facebookHashKey().empty() && !sameBike->facebookHashKey().empty()); },
      seconds);
  facebook.deregisterAuthenticationEventListener(answer);
  return known && !answer.refused;
}

void SinglePlayerRankings::settle() const {
  const auto busy = [this] {
    std::size_t queued = 0;
    for (const auto* ranking : {allBike.get(), sameBike.get()}) {
      if (!ranking || !ranking->longTaskQueue() || ranking->queueSuspended()) continue;
      ranking->longTaskQueue()->sync([] {});
      queued += ranking->longTaskQueue()->pendingCount();
    }
    if (pushQueue) {
      pushQueue->sync([] {});
      queued += pushQueue->pendingCount();
    }
    return queued;
  };
  // A cloud answer may queue a local write on the main loop, which may queue more cloud work.
  while (busy() > 0 || platform::RunLoop::main().pump() > 0) {
  }
  // The friends' load that a login started stores what it fetched in the Facebook cache from a
  // queue of the session's: a process that ends meanwhile closes the cache under it. Waited for
  // on the real clock (the race runner's stands still), at most as long as a transfer may take.
  DVXFacebookSessionWithCache& session = DVXFacebookSessionWithCache::instance();
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTransferSeconds);
  for (int round = 0; round < 3; ++round) {
    session.waitUntilQueuesAreIdle();
    while (platform::HttpSession::shared().runningCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      platform::RunLoop::main().pump();
      platform::RunLoop::main().waitForWork(0.05);
    }
    platform::RunLoop::main().pump();
  }
  session.waitUntilQueuesAreIdle();
  while (busy() > 0 || platform::RunLoop::main().pump() > 0) {
  }
}

std::size_t SinglePlayerRankings::pendingCount() const {
  std::size_t count = 0;
  for (const auto* ranking : {allBike.get(), sameBike.get()}) {
    if (!ranking) continue;
    for (auto* table : {ranking->localStorage().get(), ranking->loggedOutLocalStorage().get()}) {
      if (table) count += table->getPending().size();
    }
  }
  return count;
}

}  // namespace velkor
