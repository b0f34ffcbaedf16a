/*
 * Builds the specs that FestRequestOperation runs; nothing is sent from here. Each call goes
 * through one of three helpers: cachedGet for reads with a cache group and an age rule, jsonCall
 * for calls with a JSON body, and formCall for those with form parameters. The invalidates lists
 * tie the calls together: an action names the groups whose cached replies it makes stale, so a
 * read added to a group is affected by every action naming it.
 */
#include "fest/FestRequests.hpp"

#include "fest/FestCache.hpp"

namespace velkor {

namespace {

using Json = nlohmann::json;

// seconds counts only with FestMaxAge::Fixed; under the other rules maxAgeForObject works the age
// out from the reply and does not read it. The reply kind stays at its default, Value.
FestRequestSpec cachedGet(std::string name, std::string path, int group, FestMaxAge maxAge, double seconds,
                          std::vector<std::string> unwrap) {
  FestRequestSpec s;
  s.name = std::move(name);
  s.method = "GET";
  s.path = std::move(path);
  s.group = group;
  s.maxAge = maxAge;
  s.seconds = seconds;
  s.unwrap = std::move(unwrap);
  return s;
}

// With no body given, request sends an empty string. group and the age fields keep their defaults,
// 0 and 300 s.
FestRequestSpec jsonCall(std::string name, std::string method, std::string path, std::optional<Json> body,
                         std::vector<int> invalidates, FestReply reply, std::vector<std::string> unwrap = {}) {
  FestRequestSpec s;
  s.name = std::move(name);
  s.method = std::move(method);
  s.path = std::move(path);
  s.body = std::move(body);
  s.jsonEncoding = true;
  s.invalidates = std::move(invalidates);
  s.reply = reply;
  s.unwrap = std::move(unwrap);
  return s;
}

// Builds on jsonCall and then switches the encoding off, so request reads form instead of body.
// form starts empty; a caller adds its parameters to the returned spec.
FestRequestSpec formCall(std::string name, std::string method, std::string path, std::vector<int> invalidates,
                         FestReply reply, std::vector<std::string> unwrap = {}) {
  FestRequestSpec s = jsonCall(std::move(name), std::move(method), std::move(path), std::nullopt,
                               std::move(invalidates), reply, std::move(unwrap));
  s.jsonEncoding = false;
  return s;
}

std::string player(const std::string& id) { return "players/" + FestRequests::segment(id); }

}  // namespace

// path goes in as given, without segment, so slashes in it stay separators. With no unwrap keys
// the caller gets the whole reply.
FestRequestSpec FestRequests::getConfigFile(const std::string& path) {
  return cachedGet("GetConfigFileOperation", path, kFestCacheConfiguration, FestMaxAge::Fixed, 120, {});
}

FestRequestSpec FestRequests::getPlayer(const std::string& playerId) {
  return cachedGet("GetPlayerOperation", player(playerId) + ".json", kFestCachePlayer, FestMaxAge::Player, 300,
                   {"player"});
}

FestRequestSpec FestRequests::getTournament(const std::string& tournamentId) {
  return cachedGet("GetTournamentOperation", "tournaments/" + segment(tournamentId) + ".json", kFestCacheTournament,
                   FestMaxAge::Tournament, 30, {"tournament"});
}

FestRequestSpec FestRequests::getTournamentList(const std::string& playerId, const std::string& list) {
  auto s = cachedGet("GetTournamentListOperation", player(playerId) + "/tournaments/" + segment(list) + ".json",
                     kFestCacheTournamentLists, FestMaxAge::TournamentList, 120, {"tournaments"});
  // Fetching a list also makes cached single tournaments stale, so the next getTournament does not
  // reuse a reply older than the list.
  s.invalidates = {kFestCacheTournament};
  return s;
}

// Shares the group of the tournament lists, so joining a tournament or sending an attempt makes
// cached rewards stale as well.
FestRequestSpec FestRequests::getRewards(const std::string& playerId) {
  return cachedGet("GetRewardsOperation", player(playerId) + "/member_rewards", kFestCacheTournamentLists,
                   FestMaxAge::Fixed, 120, {"member_rewards"});
}

FestRequestSpec FestRequests::postTournamentMembership(const std::string& playerId, const std::string& tournamentId,
                                                       const std::string& bikeType, const std::string& bikeItemId) {
  // The doubled braces matter: nlohmann reads a list of pairs that each start with a string as an
  // object. The bike_id in the descriptor carries the bike's type; the owned bike goes in
  // bike_item_id.
  return jsonCall("PostTournamentMembershipOperation", "POST", player(playerId) + "/tournament_memberships",
                  Json{{"tournament_id", tournamentId},
                       {"bike_descriptor", {{"type", "bike"}, {"bike_id", bikeType}}},
                       {"bike_item_id", bikeItemId}},
                  {kFestCachePlayer, kFestCacheTournamentLists}, FestReply::Membership);
}

// The attempt's id is part of the path, so a repeated PUT with the same id addresses the same
// attempt.
FestRequestSpec FestRequests::putStartQualifyingAttempt(const std::string& playerId, const std::string& tournamentId,
                                                        const std::string& attemptId, const std::string& trackId) {
  return jsonCall("PutStartQualifyingAttemptOperation", "PUT",
                  "tournaments/" + segment(tournamentId) + "/started_qualifying_attempts/" + segment(attemptId),
                  Json{{"started_qualifying_attempt", {{"track_id", trackId}, {"player_id", playerId}}}},
                  {kFestCacheTournamentLists, kFestCacheTournament}, FestReply::StartedAttempt);
}

// The caller learns only success and status. New standings need a fresh read, which the two stale
// groups allow.
FestRequestSpec FestRequests::putQualifyAttempt(const std::string& playerId, const std::string& tournamentId,
                                                const std::string& attemptId, const std::string& trackId,
                                                double elapsedTime) {
  return jsonCall("PutQualifyAttemptOperation", "PUT",
                  "tournaments/" + segment(tournamentId) + "/finished_qualifying_attempts/" + segment(attemptId),
                  Json{{"finished_qualifying_attempt",
                        {{"track_id", trackId}, {"player_id", playerId}, {"elapsed_time", elapsedTime}}}},
                  {kFestCacheTournament, kFestCacheTournamentLists}, FestReply::Completion);
}

// slots and price are both long long, so swapped arguments would compile without a warning; the
// body names them size and price.
FestRequestSpec FestRequests::postReservedSlot(const std::string& playerId, long long slots, long long price) {
  return jsonCall("PostReservedSlotOperation", "POST", player(playerId) + "/reserved_slots",
                  Json{{"product_spec", {{"price", price}, {"size", slots}}}}, {kFestCachePlayer}, FestReply::Value,
                  {"player"});
}

FestRequestSpec FestRequests::postExtraTurn(const std::string& playerId, const std::string& tournamentId,
                                            const std::string& trackId) {
  return jsonCall("PostExtraTurnOperation", "POST", "tournaments/" + segment(tournamentId) + "/extra_turns",
                  Json{{"extra_turn", {{"track_id", trackId}, {"player_id", playerId}}}}, {kFestCachePlayer},
                  FestReply::Completion);
}

// Suspensions are accepted up front, so there is no confirmation round as in postBlend, and a 422
// ends in failure. itemIds goes into the body in the shape the caller gives it.
FestRequestSpec FestRequests::postPowerUpFusion(const std::string& playerId, const std::string& baseBikeId,
                                                const nlohmann::json& itemIds) {
  return jsonCall("PostPowerUpFusionOperation", "POST", player(playerId) + "/power_up_fusion",
                  Json{{"power_up_fusion",
                        {{"base_bike_id", baseBikeId}, {"item_ids", itemIds}, {"tournament_suspensions_accepted", true}}}},
                  {kFestCachePlayer}, FestReply::Value, {"power_up_fusion", "outcome"});
}

// Can take two rounds: with userConfirmed false, a 422 reaches confirmationRequired with the
// affected bikes, and once the player agrees the call is made again with true. That needs a new
// operation, as the first has given up its callbacks.
FestRequestSpec FestRequests::postBlend(const std::string& playerId, const std::string& recipeId,
                                        const std::vector<std::string>& baseBikeIds,
                                        const std::vector<std::string>& additionalIngredientIds, bool userConfirmed) {
  return jsonCall("PostBlendOperation", "POST", player(playerId) + "/recipes/" + segment(recipeId) + "/blends",
                  Json{{"blend",
                        {{"base_ingredient_ids", baseBikeIds},
                         {"additional_ingredient_ids", additionalIngredientIds},
                         {"tournament_suspensions_accepted", userConfirmed}}}},
                  {kFestCachePlayer}, FestReply::Blend, {"blend", "outcome_item"});
}

FestRequestSpec FestRequests::postMachineSpin(const std::string& playerId) {
  return jsonCall("PostMachineSpinOperation", "POST", player(playerId) + "/machine_spins", std::nullopt,
                  {kFestCachePlayer}, FestReply::Value, {"machine_spin"});
}

// Needs no unwrap keys, because the GemPurchase reply kind takes "player" out of the reply itself.
FestRequestSpec FestRequests::postGemPurchase(const std::string& playerId, const std::string& transactionId,
                                              unsigned long long amount) {
  return jsonCall("PostGemPurchase", "POST", player(playerId) + "/gem_purchases",
                  Json{{"gem_purchase", {{"transaction_id", transactionId}, {"amount", amount}}}}, {kFestCachePlayer},
                  FestReply::GemPurchase);
}

// Makes the lists group stale because getRewards is cached there; otherwise a collected reward
// could still show up from the cache.
FestRequestSpec FestRequests::deleteReward(const std::string& playerId, const std::string& rewardId, bool payWithAds) {
  auto s = formCall("DeleteRewardOperation", "DELETE", player(playerId) + "/member_rewards/" + segment(rewardId),
                    {kFestCachePlayer, kFestCacheTournamentLists}, FestReply::Value);
  // Without ads the parameter is left out, not sent as "false".
  if (payWithAds) s.form = {{"pay_on_ads", "true"}};
  return s;
}

// The reply's body does not reach the caller, so new counts must be worked out locally or read
// again with getPlayer.
FestRequestSpec FestRequests::postStaminaPurchase(const std::string& playerId) {
  return formCall("PostStaminaPurchase", "POST", player(playerId) + "/stamina_purchases", {kFestCachePlayer},
                  FestReply::Completion);
}

FestRequestSpec FestRequests::postAd(const std::string& playerId) {
  return formCall("PostAdOperation", "POST", player(playerId) + "/ads", {kFestCachePlayer}, FestReply::Completion);
}

// Uses the same path as postAd but makes no group stale.
FestRequestSpec FestRequests::optionsAd(const std::string& playerId) {
  return formCall("OptionsAdOperation", "OPTIONS", player(playerId) + "/ads", {}, FestReply::Completion);
}

FestRequestSpec FestRequests::putApnsDevice(const std::string& playerId, const std::string& pushToken,
                                            const std::string& bundleId, const std::string& environment) {
  return jsonCall("PutApnsDeviceOperation", "PUT", player(playerId) + "/apns_devices/" + segment(pushToken),
                  Json{{"apns_device", {{"bundle_id", bundleId}, {"environment", environment}}}}, {},
                  FestReply::Completion);
}

// Names no group, so a cached player stays in use after this call.
FestRequestSpec FestRequests::putFacebookID(const std::string& playerId, const std::string& facebookId) {
  return jsonCall("PutFacebookIDOperation", "PUT", player(playerId), Json{{"player", {{"facebook_id", facebookId}}}},
                  {}, FestReply::Completion);
}

}  // namespace velkor
