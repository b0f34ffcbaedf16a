// What the World Tour screens reach of the rest of the game, handed down from the screen that made
// them: the shop (which keeps the bike in use and records earned bikes) and the event's sounds.
// Every member may be left empty; the screens then skip what it would do.
#pragma once

#include <functional>
#include <string>

namespace velkor {

class ShopViewController;

struct WorldCupScreenContext {
  ShopViewController* shop = nullptr;
  /// Each plays its effect when the player has sound effects on (the caller checks).
  std::function<void()> buttonSound;
  std::function<void()> bikeEarnedSound;
  std::function<void()> spinSound;
  std::function<void()> collectSound;
  /// Analytics events ("[WC] …").
  std::function<void(const std::string&)> sendEvent;

  void play(const std::function<void()>& sound) const {
    if (sound) sound();
  }
};

}  // namespace velkor
