#include "worldcup/WorldCupBike.hpp"

namespace velkor {

const std::array<WorldCupBike::Country, 13>& WorldCupBike::countries() {
  static const std::array<Country, 13> table{{
      {"United States", 22, "wc_usa"},
      {"United Kingdom", 23, "wc_england"},
      {"Brazil", 28, "wc_brazil"},
      {"Italy", 33, "wc_italy"},
      {"Australia", 24, "wc_australia"},
      {"Netherlands", 25, "wc_netherlands"},
      {"Belgium", 31, "wc_belgium"},
      {"France", 26, "wc_france"},
      {"Argentina", 34, "wc_argentina"},
      {"Germany", 27, "wc_germany"},
      {"Mexico", 32, "wc_mexico"},
      {"Spain", 29, "wc_spain"},
      {"Japan", 30, "wc_japan"},
  }};
  return table;
}

std::array<WorldCupBike, 13>& WorldCupBike::all() {
  static std::array<WorldCupBike, 13> bikes = [] {
    const auto& c = countries();
    return std::array<WorldCupBike, 13>{
        WorldCupBike(&c[0]), WorldCupBike(&c[1]), WorldCupBike(&c[2]),  WorldCupBike(&c[3]),  WorldCupBike(&c[4]),
        WorldCupBike(&c[5]), WorldCupBike(&c[6]), WorldCupBike(&c[7]),  WorldCupBike(&c[8]),  WorldCupBike(&c[9]),
        WorldCupBike(&c[10]), WorldCupBike(&c[11]), WorldCupBike(&c[12])};
  }();
  return bikes;
}

const std::vector<int>& WorldCupBike::bikeTypes() {
  static const std::vector<int> types = [] {
    std::vector<int> t;
    for (const Country& c : countries()) t.push_back(c.bikeType);
    return t;
  }();
  return types;
}

WorldCupBike* WorldCupBike::bikeWithCountry(const std::string& country) {
  for (WorldCupBike& b : all()) {
    if (country == b.country_->name) return &b;
  }
  return nullptr;
}

WorldCupBike* WorldCupBike::bikeWithType(int bikeType) {
  for (WorldCupBike& b : all()) {
    if (b.country_->bikeType == bikeType) return &b;
  }
  return nullptr;
}

std::vector<int> WorldCupBike::bikeTypesCompleted() {
  std::vector<int> types;
  for (const WorldCupBike& b : all()) {
    if (b.complete()) types.push_back(b.country_->bikeType);
  }
  return types;
}

void WorldCupBike::resetAll() {
  for (WorldCupBike& b : all()) b.partsOwned_.clear();
}

void WorldCupBike::partPicked(int part) {
  if (part >= 0 && part < 4) partsOwned_.insert(part);
}

}  // namespace velkor
