// Collects the prize of one ended tournament (possibly paid by watching an advertisement): the
// claim goes through the tournaments manager, which downloads the rewards first when it knows
// none for the tournament; the outcome is applied to the player (the prize, a bike it completed,
// the parts that used up, the ruby count), the player's bikes are stored, and the collection is
// reported to analytics. One claimer per claim.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fest/FestBike.hpp"
#include "fest/FestPart.hpp"
#include "fest/ItemProtocol.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

class FestPlayer;
class FestResourcesFactory;
class TournamentsManager;
class VelkorAnalytics;

class FestRewardClaimer : public std::enable_shared_from_this<FestRewardClaimer> {
 public:
  /// The prize, the parts it used up, the bike it completed, the reply's "player_updates", the
  /// price of the next paid retry and whether an advertisement may pay for an extra prize.
  using Success = std::function<void(const std::shared_ptr<ItemProtocol>& prize,
                                     const std::vector<std::shared_ptr<FestPart>>& usedParts,
                                     const std::shared_ptr<FestBike>& completedBike, const platform::Json& playerUpdates,
                                     long long retryPrice, bool adForExtraReward)>;
  using Failure = std::function<void()>;

  /// None of the five is owned; each must outlive the claim.
  static std::shared_ptr<FestRewardClaimer> claimerWithManager(TournamentsManager& manager, std::string tourneyID,
                                                               FestResourcesFactory& catalog, FestPlayer& player,
                                                               VelkorAnalytics* analytics);
  FestRewardClaimer(TournamentsManager& manager, std::string tourneyID, FestResourcesFactory& catalog,
                    FestPlayer& player, VelkorAnalytics* analytics);

  void claimRewardWithAds(bool payWithAds, Success success, Failure failure = nullptr);
  void claimExistingRewardWithAds(bool payWithAds, Success success, Failure failure);
  void sendEventsForCollectedPrize(const std::shared_ptr<ItemProtocol>& prize, const std::shared_ptr<FestBike>& mergedBike,
                                   const std::vector<std::shared_ptr<FestPart>>& removedParts);
  /// The player's parts a prize object's "consumed_items" name; entries of another kind or naming
  /// no part the player holds are skipped.
  std::vector<std::shared_ptr<FestPart>> consumedParts(const platform::Json& prize) const;
  static std::shared_ptr<FestBike> mergedBikeFromDict(const platform::Json& prize);

 private:
  void applyReply(const platform::Json& reply, const Success& success);

  TournamentsManager& manager_;
  std::string tourneyID_;
  FestResourcesFactory& catalog_;
  FestPlayer& player_;
  VelkorAnalytics* analytics_;
};

}  // namespace velkor
