// The device's copy of the tournaments player: rubies (gems in the protocol), garage capacity,
// gas (stamina) with its refill dates and prices, fame, and the owned bikes and parts. Built from
// the server's "player" object, updated in place from the replies of actions, replaced by a fresh
// download when stale. Rubies and gas are unsigned: taking more than a (stale) count holds stops
// at 0. Observers hear every change of rubies and of gas on the changing thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fest/FestBike.hpp"
#include "fest/FestCachedResource.hpp"
#include "fest/FestPart.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

class FestClient;
class VelkorAnalytics;

class FestPlayer : public FestCachedResource {
 public:
  using Bikes = std::map<std::string, std::shared_ptr<FestBike>>;
  using Parts = std::map<std::string, std::shared_ptr<FestPart>>;
  struct SlotPack {
    long long size = 0;
    long long price = 0;
  };
  using GemsObserver = std::function<void(std::uint64_t gems)>;
  using StaminaObserver = std::function<void(std::uint64_t stamina, std::uint64_t previous)>;

  FestPlayer() = default;
  static std::shared_ptr<FestPlayer> festPlayerFromDictionary(const platform::Json& player);
  /// A new player with the same values; the bike and part objects are shared, observers are not.
  std::shared_ptr<FestPlayer> copy() const;

  void updateWithDictionary(const platform::Json& reply);
  void updateXP(const platform::Json& reply, VelkorAnalytics* analytics);

  // Fields.
  std::int32_t reservedSlotsCount = 0;
  std::int32_t level = 0;
  std::int32_t xp = 0;
  std::string uid;
  std::uint64_t extraTurnPrice = 0;
  Bikes bikes;
  Parts parts;
  std::uint64_t fullStaminaPrice = 0;
  std::uint64_t staminaMaxCapacity = 0;
  std::optional<double> nextStaminaReleasesAt;
  std::optional<double> staminaFullAt;
  std::vector<SlotPack> extraReservedSlotPrices;

  std::uint64_t gemsCount() const { return gemsCount_; }
  void setGemsCount(std::uint64_t gems);
  std::uint64_t stamina() const { return stamina_; }
  void setStamina(std::uint64_t stamina);

  /// Observers stay until removed by the returned id.
  int addGemsObserver(GemsObserver observer);
  int addStaminaObserver(StaminaObserver observer);
  void removeObserver(int id);

  // Slots.
  std::size_t usedSlots() const { return bikes.size() + parts.size(); }
  bool slotsFull() const { return static_cast<long long>(usedSlots()) > reservedSlotsCount; }
  long long priceForSlots(long long count) const;

  // Gas.
  float staminaPercentage() const;
  bool staminaFull() const { return stamina_ >= staminaMaxCapacity; }
  bool canAffordTournamentWithFee(std::uint64_t fee) const { return stamina_ >= fee; }
  void spendStaminaWithFee(std::uint64_t fee);
  bool canAffordFillingStamina() const { return gemsCount_ >= fullStaminaPrice; }
  void spendGemsForFillingStamina(VelkorAnalytics* analytics);
  void fillStamina();
  void incrementStaminaWithClient(FestClient& client, std::function<void(bool)> completion, VelkorAnalytics* analytics);
  void restoreStaminaWithClient(FestClient& client, std::function<void(bool)> completion, VelkorAnalytics* analytics);

  // Garage items.
  void earnedItem(const std::shared_ptr<ItemProtocol>& item, const std::shared_ptr<FestBike>& mergedBike,
                  const std::vector<std::string>& removedPartIds);
  void earnedPart(const std::shared_ptr<FestPart>& part);
  void earnedBike(const std::shared_ptr<FestBike>& bike, const std::vector<std::string>& removedPartIds);
  void onSpinChestWithEarnedItem(const std::shared_ptr<ItemProtocol>& item, const std::shared_ptr<FestBike>& mergedBike,
                                 const std::vector<std::string>& removedPartIds, std::uint64_t spinPrice,
                                 VelkorAnalytics* analytics);
  std::shared_ptr<FestBike> minXpBikeOfType(const std::string& type) const;
  std::vector<std::shared_ptr<FestBike>> minXpBikesOfTypes(const std::vector<std::string>& types) const;
  bool canConsumeBikes(const std::vector<std::string>& bikeIds) const;

 private:
  std::uint64_t gemsCount_ = 0;
  std::uint64_t stamina_ = 0;
  int nextObserver_ = 1;
  std::map<int, GemsObserver> gemsObservers_;
  std::map<int, StaminaObserver> staminaObservers_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace velkor
