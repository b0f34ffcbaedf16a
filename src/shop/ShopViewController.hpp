// The shop: single owner of what the player has in use. So far only the in-use flags of the
// classic bikes, which the race reads several times per physics sub-step.
#pragma once

#include <bitset>

namespace velkor {

class ShopViewController {
 public:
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
};

}  // namespace velkor
