/*
 * Describes one bike: its type, picture data and powers, with the handling values that follow from
 * those powers. The constructor stores the power set and setup turns it into flags and adjusted
 * values. The free functions at the end read the same data through a pointer that may be null.
 */
#include "progress/BikeInfo.hpp"

namespace velkor {

BikeInfo::BikeInfo(int bikeType, const SpriteCoords* coordinates, std::string textureName,
                   std::set<int> powers, float xSize)
    : type_(bikeType), xSize_(xSize), textureName_(std::move(textureName)), powersSet_(std::move(powers)) {
  // The members are initialised by now, which setup depends on because it reads powersSet_.
  setCoordinates(coordinates);
  setup();
}

void BikeInfo::setup() {
  powers_.fill(false);
  for (int power : powersSet_) {
    // Numbers outside the flag range are skipped here but remain in powersSet_.
    if (power >= 0 && power < kPowerFlagCount) powers_[power] = true;
  }
  // Turbo replaces these four values as a group; a bike without it keeps the ones its members
  // started with.
  if (powers_[kBikePowerTurbo]) {
    power_ = 132.0;
    acceleration_ = 32.0;
    brake_ = 24.0;
    gravity_ = -6.0;
  }
  // Separate from the turbo test, so a bike with both powers gets both changes.
  if (powers_[kBikePowerAcrobatic]) sensibility_ = 1.5f;
}

bool BikeInfo::hasPower(int power) const {
  // The range is tested before the array is indexed, so any number may be asked about.
  return power >= 0 && power < kPowerFlagCount && powers_[power];
}

void BikeInfo::setCoordinates(const SpriteCoords* coordinates) {
  if (coordinates) {
    // Copies the coordinates, so the caller need not keep its own; passing null removes those
    // held.
    coordinates_ = *coordinates;
  } else {
    coordinates_.reset();
  }
}

bool bikeInfo_isReverse(const BikeInfo* info) { return info && info->hasPower(kBikePowerReverse); }
bool bikeInfo_isUnbreakable(const BikeInfo* info) { return info && info->hasPower(kBikePowerUnbreakable); }
bool bikeInfo_isHog(const BikeInfo* info) { return info && info->hasPower(kBikePowerHog); }
bool bikeInfo_isAllWheel(const BikeInfo* info) { return info && info->hasPower(kBikePowerAllWheel); }
bool bikeInfo_isGhost(const BikeInfo* info) { return info && info->hasPower(kBikePowerGhost); }
bool bikeInfo_isExtraChance(const BikeInfo* info) { return info && info->hasPower(kBikePowerExtraChance); }
// With no bike the answer is 0, which is also a valid type, so callers who must tell the two apart
// have to check the pointer.
int bikeInfo_type(const BikeInfo* info) { return info ? info->type() : 0; }
double bikeInfo_power(const BikeInfo* info) { return info ? info->power() : 0.0; }
double bikeInfo_acceleration(const BikeInfo* info) { return info ? info->acceleration() : 0.0; }
double bikeInfo_brake(const BikeInfo* info) { return info ? info->brake() : 0.0; }
double bikeInfo_gravity(const BikeInfo* info) { return info ? info->gravity() : 0.0; }
float bikeInfo_sensibility(const BikeInfo* info) { return info ? info->sensibility() : 0.0f; }

}  // namespace velkor
