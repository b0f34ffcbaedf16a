// What the race drawing asks of the rest of the game: the shop's bike choice, the
// edition and the device. The defaults are a standard bike in the free edition on a desktop; the
// application answers from its shop and settings, and tools and tests set their own.
#pragma once

#include <functional>
#include <string>


namespace velkor {

struct RaceDrawingHooks {
  /// The classic shop bike in use.
  std::function<int()> bikeTypeFromStoreState = [] { return 0; };
  std::function<bool()> useUltraBike = [] { return false; };
  std::function<bool()> useHalloweenBike = [] { return false; };
  /// Whether the tournament mode is open.
  std::function<bool()> isFestOpen = [] { return false; };
  /// The paid edition ("GameMode" is "Pro") and its solid-ground setting.
  std::function<bool()> isPaidEdition = [] { return false; };
  std::function<bool()> useChaoSolido = [] { return true; };
  /// The device, for the choice of the background size.
  std::function<bool()> isTablet = [] { return false; };
  std::function<std::string()> deviceType = [] { return std::string("Desktop"); };
  std::function<float()> mainScreenScale = [] { return 2.0f; };
};

}  // namespace velkor
