// One entry of a tournament list: what the tournaments screen shows of it before its details are
// read, and how the player joins it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/FestClient.hpp"
#include "fest/TournamentRequirement.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

class FestBike;
class FestResourcesFactory;

class TournamentDescription {
 public:
  static std::shared_ptr<TournamentDescription> tournamentDescriptionWithDictionary(const platform::Json& tournament);

  bool playerEligible = false;
  bool userJoined = false;
  bool userHasBike = false;
  bool bikeInUse = false;
  std::int32_t category = 0;
  std::string uid;
  /// The world name of the first track.
  std::string name;
  std::optional<double> expiresAt;
  /// None: no bike may enter.
  std::shared_ptr<TournamentRequirement> requirement;
  std::string bikeInUseId;
  std::uint64_t staminaFee = 0;
  std::uint64_t playerPosition = 0;
  std::vector<std::string> trackNames;
  /// The special prize (it names a "bike_id"), when the list gives one.
  std::optional<platform::Json> reward;
  std::optional<double> specialEventEndDate;

  /// On success `uid` becomes the membership's tournament id before `success` runs.
  void subscribeWithFestClient(FestClient& client, const std::string& bikeType, const std::string& bikeId,
                               std::function<void()> success, FestClient::Failure failure);
  /// The category 1 to 5, else the special prize bike's, else 1.
  int prizeCategoryWithCatalog(const FestResourcesFactory& catalogue) const;
  std::vector<std::shared_ptr<FestBike>> selectSuitableBikes(const std::vector<std::shared_ptr<FestBike>>& bikes,
                                                             const FestResourcesFactory& catalogue) const;
  /// Sort order of every list: a special prize first, then lower category, then id.
  static bool isOrderedBefore(const TournamentDescription& a, const TournamentDescription& b);

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
