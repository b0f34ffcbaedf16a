// Bikes that handle alike share a ranking group: every bike type 0…73 belongs to one named
// grouping, and each grouping has the group type number the rankings store with a time.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace velkor {

class BikeGrouping {
 public:
  BikeGrouping();

  /// The grouping of a bike type; "normal" for a number outside 0…73.
  const std::string& groupingForBikeType(int bikeType) const;
  /// The bike types of a grouping (in no fixed order); empty for a name that is no grouping.
  std::vector<int> bikeTypesForGrouping(const std::string& grouping) const;
  /// The group type number of a bike type; 0 outside 0…73.
  int groupTypeForBikeType(int bikeType) const;

  /// Grouping names in group type order, 0 to 29.
  static const std::vector<std::string>& groupingNames();

 private:
  std::vector<std::string> groupingByType_;
  std::vector<int> groupTypeByType_;
  std::map<std::string, std::vector<int>> typesByGrouping_;
};

/// The rankings' form of the look-up above.
int BikeGrouping_groupTypeForBikeType(const BikeGrouping& grouping, int bikeType);

}  // namespace velkor
