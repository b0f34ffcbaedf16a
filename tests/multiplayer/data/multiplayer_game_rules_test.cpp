// The multiplayer records and the rules of a game: names, turn states, the win rule, retries and
// the opening of the next turn.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/data/MultiplayerGame.hpp"
#include "platform/foundation/Clock.hpp"
#include "progress/DadosCorrida.hpp"

namespace velkor {
namespace {

// What matters to most tests is that the list is not empty: a raced side without samples counts as
// still loading.
DataPointsList samples() { return {{1.f, 2.f, 0.5f}, {3.f, 4.f, 0.25f}}; }

// A game of "me" (creator when `iAmCreator`) against "you", with one fresh turn opened by me.
struct Duel {
  // The clock has to be declared before settings, because the lambda that builds settings copies
  // this pointer into the environment.
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(800000000.0);
  MultiplayerConfiguration settings{[&] {
    MultiplayerConfiguration::Environment e;
    e.clock = clock;
    return e;
  }()};
  std::shared_ptr<MultiplayerGame> game;
  NewTurnLevel levels;

  // The turn is passed as the minor turn and the bigger one is null, so a Duel starts as a
  // one-turn game. The creator of the game is also the opener of turn 1, which decides who has to
  // race first.
  explicit Duel(bool iAmCreator = true) {
    const std::string creator = iAmCreator ? "me" : "you";
    auto turn = std::make_shared<GameTurn>(1, 3, 2, 0.f, 0.f, creator, 0, 0);
    game = std::make_shared<MultiplayerGame>("you_me", std::make_shared<User>(creator, "C"),
                                             std::make_shared<User>(iAmCreator ? "you" : "me", "O"), turn, nullptr,
                                             iAmCreator, 0, 0, true, 0, 0, 0.0);
    // A fixed count of zero keeps the level choice for a new turn independent of any stored
    // progress.
    levels.achievementWins = [] { return 0; };
  }
  // My races go through the game, which also counts wins. otherRaces() writes straight to the turn
  // and counts nothing, so a win shows up only when my own race completes the turn.
  void race(float time, bool replace = false) { game->finishedRace(time, samples(), 4, std::nullopt, replace, &settings); }
  // The other player's race on the shown turn, as a download would bring it.
  void otherRaces(float time) {
    GameTurn& turn = *(game->shoudUseMinorTurn() ? game->minorTurn() : game->biggerTurn());
    turn.finishedRace(time, 5, samples(), !game->isUserCreator(), std::nullopt);
  }
  std::pair<int, int> wins() const { return {game->getMyWins(), game->getOpponnentWins()}; }
};

// Only the first name and the initial of the last word remain, so "John Paul Smith" becomes "John
// S." and the middle name is dropped. Spaces and tabs around the name are trimmed first. Assigning
// a missing name later keeps the old one; the "Racing Buddy" appears only at construction.
TEST(MultiplayerUser, NamesAreShortenedOnAssignmentButAMissingOneIsTheBuddy) {
  EXPECT_EQ(User("1", std::nullopt).getName(), "Racing Buddy");
  EXPECT_EQ(User("1", "  John Paul Smith ").getName(), "John S.");
  EXPECT_EQ(User("1", " Ana\t").getName(), "Ana");
  User u("1", "Ana");
  u.setName(std::nullopt);
  EXPECT_EQ(u.getName(), "Ana");
}

TEST(GhostSamples, ARecordedRaceBecomesOneSamplePerFrameAndBack) {
  const std::vector<MotoFantasma> frames = {{{1.5f, -2.f}, 0.25f}, {{3.f, 4.f}, -1.f}};
  const DadosCorrida race(frames, 30.f, 2);
  const DataPointsList points = dataPointsFromRace(race);
  EXPECT_EQ(points, (DataPointsList{{1.5f, -2.f, 0.25f}, {3.f, 4.f, -1.f}}));
  DadosCorrida ghost;
  setFramesFromDataPoints(ghost, points);
  ASSERT_EQ(ghost.nbFrames(), 2);
  EXPECT_EQ(ghost.frames()[1].position.y, 4.f);
  EXPECT_EQ(ghost.frames()[1].angle, -1.f);
  // Five samples too many are cut off. The next call passes an empty list, which must also clear
  // the frames left from this one.
  setFramesFromDataPoints(ghost, DataPointsList(kMaxGhostFrames + 5, DataPoints{1, 1, 1}));
  EXPECT_EQ(ghost.nbFrames(), kMaxGhostFrames) << "a race holds at most its frames";
  setFramesFromDataPoints(ghost, {});
  EXPECT_EQ(ghost.nbFrames(), 0);
}

// State 0 means the local user is to race, 1 that the other side is awaited, 2 that both raced and
// the result is still to be watched, and 3 that there is nothing left to watch. A time of 0 stands
// for not raced and a negative one for a failed race, which still counts as raced: 10 against -3
// is a complete turn.
TEST(GameTurnState, EachRoleAndTurnGivesItsState) {
  struct Case {
    // c and o are the times of the creator and the opponent. minor selects the rules for the
    // earlier turn, and saw tells whether the result was already watched.
    float c, o;
    bool creator, minor, saw, opponentSamples;
    const char* opener;
    int state;
  };
  const Case cases[] = {
      {0, 0, true, false, false, false, "me", 0},       // latest, nobody raced: its opener races
      {0, 0, false, false, false, false, "me", 0},      // the local id opened it, whatever the role
      {0, 0, true, false, false, false, "you", 1},
      {10, 0, true, false, false, false, "me", 1},      // I raced it
      {10, 0, false, false, false, false, "you", 0},    // the opponent of a raced turn must race
      {1e-8f, 0, true, false, false, false, "me", 0},   // below epsilon counts as not raced
      {0, 0, true, true, false, false, "me", 0},        // earlier, creator not raced
      {10, 0, true, true, false, false, "me", 1},
      {10, 0, false, true, false, false, "you", 0},
      {0, 10, false, true, false, false, "you", 1},
      {10, -3, true, true, false, true, "me", 2},       // both raced, my turn, unseen
      {10, -3, true, true, true, true, "me", 3},        // seen
      {10, 12, true, true, false, false, "me", 3},      // no opponent samples
      {10, 12, false, true, false, true, "you", 3},     // the other player opened it
  };
  for (const Case& k : cases) {
    GameTurn turn(1, 1, 1, k.c, k.o, k.opener, 0, 0);
    if (k.opponentSamples) turn.setOponnentPoints(samples());
    // The local id is "me" in each case, so the opener column decides whether the turn was opened
    // by the local user or by the other one.
    EXPECT_EQ(turn.getCurrentState(k.creator, "me", k.saw, k.minor), k.state)
        << k.c << "/" << k.o << (k.creator ? " creator" : " opponent") << (k.minor ? " earlier" : " latest");
  }
}

// A side is loading when it has a time but no samples. A failed race has a time too, here -4, so
// its samples are awaited like those of a finished one.
TEST(GameTurnState, LoadingUntilTheSamplesOfARacedSideArriveAndCommentsKeepUnlessReplaced) {
  GameTurn turn(1, 1, 1, 0, 0, "me", 0, 0);
  EXPECT_FALSE(turn.isLoading());
  EXPECT_TRUE(turn.creatorPoints().empty());
  EXPECT_EQ(turn.creatorComments(), std::nullopt);
  turn.oponnentTime = 9;
  EXPECT_TRUE(turn.isLoading());
  turn.finishedRace(-4, 2, std::nullopt, true, "hi");
  // The same race is reported again without a comment, which must leave "hi" in place.
  turn.finishedRace(-4, 2, std::nullopt, true, std::nullopt);
  EXPECT_EQ(turn.creatorComments(), "hi");
  EXPECT_EQ(turn.creatorTime, -4);
  turn.setOponnentPoints(samples());
  EXPECT_TRUE(turn.isLoading()) << "the creator's failed race has no samples yet";
  turn.setCreatorPoints(samples());
  EXPECT_FALSE(turn.isLoading());
}

// The first argument is the time of the player who raced first, the second that of "me", who raced
// second. A negative time loses to a finished one, and two negative times have no winner. With 0
// against 3 the zero is taken as the faster time: winner() does not tell an unraced side from a
// quick one, so it makes sense only once both have raced.
TEST(MultiplayerGameRules, TheWinRuleGivesTiesToTheSecondRacerAndNothingWhenBothFailed) {
  using W = MultiplayerGame::Winner;
  struct Case {
    float o, x;
    W winner;
  };
  const Case cases[] = {{-1, -2, W::Nobody}, {-1, 5, W::Me}, {5, -1, W::Other}, {5, 5, W::Me}, {5, 4, W::Me},
                        {4, 5, W::Other},    {0, 3, W::Other}};
  for (const Case& c : cases) EXPECT_EQ(MultiplayerGame::winner(c.o, c.x), c.winner) << c.o << " vs " << c.x;
}

// Turn 1 ends 20 to 20 and goes to me as the second racer. The same player then opens turn 2, so
// the two players take turns at racing first.
TEST(MultiplayerGameRules, AFullTurnCountsTheWinnerThenTheNextTurnOpensForTheSecondRacer) {
  Duel d(false);  // "you" created the game and opened turn 1
  d.otherRaces(20);
  EXPECT_EQ(d.game->getCurrentState(), 0);
  d.race(20);  // equal times: the second racer wins
  EXPECT_EQ(d.wins(), std::make_pair(1, 0));
  EXPECT_EQ(d.game->oponnentVersion(), MultiplayerGame::kProtocolVersion);
  EXPECT_FALSE(d.game->canShowPoke(&d.settings)) << "a race is today's nudge";
  // Opening the next turn is a step of its own: finishing a race completes the turn but does not
  // create the new one.
  d.game->adjustGameWithGameList({}, 0, d.levels);
  ASSERT_TRUE(d.game->biggerTurn());
  const GameTurn& next = *d.game->biggerTurn();
  EXPECT_EQ(next.turn, 2);
  EXPECT_EQ(next.turnCreatorId(), "me");
  EXPECT_EQ(std::make_pair(next.creatorTime, next.oponnentTime), std::make_pair(0.f, 0.f));
  EXPECT_GE(next.getLevel(), 1);
  EXPECT_LE(next.getLevel(), 8);
  EXPECT_EQ(d.game->getCurrentState(), 0);

  // Racing the new turn first counts nothing; the opponent's answer then completes it and a third
  // turn drops the first.
  d.race(30);
  EXPECT_EQ(d.wins(), std::make_pair(1, 0));
  EXPECT_EQ(d.game->getCurrentState(), 1);
  // The creator's side is written because "you" created this game. The failed race, -1, still
  // completes turn 2, so the next adjustment can open turn 3 and move turn 2 into the minor place.
  d.game->biggerTurn()->finishedRace(-1, 5, samples(), true, std::nullopt);
  d.game->adjustGameWithGameList({}, 0, d.levels);
  EXPECT_EQ(d.game->minorTurn()->turn, 2);
  EXPECT_EQ(d.game->biggerTurn()->turn, 3);
}

// Both times are negative, so nobody gets a point, but both sides count as raced and the game must
// not get stuck: a next turn still opens.
TEST(MultiplayerGameRules, BothFailedCompletesTheTurnWithoutAWin) {
  Duel d(false);
  d.otherRaces(-2);
  d.race(-1);
  EXPECT_EQ(d.wins(), std::make_pair(0, 0));
  d.game->adjustGameWithGameList({}, 0, d.levels);
  EXPECT_TRUE(d.game->biggerTurn());
}

// A retry takes back the result of the old race and counts the new one, so the total does not
// grow. Against a time of 10, my -1 gives 0 to 1; the retry with 9 turns that into 1 to 0 and not
// 1 to 1.
TEST(MultiplayerGameRules, ARetryMovesTheWinOnlyOnceTheOpponentRaced) {
  Duel before;  // I created and race first
  before.race(-1);
  before.race(12, true);
  EXPECT_EQ(before.wins(), std::make_pair(0, 0)) << "the opponent has not raced: the steps cancel";
  EXPECT_EQ(before.game->minorTurn()->creatorTime, 12);

  Duel after(false);
  after.otherRaces(10);
  after.race(-1);
  EXPECT_EQ(after.wins(), std::make_pair(0, 1));
  after.race(9, true);
  EXPECT_EQ(after.wins(), std::make_pair(1, 0));

  // Replacing needs an earlier race of mine. Without one the call leaves the turn unraced, so a
  // first race has to be passed with replace set to false.
  Duel never;
  never.race(12, true);
  EXPECT_FALSE(GameTurn::raced(never.game->minorTurn()->creatorTime)) << "no earlier race: nothing recorded";
}

// Only one turn exists because adjustGameWithGameList() is not called. The game therefore goes on
// showing the minor turn, and its state is 3 even though both sides have raced.
TEST(MultiplayerGameRules, AOneTurnGameWithBothRacedHasNothingToWatchAndAFailedFirstRaceIsStillNew) {
  Duel d;
  EXPECT_TRUE(d.game->isNewGame());
  d.race(-2);
  EXPECT_TRUE(d.game->isNewGame()) << "a failed first race";
  d.otherRaces(5);
  EXPECT_EQ(d.game->getCurrentState(), 3);
  EXPECT_TRUE(d.game->shoudUseMinorTurn());
}

TEST(MultiplayerGameRules, TheCommentGoesToTheTurnRacedLastAndAGuestIdMovesWithTheGame) {
  Duel d(false);
  d.otherRaces(20);
  d.race(10);
  d.game->adjustGameWithGameList({}, 0, d.levels);
  d.game->updateComment("gg");
  EXPECT_EQ(d.game->minorTurn()->oponnentComments(), "gg");
  d.race(11);
  d.game->updateComment("again");
  EXPECT_EQ(d.game->biggerTurn()->oponnentComments(), "again");

  const User old("me", "Me");
  // The id change has to reach each place that holds the old id: the user, the game id, which goes
  // from "you_me" to "you_555", and the opener of the turn. An opener left at "me" would make the
  // turn look like the other player's.
  d.game->convertFromUser(old, std::make_shared<User>("555", "Me"));
  EXPECT_EQ(d.game->getCurrentUserId(), "555");
  EXPECT_EQ(d.game->getGameId(), "you_555");
  EXPECT_EQ(d.game->biggerTurn()->turnCreatorId(), "555");
  EXPECT_TRUE(d.game->areBothUsersFromFacebook());
  EXPECT_EQ(d.game->getMyTurns(), 1);
}

}  // namespace
}  // namespace velkor
