// A race host for races run without the application (tools, benchmarks, tests): its own shop, no
// race screen unless a caller hands one in, and settings a caller sets directly.
#pragma once

#include "raceflow/RaceHost.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {

class StandaloneRaceHost final : public RaceHost {
 public:
  RaceScreen* raceScreen() override { return screen; }
  ShopViewController& shop() override { return shopState; }
  bool isFestOpen() override { return festOpen; }
  bool isPaidEdition() override { return paidEdition; }
  bool playSoundEffects() override { return soundEffects; }
  bool shouldShowMessageOnMultiplayer() override { return multiplayerMessages; }
  bool extraPrecision() override { return morePrecision; }
  bool showBestTimeGhost() override { return bestTimeGhost; }

  RaceScreen* screen = nullptr;
  ShopViewController shopState;
  bool festOpen = false;
  bool paidEdition = false;
  bool soundEffects = false;
  bool multiplayerMessages = false;
  bool morePrecision = false;
  bool bestTimeGhost = true;
};

}  // namespace velkor
