// Every bike of the race scene, drawn from its three-body state: the two wheels, then the body
// sprite (frame and rider) at the chassis, turned along the wheel line. Ghosts and opponents fade
// as they come close to the player's bike.
#pragma once

#include <cstdint>
#include <string>

#include "race/Moto.hpp"
#include "race/draw/RaceDrawView.hpp"
#include "race/draw/SpriteCoords.hpp"

namespace velkor {

/// The look of a classic bike type.
BikeLook classicBikeLook(std::int32_t bikeType);

/// The wheel a ghost or opponent of a bike type rolls on.
const SpriteCoords& wheelForBikeType(std::int32_t bikeType);

/// The opacity of a ghost or opponent `distance` from the player's chassis.
float ghostOpacity(float distance, bool isMultiplayer, bool isWatching, bool isOpponent);

/// A ghost, an opponent, or the player's bike in a watched multiplayer race.
void drawMoto(const RaceDrawView& view, const Moto& moto, const RaceDrawBike& bike, bool isOpponent);
/// The player's live bike (only the bike is read).
void drawMoto(const RaceDrawView& view, const Moto& moto, float ax, bool isMultiplayer, bool temFantasma,
              double timeStarted);
/// Both wheels with one sprite.
void drawRodas(const Moto& moto, const SpriteCoords& wheel);
/// Every opponent with a recorded race, where the race session placed it this frame.
void drawOpponents(const RaceDrawView& view);
/// The player's best-time ghost, when the race session showed it this frame.
void drawMyFantasma(const RaceDrawView& view);

}  // namespace velkor
