/*
 * Checks the mapping from bike type to grouping name and group number, and its reverse from a name
 * to the list of types. The two directions have to describe the same split of the 74 types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "progress/BikeGrouping.hpp"

namespace velkor {
namespace {

TEST(BikeGrouping, GroupingsAndGroupTypes) {
  BikeGrouping grouping;
  // 74 and -3 lie outside the types 0 to 73 and fall back to "normal", the same answer type 0
  // gets.
  const std::pair<int, const char*> names[] = {{16, "hog"}, {19, "reverse"}, {73, "acrobatic"},
                                               {74, "normal"}, {-3, "normal"}, {0, "normal"}};
  for (const auto& [type, name] : names) EXPECT_EQ(grouping.groupingForBikeType(type), name) << type;
  const std::pair<int, int> numbers[] = {{68, 22}, {71, 27}, {51, 0}, {-1, 0}, {70, 29}, {2, 5}};
  for (const auto& [type, group] : numbers) {
    EXPECT_EQ(BikeGrouping_groupTypeForBikeType(grouping, type), group) << type;
  }
}

TEST(BikeGrouping, EveryBikeTypeIsInExactlyOneGrouping) {
  BikeGrouping grouping;
  auto ghost = grouping.bikeTypesForGrouping("ghost");
  // Sorted first, so the test does not depend on the order in which the types are returned.
  std::sort(ghost.begin(), ghost.end());
  EXPECT_EQ(ghost, (std::vector<int>{3, 50}));
  EXPECT_EQ(grouping.bikeTypesForGrouping("turbo"), (std::vector<int>{52}));
  EXPECT_TRUE(grouping.bikeTypesForGrouping("sidecar").empty());

  auto normal = grouping.bikeTypesForGrouping("normal");
  std::sort(normal.begin(), normal.end());
  EXPECT_EQ(normal, (std::vector<int>{0,  4,  5,  6,  7,  8,  9,  10, 13, 17, 18, 20, 21, 25, 26,
                                      27, 29, 30, 31, 32, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43,
                                      44, 51, 53, 62, 72}));
  // A multiset keeps repeats, so a type listed under two names would count twice. 74 entries in
  // all, with each of 0 to 73 seen once, leave no room for a gap, a duplicate or a stray number.
  std::multiset<int> seen;
  ASSERT_EQ(BikeGrouping::groupingNames().size(), 30u);
  for (const std::string& name : BikeGrouping::groupingNames()) {
    for (int type : grouping.bikeTypesForGrouping(name)) seen.insert(type);
  }
  EXPECT_EQ(seen.size(), 74u);
  for (int type = 0; type < 74; ++type) EXPECT_EQ(seen.count(type), 1u) << type;
}

}  // namespace
}  // namespace velkor
