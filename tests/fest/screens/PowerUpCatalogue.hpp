// The power-up screens' catalogue and the local tournaments server's garages, read as the game
// reads them.
#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/foundation/Json.hpp"
#include "support/SourceTree.hpp"

namespace velkor::test {

// Iron Scout, Rewind Scout and Clover Scout: levels at 100, 300, 700, 1500 and 3100 XP (level 6
// the top); consumed, they give 10, 20, 40 or 80 XP by their level, each part 5.
inline const char* kPowerUpCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "1_I"},
   "metadata": {"bike_name": "Iron Scout", "rarity": 0, "category": 1, "xp_level_threshold": [100, 300, 700, 1500, 3100],
                "xp_fusion_energy_scale": [10, 20, 40, 80]}},
  {"descriptor": {"type": "part", "bike_id": "1_I", "part_id": "front"}, "metadata": {"xp_fusion_energy": 5}},
  {"descriptor": {"type": "part", "bike_id": "1_I", "part_id": "back"}, "metadata": {"xp_fusion_energy": 5}},
  {"descriptor": {"type": "bike", "bike_id": "1_R"},
   "metadata": {"bike_name": "Rewind Scout", "rarity": 1, "category": 1, "xp_level_threshold": [100, 300, 700, 1500, 3100],
                "xp_fusion_energy_scale": [10, 20, 40, 80]}},
  {"descriptor": {"type": "part", "bike_id": "1_R", "part_id": "helmet"}, "metadata": {"xp_fusion_energy": 5}},
  {"descriptor": {"type": "bike", "bike_id": "1_C"},
   "metadata": {"bike_name": "Clover Scout", "rarity": 2, "category": 2, "xp_level_threshold": [100, 300, 700, 1500, 3100],
                "xp_fusion_energy_scale": [10, 20, 40, 80]}},
  {"descriptor": {"type": "part", "bike_id": "1_C", "part_id": "helmet"}, "metadata": {"xp_fusion_energy": 5}},
  {"descriptor": {"type": "bike", "bike_id": "1_A"},
   "metadata": {"bike_name": "Aerial Scout", "rarity": 0, "category": 1, "xp_level_threshold": [100, 300, 700, 1500, 3100],
                "xp_fusion_energy_scale": [10, 20, 40, 80]}},
  {"descriptor": {"type": "bike", "bike_id": "1_H"},
   "metadata": {"bike_name": "Hauler Scout", "rarity": 0, "category": 1, "xp_level_threshold": [100, 300, 700],
                "xp_fusion_energy_scale": [10, 20, 40, 80]}},
  {"descriptor": {"type": "bike", "bike_id": "1_T"},
   "metadata": {"bike_name": "Thrust Scout", "rarity": 0, "category": 1, "xp_level_threshold": [100]}}
]})";

/// The slots of a garage of the server's fixture (tests/servers/tournaments/garages.json).
inline nlohmann::json fixtureGarage(const std::string& name) {
  std::ifstream in(sourceDir() / "tests/servers/tournaments/garages.json");
  return nlohmann::json::parse(in)["garages"][name];
}

/// A player object holding `slots`.
inline platform::Json playerWithSlots(const nlohmann::json& slots) {
  return platform::Json(nlohmann::json{{"id", "player-1"}, {"name", "Rider"}, {"stamina", 10}, {"stamina_max_capacity", 10},
                                       {"reserved_slots_count", 20}, {"slots", slots}});
}

}  // namespace velkor::test
