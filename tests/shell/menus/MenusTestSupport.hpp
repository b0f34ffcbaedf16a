// A UI with a manual clock plus the menus' collaborators over fresh progress records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../platform/ui/UITestSupport.hpp"
#include "progress/Records.hpp"
#include "support/TestMenus.hpp"

namespace velkor::test {

struct MenusTest : UITest {
  Records records;
  TestMenus services;
  /// What the screens are handed.
  MenuCollaborators& menus = services.set;
  std::vector<std::string>& events = services.events;
  std::vector<std::pair<int, int>>& races = services.races;  ///< (level, world) of each start
  int& raceEnds = services.raceEnds;

  MenusTest() {
    services.shownRecords = &records;
    services.race = std::make_shared<platform::ui::ViewController>();
  }
  void settle(double seconds = 1.0) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) step(1.0 / 60);
  }
  /// Gives world `world` `stars` stars spread over its levels.
  void giveStars(int world, int stars) {
    for (int level = 1; level <= 8 && stars > 0; ++level) {
      const int s = stars >= 3 ? 3 : stars;
      records.setNEstrelas(s, level, world);
      stars -= s;
    }
  }
};

}  // namespace velkor::test
