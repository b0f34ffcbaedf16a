// The player's three tournament lists (joined and running, open to join, ended with a prize to
// collect) and uncollected prizes, downloaded together. Made by the hub when it opens; the joined
// list feeds the tournament reminders and tells the catalogue which bikes are entered.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/FestClient.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TaskBarrier.hpp"
#include "fest/TournamentDescription.hpp"

namespace velkor {

class FestTournamentNotifications;

class TournamentsManager {
 public:
  using List = std::vector<std::shared_ptr<TournamentDescription>>;

  /// Neither the client nor the notifications are owned; the notifications may be none.
  TournamentsManager(std::string playerId, FestClient* client, FestTournamentNotifications* localNotifications);
  TournamentsManager(const TournamentsManager&) = delete;
  TournamentsManager& operator=(const TournamentsManager&) = delete;

  /// All three lists and the rewards at once; YES when every one arrived. A list that failed is
  /// none; the others are kept.
  void downloadTournamentsWithCompletion(std::function<void(bool succeeded)> completion);
  void downloadRewardsWithCompletion(std::function<void(bool succeeded)> completion);
  bool hasRewardForTournamentId(const std::string& tournamentId) const { return rewards_.contains(tournamentId); }
  /// Without a known reward id the failure runs at once and nothing is sent.
  void claimRewardWithAds(bool payWithAds, const std::string& tournamentId, FestClient::Success success,
                          std::function<void()> failure);
  void removeReward(const std::string& tournamentId) { rewards_.erase(tournamentId); }
  void invalidateRewards();

  const std::optional<List>& available() const { return available_; }
  const std::optional<List>& active() const { return active_; }
  const std::optional<List>& unclaimed() const { return unclaimed_; }
  const std::map<std::string, std::string>& rewards() const { return rewards_; }
  const std::string& playerId() const { return playerId_; }

  /// The joined tournaments as the catalogue reads them (`FestResourcesFactory::Collaborators`).
  std::vector<FestResourcesFactory::ActiveTournament> activeTournaments() const;
  /// Every list sorted: a special prize first, then lower category, then id.
  static List sortedDescriptions(const platform::Json& tournaments, bool joined);

 private:
  void downloadList(void (FestClient::*call)(FestClient::Success, FestClient::Failure), bool joined,
                    std::optional<List> TournamentsManager::*into, const std::string& task);

  std::optional<List> available_;
  std::optional<List> active_;
  std::optional<List> unclaimed_;
  std::string playerId_;
  FestClient* client_;
  std::map<std::string, std::string> rewards_;
  FestTournamentNotifications* localNotifications_;
  std::shared_ptr<TaskBarrier> barrier_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
