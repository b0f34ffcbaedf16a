// The tournaments' item catalogue ("items.json") and what it says of bike types and parts (names,
// rarities, categories, powers, level thresholds, fusion energy), the player's garage in its
// orders, and the current player, whose ruby changes it passes on to its observers and whose
// bikes it saves as owned. The active tournaments it reads (which bike each one holds) come from
// the tournament list, handed in as `ActiveTournaments`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fest/FestBike.hpp"
#include "fest/FestPart.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/GemObserverProtocol.hpp"
#include "fest/OwnedBikesCatalog.hpp"
#include "fest/RubyStoreDelegate.hpp"
#include "platform/foundation/Json.hpp"
#include "progress/BikeInfoFactory.hpp"

namespace velkor {

class FestClient;
class FestStaminaNotification;
class VelkorAnalytics;

namespace platform {
class UserDefaults;
}

class FestResourcesFactory : public RubyStoreDelegate {
 public:
  static constexpr const char* kOwnedBikesKey = "owned_bikes";

  struct ActiveTournament {
    std::string tournamentId;
    std::string bikeInUseId;
    double expiresAt = 0;
    /// The name the list shows for it.
    std::string name;
  };
  struct Collaborators {
    platform::UserDefaults* defaults = nullptr;  // none: the user's standard defaults
    /// The active tournaments of the tournament list; none: no tournament holds a bike.
    std::function<std::vector<ActiveTournament>()> activeTournaments;
    /// Stores the regular-play bike type numbers of the player's bikes with this catalogue.
    std::function<void(const std::vector<int>& bikeTypes, const FestResourcesFactory& catalogue)> saveBikeTypes;
  };
  struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
  };

  FestResourcesFactory(const platform::Json& catalogue, FestStaminaNotification* staminaNotifications,
                       VelkorAnalytics* analytics, Collaborators collaborators);
  FestResourcesFactory(const platform::Json& catalogue, FestStaminaNotification* staminaNotifications,
                       VelkorAnalytics* analytics)
      : FestResourcesFactory(catalogue, staminaNotifications, analytics, Collaborators{}) {}
  ~FestResourcesFactory() override;
  FestResourcesFactory(const FestResourcesFactory&) = delete;
  FestResourcesFactory& operator=(const FestResourcesFactory&) = delete;

  const platform::Json& serialize() const { return serializedDictionary_; }
  /// A bike type's catalogue entry (missing when unknown).
  platform::Json entryForBikeType(const std::string& type) const;
  /// Every bike type of the catalogue, in the catalogue's key order.
  std::vector<std::string> catalogueBikeTypes() const;
  bool hasBikeType(const std::string& type) const { return bikeCatalog_.count(type) > 0; }

  // Bike types.
  std::optional<std::string> nameForBikeType(const std::string& type) const;
  int rarityForBikeType(const std::string& type) const;
  int categoryForBikeType(const std::string& type) const;
  int categoryForItem(const ItemProtocol& item) const { return categoryForBikeType(item.bikeType()); }
  std::vector<std::string> powersForBikeType(const std::string& type) const;
  std::vector<std::string> powerNamesForBikeType(const std::string& type) const;
  std::string rarityNameForBikeType(const std::string& type) const { return rarityNameForRarity(rarityForBikeType(type)); }
  static std::string rarityNameForRarity(int rarity);
  Rgb rarityColorForBikeType(const std::string& type) const;
  std::string starImageNameForBike(const std::string& type) const;
  /// The power's name without its "BikePower" prefix (a name without it stays whole).
  static std::string powerNameForPowerType(const std::string& powerType);
  /// "ability_<name>" in lower case; empty when the name could not be a file name.
  static std::string imageNameForPowerType(const std::string& powerType);
  static std::string imageNameForPowerName(const std::string& powerName);
  std::string nameForPart(const FestPart& part) const;
  static std::string nameForPartOfBike(const std::string& bikeName, const std::string& partType);
  std::map<std::string, int> partQuantitiesForBikeType(const std::string& type) const;
  /// The regular-play bike type number of every catalogue bike type.
  std::vector<int> bikeTypes() const;
  /// Each catalogue bike type's power names, as the race's bike factory reads them.
  FestBikePowers bikePowers() const;

