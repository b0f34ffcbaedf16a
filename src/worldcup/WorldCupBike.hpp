// The thirteen country bikes of the World Tour, four parts each. One shared bike per country lives
// for the run, so ownership set through one screen shows on all; the owned flags are kept in the
// encrypted store under "WorldCupBike Parts " + the country, four booleans in part order. A
// complete bike rides as its own bike type (22 to 34). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/PlistValue.hpp"
#include "common/OrbFileSaver.hpp"
#include "worldcup/BikePart.hpp"

namespace velkor {

namespace platform::ui {
class Image;
}

class WorldCupBike {
 public:
  using Likelihoods = std::array<std::uint32_t, 4>;
  struct Country {
    const char* name;
    int bikeType;
    /// The item of the cloud collection "bikes".
    const char* cloudItem;
    const char* printableName;
    /// The remote setting holding the bike's description.
    const char* descriptionSetting;
    Likelihoods likelihoods;
  };
  static constexpr const char* kStoreKeyFormat = "WorldCupBike Parts %@";

  /// In the event's order.
  static const std::array<Country, 13>& countries();
  static const std::vector<std::string>& countryKeys();
  static const std::vector<int>& bikeTypes();
  static std::map<std::string, int> bikeTypesByCountry();
  static std::map<int, std::string> countriesByBikeType();
  static std::map<std::string, std::string> printableNames();
  /// The description settings' values when first asked.
  static const std::map<std::string, std::string>& printableDescription();

  /// The shared bikes, in the event's order.
  static const std::vector<WorldCupBike*>& bikes();
  /// The shared bike of a country key, or nullptr for any other text.
  static WorldCupBike* bikeWithCountry(const std::string& country);
  static WorldCupBike* bikeWithType(int bikeType);
  static std::map<std::string, WorldCupBike*> bikesByCountryNames();
  static std::vector<WorldCupBike*> bikesCompleted();
  /// The types of the complete bikes, in the event's order.
  static std::vector<int> bikeTypesCompleted();
  /// Complete bikes first, each group in the event's order.
  static std::vector<WorldCupBike*> bikesOrderedByPartsCount();

  /// The remote setting "wcp".
  static platform::PlistValue likelihoods();
  /// Country to likelihoods: the remote list when it has 13 entries of at least four whole numbers
  /// from 0 to 2^32 − 1 each, else the built-in table (a shorter entry would be read past its end).
  static std::map<std::string, Likelihoods> likelihoodsByCountryNames();
  static std::map<std::string, Likelihoods> likelihoodsByCountryNames(const platform::PlistValue& remote);

  /// Where the shared bikes keep their flags (none: the standard store); tests set their own.
  static void useStore(std::optional<OrbFileSaver::Backing> store);
  /// Every shared bike re-read from the store.
  static void restoreAll();
  /// Every shared bike back to no part owned, stored.
  static void resetAll();

  const Country& country() const { return *country_; }
  const std::string& countryKey() const { return key_; }
  const std::vector<std::shared_ptr<BikePart>>& partsByRarity() const { return parts_; }

  /// New part objects from the stored flags.
  void restoreAttributes();
  void persistAttributes() const;
  /// Owned for good, stored at once.
  void partPicked(BikePart& part);
  bool complete() const;
  /// The largest part rarity (at least 1).
  int rarity() const;
  /// The largest rarity among the parts not owned; 1 when all are owned.
  int maxLockedRarity() const;
  std::string printableName() const { return country_->printableName; }
  std::string printableDescriptionText() const;
  std::shared_ptr<platform::ui::Image> flagImage() const;
  std::shared_ptr<platform::ui::Image> bikeImage() const;
  std::string bikeKey() const;

  explicit WorldCupBike(const Country* country);

 private:
  const Country* country_;
  std::string key_;
  std::vector<std::shared_ptr<BikePart>> parts_;
};

}  // namespace velkor
