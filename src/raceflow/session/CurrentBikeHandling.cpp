/*
 * Answers how the current bike handles: its numbers, tilt sensitivity, helmet, style and special
 * traits. Each answer has two sources: the race's `BikeInfo` when it has one, otherwise the shop's
 * in-use flags for the classic bikes. `CurrentBike` settles that choice once, the helpers read
 * from it, and the public functions wrap them singly or gathered in `handlingOfCurrentBike`.
 */
#include "raceflow/session/CurrentBikeHandling.hpp"

#include "progress/BikeInfo.hpp"
#include "raceflow/session/RaceShop.hpp"

namespace velkor {

namespace {

using Numbers = BikeNumbers;

// The values are in the order power, acceleration, brake, gravity, as in the rows below.
constexpr Numbers kBasic{44, 16, 12, -4};

// The bike of the current race, looked up once for all the values a frame asks: its `BikeInfo`,
// or else the shop whose in-use flags choose the classic bike.
struct CurrentBike {
  // Exactly one of the two pointers is set, so the helpers may use `shop` unchecked once `info` is
  // null. Both point into the arguments, so a `CurrentBike` must not outlive them.
  CurrentBike(const RaceState& race, const BikesInUse& s)
      : info(race.playerBikeInfo.get()), shop(info ? nullptr : &s) {}
  // Must stay declared before `shop`, whose initialiser reads it.
  const BikeInfo* info;
  const BikesInUse* shop;
};

// The first in-use flag in table order decides; kids mode changes gravity only and is asked
// after the ultra bike.
Numbers classicNumbers(const BikesInUse& s) {
  // Several flags can be on at once, and row order settles it: kids mode with the USA bike gives
  // the basic numbers and gravity -3, while the ultra bike with kids mode gives the ultra row.
  if (s.useSuperNivlo()) return {132, 32, 24, -6};
  if (s.useUltraBike()) return {154, 40, 24, -6};
  if (s.useKidsMode()) return {kBasic.power, kBasic.acceleration, kBasic.brake, -3};
  if (s.useUSABike()) return {132, 32, 24, -5.8f};
  // From here down, power is a multiple of the basic one, and acceleration and brake rise half as
  // far: the Australia bike has 1.2 times the power (52.8 to 44) and 1.1 times the acceleration
  // (17.6 to 16).
  if (s.useUKBike()) return {96.8f, 25.6f, 19.2f, -5};
  if (s.useBrazilBike()) return {70.4f, 20.8f, 15.6f, -4.5f};
  if (s.useItalyBike()) return {61.6f, 19.2f, 14.4f, -4.3f};
  if (s.useAustraliaBike()) return {52.8f, 17.6f, 13.2f, -4.2f};
  return kBasic;
}

BikeNumbers numbersOf(const CurrentBike& bike) {
  if (const BikeInfo* b = bike.info) {
    return {static_cast<float>(bikeInfo_power(b)), static_cast<float>(bikeInfo_acceleration(b)),
            static_cast<float>(bikeInfo_brake(b)), static_cast<float>(bikeInfo_gravity(b))};
  }
  return classicNumbers(*bike.shop);
}

float sensitivityOf(const CurrentBike& bike) {
  if (const BikeInfo* b = bike.info) return bikeInfo_sensibility(b);
  const BikesInUse& s = *bike.shop;
  // Asked before the ultra bike, so with both in use the sensitivity is 1.5, not 2.
  if (s.useAcrobaticBike() || s.use4thJulyBike()) return 1.5f;
  if (s.useUltraBike()) return 2.0f;
  return 1.0f;
}

bool unbreakableHelmetOf(const CurrentBike& bike) {
  if (const BikeInfo* b = bike.info) return bikeInfo_isUnbreakable(b);
  const BikesInUse& s = *bike.shop;
  return s.useKidsMode() || s.useSuperNivlo() || s.useZombieBike();
}

bool hogStyleOf(const CurrentBike& bike) {
  if (const BikeInfo* b = bike.info) return bikeInfo_isHog(b);
  const BikesInUse& s = *bike.shop;
  return s.useBeatBike() || s.useUltraBike() || s.useConstructorBike();
}

bool explodesNotOf(const CurrentBike& bike) {
  // A ghost bike does not explode either, though that alone does not give it an unbreakable
  // helmet.
  if (const BikeInfo* b = bike.info) return bikeInfo_isGhost(b) || bikeInfo_isUnbreakable(b);
  const BikesInUse& s = *bike.shop;
  // Contains the three flags of `unbreakableHelmetOf` plus two more, so a classic bike with that
  // helmet never explodes; a flag added there belongs here too if this is to hold.
  return s.useKidsMode() || s.useSuperNivlo() || s.useZombieBike() || s.useMagicNivlo() || s.useUltraBike();
}

bool reverseOf(const CurrentBike& bike) {
  if (const BikeInfo* b = bike.info) return bikeInfo_isReverse(b);
  return bike.shop->useXmasBike();
}

}  // namespace

BikeNumbers currentBikeNumbers(const RaceState& race, const BikesInUse& shop) {
  return numbersOf(CurrentBike(race, shop));
}
float power(const RaceState& race, const BikesInUse& shop) { return currentBikeNumbers(race, shop).power; }
float acceleration(const RaceState& race, const BikesInUse& shop) {
  return currentBikeNumbers(race, shop).acceleration;
}
float brake(const RaceState& race, const BikesInUse& shop) { return currentBikeNumbers(race, shop).brake; }
float gravity(const RaceState& race, const BikesInUse& shop) { return currentBikeNumbers(race, shop).gravity; }
float tiltSensitivity(const RaceState& race, const BikesInUse& shop) {
  return sensitivityOf(CurrentBike(race, shop));
}
bool hasUnbreakableHelmet(const RaceState& race, const BikesInUse& shop) {
  return unbreakableHelmetOf(CurrentBike(race, shop));
}
bool isHogStyleBike(const RaceState& race, const BikesInUse& shop) { return hogStyleOf(CurrentBike(race, shop)); }
bool doesNotExplode(const RaceState& race, const BikesInUse& shop) {
  return explodesNotOf(CurrentBike(race, shop));
}
bool isReverseBike(const RaceState& race, const BikesInUse& shop) { return reverseOf(CurrentBike(race, shop)); }
bool isAllWheelBike(const RaceState& race, const BikesInUse& shop) {
  // No shop flag bears on this trait. For a classic bike `info` is null and is passed on as such.
  return bikeInfo_isAllWheel(CurrentBike(race, shop).info);
}

BikeHandlingValues handlingOfCurrentBike(const RaceState& race, const BikesInUse& shop) {
  // One lookup serves all the values, where calling the single functions would repeat it for each.
  const CurrentBike bike(race, shop);
  // The values are matched by position, so their order must follow the fields of
  // `BikeHandlingValues`.
  return {numbersOf(bike),           sensitivityOf(bike),       reverseOf(bike),
          bikeInfo_isAllWheel(bike.info), unbreakableHelmetOf(bike), explodesNotOf(bike),
          bikeGeometry(hogStyleOf(bike))};
}

}  // namespace velkor
