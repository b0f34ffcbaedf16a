#include <gtest/gtest.h>

#include "shell/EasterEggDefaults.hpp"

namespace velkor {
namespace {

TEST(EasterEggDefaults, TwentySixPlacementsNumberedInOrder) {
  const auto eggs = EasterEggDefaults::placements();
  ASSERT_EQ(eggs.size(), 26u);
  for (std::size_t i = 0; i < eggs.size(); ++i) EXPECT_EQ(eggs[i]["id"].intValue(), static_cast<int>(i));
  EXPECT_EQ(eggs[0]["w"].intValue(), 1);
  EXPECT_EQ(eggs[0]["l"].intValue(), 5);
  EXPECT_EQ(eggs[0]["px"].doubleValue(), 11.54);
  EXPECT_EQ(eggs[15]["py"].doubleValue(), -17.83);
  EXPECT_EQ(eggs[25]["px"].doubleValue(), -0.43);
  EXPECT_EQ(eggs[25]["py"].doubleValue(), 0.01);
}

}  // namespace
}  // namespace velkor
