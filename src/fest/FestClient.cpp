#include "fest/FestClient.hpp"

#include "fest/FestRequests.hpp"
#include "platform/net/ServiceSettings.hpp"

namespace velkor {

std::unique_ptr<DVXSecureClient> FestClient::makeHttpClient(const platform::ServiceSettings& settings,
                                                            platform::HttpSession* session,
                                                            platform::DispatchQueue* deliverOn) {
  auto address = settings.url("tournaments_host", "");
  if (!address) return nullptr;
  return std::make_unique<DVXSecureClient>(*address, settings.value("tournaments_consumer_key"),
                                           settings.value("tournaments_consumer_secret"), session, deliverOn);
}

FestClient::FestClient(std::shared_ptr<OAuth1Client> client, std::string playerId,
                       FestTokenizedExecutor::Collaborators collaborators)
    : playerId_(std::move(playerId)), client_(std::move(client)) {
  if (auto* secure = dynamic_cast<DVXSecureClient*>(client_.get())) {
    tokenRetriever_ = std::make_unique<FestTokenizedExecutor>(*secure, playerId_, std::move(collaborators));
  } else {
    tokenRetriever_ = std::make_unique<FestOperationExecutor>(client_.get());
  }
}

void FestClient::addVersionToRequest(platform::HttpRequest& request) {
  std::string vendor = platform::ServiceSettings::shared().value("tournaments_vendor");
  if (vendor.empty()) vendor = "velkor";
  request.headers.add("Accept", "application/vnd." + vendor + "; version=" + kApiVersion);
}

void FestClient::run(FestRequestSpec spec, FestCallbacks callbacks) {
  FestRequestOperation::make(tokenRetriever_.get(), client_.get(), std::move(spec), std::move(callbacks))->trigger();
}

namespace {

FestCallbacks values(FestClient::Success success, FestClient::Failure failure) {
  FestCallbacks c;
  c.success = std::move(success);
  c.failure = std::move(failure);
  return c;
}

FestCallbacks completes(FestClient::Completion completion) {
  FestCallbacks c;
  if (completion) c.completion = [completion](bool ok, long) { completion(ok); };
  return c;
}

}  // namespace

void FestClient::configFileWithPath(const std::string& path, Success success, Failure failure) {
  run(FestRequests::getConfigFile(path), values(std::move(success), std::move(failure)));
}

void FestClient::tournamentWithId(const std::string& tournamentId, Success success, Failure failure) {
  run(FestRequests::getTournament(tournamentId), values(std::move(success), std::move(failure)));
}

void FestClient::tournamentsWithListType(const std::string& list, Success success, Failure failure) {
  run(FestRequests::getTournamentList(playerId_, list), values(std::move(success), std::move(failure)));
}

void FestClient::subscribeToTournamentWithId(const std::string& tournamentId, const std::string& bikeType,
                                             const std::string& bikeId, Success success, Failure failure) {
  run(FestRequests::postTournamentMembership(playerId_, tournamentId, bikeType, bikeId),
      values(std::move(success), std::move(failure)));
}

void FestClient::publishStartedQualifyingAttemptForTournamentWithId(
    const std::string& tournamentId, const std::string& attemptId, const std::string& trackId,
    std::function<void()> success, std::function<void(const std::string&, long)> failure) {
  FestCallbacks c;
  if (success) c.success = [success](const platform::Json&) { success(); };
  c.failureWithMessage = std::move(failure);
  run(FestRequests::putStartQualifyingAttempt(playerId_, tournamentId, attemptId, trackId), std::move(c));
}

void FestClient::purchaseExtraTurnForTournamentId(const std::string& tournamentId, const std::string& trackId,
                                                  Completion completion) {
  run(FestRequests::postExtraTurn(playerId_, tournamentId, trackId), completes(std::move(completion)));
}

void FestClient::rewardsWithSuccess(Success success, Failure failure) {
  run(FestRequests::getRewards(playerId_), values(std::move(success), std::move(failure)));
}

void FestClient::claimRewardWithId(const std::string& rewardId, bool payWithAds, Success success, Failure failure) {
  run(FestRequests::deleteReward(playerId_, rewardId, payWithAds), values(std::move(success), std::move(failure)));
}

void FestClient::playerWithSuccess(Success success, Failure failure) {
  run(FestRequests::getPlayer(playerId_), values(std::move(success), std::move(failure)));
}

void FestClient::addReservedSlots(long long slots, long long price, Success success, Failure failure) {
  run(FestRequests::postReservedSlot(playerId_, slots, price), values(std::move(success), std::move(failure)));
}

void FestClient::powerUpWithBaseBikeId(const std::string& baseBikeId, const nlohmann::json& consumableTypeIdPairs,
                                       Success success, Failure failure) {
  run(FestRequests::postPowerUpFusion(playerId_, baseBikeId, consumableTypeIdPairs),
      values(std::move(success), std::move(failure)));
}

void FestClient::blendWithRecipeId(const std::string& recipeId, const std::vector<std::string>& baseBikeIds,
                                   const std::vector<std::string>& additionalIngredientIds, bool userConfirmed,
                                   Success success,
                                   std::function<void(const std::vector<std::string>&)> confirmationRequired,
                                   Failure failure) {
  FestCallbacks c = values(std::move(success), std::move(failure));
  c.confirmationRequired = std::move(confirmationRequired);
  run(FestRequests::postBlend(playerId_, recipeId, baseBikeIds, additionalIngredientIds, userConfirmed), std::move(c));
}

void FestClient::spinMachineWithSuccess(Success success, Failure failure) {
  run(FestRequests::postMachineSpin(playerId_), values(std::move(success), std::move(failure)));
}

void FestClient::purchaseGemsWithTransactionId(const std::string& transactionId, unsigned long long amount,
                                               std::function<void(long, const platform::Json&)> success,
                                               Failure failure) {
  FestCallbacks c;
  c.successWithStatus = std::move(success);
  c.failure = std::move(failure);
  run(FestRequests::postGemPurchase(playerId_, transactionId, amount), std::move(c));
}

void FestClient::restoreStaminaWithCompletion(Completion completion) {
  run(FestRequests::postStaminaPurchase(playerId_), completes(std::move(completion)));
}

void FestClient::incrementStaminaWithCompletion(std::function<void(bool, long)> completion) {
  FestCallbacks c;
  std::weak_ptr<bool> alive = alive_;
  c.completion = [this, alive, completion](bool ok, long status) {
    if (!alive.expired()) isAdsAvailable_ = status != 404;
    if (completion) completion(ok, ok ? 200 : status);
  };
  run(FestRequests::postAd(playerId_), std::move(c));
}

void FestClient::isAdsAvailableWithCompletion(Completion completion) {
  if (isAdsAvailable_) {
    if (completion) completion(true);
    return;
  }
  FestCallbacks c;
  std::weak_ptr<bool> alive = alive_;
  c.completion = [this, alive, completion](bool ok, long) {
    if (!alive.expired()) isAdsAvailable_ = ok;
    if (completion) completion(ok);
  };
  run(FestRequests::optionsAd(playerId_), std::move(c));
}

void FestClient::registerForPushWithToken(const std::string& token, const std::string& bundleId,
                                          const std::string& environment, Completion completion) {
  run(FestRequests::putApnsDevice(playerId_, token, bundleId, environment), completes(std::move(completion)));
}

void FestClient::associateWithFacebook(const std::string& facebookId, Completion completion) {
  run(FestRequests::putFacebookID(playerId_, facebookId), completes(std::move(completion)));
}

void publishQualifyAttemptForTournamentWithId(FestClient& client, const std::string& tournamentId,
                                              const std::string& attemptId, const std::string& trackId,
                                              FestClient::Completion completion, double elapsedTime) {
  FestCallbacks c;
  if (completion) c.completion = [completion](bool ok, long) { completion(ok); };
  FestRequestOperation::make(&client.tokenRetriever(), client.client(),
                             FestRequests::putQualifyAttempt(client.playerId(), tournamentId, attemptId, trackId,
                                                             elapsedTime),
                             std::move(c))
      ->trigger();
}

void FestClient::sendPlayerRequest(OAuth1Client* client, platform::HttpRequest request, Success success,
                                   Failure failure) {
  request.timeout = FestRequestOperation::kRequestTimeout;
  addVersionToRequest(request);
  auto operation = client->HTTPRequestOperationWithRequest(
      std::move(request),
      [success, failure](HttpRequestOperation&, const std::string& data) {
        auto parsed = platform::Json::parse(data);
        if (!parsed) {
          if (failure) failure(-1);
        } else if (!parsed.value().isObject()) {
          if (failure) failure(-2);
        } else if (!parsed.value()["player"].isObject()) {
          if (failure) failure(-3);
        } else if (success) {
          success(parsed.value()["player"]);
        }
      },
      [failure](HttpRequestOperation& op, const HttpOperationError& error) {
        if (failure) failure(error.domain == OAuth1Client::kTransportErrorDomain ? 0 : op.response().status);
      });
  client->enqueueHTTPRequestOperation(operation);
}

void FestClient::createPlayerWithName(const std::string& name, const std::optional<std::string>& facebookId,
                                      OAuth1Client* client, Success success, Failure failure) {
  if (!client) {
    if (failure) failure(0);
    return;
  }
  client->setAccessToken(std::nullopt);
  nlohmann::json player{{"name", name}};
  if (facebookId) player["facebook_id"] = *facebookId;
  auto request = client->requestWithJsonBody("POST", "players", nlohmann::json{{"player", player}}.dump());
  sendPlayerRequest(client, std::move(request), std::move(success), std::move(failure));
}

void FestClient::retrievePlayerWithFacebookID(const std::string& facebookId, OAuth1Client* client, Success success,
                                              Failure failure) {
  if (!client) {
    if (failure) failure(0);
    return;
  }
  client->setAccessToken(std::nullopt);
  auto request = client->requestWithMethod("GET", "players?facebook_id=" + OAuth1Client::percentEncode(facebookId), {});
  sendPlayerRequest(client, std::move(request), std::move(success), std::move(failure));
}

}  // namespace velkor
