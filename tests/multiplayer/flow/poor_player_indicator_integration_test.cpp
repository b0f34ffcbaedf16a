// The poor-player and erased-wins counters against the local users table: cached answers with a
// background refresh, the file that keeps a raised count over a restart, and deletion's erased wins.
#include <gtest/gtest.h>

#include "multiplayer/data/DynamoUserDao.hpp"
#include "multiplayer/flow/PoorPlayerIndicatorManager.hpp"
#include "platform/foundation/PropertyList.hpp"
#include "platform/foundation/RandomSource.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "support/MultiplayerClient.hpp"
#include "support/MultiplayerGames.hpp"

using namespace velkor;

namespace {

// Checks the indicator manager from two sides: through its own cached reads, and through a DAO
// that looks at the same users table directly. Manager calls that start server work run on a
// serial queue standing for the main one, and the helper then waits for that work and its answers.
// A cached read therefore returns the old value, and the next one shows what the refresh brought.
// Managers made in the same test share one documents folder, which is how a restart is played out.
class PoorPlayerIndicators : public testing::Test {
 protected:
  std::unique_ptr<PoorPlayerIndicatorManager> make() {
    PoorPlayerIndicatorManager::Environment e;
    e.syncronizer = client.sync.get();
    e.documents = client.dir / "Documents";
    e.random = &random;
    return std::make_unique<PoorPlayerIndicatorManager>(e);
  }
  /// Runs on the main queue, waits for the server work it queued and for its answers.
  template <typename F>
  auto onMain(F call) {
    // The result is built empty first and assigned later, so the call must return a value; callers
    // with nothing to tell return 0.
    decltype(call()) result{};
    main.sync([&] { result = call(); });
    client.sync->waitUntilIdle();
    // An empty block on the serial queue finishes only after the blocks queued before it, so
    // answers posted there by the server work have been handled by now. Calling this helper from
    // that queue itself would block forever.
    main.sync([] {});
    return result;
  }

  test::CloudTablesTestbed cloud;
  platform::SerialQueue main{"test.main"};
  test::MultiplayerClient client{cloud, main, false};
  DynamoUserDao users{CloudTablesCollaborators{cloud.manager.get(), &cloud.settings, &cloud.performance, {},
                                               client.store.get(), &client.configuration}};
  platform::RandomSource random{7};
};

}  // namespace

TEST_F(PoorPlayerIndicators, TheCountIsTheLastAnswerAndAZeroAnswerIsIgnored) {
  // Both raises go straight to the table, so the server holds 2 while the manager made next has
  // nothing cached. Its first read gives 0 and starts the fetch, and the second gives 2.
  users.increasePoorPlayerCount("rival");
  users.increasePoorPlayerCount("rival");
  auto indicators = make();
  EXPECT_EQ(onMain([&] { return indicators->returnLevelOfPoorPlayerForUser("rival"); }), 0) << "nothing cached yet";
  EXPECT_EQ(onMain([&] { return indicators->returnLevelOfPoorPlayerForUser("rival"); }), 2);
  indicators->handleGotBadIndicator(0, "rival");
  EXPECT_EQ(indicators->getCachedPoorPlayerIndicator("rival"), 2);
  EXPECT_EQ(onMain([&] { return indicators->returnLevelOfPoorPlayerForUser("nobody"); }), 0);
  EXPECT_EQ(indicators->getCachedPoorPlayerIndicator("nobody"), 0) << "an unknown player's 0 is not kept";
}

TEST_F(PoorPlayerIndicators, ARaisedCountIsSavedSentAndSurvivesARestart) {
  auto indicators = make();
  onMain([&] {
    indicators->increasePoorPlayerCountFor("me");
    indicators->increasePoorPlayerCountFor("");
    return 0;
  });
  EXPECT_EQ(users.getPoorPlayerIndicator("me"), 1);
  // The first manager is gone before the second is made, and the count is read without waiting for
  // any server work, so the 1 comes from the saved file.
  indicators.reset();
  auto again = make();
  EXPECT_EQ(again->getCachedPoorPlayerIndicator("me"), 1);
  onMain([&] {
    again->increasePoorPlayerCountFor("me");
    return 0;
  });
  // The second manager is still alive here, so the 2 found by a third one was saved when the count
  // was raised and not on destruction. It is the loaded 1 plus one, not a fresh start.
  EXPECT_EQ(make()->getCachedPoorPlayerIndicator("me"), 2);
  EXPECT_EQ(users.getPoorPlayerIndicator("me"), 2);
  const auto file = platform::PropertyList::readFile(again->filePath());
  ASSERT_TRUE(file);
  EXPECT_EQ((*file)["poorPlayerIndicatorDictionary"]["me"].intValue(), 2);
  EXPECT_FALSE((*file)["poorPlayerIndicatorDictionary"].contains("")) << "no count for nobody";
}

TEST_F(PoorPlayerIndicators, DeletingAGameAddsEachSidesWinsLocallyAndOnTheServer) {
  auto indicators = make();
  // Links the deletion to the counters: the syncronizer reports the erased wins to this manager,
  // which must stay alive while the deletion runs.
  client.sync->setWinsErasedRecorder(indicators.get());
  const auto game = test::makeGame({.state = 3, .otherId = "other", .myWins = 3, .otherWins = 5});
  onMain([&] {
    client.sync->syncDeleteGame(game);
    return 0;
  });
  // The two sides are counted separately: my 3 wins go to "me" and the opponent's 5 to "other",
  // first checked in the table and then through the manager.
  EXPECT_EQ(users.getIndicator("werased", "me"), 3);
  EXPECT_EQ(users.getIndicator("werased", "other"), 5);
  EXPECT_EQ(onMain([&] { return indicators->getWinsErasedForUser("me"); }), 3);
  EXPECT_EQ(onMain([&] { return indicators->getWinsErasedForUser("other"); }), 5);
  // Two answers that must change nothing: one with another key, one with the right key but a
  // negative count. The 3 from the deletion stays.
  indicators->handleIndicatorKey("bad", 9, "me");
  indicators->handleIndicatorKey("werased", -1, "me");
  EXPECT_EQ(indicators->getWinsErasedForUser("me"), 3) << "only a werased count of 0 or more is taken";
}

TEST_F(PoorPlayerIndicators, AboutFortyInAHundredCachedReadsAskAgain) {
  auto indicators = make();
  int asked = 0;
  // At 40 in 100, a thousand draws give about 400. The bounds leave 60 on either side, nearly four
  // standard deviations of about 15.5, so ordinary scatter stays inside them.
  for (int i = 0; i < 1000; ++i) asked += indicators->shouldUpdateValue() ? 1 : 0;
  EXPECT_GT(asked, 340);
  EXPECT_LT(asked, 460);
}
