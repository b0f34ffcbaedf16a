// Every bike of the race scene, drawn from its three-body state: the two wheels, then the body
// sprite (frame and rider) at the chassis, turned along the wheel line. Ghosts and opponents fade
// as they come close to the player's bike.
#pragma once

#include <cstdint>
#include <string>

#include "race/Moto.hpp"
#include "race/draw/SpriteCoords.hpp"

namespace velkor {

/// How a bike type is drawn: its texture file, body sprite and width in world units.
struct BikeLook {
  std::string texture;
  SpriteCoords coords;
  float width;
};

/// The look of a bike known by its type: a tournament bike when the race has a bike factory,
/// else a classic bike.
BikeLook bikeLookForType(std::int32_t bikeType);

/// The opacity of a ghost or opponent `distance` from the player's chassis.
float ghostOpacity(float distance, bool isMultiplayer, bool isWatching, bool isOpponent);

/// A ghost, an opponent, or the player's bike in a watched multiplayer race.
void drawMoto(const Moto& moto, std::int32_t bikeType, bool isOpponent);
/// The player's live bike (only the bike is read).
void drawMoto(const Moto& moto, float ax, bool isMultiplayer, bool temFantasma, double timeStarted);
/// Both wheels; the default wheel when `defaultWheels`, else the one the shop's flags choose.
void drawRodas(const Moto& moto, bool defaultWheels);
/// Every opponent with a recorded race, where the race session placed it this frame.
void drawOpponents();
/// The player's best-time ghost, when the race session showed it this frame.
void drawMyFantasma();

}  // namespace velkor
