/*
 * Answers each handling question from one of two sources: the race's bike record when there is
 * one, otherwise the shop's in-use flags. The record wins outright, so the flags are not consulted
 * while it exists. The last function gathers the answers into the one value the frame step takes.
 */
#include "raceflow/BikeHandling.hpp"

#include "progress/BikeInfo.hpp"
#include "raceflow/GameLogicSession.hpp"
#include "raceflow/RaceState.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

namespace {

using Numeros = BikeNumbers;

// In the order power, acceleration, brake, gravity. Gravity is negative, so a value nearer zero
// pulls less.
constexpr Numeros kBasica{44, 16, 12, -4};

const BikeInfo* bikeInfo() { return raceState().playerBikeInfo.get(); }
const ShopViewController& loja() { return raceHost().shop(); }

// The first in-use flag in table order decides; kids mode changes gravity only and is asked
// after the ultra bike.
Numeros numerosClassicos() {
  // The order of these tests is part of the result, as several flags may be set together: with
  // both the ultra bike and kids mode in use, the ultra numbers apply and gravity is -6, not -3.
  const ShopViewController& s = loja();
  if (s.useSuperNivlo()) return {132, 32, 24, -6};
  if (s.useUltraBike()) return {154, 40, 24, -6};
  if (s.useKidsMode()) return {kBasica.power, kBasica.acceleration, kBasica.brake, -3};
  if (s.useUSABike()) return {132, 32, 24, -5.8f};
  if (s.useUKBike()) return {96.8f, 25.6f, 19.2f, -5};
  if (s.useBrazilBike()) return {70.4f, 20.8f, 15.6f, -4.5f};
  if (s.useItalyBike()) return {61.6f, 19.2f, 14.4f, -4.3f};
  if (s.useAustraliaBike()) return {52.8f, 17.6f, 13.2f, -4.2f};
  return kBasica;
}

}  // namespace

BikeNumbers numerosDaMoto() {
  if (const BikeInfo* b = bikeInfo()) {
    return {static_cast<float>(bikeInfo_power(b)), static_cast<float>(bikeInfo_acceleration(b)),
            static_cast<float>(bikeInfo_brake(b)), static_cast<float>(bikeInfo_gravity(b))};
  }
  return numerosClassicos();
}

// This and the three functions after it must pick the same source and field as the combined
// version above, so a change to one belongs in both.
float power() {
  if (const BikeInfo* b = bikeInfo()) return static_cast<float>(bikeInfo_power(b));
  return numerosClassicos().power;
}

float acceleration() {
  if (const BikeInfo* b = bikeInfo()) return static_cast<float>(bikeInfo_acceleration(b));
  return numerosClassicos().acceleration;
}

float brake() {
  if (const BikeInfo* b = bikeInfo()) return static_cast<float>(bikeInfo_brake(b));
  return numerosClassicos().brake;
}

float gravity() {
  if (const BikeInfo* b = bikeInfo()) return static_cast<float>(bikeInfo_gravity(b));
  return numerosClassicos().gravity;
}

float sensibilidadeInclinacao() {
  if (const BikeInfo* b = bikeInfo()) return bikeInfo_sensibility(b);
  const ShopViewController& s = loja();
  // Tested before the ultra bike, so 1.5 applies when both are in use.
  if (s.useAcrobaticBike() || s.use4thJulyBike()) return 1.5f;
  if (s.useUltraBike()) return 2.0f;
  return 1.0f;
}

bool hasUnbreakableHelmet() {
  if (const BikeInfo* b = bikeInfo()) return bikeInfo_isUnbreakable(b);
  const ShopViewController& s = loja();
  return s.useKidsMode() || s.useSuperNivlo() || s.useZombieBike();
}

bool isHogStyleBike() {
  if (const BikeInfo* b = bikeInfo()) return bikeInfo_isHog(b);
  const ShopViewController& s = loja();
  return s.useBeatBike() || s.useUltraBike() || s.useConstructorBike();
}

// Covers every case in which the helmet is unbreakable and adds more: ghost bikes among those with
// a record, the magic and ultra bikes among the classic ones. A bike added to the classic helmet
// list has to be added here too to keep that relation.
bool doesNotExplode() {
  if (const BikeInfo* b = bikeInfo()) return bikeInfo_isGhost(b) || bikeInfo_isUnbreakable(b);
  const ShopViewController& s = loja();
  return s.useKidsMode() || s.useSuperNivlo() || s.useZombieBike() || s.useMagicNivlo() || s.useUltraBike();
}

bool isReverseBike() {
  if (const BikeInfo* b = bikeInfo()) return bikeInfo_isReverse(b);
  return loja().useXmasBike();
}

bool isAllWheelBike() { return bikeInfo_isAllWheel(bikeInfo()); }

// The hog style is not passed on as a flag; it only selects the geometry. Each value looks up the
// bike again, so the result is a snapshot to be taken anew after the bike changes.
BikeHandlingValues handlingOfCurrentBike() {
  return {numerosDaMoto(),  sensibilidadeInclinacao(), isReverseBike(),
          isAllWheelBike(), hasUnbreakableHelmet(),    doesNotExplode(),
          bikeGeometry(isHogStyleBike())};
}

}  // namespace velkor
