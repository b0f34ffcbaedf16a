// Handling, powers and look of a tournament bike, built when a race with one starts. The
// physics reads it through the bikeInfo_… accessors, which answer neutral values for no bike.
#pragma once

#include "race/draw/SpriteCoords.hpp"

#include <array>
#include <optional>
#include <set>
#include <string>

namespace velkor {

/// Power numbers: the index of a power flag. 0 stands for no power.
enum BikePower : int {
  kBikePowerNone = 0,
  kBikePowerReverse = 1,
  kBikePowerUnbreakable = 2,
  kBikePowerAcrobatic = 3,
  kBikePowerHog = 4,
  kBikePowerAllWheel = 5,
  kBikePowerGhost = 6,
  kBikePowerExtraChance = 7,
  kBikePowerTurbo = 8,
};

class BikeInfo {
 public:
  static constexpr int kPowerFlagCount = 9;

  /// Base stats (those of the standard bike), then the width and powers, then `setup`.
  /// A null coordinates pointer leaves the bike without coordinates of its own.
  BikeInfo(int bikeType, const SpriteCoords* coordinates, std::string textureName,
           std::set<int> powers, float xSize);

  /// Sets the flags from the power set (numbers outside 0 to 8 are ignored) and raises the
  /// stats of Turbo and Acrobatic.
  void setup();

  bool hasPower(int power) const;
  int type() const { return type_; }
  double power() const { return power_; }
  double acceleration() const { return acceleration_; }
  double brake() const { return brake_; }
  double gravity() const { return gravity_; }
  float sensibility() const { return sensibility_; }

  /// The sprite's texture coordinates, an owned copy; none once released.
  const std::optional<SpriteCoords>& coordinates() const { return coordinates_; }
  void setCoordinates(const SpriteCoords* coordinates);
  const std::string& textureName() const { return textureName_; }
  void setTextureName(std::string textureName) { textureName_ = std::move(textureName); }
  float xSize() const { return xSize_; }
  void setXSize(float xSize) { xSize_ = xSize; }
  const std::set<int>& powersSet() const { return powersSet_; }
  void setPowersSet(std::set<int> powers) { powersSet_ = std::move(powers); }

 private:
  std::array<bool, kPowerFlagCount> powers_{};
  int type_;
  double power_ = 44.0;
  double acceleration_ = 16.0;
  double brake_ = 12.0;
  double gravity_ = -4.0;
  float sensibility_ = 1.0f;
  float xSize_;
  std::optional<SpriteCoords> coordinates_;
  std::string textureName_;
  std::set<int> powersSet_;
};

// Plain accessors for the physics; a null bike answers false, 0 or 0.0.
bool bikeInfo_isReverse(const BikeInfo* info);
bool bikeInfo_isUnbreakable(const BikeInfo* info);
bool bikeInfo_isHog(const BikeInfo* info);
bool bikeInfo_isAllWheel(const BikeInfo* info);
bool bikeInfo_isGhost(const BikeInfo* info);
bool bikeInfo_isExtraChance(const BikeInfo* info);
int bikeInfo_type(const BikeInfo* info);
double bikeInfo_power(const BikeInfo* info);
double bikeInfo_acceleration(const BikeInfo* info);
double bikeInfo_brake(const BikeInfo* info);
double bikeInfo_gravity(const BikeInfo* info);
float bikeInfo_sensibility(const BikeInfo* info);

}  // namespace velkor
