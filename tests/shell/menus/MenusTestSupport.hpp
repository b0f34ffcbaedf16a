// A UI with a manual clock plus menu services over fresh progress records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../platform/ui/UITestSupport.hpp"
#include "progress/Records.hpp"
#include "shell/base/MenuServices.hpp"

namespace velkor::test {

struct MenusTest : UITest {
  Records records;
  MenuServices services;
  std::vector<std::string> events;
  std::vector<std::pair<int, int>> races;  ///< (level, world) of each start
  int raceEnds = 0;

  MenusTest() {
    services.records = [this] { return &records; };
    services.event = [this](const std::string& e) { events.push_back(e); };
    services.startRace = [this](int level, int world) { races.emplace_back(level, world); };
    services.endRace = [this] { ++raceEnds; };
    services.raceScreen = [] { return std::make_shared<platform::ui::ViewController>(); };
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
