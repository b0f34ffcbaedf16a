// Generators of the race background atlases, one per world theme, each in full (2048 pixels)
// and reduced (1024 pixels) size.
#include "Generator.hpp"
#include "race_Atlas.hpp"

namespace velkor::assetgen::race {
namespace {

void paintAtlas(const Theme& t, const std::filesystem::path& outDir) {
  Canvas canvas(static_cast<int>(kAtlas), static_cast<int>(kAtlas));
  cairo_t* cr = canvas.cr();
  paintSky(cr, t);
  paintFarHills(cr, t);
  paintNearHills(cr, t);
  paintRaceSprites(cr, t);
  saveWithReduced(canvas, outDir, t.fullName, t.reducedName);
}

}  // namespace

#define RACE_ATLAS(id, ...) \
  VELKOR_ASSET_GENERATOR(race_atlas_##id) { paintAtlas(Theme{__VA_ARGS__}, outDir); }

// Desert: pale sky, orange mesas, sand with cacti.
RACE_ATLAS(desert, "velkor_textura1.png", "velkor_textura1b.png", 1, rgb(0x7cc4ef), rgb(0xfbe3b0), SkyDeco::Sun,
           FarStyle::Mesas, rgb(0xd98b52), rgb(0xe9b57f), NearStyle::Cactus, rgb(0xe8c07a), rgb(0xc98f4a),
           rgb(0x4d8a3a), rgb(0x8a5528), rgb(0x56321a), rgb(0x5b3a22))
// Arctic: icy sky, snow-capped mountains, snowy hills with pines.
RACE_ATLAS(arctic, "velkor_textura2.png", "velkor_textura2b.png", 2, rgb(0x8fc9ef), rgb(0xe9f6ff), SkyDeco::Clouds,
           FarStyle::Mountains, rgb(0x7d95b5), rgb(0xb9cbe0), NearStyle::SnowPines, rgb(0xf5fbff), rgb(0xb8d3ea),
           rgb(0x2f6d55), rgb(0x4f6f93), rgb(0x2b3f57), rgb(0x3d4d60))
// Dunes: deep blue sky, tall orange dunes, golden dunes in front.
RACE_ATLAS(dunes, "velkor_textura3.png", "velkor_textura3b.png", 3, rgb(0x3b7fd1), rgb(0xffd8a8), SkyDeco::Sun,
           FarStyle::TallDunes, rgb(0xe07a3f), rgb(0xf0a868), NearStyle::Dunes, rgb(0xf7c66b), rgb(0xd9953f),
           rgb(0x000000), rgb(0x82502a), rgb(0x4f2d16), rgb(0x5b3a22))
// Hills: blue sky with clouds, green rolling hills with round trees.
RACE_ATLAS(hills, "velkor_textura4.png", "velkor_textura4b.png", 4, rgb(0x4ea8ec), rgb(0xd4efff), SkyDeco::Clouds,
           FarStyle::Rolling, rgb(0x6aa97a), rgb(0x9cc9a2), NearStyle::Trees, rgb(0x7cc44e), rgb(0x3f8a2e),
           rgb(0x2f8f3a), rgb(0x7a4b26), rgb(0x4a2b15), rgb(0x553820))
// Beach: bright sky, the sea with islands, sand with palms.
RACE_ATLAS(beach, "velkor_textura5.png", "velkor_textura5b.png", 5, rgb(0x30b5f0), rgb(0xc5f1ff), SkyDeco::Sun,
           FarStyle::SeaIslands, rgb(0x3f9d6a), rgb(0x2a7fb8), NearStyle::Palms, rgb(0xfbe2a6), rgb(0xe9bd72),
           rgb(0x2f9e44), rgb(0x7d5230), rgb(0x4a2e17), rgb(0x553820))
// Savanna: sunset sky, a purple plateau, dry grass with acacias.
RACE_ATLAS(savanna, "velkor_textura6.png", "velkor_textura6b.png", 6, rgb(0xf59f4b), rgb(0xffe8a3), SkyDeco::Sunset,
           FarStyle::Plateau, rgb(0x8f5e7a), rgb(0xc28a7a), NearStyle::Acacia, rgb(0xd8b04a), rgb(0xa87a2a),
           rgb(0x3b2a1a), rgb(0x6e4020), rgb(0x40230f), rgb(0x4a2e1a))
// Winter holidays: a snowy night (the snow in the blue of the night), decorated pines.
RACE_ATLAS(holiday, "velkor_textura_holiday1.png", "velkor_textura_holiday1b.png", 7, rgb(0x16285a), rgb(0x4a6fa5),
           SkyDeco::Snow, FarStyle::Mountains, rgb(0x51658f), rgb(0x8094bd), NearStyle::HolidayPines, rgb(0x6d83a6),
           rgb(0x4f6488), rgb(0x1f6b45), rgb(0xf3f6fb), rgb(0xaebfd6), rgb(0xc5d0de))
// Halloween: purple night, a big moon, pumpkins and bare trees.
RACE_ATLAS(halloween, "velkor_textura_halloween.png", "velkor_textura_halloweenb.png", 8, rgb(0x1b0f2e),
           rgb(0x6b3d7a), SkyDeco::Moon, FarStyle::Mountains, rgb(0x2e1f3d), rgb(0x4b3560), NearStyle::Pumpkins,
           rgb(0x3d2f4a), rgb(0x1f1826), rgb(0x140d1a), rgb(0xeadfc4), rgb(0xa8977a), rgb(0xb8a88a))
// Thanksgiving: an autumn afternoon, red and orange trees.
RACE_ATLAS(thanksgiving, "velkor_textura_thanksgiving.png", "velkor_textura_thanksgivingb.png", 9, rgb(0xf0a35e),
           rgb(0xfde3b8), SkyDeco::Sun, FarStyle::Rolling, rgb(0xa0603a), rgb(0xc98a5a), NearStyle::Autumn,
           rgb(0xc9a04a), rgb(0x8a5a2a), rgb(0xd9480f), rgb(0x6e3e1c), rgb(0x40220e), rgb(0x4a2e1a))
// Stadium night: floodlights, stands full of fans, turf with yard lines.
RACE_ATLAS(superbowl, "velkor_textura_superbowl_2048px.png", "velkor_textura_superbowl_1024px.png", 10,
           rgb(0x0b1a3a), rgb(0x2b4c7e), SkyDeco::StadiumLights, FarStyle::Stadium, rgb(0x3a3f4a), rgb(0x5a616e),
           NearStyle::Turf, rgb(0x2f7d3b), rgb(0x1f5a29), rgb(0xffffff), rgb(0xeef2f6), rgb(0xa9b4c0), rgb(0xc3ccd6))
// Independence Day: a dark blue night for the fireworks, a city skyline, bunting on the hills.
RACE_ATLAS(fourth_july, "velkor_textura_4thjuly_2048px.png", "velkor_textura_4thjuly_1024px.png", 11,
           rgb(0x070d24), rgb(0x23346b), SkyDeco::Stars, FarStyle::Skyline, rgb(0x1b2340), rgb(0x2e3a63),
           NearStyle::Bunting, rgb(0x2f6b3a), rgb(0x1d4526), rgb(0xffffff), rgb(0xf4e9cc), rgb(0xb3a17c), rgb(0xc9b890))
// Easter: pastel sky, soft green hills with flowers.
RACE_ATLAS(easter, "velkor_textura_easter.png", "velkor_textura_easterb.png", 12, rgb(0xa5d8ff), rgb(0xfff0f6),
           SkyDeco::Clouds, FarStyle::Rolling, rgb(0xb2c8a0), rgb(0xd3e5c4), NearStyle::Flowers, rgb(0x9ee08a),
           rgb(0x5fb85a), rgb(0x3f8f3a), rgb(0x74452a), rgb(0x432614), rgb(0x553820))

}  // namespace velkor::assetgen::race
