#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "race/PlankIndex.hpp"

namespace velkor {
namespace {

bool boxesMeet(const PlankIndex::Box& a, const PlankIndex::Box& b) {
  return !(a.x1 < b.x0 || a.x0 > b.x1 || a.y1 < b.y0 || a.y0 > b.y1);
}

// Boxes anywhere over a scattered level, many of them on cell edges, must get every plank whose
// box they meet; the answer is a sorted list without repeats.
TEST(PlankIndexTest, OverlappingListsEveryPlankWhoseBoxMeetsTheQuery) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> place(-20, 20);
  std::uniform_real_distribution<float> step(-1.5f, 1.5f);
  std::vector<Tabua> planks(300);
  for (Tabua& t : planks) {
    t.x1 = place(random);
    t.y1 = place(random) / 4;
    t.x2 = t.x1 + step(random);
    t.y2 = t.y1 + step(random);
  }
  PlankIndex index(0, 0, 3.0f);
  index.build(planks.data(), static_cast<std::int32_t>(planks.size()));
  std::vector<std::int32_t> buffer;
  int answered = 0;
  for (int k = 0; k < 2000; ++k) {
    // Every fourth query starts on a plank's end, so its edge falls exactly on another's box.
    const Tabua& at = planks[static_cast<std::size_t>(k) % planks.size()];
    const float x = k % 4 == 0 ? at.x2 : place(random);
    const float y = k % 4 == 0 ? at.y2 : place(random) / 4;
    const PlankIndex::Box query{x, x + std::fabs(step(random)), y, y + std::fabs(step(random))};
    std::span<const std::int32_t> near;
    if (!index.overlapping(query, buffer, &near)) continue;  // too many cells: the caller tests all
    ++answered;
    for (std::size_t i = 1; i < near.size(); ++i) ASSERT_LT(near[i - 1], near[i]);
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(planks.size()); ++i) {
      if (boxesMeet(query, index.box(i))) {
        ASSERT_TRUE(std::binary_search(near.begin(), near.end(), i)) << "plank " << i << " query " << k;
      }
    }
  }
  EXPECT_GT(answered, 1500);
}

TEST(PlankIndexTest, OverlappingAnswersNothingOffTheGridAndRefusesWhatItCannotBound) {
  std::vector<Tabua> planks(2);
  planks[0] = {0, 0, 1, 0};
  planks[1] = {1, 0, 2, 1};
  PlankIndex index(0, 0, 1.0f);
  index.build(planks.data(), 2);
  std::vector<std::int32_t> buffer;
  std::span<const std::int32_t> near;
  EXPECT_TRUE(index.overlapping({50, 51, 50, 51}, buffer, &near));
  EXPECT_TRUE(near.empty());
  EXPECT_FALSE(index.overlapping({NAN, 1, 0, 1}, buffer, &near));
  EXPECT_FALSE(index.overlapping({-10, 10, -10, 10}, buffer, &near));  // more cells than it merges
  PlankIndex empty(0, 0, 1.0f);
  empty.build(planks.data(), 0);
  EXPECT_TRUE(empty.overlapping({0, 1, 0, 1}, buffer, &near));
  EXPECT_TRUE(near.empty());
}

}  // namespace
}  // namespace velkor
