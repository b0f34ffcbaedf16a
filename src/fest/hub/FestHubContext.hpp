// What the tournaments hub's screens reach of the rest of the game, handed in by the application:
// the shop (the bike in use), the copy of the player's tournament bikes and catalogue kept for
// regular play, and the button sound. Every member may be left empty; the screens then skip what
// it would do (no stored bikes read as none).
// The tournament screens come in as `screens`.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace velkor {

class FestResourcesFactory;
class FestScreens;
class ShopViewController;

/// The stored tournament bikes of regular play: the owned bike types, the catalogue kept with
/// them, and the one chosen to ride.
struct FestStoredBikes {
  std::function<std::vector<int>()> restoreBikes;
  std::function<std::shared_ptr<FestResourcesFactory>()> restoreCatalog;
  std::function<int()> restorePlayerSelectedBike;
  std::function<void(int bikeType)> savePlayerSelectedBikeType;
  std::function<void()> clearPlayerSelectedBike;
};

struct FestHubContext {
  ShopViewController* shop = nullptr;
  FestStoredBikes stored;
  std::function<void()> buttonSound;
  /// The tournament screens of the room above the hub.
  std::shared_ptr<FestScreens> screens;

  void playButtonSound() const {
    if (buttonSound) buttonSound();
  }
};

}  // namespace velkor
