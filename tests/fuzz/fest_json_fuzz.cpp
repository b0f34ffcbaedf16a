// Fuzz target for the readers of the tournaments server's JSON and of track ghosts from the cloud
// table: any bytes, read as a player, an item catalogue, a tournament list, one tournament and a
// ghost item's frames, give objects whose rules hold: image names stay plain file names, lists come
// out in their sort order, a ghost keeps within a race's frames.
#include <cstdlib>
#include <string>

#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/FestUtils.hpp"
#include "fest/GhostsDynamoClient.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TournamentsManager.hpp"
#include "multiplayer/data/DataHelper.hpp"
#include "progress/DadosCorrida.hpp"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

bool plainOrEmpty(const std::string& name) { return name.empty() || velkor::FestUtils::isSafeImageName(name); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace velkor;
  const std::string text(reinterpret_cast<const char*>(data), size);

  // A ghost item whose frames text is the input.
  const platform::Item item{{"player_id", platform::AttributeValue::string("p")},
                            {"frames", platform::AttributeValue::string(text)},
                            {"time", platform::AttributeValue::number("12.5")},
                            {"bike", platform::AttributeValue::number("40")}};
  const auto ghost = GhostsDynamoClient::ghostDictionaryWithItem(item);
  if (!ghost.dictionaryValue().empty()) {
    check(ghost["ghost_frames"].dataValue().size() <= DataHelper::kMaxInflatedBytes);
    const auto race = DadosCorrida::ghostDataWithDictionary(ghost);
    check(race->usableFrames() >= 0 && race->usableFrames() <= kMaxGhostFrames);
  }

  const auto parsed = platform::Json::parse(text);
  if (!parsed) return 0;
  const platform::Json& json = parsed.value();

  const FestResourcesFactory catalogue(json, nullptr, nullptr);
  for (const auto& type : json["items"].elements()) {
    const std::string bike = type["descriptor"]["bike_id"].stringValue();
    check(plainOrEmpty(FestBike::imageForType(bike)));
    for (const auto& power : catalogue.powersForBikeType(bike)) {
      check(plainOrEmpty(FestResourcesFactory::imageNameForPowerType(power)));
    }
    (void)catalogue.rarityNameForBikeType(bike);
    (void)catalogue.starImageNameForBike(bike);
    const auto sample = FestBike::initWithId("b", bike, json["xp"].unsignedIntegerValue());
    check(catalogue.levelForBike(*sample) <= catalogue.maxLevelForBike(*sample));
    (void)catalogue.xpProgressToNextLevel(*sample);
    (void)catalogue.fusionEnergyForBike(*sample);
  }
  (void)catalogue.bikeTypes();

  if (auto player = FestPlayer::festPlayerFromDictionary(json)) (void)player->bikes.size();

  for (const bool joined : {false, true}) {
    const auto list = TournamentsManager::sortedDescriptions(json, joined);
    for (std::size_t i = 1; i < list.size(); ++i) {
      check(!TournamentDescription::isOrderedBefore(*list[i], *list[i - 1]));
    }
    for (const auto& d : list) {
      (void)d->prizeCategoryWithCatalog(catalogue);
      if (d->requirement) {
        (void)d->requirement->descriptionWithResourcesFactory(catalogue);
        check(plainOrEmpty(d->requirement->pictureWithResourcesFactory(catalogue).imageName));
      }
    }
  }

  const auto details = TournamentDetails::tournamentDetailsWithDictionary(json);
  if (details) {
    for (const auto& [track, ranks] : details->trackRankings()) {
      const auto taken = FestTrack::ranksByPlayerIdForGhostsWithTrackRanking(ranks, [](unsigned b) { return b / 2; });
      check(taken.size() <= 10);
    }
  }
  return 0;
}
