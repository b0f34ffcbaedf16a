/*
 * Starts the three list requests and the rewards request together and reports through a
 * TaskBarrier with one task for each. The download replies hold this manager by raw pointer, so
 * they first check the weak alive_ token, which expires when the manager is destroyed. barrier_
 * marks the newest download, and a list reply carrying an older barrier leaves the lists alone.
 * Rewards go into a map from tournament id to reward id, which claiming looks up.
 */
#include "fest/TournamentsManager.hpp"

#include <algorithm>

#include "fest/FestCache.hpp"
#include "fest/FestConfigurations.hpp"

namespace velkor {

TournamentsManager::TournamentsManager(std::string playerId, FestClient* client,
                                       FestTournamentNotifications* localNotifications)
    : playerId_(std::move(playerId)), client_(client), localNotifications_(localNotifications) {}

TournamentsManager::List TournamentsManager::sortedDescriptions(const platform::Json& tournaments, bool joined) {
  List list;
  for (const auto& t : tournaments.elements()) {
    auto d = TournamentDescription::tournamentDescriptionWithDictionary(t);
    d->userJoined = joined;
    list.push_back(std::move(d));
  }
  // A stable sort keeps the server's order among tournaments that compare equal.
  std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
    return TournamentDescription::isOrderedBefore(*a, *b);
  });
  return list;
}

void TournamentsManager::downloadTournamentsWithCompletion(std::function<void(bool)> completion) {
  // Cleared before the requests start, so a list that fails stays none instead of showing the
  // previous download's content.
  available_.reset();
  active_.reset();
  unclaimed_.reset();
  // A download started while one runs answers for both: each barrier reports its own lists.
  auto barrier = std::make_shared<TaskBarrier>(std::vector<std::string>{"active", "available", "unclaimed", "rewards"},
                                               nullptr);
  std::weak_ptr<bool> alive = alive_;
  barrier->setCompletion([this, alive, completion = std::move(completion)] {
    if (alive.expired()) return;
    // This tests whether each list arrived, not whether it holds anything: an empty list counts as
    // arrived. Failed rewards just close their task and do not make the result false.
    if (completion) completion(available_ && active_ && unclaimed_);
  });
  barrier->destroyCompletionAfterExecution();
  // Must be set before downloadList runs, which takes its barrier from here.
  barrier_ = barrier;
  if (!client_) {
    // No reply will come without a client, so the tasks are closed by hand; with the lists just
    // cleared, the result is false.
    for (const char* task : {"active", "available", "unclaimed", "rewards"}) barrier->taskDone(task);
    return;
  }
  downloadList(&FestClient::tournamentsSubscribedWithSuccess, true, &TournamentsManager::active_, "active");
  downloadList(&FestClient::tournamentsAvailableWithSuccess, false, &TournamentsManager::available_, "available");
  downloadList(&FestClient::tournamentsUnclaimedWithSuccess, true, &TournamentsManager::unclaimed_, "unclaimed");
  downloadRewardsWithCompletion([barrier](bool) { barrier->taskDone("rewards"); });
}

void TournamentsManager::downloadList(void (FestClient::*call)(FestClient::Success, FestClient::Failure), bool joined,
                                      std::optional<List> TournamentsManager::*into, const std::string& task) {
  std::weak_ptr<bool> alive = alive_;
  // The lambdas' copy also keeps an old barrier alive, so its address cannot be reused and the
  // comparison below cannot mistake a new barrier for it.
  std::shared_ptr<TaskBarrier> barrier = barrier_;
  (client_->*call)(
      [this, alive, barrier, joined, into, task](const platform::Json& tournaments) {
        if (alive.expired()) return;
        // A later download owns the lists now; this reply only closes its own barrier.
        if (barrier == barrier_) {
          this->*into = sortedDescriptions(tournaments, joined);
          if (into == &TournamentsManager::active_ && localNotifications_) {
            std::vector<std::pair<std::string, double>> ends;
            for (const auto& d : *active_) {
              // A tournament without an end time is left out of the reminders.
              if (d->expiresAt) ends.emplace_back(d->name, *d->expiresAt);
            }
            localNotifications_->updateActiveTournaments(ends);
          }
        }
        barrier->taskDone(task);
      },
      [alive, barrier, task](long) {
        if (alive.expired()) return;
        barrier->taskDone(task);
      });
}

void TournamentsManager::downloadRewardsWithCompletion(std::function<void(bool)> completion) {
  if (!client_) {
    if (completion) completion(false);
    return;
  }
  std::weak_ptr<bool> alive = alive_;
  client_->rewardsWithSuccess(
      [this, alive, completion](const platform::Json& rewards) {
        if (alive.expired()) return;
        // Merged into the map: a repeated tournament takes the last id, and entries absent from
        // the reply stay until removeReward.
        for (const auto& r : rewards.elements()) {
          const auto tournament = r["tournament_id"];
          const auto id = r["id"];
          if (tournament.isString() && !tournament.stringValue().empty() && !id.isNull()) {
            rewards_[tournament.stringValue()] = id.stringValue();
          }
        }
        if (completion) completion(true);
      },
      [alive, completion](long) {
        if (alive.expired()) return;
        if (completion) completion(false);
      });
}

void TournamentsManager::claimRewardWithAds(bool payWithAds, const std::string& tournamentId,
                                            FestClient::Success success, std::function<void()> failure) {
  const auto reward = rewards_.find(tournamentId);
  if (reward == rewards_.end() || !client_) {
    if (failure) failure();
    return;
  }
  // The entry stays in rewards_ after a claim; removeReward is a separate call. The failure
  // callback is not given the status.
  client_->claimRewardWithId(reward->second, payWithAds, std::move(success), [failure](long) {
    if (failure) failure();
  });
}

// Addresses only the client's cache; the lists and rewards_ held here stay as they are.
void TournamentsManager::invalidateRewards() {
  if (client_) client_->invalidateCacheGroup(kFestCacheTournamentLists);
}

std::vector<FestResourcesFactory::ActiveTournament> TournamentsManager::activeTournaments() const {
  std::vector<FestResourcesFactory::ActiveTournament> out;
  if (!active_) return out;
  // An absent end time is passed on as 0.
  for (const auto& d : *active_) out.push_back({d->uid, d->bikeInUseId, d->expiresAt.value_or(0), d->name});
  return out;
}

}  // namespace velkor
