// The tournament bikes of regular play, kept without the tournaments server: the bike types the
// player owns there and a copy of the item catalogue (written when the tournament player's bikes
// are saved), and the one bike chosen in the shop for the regular races. Falls back to the
// catalogue shipped with the game, which is used only when its digest is the one built in.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "common/OrbFileSaver.hpp"
#include "platform/foundation/Json.hpp"

namespace velkor {

class BikeInfo;
class FestResourcesFactory;
class FestStaminaNotification;

class BikeInfoSerializer {
 public:
  static constexpr const char* kPlayerBikesKey = "BikeInfoSerializer_PlayerBikes";
  static constexpr const char* kPlayerSelectedBikeKey = "BikeInfoSerializer_PlayerSelectedBike";
  static constexpr const char* kCatalogResource = "fest_items.json";
  /// MD5 of the shipped catalogue file's bytes, upper-case hexadecimal.
  static constexpr const char* kCatalogDigest = "0B85EFD34B7CA005000471467F582DA4";
  /// The one bike outside the tournaments that is chosen the same way.
  static constexpr int kTouchdownBikeType = 72;
  static constexpr int kFirstTournamentBikeType = 35;

  using Backing = OrbFileSaver::Backing;

  /// Stores the owned types (as a set) with the catalogue's serialised form.
  static void saveBikeTypes(const std::vector<int>& bikeTypes, const FestResourcesFactory& catalogue,
                            Backing backing = Backing::standard());
  /// The stored types, ascending; empty when nothing is stored.
  static std::vector<int> restoreBikes(Backing backing = Backing::standard());
  /// A catalogue over the one read first in the run: the stored copy, else the shipped file.
  static std::unique_ptr<FestResourcesFactory> restoreCatalog(FestStaminaNotification* staminaNotifications = nullptr,
                                                              Backing backing = Backing::standard());
  /// The shipped catalogue; none when missing, altered or not JSON. `file`: where to read it
  /// (none: the game's resource).
  static std::optional<platform::Json> loadDefaultCatalogFromFile(
      const std::optional<std::filesystem::path>& file = std::nullopt);

  static void savePlayerSelectedBikeType(int bikeType, Backing backing = Backing::standard());
  static void clearPlayerSelectedBike(Backing backing = Backing::standard());
  /// The chosen type while it is owned (72 always counts), else 0.
  static int restorePlayerSelectedBike(Backing backing = Backing::standard());
  /// The chosen tournament bike's record for the race; none without one.
  static std::shared_ptr<BikeInfo> bikeInfoFromStore(Backing backing = Backing::standard());

  /// Forgets the catalogue read in this run (a new run, in tests).
  static void forgetCatalogForTesting();
};

}  // namespace velkor
