/*
 * Sorts the bike types into named groupings and numbers those groupings. One table lists the
 * exceptions; the constructor starts with every type as "normal", applies the table, then derives
 * the group numbers and the reverse map from the result. The look-ups only read what the
 * constructor built.
 */
#include "progress/BikeGrouping.hpp"

#include <algorithm>

namespace velkor {

namespace {

// Kept separately from BikeCatalogue::kBikeTypeCount, so both must change together when a bike is
// added.
constexpr int kBikeTypes = 74;

struct Members {
  const char* grouping;
  std::vector<int> types;
};

/// Members of every grouping other than "normal" (which takes every type not listed).
const std::vector<Members>& specialMembers() {
  // Row order fixes the group numbers: "super" is 1, "ultra" 2, and so on to 29. Add new groupings
  // at the end, because inserting one shifts the numbers that rankings have already stored. Type
  // numbers must stay below kBikeTypes, since the constructor uses them as indexes unchecked.
  static const std::vector<Members> members = {
      {"super", {1}},
      {"ultra", {14}},
      {"ghost", {3, 50}},
      {"acrobatic", {11, 47, 73}},
      {"kids", {2}},
      {"hog", {12, 16, 48, 61}},
      {"zombie", {15, 46}},
      {"reverse", {19, 45}},
      {"australia", {24}},
      {"italy", {33}},
      {"brazil", {28}},
      {"england", {23}},
      {"usa", {22}},
      {"allwheel", {49}},
      {"turbo", {52}},
      {"acro_turbo", {54}},
      {"rev_ghost", {55}},
      {"unbreakable_acro", {56}},
      {"rev_unbreakable", {57}},
      {"acro_hog", {58}},
      {"aw_turbo", {59}},
      {"hog_aw", {60, 68}},
      {"rev_ghost_turbo", {63}},
      {"rev_acro_ghost", {64}},
      {"rev_unbreakable_acro", {65}},
      {"unbreakable_acro_hog", {66}},
      {"hog_aw_turbo", {67, 71}},
      {"rev_acro_ghost_turbo", {69}},
      {"rev_unbreakable_acro_hog", {70}},
  };
  return members;
}

// A static string, so that groupingForBikeType can return a reference to it even for an invalid
// type.
const std::string& normal() {
  static const std::string name = "normal";
  return name;
}

}  // namespace

const std::vector<std::string>& BikeGrouping::groupingNames() {
  static const std::vector<std::string> names = [] {
    // "normal" goes in first, which gives it number 0, the same value used for types out of range.
    std::vector<std::string> all{normal()};
    for (const Members& m : specialMembers()) all.emplace_back(m.grouping);
    return all;
  }();
  return names;
}

BikeGrouping::BikeGrouping() : groupingByType_(kBikeTypes, normal()), groupTypeByType_(kBikeTypes, 0) {
  for (const Members& m : specialMembers()) {
    // A type listed in two rows would end up in the later one.
    for (int type : m.types) groupingByType_[type] = m.grouping;
  }
  const auto& names = groupingNames();
  for (int type = 0; type < kBikeTypes; ++type) {
    const auto found = std::find(names.begin(), names.end(), groupingByType_[type]);
    // The position in the name list is the group number: type 68 belongs to "hog_aw", which stands
    // at 22.
    groupTypeByType_[type] = found == names.end() ? 0 : static_cast<int>(found - names.begin());
    typesByGrouping_[groupingByType_[type]].push_back(type);
  }
}

const std::string& BikeGrouping::groupingForBikeType(int bikeType) const {
  if (bikeType < 0 || bikeType >= kBikeTypes) return normal();
  return groupingByType_[bikeType];
}

std::vector<int> BikeGrouping::bikeTypesForGrouping(const std::string& grouping) const {
  // Uses find because indexing a map would insert unknown names, which a const method cannot do.
  const auto found = typesByGrouping_.find(grouping);
  return found == typesByGrouping_.end() ? std::vector<int>{} : found->second;
}

int BikeGrouping::groupTypeForBikeType(int bikeType) const {
  if (bikeType < 0 || bikeType >= kBikeTypes) return 0;
  return groupTypeByType_[bikeType];
}

int BikeGrouping_groupTypeForBikeType(const BikeGrouping& grouping, int bikeType) {
  return grouping.groupTypeForBikeType(bikeType);
}

}  // namespace velkor
