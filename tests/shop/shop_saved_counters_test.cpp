// The shop's counters as a hand-edited or damaged save gives them: a counter that is not a count
// the game could have stored keeps its value, as a missing one does.
#include <limits>

#include <gtest/gtest.h>

#include "platform/foundation/PlistValue.hpp"
#include "progress/Records.hpp"
#include "shop/ShopViewController.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

TEST(ShopSavedCounters, CountersOutOfRangeKeepTheirValue) {
  // Entries of the shop's array: 4 retries, 5 bonus stars, 9 spent, 10 levels played.
  struct Case {
    const char* name;
    PlistValue retries, bonus, spent, played;
    int expectRetries, expectBonus, expectSpent, expectPlayed;
  } cases[] = {
      {"in range", 5, 12, 2, 40, 5, 12, 2, 40},
      {"int max", std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), std::numeric_limits<int>::max(),
       std::numeric_limits<int>::max(), 3, 0, 0, 0},
      {"negative", -1, -12, -2, -40, 3, 0, 0, 0},
      {"beyond 64 bits as reals", 1e300, -1e300, 1e19, 9.3e18, 3, 0, 0, 0},
      {"text", "7", "7", "7", "7", 3, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlistValue::Array saved = ShopViewController().toArray();
    saved[4] = c.retries;
    saved[5] = c.bonus;
    saved[9] = c.spent;
    saved[10] = c.played;
    ShopViewController shop;
    shop.inicia(saved, Records::kFileVersion);
    EXPECT_EQ(shop.estoqueDeRetry(), c.expectRetries);
    EXPECT_EQ(shop.estrelasBonus(), c.expectBonus);
    EXPECT_EQ(shop.gasto(), c.expectSpent);
    EXPECT_EQ(shop.levelsPlayed(), c.expectPlayed);
  }
}

}  // namespace
}  // namespace velkor
