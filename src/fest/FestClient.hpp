// The one entry to the tournaments server: one call per server operation, each making its request
// operation (the `FestRequests` table) and triggering it on the client's executor; player creation
// and look-up, which run before a player has tokens; the Accept media type with the API version;
// and whether a rewarded ad may be claimed. With the tournaments host off, every call fails at
// once with status 0.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/FestOperationExecutor.hpp"
#include "fest/FestRequestOperation.hpp"
#include "fest/FestTokenizedExecutor.hpp"
#include "platform/httpclient/DVXSecureClient.hpp"

namespace velkor {

namespace platform {
class ServiceSettings;
class HttpSession;
class DispatchQueue;
}  // namespace platform

class FestClient {
 public:
  using Success = std::function<void(const platform::Json& value)>;
  using Failure = std::function<void(long status)>;
  using Completion = std::function<void(bool succeeded)>;
  static constexpr const char* kApiVersion = "1.2";

  /// The signed client of the tournaments host; none when the host is off or refused.
  static std::unique_ptr<DVXSecureClient> makeHttpClient(const platform::ServiceSettings& settings,
                                                         platform::HttpSession* session = nullptr,
                                                         platform::DispatchQueue* deliverOn = nullptr);

  /// A signed client gets the token executor; any other the plain one; none fails every call.
  FestClient(std::shared_ptr<OAuth1Client> client, std::string playerId,
             FestTokenizedExecutor::Collaborators collaborators = {});

  const std::string& playerId() const { return playerId_; }
  OAuth1Client* client() const { return client_.get(); }
  FestOperationExecutor& tokenRetriever() const { return *tokenRetriever_; }
  bool isAdsAvailable() const { return isAdsAvailable_; }

  void reset() { tokenRetriever_->reset(); }
  void invalidateCacheGroup(int group) { tokenRetriever_->invalidateCacheGroup(group); }
  void invalidateCache() { tokenRetriever_->invalidateCache(); }

  /// Adds "Accept: application/vnd.<vendor>; version=1.2" (the vendor a setting).
  static void addVersionToRequest(platform::HttpRequest& request);

  void configFileWithPath(const std::string& path, Success success, Failure failure);
  void fameScaleWithSuccess(Success success, Failure failure) { configFileWithPath("fame_scale", success, failure); }
  void itemCatalogWithSuccess(Success success, Failure failure) { configFileWithPath("items.json", success, failure); }
  void machineWithSuccess(Success success, Failure failure) { configFileWithPath("machine.json", success, failure); }
  void recipesWithSuccess(Success success, Failure failure) { configFileWithPath("recipes.json", success, failure); }

  void tournamentWithId(const std::string& tournamentId, Success success, Failure failure);
  void tournamentsWithListType(const std::string& list, Success success, Failure failure);
  void tournamentsSubscribedWithSuccess(Success s, Failure f) { tournamentsWithListType("subscribed", s, f); }
  void tournamentsAvailableWithSuccess(Success s, Failure f) { tournamentsWithListType("available", s, f); }
  void tournamentsUnclaimedWithSuccess(Success s, Failure f) { tournamentsWithListType("unclaimed", s, f); }
  /// Success gets the joined tournament's id.
  void subscribeToTournamentWithId(const std::string& tournamentId, const std::string& bikeType,
                                   const std::string& bikeId, Success success, Failure failure);
  void publishStartedQualifyingAttemptForTournamentWithId(const std::string& tournamentId, const std::string& attemptId,
                                                          const std::string& trackId, std::function<void()> success,
                                                          std::function<void(const std::string& message, long status)> failure);
  void purchaseExtraTurnForTournamentId(const std::string& tournamentId, const std::string& trackId,
                                        Completion completion);
  void rewardsWithSuccess(Success success, Failure failure);
  void claimRewardWithId(const std::string& rewardId, bool payWithAds, Success success, Failure failure);

  void playerWithSuccess(Success success, Failure failure);
  void addReservedSlots(long long slots, long long price, Success success, Failure failure);
  /// `consumableTypeIdPairs` travel as the caller gives them.
  void powerUpWithBaseBikeId(const std::string& baseBikeId, const nlohmann::json& consumableTypeIdPairs,
                             Success success, Failure failure);
  void blendWithRecipeId(const std::string& recipeId, const std::vector<std::string>& baseBikeIds,
                         const std::vector<std::string>& additionalIngredientIds, bool userConfirmed, Success success,
                         std::function<void(const std::vector<std::string>& bikeIds)> confirmationRequired,
                         Failure failure);
  void spinMachineWithSuccess(Success success, Failure failure);
  /// Success gets the status and the player; no HTTP reply fails with -1.
  void purchaseGemsWithTransactionId(const std::string& transactionId, unsigned long long amount,
                                     std::function<void(long status, const platform::Json& player)> success,
                                     Failure failure);

  void restoreStaminaWithCompletion(Completion completion);
  /// Completion gets the success flag and the status (200 on success).
  void incrementStaminaWithCompletion(std::function<void(bool succeeded, long status)> completion);
  void isAdsAvailableWithCompletion(Completion completion);

  void registerForPushWithToken(const std::string& token, const std::string& bundleId, const std::string& environment,
                                Completion completion);
  void associateWithFacebook(const std::string& facebookId, Completion completion);

  /// Before a player has tokens: signed with the consumer alone, no cache, no race deferral, 5 s.
  /// Failures: -1 not JSON, -2 not an object, -3 no "player" object, else the HTTP status (0
  /// without a reply).
  static void createPlayerWithName(const std::string& name, const std::optional<std::string>& facebookId,
                                   OAuth1Client* client, Success success, Failure failure);
  static void retrievePlayerWithFacebookID(const std::string& facebookId, OAuth1Client* client, Success success,
                                           Failure failure);

 private:
  void run(FestRequestSpec spec, FestCallbacks callbacks);
  static void sendPlayerRequest(OAuth1Client* client, platform::HttpRequest request, Success success, Failure failure);

  std::string playerId_;
  std::shared_ptr<OAuth1Client> client_;
  std::unique_ptr<FestOperationExecutor> tokenRetriever_;
  bool isAdsAvailable_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Sends a finished qualifying attempt with its elapsed race time in seconds.
void publishQualifyAttemptForTournamentWithId(FestClient& client, const std::string& tournamentId,
                                              const std::string& attemptId, const std::string& trackId,
                                              FestClient::Completion completion, double elapsedTime);

}  // namespace velkor
