// The thirteen country bikes of the World Cup event, each made of four parts. So far the parts
// owned are kept for the run only: the event's stored parts and its screens come with the event.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

namespace velkor {

class WorldCupBike {
 public:
  struct Country {
    const char* name;
    int bikeType;
    /// The item of the cloud collection "bikes".
    const char* cloudItem;
  };
  /// In the event's order.
  static const std::array<Country, 13>& countries();
  static const std::vector<int>& bikeTypes();
  /// The shared bike of a country name, or nullptr for any other name.
  static WorldCupBike* bikeWithCountry(const std::string& country);
  static WorldCupBike* bikeWithType(int bikeType);
  /// The types of the complete bikes, in the event's order.
  static std::vector<int> bikeTypesCompleted();
  /// Every bike back to no part owned.
  static void resetAll();

  const Country& country() const { return *country_; }
  /// The four parts, by rarity.
  std::vector<int> partsByRarity() const { return {0, 1, 2, 3}; }
  void partPicked(int part);
  bool complete() const { return partsOwned_.size() == 4; }

 private:
  explicit WorldCupBike(const Country* country) : country_(country) {}
  static std::array<WorldCupBike, 13>& all();
  const Country* country_;
  std::set<int> partsOwned_;
};

}  // namespace velkor
