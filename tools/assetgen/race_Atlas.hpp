// The race's background atlas: one per world theme, 2048 pixels square, with the sky, the two
// hill layers and every small race sprite at the coordinates of race/RaceSprites.hpp.
#pragma once

#include <string>

#include "race_Paint.hpp"

namespace velkor::assetgen::race {

inline constexpr double kAtlas = 2048.0;

enum class SkyDeco { Sun, Clouds, Moon, Stars, Snow, Sunset, StadiumLights };
enum class FarStyle { Mesas, Mountains, TallDunes, Rolling, SeaIslands, Plateau, Skyline, Stadium };
enum class NearStyle { Cactus, SnowPines, Dunes, Trees, Palms, Acacia, HolidayPines, Pumpkins, Autumn, Turf, Bunting, Flowers };

struct Theme {
  std::string fullName, reducedName;
  uint32_t seed;
  Rgb skyTop, skyHorizon;
  SkyDeco skyDeco;
  FarStyle far;
  Rgb farTop, farBottom;
  NearStyle near;
  Rgb nearTop, nearBottom;
  Rgb prop;        // main colour of the scenery props
  // The track stands out from every hill: dark boards before light hills, light ones before the
  // dark hills of the night worlds.
  Rgb plankTop;    // the lit riding surface of the planks
  Rgb plankWood;   // the board's side under it, falling into shadow
  Rgb pillar;
};

void paintSky(cairo_t* cr, const Theme& t);
void paintFarHills(cairo_t* cr, const Theme& t);
void paintNearHills(cairo_t* cr, const Theme& t);
void paintRaceSprites(cairo_t* cr, const Theme& t);

}  // namespace velkor::assetgen::race
