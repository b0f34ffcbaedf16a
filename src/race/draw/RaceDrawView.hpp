// What the race scene draws in one frame, read-only: the physical race (track, bikes, camera,
// bounds, state) and, beyond it, every look the rest of the game chose — the player's bike, the
// ghost and opponents with their bikes, the eggs, the edition's ground and the device's
// background size. The room above fills it right before drawing; drawing reads nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "race/Moto.hpp"
#include "race/RaceWorld.hpp"
#include "race/draw/SpriteCoords.hpp"

namespace velkor {

class FireworksEmmiter;

/// How a bike's body is drawn: its texture file, body sprite and width in world units.
struct BikeLook {
  std::string texture;
  SpriteCoords coords;
  float width;
};

/// A ghost or an opponent bike: its type picks the wheels, its look the body.
struct RaceDrawBike {
  std::int32_t bikeType = 0;
  BikeLook look;
};

/// An opponent where the race session placed it this frame.
struct RaceDrawOpponent {
  const Moto* moto = nullptr;
  RaceDrawBike bike;
};

/// The player's own bike as the shop or the tournament dressed it.
struct RaceDrawPlayerBike {
  /// A tournament bike: drawn from its own texture, with its body sprite when it has one.
  bool tournament = false;
  std::string texture;
  std::optional<SpriteCoords> coords;
  float width = 0;
  /// Drawn see-through at `ghostOpacity` (a tournament bike with the ghost power).
  bool ghostPower = false;
  float ghostOpacity = 1.0f;
  /// The shop's classic bike, drawn when there is no tournament bike (and in the attempts row
  /// when the tournament bike has no body sprite).
  std::int32_t classicType = 0;
  /// The wheel sprite of both wheels.
  SpriteCoords wheel{};
  /// A long bike spaces its wheels wider in the attempts row.
  bool longBike = false;
};

/// An egg: its centre and its look in the race atlas.
struct RaceDrawEgg {
  float x = 0, y = 0;
  SpriteCoords look{};
};

/// What the device and the edition choose once per level: the background size and the ground.
struct RaceDrawSetup {
  std::int32_t world = 0;
  bool paidEdition = false;
  bool isTablet = false;
  std::string deviceType;
  float mainScreenScale = 2.0f;
};

struct RaceDrawView {
  const RaceWorld& world;

  // The edition's track: the paid edition draws solid ground unless the player turned it off;
  // levels of the player's own making keep planks.
  bool paidEdition = false;
  bool solidGround = true;
  bool customLevel = false;

  /// The frame of a failed race's explosion to show (0 to 8), -1 once it has played (the race's
  /// `explosionFrame` rule, as the race session's clock reads it).
  std::int32_t explosionFrame = -1;

  // Multiplayer attempts row and markers.
  bool hasOpponentGhosts = false;
  std::int32_t maxAttempts = 0;
  std::int32_t attempt = 0;

  RaceDrawPlayerBike player{};
  /// The player's best-time ghost, when the race session showed it this frame.
  const Moto* ownGhost = nullptr;
  /// The own ghost's bike; in a watched race the player's bike is drawn with it too.
  RaceDrawBike ownGhostBike{};
  /// A watched race shows the player's bike only when there is a best time to show.
  bool watchedBikeShown = false;
  std::vector<RaceDrawOpponent> opponents{};
  std::vector<RaceDrawEgg> eggs{};
  /// Eggs caught so far: drawn faded for the rest of the race.
  std::vector<RaceDrawEgg> collectedEggs{};
  /// The fireworks of the night-sky world; their buffers are drawing scratch.
  FireworksEmmiter* fireworks = nullptr;
};

}  // namespace velkor
