/*
 * Checks how the level of the next turn is chosen, from the highest allowed index up to the final
 * world and level. Stars, wins and app version give a limit; a shuffled deck of level indexes up
 * to that limit is dealt from the front, and dealt cards go to the back. The deck also counts how
 * often a level was passed over because it is already in play. Later tests reach the same deck
 * through MultiplayerConfiguration and NewTurnLevel, where its length reveals the limit used.
 * Seeded random sources keep several of the shuffles repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerUtils.hpp"
#include "multiplayer/data/NewTurnLevel.hpp"
#include "multiplayer/data/RandomLevels.hpp"
#include "support/MultiplayerGames.hpp"

namespace velkor {
namespace {

using Deck = std::vector<std::string>;

TEST(RandomLevels, TheLimitGrowsWithBothPlayersWinsTheStarsAndTheOlderApp) {
  struct Case {
    int stars, myWins, otherWins, version, limit;
  };
  // Rows differ in one input where possible. With 80 stars and 100 against 30 wins, versions 7, 5
  // and 4 give 63, 55 and 47. With 2500 wins each at version 7, 241 stars give 151 but 240 only
  // 79. At 10 stars, 11 wins each give 17 while 30 against 5 stay at 6, because the smaller count
  // decides.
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
  // Entries are texts, so they are compared as numbers; as text "10" would come before "2".
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return std::stoi(a) < std::stoi(b); });
  Deck expected;
  // The limit itself is a valid index, so limit 17 makes 18 cards, 0 to 17.
  for (int i = 0; i <= 17; ++i) expected.push_back(std::to_string(i));
  EXPECT_EQ(sorted, expected);

  struct Case {
    std::size_t size;
    int limit;
    std::size_t after;
  };
  // For limit 17, 10 cards are too few and 153 too many, so both decks are rebuilt to 18. 152
  // cards stay, and so do 17: a deck is rebuilt only when it is shorter than the limit, even
  // though a fresh one has one card more.
  for (const Case c : {Case{10, 17, 18}, Case{153, 17, 18}, Case{152, 17, 152}, Case{17, 17, 17}}) {
    deck.randomGameList = Deck(c.size, "0");
    // Dealing moves a card to the back and never removes it, so a changed size can only come from
    // a rebuild.
    RandomLevels::next(deck, c.limit, random);
    EXPECT_EQ(deck.randomGameList->size(), c.after) << c.size << " entries, limit " << c.limit;
  }
}

TEST(RandomLevels, DealingPassesOverLevelsAboveTheLimitAndPutsEveryDealtOneAtTheBack) {
  platform::RandomSource random(1);
  RandomLevelDeck deck{Deck{"20", "1", "5"}, {}};
  // Three cards are enough for limit 2, so the deck is not rebuilt. 20 is above the limit and goes
  // to the back, leaving 1, 5, 20; then 1 is dealt and follows it, leaving 5, 20, 1.
  EXPECT_EQ(RandomLevels::next(deck, 2, random), "1");
  EXPECT_EQ(*deck.randomGameList, (Deck{"5", "20", "1"}));

  // The only level within the limit is the last one examined: none.
  deck.randomGameList = Deck{"20", "30", "1"};
  EXPECT_EQ(RandomLevels::next(deck, 2, random), std::nullopt);
  // All three cards went to the back in turn, which brings the deck round to its starting order.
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
  // The count is the number of times running that a level was passed over, kept as text. At "2"
  // the avoided 4 is skipped once more, the count becomes "3" and the next card, 2, is used. At
  // "3" the 4 is taken after all and its count returns to "0".
  const Case cases[] = {{nullptr, false, 4, "0"}, {nullptr, true, 2, "1"}, {"2", true, 2, "3"},
                        {"3", true, 4, "0"},      {"0", true, 2, "1"}};
  for (const Case& c : cases) {
    RandomLevelDeck deck{Deck{"4", "2", "0", "1", "3", "5", "6"}, {}};
    // Without a stored count the key stays absent, which must behave like a count of "0".
    if (c.storedCount) deck.removedFromRandomGameList["4"] = c.storedCount;
    const std::vector<std::string> avoid = c.avoided ? std::vector<std::string>{"4"} : std::vector<std::string>{};
    EXPECT_EQ(RandomLevels::pick(deck, avoid, 6, random), c.answer) << (c.storedCount ? c.storedCount : "none");
    EXPECT_EQ(deck.removedFromRandomGameList["4"], c.countAfter);
  }

  // Every level avoided and no counts yet: four passed over, the fifth counted but not used.
  RandomLevelDeck deck{Deck{"0", "1", "2", "3", "4", "5", "6"}, {}};
  const std::vector<std::string> all = {"0", "1", "2", "3", "4", "5", "6"};
  const int answer = RandomLevels::pick(deck, all, 6, random);
  // The answer is not one of the cards counted here, so only its range can be checked.
  EXPECT_GE(answer, 0);
  EXPECT_LE(answer, 6);
  for (const char* level : {"0", "1", "2", "3", "4"}) EXPECT_EQ(deck.removedFromRandomGameList[level], "1") << level;
  // contains() is used because operator[] would add the entry it asks about.
  EXPECT_FALSE(deck.removedFromRandomGameList.contains("5"));
  // Cards 0 to 4 have moved to the back, which shows that exactly five were dealt.
  EXPECT_EQ(*deck.randomGameList, (Deck{"5", "6", "0", "1", "2", "3", "4"}));
}

TEST(RandomLevels, AnIndexIsAWorldOfEightLevels) {
  EXPECT_EQ(RandomLevels::levelOfIndex(0), (LevelAndWorld{1, 1}));
  // World is index / 8 + 1 and level is index % 8 + 1. For 47 that is 5 + 1 = 6 and 7 + 1 = 8.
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
    // 20 stars, no wins and version 8 give limit 6, hence seven cards.
    const int index = c.getNextRandomLevel({}, 0, 0, 8);
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 6);
  }
  // Twenty turns go round the seven cards more than once; the deck kept in the settings has
  // neither grown nor shrunk.
  EXPECT_EQ(c.randomGameList()->size(), 7u);
  c.setHost(nullptr);
}

// A missing minor index becomes 0, while a missing bigger one stays absent.
std::shared_ptr<MultiplayerGame> game(int state, int myWins, std::optional<int> minor, std::optional<int> bigger) {
  return test::makeGame({.state = state, .myWins = myWins, .minorLevelIndex = minor.value_or(0), .biggerLevelIndex = bigger});
}

TEST(NewTurnLevel, LevelsInPlayAreThoseOfGamesWaitingForTheRaceOrItsResultAndOfTheGame) {
  const std::vector<std::shared_ptr<MultiplayerGame>> list = {game(0, 0, 3, 9), game(1, 0, 4, 5), game(2, 0, 7, 11),
                                                              game(3, 0, 8, {})};
  const auto current = game(1, 0, 12, 13);
  // Games in states 0 and 2 add their levels; those in states 1 and 3 do not, so 4, 5 and 8 are
  // left out. The current game adds 12 and 13 although it is in state 1. Each game gives its minor
  // index before the bigger one.
  EXPECT_EQ(NewTurnLevel::usedLevels(list, current.get()), (std::vector<std::string>{"3", "9", "7", "11", "12", "13"}));
  EXPECT_TRUE(NewTurnLevel::usedLevels({}, nullptr).empty());
}

// The limit the choice used shows in the length of the deck it built: limit + 1.
TEST(NewTurnLevel, WinsAreLoweredByHalfAWinPerPoorPlayerCountAndTheOlderAppBoundsTheLevels) {
  struct Case {
    int stars, listWins, achievementWins, myPoorLevel, otherVictories, otherPoorLevel, creatorVersion, opponentVersion;
    std::size_t deck;
  };
  // The poor player level costs half a win per count, and the result is cut to a whole number: 26
  // − 1.5 = 24.5 becomes 24. That small step is enough to drop the limit from 63 to 17.
  const Case cases[] = {
      {20, 10, 26, 3, 100, 0, 8, 8, 18},     // max(10, 26) − 1.5 = 24: limit 17
      {20, 10, 26, 0, 100, 0, 8, 8, 64},     // 26: limit 63
      {20, 30, 11, 0, 100, 0, 8, 8, 64},     // the games' own wins count when larger
      {20, 30, 0, 0, 26, 3, 8, 8, 18},       // the opponent's 26 − 1.5 = 24
      {250, 3000, 0, 0, 3000, 0, 8, 6, 64},  // the older app is at version 6
      {250, 3000, 0, 0, 3000, 0, 7, 8, 152},
  };
  for (const Case& c : cases) {
    struct Host : MultiplayerConfigurationHost {
      int stars = 0;
      int starCount() override { return stars; }
    } host;
    host.stars = c.stars;
    platform::RandomSource random(5);
    MultiplayerConfiguration::Environment e;
    e.random = &random;
    MultiplayerConfiguration configuration(e);
    configuration.setHost(&host);
    NewTurnLevel choice;
    choice.achievementWins = [&] { return c.achievementWins; };
    // Both players are asked through one function, so the id decides whose count comes back.
    choice.poorPlayerLevel = [&](const std::string& id) { return id == "me" ? c.myPoorLevel : c.otherPoorLevel; };
    auto current = test::makeGame({.state = 1, .creatorVersion = c.creatorVersion, .oponnentVersion = c.opponentVersion});
    // The listed game is in state 3, so it brings its wins into the choice but blocks no level.
    const LevelAndWorld chosen =
        choice.choose(configuration, {game(3, c.listWins, {}, {})}, c.otherVictories, "me", "other", current.get());
    EXPECT_EQ(configuration.randomGameList()->size(), c.deck) << c.listWins << "/" << c.achievementWins;
    // Turns world and level back into an index: world 8, level 8 gives 7 * 8 + 8 - 1 = 63, the
    // last card of a deck of 64.
    EXPECT_LE((chosen.world - 1) * 8 + chosen.level - 1, static_cast<int>(c.deck) - 1);
    configuration.setHost(nullptr);
  }
}

TEST(NewTurnLevel, TheFirstTurnOfANewGameIsOneOfTheFirstSevenLevels) {
  NewTurnLevel sources;
  sources.achievementWins = [] { return 0; };
  for (int game = 0; game < 10; ++game) {
    // Zero lies outside both expected ranges, so a call that left these untouched would fail the
    // checks.
    int level = 0, world = 0;
    MultiplayerUtils::randomLevel(level, world, {}, 0, "me", "other", nullptr, sources);
    EXPECT_EQ(world, 1);
    EXPECT_GE(level, 1);
    EXPECT_LE(level, 7);
  }
}

}  // namespace
}  // namespace velkor
