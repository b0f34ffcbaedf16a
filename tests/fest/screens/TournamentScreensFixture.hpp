// The tournament screens' test ground: a manual clock that drives the run loop's timers and the
// network clock, a small catalogue, and a player holding bikes of several types, categories and
// levels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "../../platform/ui/UITestSupport.hpp"
#include "../hub/StandInHub.hpp"
#include "common/NetworkClock.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentDescription.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "support/NoNetworkTime.hpp"

namespace velkor::test {

// Comet: three stars, two powers; Gale: four stars and five powers (one more than a card shows);
// Blaze: three stars, at its top level from 500 XP; Arrow: two stars, no power.
inline const char* kScreensCatalogue = R"({"items": [
  {"descriptor": {"type": "bike", "bike_id": "3_A_S"},
   "metadata": {"bike_name": "Comet", "rarity": 7, "category": 3, "powers": ["BikePowerTurbo", "BikePowerHog"],
                "xp_level_threshold": [100, 300]}},
  {"descriptor": {"type": "bike", "bike_id": "4_R_G_S"},
   "metadata": {"bike_name": "Gale", "rarity": 3, "category": 4,
                "powers": ["BikePowerReverse", "BikePowerGhost", "BikePowerTurbo", "BikePowerAcrobatic",
                           "BikePowerHog"], "xp_level_threshold": [100]}},
  {"descriptor": {"type": "bike", "bike_id": "3_R_G"},
   "metadata": {"bike_name": "Blaze", "rarity": 1, "category": 3, "powers": ["BikePowerReverse"],
                "xp_level_threshold": [200, 500]}},
  {"descriptor": {"type": "bike", "bike_id": "2_I"},
   "metadata": {"bike_name": "Arrow", "rarity": 0, "category": 2, "xp_level_threshold": [100]}}
]})";

/// A player whose slots hold these bikes: (item id, bike type, xp).
inline platform::Json playerWithBikes(std::initializer_list<std::tuple<const char*, const char*, int>> bikes,
                                      int stamina = 10) {
  nlohmann::json slots = nlohmann::json::array();
  for (const auto& [id, type, xp] : bikes) slots.push_back({{"type", "bike"}, {"item_id", id}, {"bike_id", type}, {"xp", xp}});
  return platform::Json(nlohmann::json{{"id", "player-1"},
                                       {"name", "Rider"},
                                       {"stamina", stamina},
                                       {"stamina_max_capacity", 10},
                                       {"reserved_slots_count", 20},
                                       {"slots", slots}});
}

/// Tournament "t1" in which "player-1" has used `published` of the `allowed` attempts at "track-1".
inline std::shared_ptr<TournamentDetails> detailsWithAttempts(std::uint64_t allowed, std::uint64_t published,
                                                              NetworkClock* network) {
  nlohmann::json tournament = {
      {"id", "t1"},
      {"members",
       {{{"player_id", "player-1"},
         {"qualifying_progress",
          {{{"track_id", "track-1"}, {"max_qualifying_attempts", allowed}, {"published_qualifying_attempts", published}}}}}}}};
  return TournamentDetails::tournamentDetailsWithDictionary(platform::Json(tournament), network);
}

/// The hub as the stack sees it: a canvas area in a window-sized view.
struct StackHub : StandInHub {
  StackHub() : StandInHub(platform::ui::Rect(0, 48, 568, 222)) { view().addSubview(canvasArea); }
};

struct TournamentScreensGround {
  static constexpr double kNow = 800000000.0;

  UITest ui;
  NetworkClock network{ui.clock, std::make_unique<NoNetworkTime>()};
  std::shared_ptr<FestResourcesFactory> factory;

  explicit TournamentScreensGround(FestResourcesFactory::Collaborators collaborators = {}) {
    ui.clock->setNow(kNow);
    platform::Clock::setShared(ui.clock);
    NetworkClock::setShared(&network);
    registerFestScreens();
    factory = std::make_shared<FestResourcesFactory>(platform::Json::parse(kScreensCatalogue).value(), nullptr, nullptr,
                                                     std::move(collaborators));
  }
  ~TournamentScreensGround() {
    NetworkClock::setShared(nullptr);
    platform::Clock::setShared(nullptr);
  }

  /// Moves the clocks on by whole seconds, running the timers due at each.
  void seconds(int n) {
    for (int i = 0; i < n; ++i) {
      ui.clock->advance(1.0);
      platform::RunLoop::main().pump();
    }
  }
};

}  // namespace velkor::test
