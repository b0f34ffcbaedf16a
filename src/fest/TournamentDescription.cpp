/*
 * Reads one JSON entry of a tournament list and answers what is asked of it afterwards: which
 * bikes may enter, which prize category applies and which entry sorts first. Fields the reply
 * lacks stay empty optionals, and the later methods choose their fallbacks by that. Joining goes
 * through the client, and its reply replaces the id that the sort order and a later join use.
 */
#include "fest/TournamentDescription.hpp"

#include "common/NSDateMissingFunctions.hpp"
#include "fest/FestBike.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestTrack.hpp"

namespace velkor {

namespace {

// A value that is not a string, such as a missing or null one, gives no date.
std::optional<double> dateOf(const platform::Json& value) {
  return value.isString() ? NSDateMissingFunctions::dateWithISOMessage(value.stringValue()) : std::nullopt;
}

}  // namespace

std::shared_ptr<TournamentDescription> TournamentDescription::tournamentDescriptionWithDictionary(
    const platform::Json& t) {
  auto d = std::make_shared<TournamentDescription>();
  const auto standing = t["member_standing"];
  d->playerEligible = standing["reward_eligible"].boolValue();
  d->category = static_cast<std::int32_t>(t["category_id"].intValue());
  d->uid = t["id"].stringValue();
  const auto tracks = t["course_info"]["tracks"].elements();
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const auto track = festTrack_trackWithDictionary(tracks[i]);
    if (!track) continue;
    // Tested before the push below, so the name comes from the first track that could be read: if
    // tracks[0] is skipped, tracks[1] gives it.
    if (d->trackNames.empty()) d->name = track->worldName();
    d->trackNames.push_back(track->name());
  }
  d->expiresAt = dateOf(t["expires_at"]);
  d->requirement = TournamentRequirements::requirementWithDictionary(t["requirements"]);
  d->bikeInUseId = t["bike_item_id"].stringValue();
  d->staminaFee = t["stamina_fee"].unsignedIntegerValue();
  d->playerPosition = standing["position"].unsignedIntegerValue();
  // A JSON null must not be stored, since sorting and the prize category test whether a reward is
  // present.
  if (t["category_reward_descriptor"].isObject()) d->reward = t["category_reward_descriptor"];
  d->specialEventEndDate = dateOf(t["category_expires_at"]);
  return d;
}

void TournamentDescription::subscribeWithFestClient(FestClient& client, const std::string& bikeType,
                                                    const std::string& bikeId, std::function<void()> success,
                                                    FestClient::Failure failure) {
  // The reply callback holds a raw this; the token expires with the description, and the reply
  // then changes nothing and skips `success`.
  std::weak_ptr<bool> alive = alive_;
  client.subscribeToTournamentWithId(
      uid, bikeType, bikeId,
      [this, alive, success = std::move(success)](const platform::Json& tournamentId) {
        if (alive.expired()) return;
        uid = tournamentId.stringValue();
        if (success) success();
      },
      std::move(failure));
}

// Category 3 is returned as it is; 0 or 7 falls back to the reward's bike, or to 1 without a
// reward.
int TournamentDescription::prizeCategoryWithCatalog(const FestResourcesFactory& catalogue) const {
  if (category >= 1 && category <= 5) return category;
  if (reward) return catalogue.categoryForBikeType((*reward)["bike_id"].stringValue());
  return 1;
}

std::vector<std::shared_ptr<FestBike>> TournamentDescription::selectSuitableBikes(
    const std::vector<std::shared_ptr<FestBike>>& bikes, const FestResourcesFactory& catalogue) const {
  std::vector<std::shared_ptr<FestBike>> suitable;
  if (!requirement) return suitable;
  for (const auto& bike : bikes) {
    if (bike && requirement->satisfiedByBike(*bike, catalogue)) suitable.push_back(bike);
  }
  return suitable;
}

// A category 3 entry with a reward comes before a category 1 entry without one. Ids compare as
// text, so "10" sorts before "9".
bool TournamentDescription::isOrderedBefore(const TournamentDescription& a, const TournamentDescription& b) {
  if (a.reward.has_value() != b.reward.has_value()) return a.reward.has_value();
  if (a.category != b.category) return a.category < b.category;
  return a.uid < b.uid;
}

}  // namespace velkor
