#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/RandomLevels.hpp"

namespace velkor {
namespace {

using Deck = std::vector<std::string>;

TEST(RandomLevels, TheLimitGrowsWithBothPlayersWinsTheStarsAndTheOlderApp) {
  struct Case {
    int stars, myWins, otherWins, version, limit;
  };
  const Case cases[] = {
      {20, 0, 0, 8, 6},        {50, 0, 30, 8, 17},     {80, 100, 30, 7, 63},   {241, 2500, 2500, 7, 151},
      {241, 2500, 2500, 6, 63}, {240, 2500, 2500, 7, 79}, {203, 900, 900, 7, 63}, {80, 100, 30, 5, 55},
      {80, 100, 30, 4, 47},    {10, 11, 11, 8, 17},    {10, 30, 5, 8, 6},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RandomLevels::levelLimit(c.stars, c.myWins, c.otherWins, c.version), c.limit)
        << c.stars << " stars, " << c.myWins << " vs " << c.otherWins << ", v" << c.version;
  }
}

TEST(RandomLevels, ADeckHoldsEveryIndexOnceAndIsRebuiltBelowTheLimitOrAtItsLongest) {
  platform::RandomSource random(1);
  RandomLevelDeck deck;
  RandomLevels::populate(deck, 17, random);
  Deck sorted = *deck.randomGameList;
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return std::stoi(a) < std::stoi(b); });
  Deck expected;
  for (int i = 0; i <= 17; ++i) expected.push_back(std::to_string(i));
  EXPECT_EQ(sorted, expected);

  struct Case {
    std::size_t size;
    int limit;
    std::size_t after;
  };
  for (const Case c : {Case{10, 17, 18}, Case{153, 17, 18}, Case{152, 17, 152}, Case{17, 17, 17}}) {
    deck.randomGameList = Deck(c.size, "0");
    RandomLevels::next(deck, c.limit, random);
    EXPECT_EQ(deck.randomGameList->size(), c.after) << c.size << " entries, limit " << c.limit;
  }
}

TEST(RandomLevels, DealingPassesOverLevelsAboveTheLimitAndPutsEveryDealtOneAtTheBack) {
  platform::RandomSource random(1);
  RandomLevelDeck deck{Deck{"20", "1", "5"}, {}};
  EXPECT_EQ(RandomLevels::next(deck, 2, random), "1");
  EXPECT_EQ(*deck.randomGameList, (Deck{"5", "20", "1"}));

  // The only level within the limit is the last one examined: none.
  deck.randomGameList = Deck{"20", "30", "1"};
  EXPECT_EQ(RandomLevels::next(deck, 2, random), std::nullopt);
  EXPECT_EQ(*deck.randomGameList, (Deck{"20", "30", "1"}));
}

TEST(RandomLevels, AvoidedLevelsArePassedOverThreeTimesRunningThenTaken) {
  platform::RandomSource random(3);
  struct Case {
    const char* storedCount;  // none: no count yet
    bool avoided;
    int answer;               // -1: not the first dealt level
    const char* countAfter;
  };
  const Case cases[] = {{nullptr, false, 4, "0"}, {nullptr, true, 2, "1"}, {"2", true, 2, "3"},
                        {"3", true, 4, "0"},      {"0", true, 2, "1"}};
  for (const Case& c : cases) {
    RandomLevelDeck deck{Deck{"4", "2", "0", "1", "3", "5", "6"}, {}};
    if (c.storedCount) deck.removedFromRandomGameList["4"] = c.storedCount;
    const std::vector<std::string> avoid = c.avoided ? std::vector<std::string>{"4"} : std::vector<std::string>{};
    EXPECT_EQ(RandomLevels::pick(deck, avoid, 6, random), c.answer) << (c.storedCount ? c.storedCount : "none");
    EXPECT_EQ(deck.removedFromRandomGameList["4"], c.countAfter);
  }

  // Every level avoided and no counts yet: four passed over, the fifth counted but not used.
  RandomLevelDeck deck{Deck{"0", "1", "2", "3", "4", "5", "6"}, {}};
  const std::vector<std::string> all = {"0", "1", "2", "3", "4", "5", "6"};
  const int answer = RandomLevels::pick(deck, all, 6, random);
  EXPECT_GE(answer, 0);
  EXPECT_LE(answer, 6);
  for (const char* level : {"0", "1", "2", "3", "4"}) EXPECT_EQ(deck.removedFromRandomGameList[level], "1") << level;
  EXPECT_FALSE(deck.removedFromRandomGameList.contains("5"));
  EXPECT_EQ(*deck.randomGameList, (Deck{"5", "6", "0", "1", "2", "3", "4"}));
}

TEST(RandomLevels, AnIndexIsAWorldOfEightLevels) {
  EXPECT_EQ(RandomLevels::levelOfIndex(0), (LevelAndWorld{1, 1}));
  EXPECT_EQ(RandomLevels::levelOfIndex(47), (LevelAndWorld{8, 6}));
  EXPECT_EQ(RandomLevels::levelOfIndex(151), (LevelAndWorld{8, 19}));
}

TEST(RandomLevels, TheSettingsDealFromTheirSavedDeckWithThePlayersStars) {
  struct Host : MultiplayerConfigurationHost {
    int starCount() override { return 20; }
  } host;
  platform::RandomSource random(11);
  MultiplayerConfiguration::Environment e;
  MultiplayerConfiguration c(e);
  c.setHost(&host);
  // Two new players: only the first seven levels of the first world.
  for (int turn = 0; turn < 20; ++turn) {
    const int index = c.getNextRandomLevel({}, 0, 0, 8);
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 6);
  }
  EXPECT_EQ(c.randomGameList()->size(), 7u);
  c.setHost(nullptr);
}

}  // namespace
}  // namespace velkor
