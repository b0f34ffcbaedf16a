/*
 * Collects one prize through a chain of callbacks. claimRewardWithAds makes sure the manager has a
 * reward to claim, claimExistingRewardWithAds sends the claim, and applyReply carries the answer
 * to the player, the saved bikes, analytics and the caller. The callbacks capture a shared_ptr to
 * the claimer, so it stays alive while the manager holds them. Analytics has to run before the
 * player is changed, because it works out the slot usage from what the player held beforehand.
 */
#include "fest/FestRewardClaimer.hpp"

#include "config/VelkorAnalytics.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentsManager.hpp"

namespace velkor {

namespace {
// The analytics codes of a collected prize.
constexpr int kSlotAdded = 0, kSlotRemoved = 1;
constexpr int kSourceTournament = 1, kSourceCompleted = 2;
constexpr int kItemWon = 1, kItemUsedUp = 2, kItemCompleted = 3;
constexpr int kTypeBike = 0, kTypePart = 1;
}  // namespace

// The claim methods call shared_from_this, which throws std::bad_weak_ptr on an object that no
// shared_ptr owns, so a claimer on the stack cannot claim.
std::shared_ptr<FestRewardClaimer> FestRewardClaimer::claimerWithManager(TournamentsManager& manager, std::string tourneyID,
                                                                         FestResourcesFactory& catalog, FestPlayer& player,
                                                                         VelkorAnalytics* analytics) {
  return std::make_shared<FestRewardClaimer>(manager, std::move(tourneyID), catalog, player, analytics);
}

FestRewardClaimer::FestRewardClaimer(TournamentsManager& manager, std::string tourneyID, FestResourcesFactory& catalog,
                                     FestPlayer& player, VelkorAnalytics* analytics)
    : manager_(manager), tourneyID_(std::move(tourneyID)), catalog_(catalog), player_(player), analytics_(analytics) {}

void FestRewardClaimer::claimRewardWithAds(bool payWithAds, Success success, Failure failure) {
  manager_.invalidateRewards();
  if (manager_.hasRewardForTournamentId(tourneyID_)) {
    claimExistingRewardWithAds(payWithAds, std::move(success), std::move(failure));
    return;
  }
  auto self = shared_from_this();
  // Both callbacks are copied into the lambda, as the answer may come after this method has
  // returned. Once the download succeeds, the claim is sent without asking again whether the
  // tournament has a reward.
  manager_.downloadRewardsWithCompletion([self, payWithAds, success, failure](bool succeeded) {
    if (!succeeded) {
      if (failure) failure();
      return;
    }
    self->claimExistingRewardWithAds(payWithAds, success, failure);
  });
}

void FestRewardClaimer::claimExistingRewardWithAds(bool payWithAds, Success success, Failure failure) {
  auto self = shared_from_this();
  manager_.claimRewardWithAds(
      payWithAds, tourneyID_, [self, success](const platform::Json& reply) { self->applyReply(reply, success); },
      std::move(failure));
}

std::vector<std::shared_ptr<FestPart>> FestRewardClaimer::consumedParts(const platform::Json& prize) const {
  std::vector<std::shared_ptr<FestPart>> parts;
  for (const platform::Json& consumed : prize["consumed_items"].elements()) {
    if (!consumed.isObject()) continue;
    const auto it = player_.parts.find(consumed["item_id"].stringValue());
    // A part the player does not hold cannot be used up here: the next player download mends it.
    if (it == player_.parts.end() || !it->second) continue;
    parts.push_back(it->second);
  }
  return parts;
}

// Null means the prize completed no bike; sendEventsForCollectedPrize then leaves out the
// completion events.
std::shared_ptr<FestBike> FestRewardClaimer::mergedBikeFromDict(const platform::Json& prize) {
  const platform::Json merged = prize["merged_bike"];
  return merged.isObject() ? FestBike::bikeWithDictionary(merged) : nullptr;
}

void FestRewardClaimer::applyReply(const platform::Json& reply, const Success& success) {
  std::shared_ptr<ItemProtocol> prize;
  std::shared_ptr<FestBike> completed;
  std::vector<std::shared_ptr<FestPart>> used;
  // Only the first member reward is applied. If it is not an object, prize and completed stay null
  // and used stays empty, yet the gem count, the saved bikes and the success callback are still
  // handled.
  const platform::Json first = reply["member_rewards"].at(0);
  if (first.isObject()) {
    prize = FestResourcesFactory::itemWithDictionary(first["reward_item"]);
    completed = mergedBikeFromDict(first);
    used = consumedParts(first);
    manager_.removeReward(tourneyID_);
    sendEventsForCollectedPrize(prize, completed, used);
  }
  std::vector<std::string> usedIds;
  for (const auto& part : used) {
    if (part->uid()) usedIds.push_back(*part->uid());
  }
  player_.earnedItem(prize, completed, usedIds);
  // The new count is wrapped alone under "gems_count", so this call carries no other player data;
  // "player_updates" is left to the success callback.
  player_.updateWithDictionary(
      platform::Json(nlohmann::json{{"gems_count", reply["updated_gems_count"].raw()}}));
  catalog_.savePlayerBikes();
  if (success) {
    success(prize, used, completed, reply["player_updates"], reply["updated_reward_retry_price"].intValue(),
            reply["updated_ad_for_extra_reward"].boolValue());
  }
}

void FestRewardClaimer::sendEventsForCollectedPrize(const std::shared_ptr<ItemProtocol>& prize,
                                                    const std::shared_ptr<FestBike>& mergedBike,
                                                    const std::vector<std::shared_ptr<FestPart>>& removedParts) {
  if (!analytics_ || !prize) return;
  const int capacity = player_.reservedSlotsCount;
  const int removed = static_cast<int>(removedParts.size());
  // What the player held before the prize, plus the prize, minus the consumed parts: 3 bikes, 5
  // parts and 2 consumed give 3 + 5 + 1 - 2 = 7. When a won part completes a bike the total stays
  // the same, since the part goes out as the bike comes in.
  const int usage = static_cast<int>(player_.bikes.size() + player_.parts.size()) + 1 - removed;
  const auto bikeName = [this](const std::string& type) { return catalog_.nameForBikeType(type).value_or(type); };

  analytics_->slotChange(kSlotAdded, 1, usage, capacity);
  // A prize that is not a FestPart is reported as a bike.
  const auto prizePart = std::dynamic_pointer_cast<FestPart>(prize);
  if (!prizePart) {
    const std::string type = prize->bikeType();
    analytics_->festGotBikeSource(kSourceTournament, bikeName(type), catalog_.categoryForBikeType(type), 0);
    analytics_->ownedItemChange(kItemWon, bikeName(type), catalog_.categoryForBikeType(type), 1, usage, kTypeBike);
  } else {
    analytics_->ownedItemChange(kItemWon, catalog_.nameForPart(*prizePart), catalog_.categoryForBikeType(prizePart->bikeType()),
                                1, usage, kTypePart);
  }
  if (!mergedBike) return;
  const std::string type = mergedBike->bikeType();
  analytics_->festGotBikeSource(kSourceCompleted, bikeName(type), catalog_.categoryForBikeType(type), 2);
  analytics_->slotChange(kSlotAdded, 1, usage, capacity);
  analytics_->slotChange(kSlotRemoved, -removed, usage, capacity);
  analytics_->ownedItemChange(kItemCompleted, bikeName(type), catalog_.categoryForBikeType(type), 1, usage, kTypeBike);
  for (const auto& part : removedParts) {
    analytics_->ownedItemChange(kItemUsedUp, catalog_.nameForPart(*part), catalog_.categoryForItem(*part), -1, usage,
                                kTypePart);
  }
  // removedParts was picked from the parts held before the prize was added, so a won part that
  // went straight into the bike gets its own used-up event to balance the won event above.
  if (prizePart) {
    analytics_->ownedItemChange(kItemUsedUp, catalog_.nameForPart(*prizePart), catalog_.categoryForItem(*prizePart), -1,
                                usage, kTypePart);
  }
}

}  // namespace velkor
