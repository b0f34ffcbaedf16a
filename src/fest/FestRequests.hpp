// The table of the tournaments server's calls: one function per endpoint, named after the call,
// giving its request, reply group, max age, the groups it makes stale and how its reply unwraps.
#pragma once

#include <string>
#include <vector>

#include "fest/FestRequestOperation.hpp"

namespace velkor {

// The class has no fields and its endpoint functions are static, so everything particular to a
// call has to come in as an argument. An outside id meant for a path belongs in segment first:
// percent-encoding turns "a/b" into "a%2Fb", which stays one segment instead of adding a level.
class FestRequests {
 public:
  static FestRequestSpec getConfigFile(const std::string& path);
  static FestRequestSpec getPlayer(const std::string& playerId);
  static FestRequestSpec getTournament(const std::string& tournamentId);
  /// `list`: "subscribed", "available" or "unclaimed".
  static FestRequestSpec getTournamentList(const std::string& playerId, const std::string& list);
  static FestRequestSpec getRewards(const std::string& playerId);
  // All four arguments are strings, so the compiler accepts them in any order; a swap of bikeType
  // and bikeItemId shows up only at run time.
  static FestRequestSpec postTournamentMembership(const std::string& playerId, const std::string& tournamentId,
                                                  const std::string& bikeType, const std::string& bikeItemId);
  static FestRequestSpec putStartQualifyingAttempt(const std::string& playerId, const std::string& tournamentId,
                                                   const std::string& attemptId, const std::string& trackId);
  // Takes the same four ids in the same order as putStartQualifyingAttempt, with the elapsed time
  // added. The caller supplies the attempt id in both.
  static FestRequestSpec putQualifyAttempt(const std::string& playerId, const std::string& tournamentId,
                                           const std::string& attemptId, const std::string& trackId,
                                           double elapsedTime);
  static FestRequestSpec postReservedSlot(const std::string& playerId, long long slots, long long price);
  static FestRequestSpec postExtraTurn(const std::string& playerId, const std::string& tournamentId,
                                       const std::string& trackId);
  // Takes itemIds as ready-made JSON, unlike postBlend with its string vectors, so the caller
  // settles its shape.
  static FestRequestSpec postPowerUpFusion(const std::string& playerId, const std::string& baseBikeId,
                                           const nlohmann::json& itemIds);
  // Both id lists have the same type, so swapping them still compiles. userConfirmed has no
  // default, which makes each caller decide it.
  static FestRequestSpec postBlend(const std::string& playerId, const std::string& recipeId,
                                   const std::vector<std::string>& baseBikeIds,
                                   const std::vector<std::string>& additionalIngredientIds, bool userConfirmed);
  static FestRequestSpec postMachineSpin(const std::string& playerId);
  // The amount is unsigned: a negative number passed here converts without an error, -1 becoming
  // the largest unsigned long long.
  static FestRequestSpec postGemPurchase(const std::string& playerId, const std::string& transactionId,
                                         unsigned long long amount);
  static FestRequestSpec deleteReward(const std::string& playerId, const std::string& rewardId, bool payWithAds);
  static FestRequestSpec postStaminaPurchase(const std::string& playerId);
  static FestRequestSpec postAd(const std::string& playerId);
  static FestRequestSpec optionsAd(const std::string& playerId);
  static FestRequestSpec putApnsDevice(const std::string& playerId, const std::string& pushToken,
                                       const std::string& bundleId, const std::string& environment);
  static FestRequestSpec putFacebookID(const std::string& playerId, const std::string& facebookId);

  /// An outside id as one path segment.
  static std::string segment(const std::string& id) { return OAuth1Client::percentEncode(id); }
};

}  // namespace velkor
