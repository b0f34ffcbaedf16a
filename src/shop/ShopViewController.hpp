// The shop: single owner of what the player has in use. So far the in-use flags of the classic
// bikes, which the race reads several times per physics sub-step; the counters and the saved
// array that the progress keeps with it; and where completed achievement groups are announced.
#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "raceflow/AchievementMediator.hpp"

namespace velkor {

class ShopViewController : public AchievementCompletedDelegate {
 public:
  /// Bonus stars bought (never lowered); they count in the single-player star total.
  int estrelasBonus() const { return estrelasBonus_; }
  void setEstrelasBonus(int stars) { estrelasBonus_ = stars > estrelasBonus_ ? stars : estrelasBonus_; }
  /// Running counter of purchases, weighted per product; 0 for a player who never bought.
  int gasto() const { return gasto_; }
  void setGasto(int spent) { gasto_ = spent; }
  bool comprouNoAds() const { return comprouNoAds_; }
  void setComprouNoAds(bool bought) { comprouNoAds_ = bought; }
  /// The shop's state as stored inside the progress.
  platform::PlistValue::Array toArray() const { return saved_; }
  void inicia(const platform::PlistValue::Array& array, int versaoDoArquivo) { saved_ = array; }
  /// Fresh shop state for a new or reset progress.
  void reset();

  /// Completed bike groups, in order, waiting for their new-bike announcement.
  void hasCompletedAchievementGroup(AchievementGroup& group) override;
  const std::vector<std::string>& completedGroupsToAnnounce() const { return completedGroups_; }

  /// Puts the classic bike or mode of this bike type in use (or out of use).
  void setInUse(int bikeType, bool inUse);
  bool isInUse(int bikeType) const { return bikeType >= 0 && bikeType < kTipos && inUse_[static_cast<std::size_t>(bikeType)]; }

  bool useSuperNivlo() const { return isInUse(1); }
  bool useKidsMode() const { return isInUse(2); }
  bool useMagicNivlo() const { return isInUse(3); }
  bool useAcrobaticBike() const { return isInUse(11); }
  bool useBeatBike() const { return isInUse(12); }
  bool useUltraBike() const { return isInUse(14); }
  bool useZombieBike() const { return isInUse(15); }
  bool useConstructorBike() const { return isInUse(16); }
  bool useXmasBike() const { return isInUse(19); }
  bool useUSABike() const { return isInUse(22); }
  bool useUKBike() const { return isInUse(23); }
  bool useAustraliaBike() const { return isInUse(24); }
  bool useBrazilBike() const { return isInUse(28); }
  bool useItalyBike() const { return isInUse(33); }
  bool use4thJulyBike() const { return isInUse(73); }

 private:
  static constexpr int kTipos = 128;
  std::bitset<kTipos> inUse_;
  int estrelasBonus_ = 0;
  int gasto_ = 0;
  bool comprouNoAds_ = false;
  platform::PlistValue::Array saved_;
  std::vector<std::string> completedGroups_;
};

}  // namespace velkor