  // Levels and fusion energy.
  int levelForBike(const FestBike& bike) const;
  int maxLevelForBike(const FestBike& bike) const;
  std::uint64_t lastLevelXpForBikeType(const std::string& type) const;
  bool isMaxLevelBike(const FestBike& bike) const;
  std::int64_t xpToNextLevelForBike(const FestBike& bike) const;
  std::int64_t xpAtCurrentLevel(const FestBike& bike) const;
  float xpProgressToNextLevel(const FestBike& bike) const;
  std::int64_t fusionEnergyForBike(const FestBike& bike) const;
  std::int64_t xpGainedWithItems(const std::vector<std::shared_ptr<ItemProtocol>>& items) const;

  // Garage items.
  static std::shared_ptr<ItemProtocol> itemWithDictionary(const platform::Json& item);
  static std::vector<std::shared_ptr<ItemProtocol>> itemsWithDictionaries(const platform::Json& items);
  std::shared_ptr<FestBike> bikeWithType(const std::string& type) const;
  static long long gemsFromPlayerDictionary(const platform::Json& player) { return player["gems_count"].intValue(); }

  // The player's bikes and parts.
  std::map<std::string, double> bikesInUse() const;
  std::optional<ActiveTournament> tourneyOfBike(const FestBike& bike) const;
  std::vector<std::shared_ptr<FestBike>> availableBikes() const;
  std::vector<std::shared_ptr<FestBike>> bikesOfType(const std::string& type) const;
  std::vector<std::shared_ptr<FestBike>> orderedBikes() const;
  std::vector<std::shared_ptr<FestPart>> orderedParts() const;
  /// Negative when `type1` goes first: category descending, rarity descending, type ascending.
  int compareBikeTypes(const std::string& type1, const std::string& type2) const;
  std::shared_ptr<FestBike> maxRarityBike() const;
  std::shared_ptr<FestBike> minRarityBike() const;
  std::shared_ptr<FestBike> maxCategoryForBike() const;
  std::vector<std::string> ownedBikes() const;

  // Player and observers.
  const std::shared_ptr<FestPlayer>& player() const { return player_; }
  void setPlayer(std::shared_ptr<FestPlayer> player);
  void refreshPlayerWithClient(FestClient& client, std::function<void()> completion = nullptr);
  void savePlayerBikes();
  /// Not owned: an observer removes itself before it goes.
  void addGemsObserver(GemObserverProtocol* observer);
  void removeGemsObserver(GemObserverProtocol* observer);
  /// Told after each `setPlayer` (the hub's bar and gas timer follow the new player); the id removes it.
  int addPlayerReplacedObserver(std::function<void()> observer);
  void removePlayerReplacedObserver(int id) { playerReplacedObservers_.erase(id); }

  bool purchaseFinishedSucessfullyWithPlayer(const platform::Json& player, const std::string& productID) override;

 private:
  platform::UserDefaults& defaults() const;
  void stopObservingPlayer();
  std::vector<std::shared_ptr<FestBike>> bikesInOrder() const;
  /// The first bike no later bike is better than.
  std::shared_ptr<FestBike> firstBest(const std::function<bool(const FestBike& candidate, const FestBike& best)>& better) const;

  platform::Json serializedDictionary_;
  std::map<std::string, nlohmann::json> bikeCatalog_;
  FestStaminaNotification* staminaNotifications_;
  VelkorAnalytics* analytics_;
  Collaborators c_;
  std::shared_ptr<FestPlayer> player_;
  std::vector<int> playerObservers_;
  std::vector<GemObserverProtocol*> gemCountObservers_;
  std::map<int, std::function<void()>> playerReplacedObservers_;
  int nextPlayerReplacedObserver_ = 1;
  std::unique_ptr<OwnedBikesCatalog> ownedBikesCatalog_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
