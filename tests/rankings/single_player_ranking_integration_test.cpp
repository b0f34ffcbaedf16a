// Both single-player rankings over the staging store and the local cloud table: the rows a race
// leaves (and the replace rule that keeps the better one), the results made without Facebook and
// their move at login, the long-task queue held during a race, and the player's own readings with
// the download of a better ghost from another device.
#include <gtest/gtest.h>

#include "CloudStagingTestbed.hpp"
#include "RankingFriendsTestbed.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "platform/foundation/SerialQueue.hpp"
#include "progress/DadosCorrida.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "social/OrbFacebookManager.hpp"

using namespace velkor;
using test::bestTime;
using test::keysOf;

namespace {

// Facebook as far as the rankings ask it: whether the player is logged in, and who.
struct ScriptedFacebook final : OrbFacebookManager {
  // Tests flip this in the middle of a run to act out a login or its absence.
  bool connected = false;
  OrbFacebookUser user{"1234", "Ann", nullptr};
  bool checkIfUserIsCurrentlyLoggedIn() override { return connected; }
  // Answers before it returns, so the listener has the user's name and id without a turn of the
  // run loop.
  void requestCurrentUserInformationWithPicture(bool, OrbFacebookManagerEventListener& listener) override {
    listener.handleReceivedCurrentUserInformation(user);
  }
};

// Builds a ghost whose points advance 0.5 along x per frame. The positions matter little to the
// tests: the frame count is the mark by which they tell which ghost a row holds.
DadosCorrida raceOf(int frames, float time, int bike) {
  std::vector<MotoFantasma> ghost;
  for (int i = 0; i < frames; ++i) ghost.push_back({{i * 0.5f, 2.0f}, 0.1f});
  return DadosCorrida(ghost, time, bike);
}

constexpr int kBike = 4;
// The id under which logged-out results are found. It is the "DEVICE" that the guest manager's
// first callback returns, with a "b" in front.
const std::string kGuest = "bDEVICE";

// Both rankings work over one cloud, one Facebook and one guest manager, but keep separate local
// tables and keys: all-bike rows use "1_1", same-bike rows add the bike's category. The shared
// members are declared before the rankings because the rankings are built from them and hold their
// addresses; members are built in declaration order and destroyed in reverse.
struct Rankings {
  test::CloudStaging cloud;
  ScriptedFacebook facebook;
  GuestManager guests{{cloud.staging.dir / "Documents", [] { return std::optional<std::string>("DEVICE"); },
                       [] { return std::optional<std::string>(); }}};
  SinglePlayerAllBikeRanking allBike{nullptr, cloud.factory, nullptr, {&facebook, &guests}};
  SinglePlayerSameBikeRanking sameBike{nullptr, cloud.factory, nullptr, {&facebook, &guests}};
  // Fits world 1, level 1 only; rows of other levels need a key of their own.
  const std::string group = "1_1_" + SinglePlayerRanking::categoryStringFromBike(kBike);

  // The level has to be set before raceStarted. From then on each ranking's long-task queue is
  // held, so a test that starts a race must finish or interrupt it before cloud work can run.
  void start(int world, int level) {
    for (SinglePlayerRanking* r : {static_cast<SinglePlayerRanking*>(&allBike), static_cast<SinglePlayerRanking*>(&sameBike)}) {
      r->startSinglePlayerRace(world, level, kBike);
      r->raceStarted();
    }
  }
  // Hands the same race to both rankings and then settles, so on return the staging and any upload
  // that could be made are done. The frame count can be varied to mark a ghost with an unchanged
  // time.
  void finish(float time, int frames = 50) {
    const DadosCorrida race = raceOf(frames, time, kBike);
    allBike.finishSinglePlayerRace(race, time);
    sameBike.finishSinglePlayerRace(race, time);
    settle();
  }
  void race(int world, int level, float time) {
    start(world, level);
    finish(time);
  }
  // Work passes back and forth between the two queues and the main run loop. An empty sync waits
  // for the tasks queued ahead of it, and pumping until nothing ran delivers what they posted,
  // which may queue more work. That is why one round isn't enough and three are made.
  void settle() {
    for (int round = 0; round < 3; ++round) {
      allBike.longTaskQueue()->sync([] {});
      sameBike.longTaskQueue()->sync([] {});
      while (platform::RunLoop::main().pump() > 0) {
      }
    }
  }
  // Gives -1 for a missing row or a row without a time, so a comparison with a real time fails
  // with a readable value instead of reading an empty optional.
  static float timeOf(const std::optional<RDStagingDataStructure>& row) {
    return row ? row->conditionKey.value_or(-1) : -1;
  }
};

}  // namespace

TEST(SinglePlayerRanking, ARaceLeavesTheBetterRowLocallyAndInTheCloud) {
  Rankings r;
  r.race(1, 1, 31.0f);
  const auto all = r.allBike.localStorage()->getData(keysOf(kGuest, "1_1"));
  ASSERT_TRUE(all);
  EXPECT_EQ(all->conditionKey, 31.0f);
  // The all-bike ranking stores the time and metadata without a ghost; only the same-bike row
  // carries frames. The cloud items below differ in the same way.
  EXPECT_FALSE(all->data);
  EXPECT_EQ(all->additionalMetadata.at("bike"), std::to_string(kBike));
  EXPECT_EQ(all->additionalMetadata.at("hacker"), "0");
  const auto same = r.sameBike.localStorage()->getData(keysOf(kGuest, r.group));
  ASSERT_TRUE(same && same->data);
  EXPECT_EQ(SinglePlayerRanking::dadosCorridaFromEntry(same)->nbFrames(), 50);
  EXPECT_EQ(r.cloud.cloudTime(kGuest, "1_1"), "31");
  EXPECT_EQ(r.cloud.cloudTime(kGuest, r.group), "31");
  EXPECT_FALSE(r.cloud.cloudItem(kGuest, "1_1")->count("frames"));
  EXPECT_TRUE(r.cloud.cloudItem(kGuest, r.group)->count("frames"));

  // A result held back by a missing network goes up with the next one, even a slower one.
  r.cloud.cutCloud(true);
  // With the network cut, 20.0 is staged locally and stays pending, so the cloud still has no
  // "1_2" row after the race.
  r.race(1, 2, 20.0f);
  r.cloud.cutCloud(false);
  EXPECT_EQ(r.cloud.cloudTime(kGuest, "1_2"), "<none>");
  // 35.0 loses to the stored 31.0 and changes nothing on 1_1, but finishing the race still sends
  // what is pending, which brings up the 20 of 1_2.
  r.race(1, 1, 35.0f);
  EXPECT_EQ(r.cloud.cloudTime(kGuest, "1_2"), "20");
  EXPECT_EQ(Rankings::timeOf(r.allBike.localStorage()->getData(keysOf(kGuest, "1_1"))), 31.0f);

  // Equal times keep the stored row (its frames); a row flagged as cheating gives way to any time.
  r.start(1, 1);
  // The same 31.0 with 7 frames instead of 50. Finding 50 afterwards shows that a result must be
  // strictly faster to replace the row.
  r.finish(31.0f, 7);
  EXPECT_EQ(SinglePlayerRanking::dadosCorridaFromEntry(r.sameBike.localStorage()->getData(keysOf(kGuest, r.group)))->nbFrames(), 50);
  // Plants a flagged row with a time of 10.0. Without the flag 45.0 would lose to it; with hacker
  // "1" the slower time takes its place.
  r.sameBike.localStorage()->saveAsNotPending(bestTime(kGuest, r.group, 10.0f, std::nullopt, "1"));
  r.race(1, 1, 45.0f);
  EXPECT_EQ(Rankings::timeOf(r.sameBike.localStorage()->getData(keysOf(kGuest, r.group))), 45.0f);
}

TEST(SinglePlayerRanking, GuestResultsMoveToTheFacebookAccountAtLogin) {
  Rankings r;
  r.race(1, 1, 31.0f);
  r.race(1, 2, 22.0f);
  // Held as pending in the logged-out table, staged and uploaded under the guest id.
  const auto held = r.allBike.loggedOutLocalStorage()->getPending();
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(r.cloud.cloudTime(kGuest, "1_1"), "31");
  EXPECT_EQ(r.allBike.loggedOutLocalStorage()->tableName(), std::string(test::kBestTimes) + "LoggedOutAllBike");

  // The Facebook account already holds a better 1_1: only 1_2 moves.
  r.allBike.localStorage()->saveAsNotPending(bestTime("1234", "1_1", 25.0f));
  r.facebook.connected = true;
  // The cloud is cut before the login so that only the local half of the move can happen. This
  // makes the state between moving the rows and marking them in the cloud visible.
  r.cloud.cutCloud(true);
  r.allBike.handleFinishedLoginProcedureWithSuccess(true);
  r.settle();
  EXPECT_EQ(Rankings::timeOf(r.allBike.localStorage()->getData(keysOf("1234", "1_1"))), 25.0f);
  EXPECT_EQ(Rankings::timeOf(r.allBike.localStorage()->getData(keysOf("1234", "1_2"))), 22.0f);
  // After the move no guest row is pending, including the one that lost to the account's time.
  // Both stay as not pending, since the cloud still has to learn which account they belong to.
  EXPECT_TRUE(r.allBike.loggedOutLocalStorage()->getPending().empty());
  EXPECT_EQ(r.allBike.loggedOutLocalStorage()->getNotPending().size(), 2u);
  EXPECT_EQ(r.allBike.currentUserName(), "Ann");

  // The guest rows leave the table only once the cloud has marked them with the Facebook id.
  r.start(2, 1);
  // Another finished race with the cloud still cut must not drop the guest rows, or their cloud
  // items would never receive the Facebook id.
  r.finish(40.0f);
  EXPECT_EQ(r.allBike.loggedOutLocalStorage()->getNotPending().size(), 2u);
  r.cloud.cutCloud(false);
  // The first finish with the cloud back does all the waiting work: it marks the guest's items,
  // removes the local guest rows and uploads the account's results. On 2_1 the new 39 beats the 40
  // staged during the cut.
  r.race(2, 1, 39.0f);
  EXPECT_TRUE(r.allBike.loggedOutLocalStorage()->getNotPending().empty());
  // Marking adds the id to the guest's cloud item and leaves its time of 22 alone. The same time
  // also exists as a separate item under the account.
  const auto marked = r.cloud.cloudItem(kGuest, "1_2");
  ASSERT_TRUE(marked && marked->count("facebook_id"));
  EXPECT_EQ(marked->at("facebook_id").value, "1234");
  EXPECT_EQ(marked->at("time").value, "22");
  EXPECT_EQ(r.cloud.cloudTime("1234", "2_1"), "39");
  EXPECT_EQ(r.cloud.cloudTime("1234", "1_2"), "22");
}

TEST(SinglePlayerRanking, TheLongTaskQueueIsHeldOnceFromARaceStartToItsPauseOrFinish) {
  Rankings r;
  SinglePlayerRanking& ranking = r.allBike;
  ranking.startSinglePlayerRace(1, 1, kBike);
  ranking.raceInterrupted();  // never suspended: nothing to undo
  ranking.raceStarted();
  // A second start must not add a second hold. The hold is a flag and not a count, so the single
  // interruption below has to release the queue.
  ranking.raceStarted();
  EXPECT_TRUE(ranking.longTaskQueue()->isSuspended());
  ranking.raceInterrupted();
  EXPECT_FALSE(ranking.longTaskQueue()->isSuspended());

  // While blocked, raceStarted leaves the queue running. Lifting the block doesn't suspend the
  // queue by itself; the next raceStarted does.
  ranking.blockLongTaskQueueSuspension();
  ranking.raceStarted();
  EXPECT_FALSE(ranking.longTaskQueue()->isSuspended());
  ranking.unblockLongTaskQueueSuspension();

  // Cloud work asked for during the race waits for its finish.
  ranking.raceStarted();
  // With no local ghost the listed row is enough to queue a download. Its 1.0 exists only in this
  // list and was never put in the cloud, so the cloud ends up with the 30 of the finished race.
  r.allBike.downloadMyGhostIfRemoteTimeUpdated(nullptr, {bestTime(kGuest, "1_1", 1.0f)});
  EXPECT_GT(ranking.longTaskQueue()->pendingCount(), 0u);
  ranking.finishSinglePlayerRace(raceOf(3, 30.0f, kBike), 30.0f);
  r.settle();
  EXPECT_EQ(r.cloud.cloudTime(kGuest, "1_1"), "30");
}

TEST(SinglePlayerRanking, TheOwnBestIsTheFacebookRowWhileConnected) {
  Rankings r;
  r.start(1, 1);
  // Without any row the race is null while the time reads 0, so 0 here means no time and not a
  // perfect one.
  EXPECT_EQ(r.sameBike.myBestRaceForCurrentLevelWithBike(kBike), nullptr);
  EXPECT_EQ(r.sameBike.myBestTimeForCurrentLevelWithBike(kBike), 0.0f);

  auto& table = *r.sameBike.localStorage();
  table.saveAsNotPending(bestTime(kGuest, r.group, 31.5f));
  table.saveAsNotPending(bestTime("1234", r.group, 30.2f));
  // The Facebook row is faster, 30.2 against 31.5, but is left out as long as the player isn't
  // connected.
  EXPECT_EQ(r.sameBike.myBestRaceForCurrentLevelWithBike(kBike)->tempo(), 31.5f);  // not connected
  r.facebook.connected = true;
  // Passes the user in directly, so the ranking knows whose row to read as well as that somebody
  // is connected.
  r.sameBike.handleReceivedCurrentUserInformation(r.facebook.user);
  EXPECT_EQ(r.sameBike.myBestRaceForCurrentLevelWithBike(kBike)->tempo(), 30.2f);

  // Equal times: the guest's row; the time read is the Facebook row's, whichever is faster.
  table.saveAsNotPending(RDStagingDataStructure::entryWithKeys(keysOf(kGuest, r.group), 30.2f, std::nullopt,
                                                               {{"bike", "9"}, {"hacker", "0"}}));
  EXPECT_EQ(r.sameBike.myBestRaceForCurrentLevelWithBike(kBike)->bikeType(), 9);
  // The time reading doesn't take the faster of the two rows: the guest's 20.0 is ignored in
  // favour of 30.2. Once the Facebook row is deleted it reads 0, although the guest's row is still
  // there.
  table.saveAsNotPending(bestTime(kGuest, r.group, 20.0f));
  EXPECT_EQ(r.sameBike.myBestTimeForCurrentLevelWithBike(kBike), 30.2f);
  table.deleteEntry(bestTime("1234", r.group, 30.2f));
  EXPECT_EQ(r.sameBike.myBestTimeForCurrentLevelWithBike(kBike), 0.0f);
}

TEST(SinglePlayerRanking, AGhostBeatenOnAnotherDeviceIsDownloaded) {
  Rankings r;
  r.start(1, 1);
  // Starting the race held both queues. They are released here so that the pause and resume inside
  // the loop alone decide when work runs.
  r.allBike.raceInterrupted();
  r.sameBike.raceInterrupted();
  auto& table = *r.sameBike.localStorage();
  // Overwrites the guest's row and returns the ghost as the store reads it back. With 0 frames no
  // race is passed, which leaves a row with a time but no ghost data.
  const auto localGhost = [&](float time, int frames) {
    const DadosCorrida race = raceOf(frames, time, kBike);
    table.saveAsNotPending(SinglePlayerRanking::entryWithRace(frames ? &race : nullptr, time, kBike, kGuest, r.group));
    return SinglePlayerRanking::dadosCorridaFromEntry(table.getData(keysOf(kGuest, r.group)));
  };
  struct Case {
    const char* what;
    float local;
    int localFrames;
    float remote;
    bool download;
  };
  // A download is due when the remote time is strictly faster or when there is no local ghost to
  // show. In the last case 45.0 is slower than 41.25 and is fetched all the same.
  const Case cases[] = {
      {"remote faster", 41.25f, 20, 40.0f, true},
      {"equal", 41.25f, 20, 41.25f, false},
      {"remote slower", 41.25f, 20, 45.0f, false},
      {"no local frames", 41.25f, 0, 45.0f, true},
  };
  for (const auto& c : cases) {
    const auto mine = localGhost(c.local, c.localFrames);
    // The paused queue keeps a requested download from running, so that it can be counted. It is
    // resumed before settling so that nothing carries over into the next case.
    r.sameBike.pauseLongTaskQueue();
    // The friend's 10.0 would beat each local time in the table. It must be passed over, because
    // only the row with the player's own key may cause a download.
    r.sameBike.downloadMyGhostIfRemoteTimeUpdated(mine, {bestTime("friend", r.group, 10.0f), bestTime(kGuest, r.group, c.remote)});
    EXPECT_EQ(r.sameBike.longTaskQueue()->pendingCount(), c.download ? 1u : 0u) << c.what;
    r.sameBike.resumeLongTaskQueue();
    r.settle();
  }

  // The download replaces the local ghost with the cloud's.
  const DadosCorrida faster = raceOf(12, 40.0f, kBike);
  // The cloud gets a ghost of 12 frames against 20 in the local row. Checking frames and time
  // together shows that the whole row was replaced, not just its time.
  r.cloud.putInCloud(SinglePlayerRanking::entryWithRace(&faster, 40.0f, kBike, kGuest, r.group));
  r.sameBike.downloadMyGhostIfRemoteTimeUpdated(localGhost(41.25f, 20), {bestTime(kGuest, r.group, 40.0f)});
  r.settle();
  const auto now = SinglePlayerRanking::dadosCorridaFromEntry(table.getData(keysOf(kGuest, r.group)));
  EXPECT_EQ(now->tempo(), 40.0f);
  EXPECT_EQ(now->nbFrames(), 12);
}

TEST(SinglePlayerRanking, TheFriendRankingListsTheFriendsAndThePlayerFastestFirst) {
  test::CloudStaging cloud;
  test::Friends f;
  ScriptedFacebook facebook;
  f.current.user = std::make_shared<User>("me", "Me");
  f.games->insertMultiplayerGame(test::makeGame({.otherId = "o1", .otherName = "Ola"}));
  f.games->insertMultiplayerGame(test::makeGame({.otherId = "o2", .otherName = "Ben"}));
  // The friends object is a member of f, so the shared pointer gets a deleter that does nothing; a
  // normal one would delete memory it doesn't own.
  const std::shared_ptr<SPRankingFriends> friends(&f.friends, [](SPRankingFriends*) {});
  SinglePlayerSameBikeRanking ranking{friends, cloud.factory, nullptr, {&facebook, &f.guests}};
  ranking.startSinglePlayerRace(1, 1, kBike);
  const std::string group = "1_1_" + SinglePlayerRanking::categoryStringFromBike(kBike);
  cloud.putInCloud(bestTime("o1", group, 30.0f));
  // Stored without metadata. Its 20.0 would come first in the list, but a row without a bike is
  // dropped.
  cloud.putInCloud(RDStagingDataStructure::entryWithKeys(keysOf("o2", group), 20.0f, std::nullopt, {}));
  // The player's own row is put only in the local table, so the ranking has to merge it with the
  // friends' rows from the cloud.
  ranking.localStorage()->saveAsNotPending(bestTime("me", group, 31.0f));
  // A faster time under another bike category, there to show that the list keeps to the current
  // range key.
  ranking.localStorage()->saveAsNotPending(bestTime("me", "1_1_999", 1.0f));

  bool done = false;
  bool failed = false;
  std::vector<SinglePlayerRankingEntry> entries;
  ranking.retrieveFriendRanking(
      [&](const std::vector<SinglePlayerRankingEntry>& got) {
        entries = got;
        done = true;
      },
      [&] { done = failed = true; });
  // Waits for the answer by draining the main run loop on each try. The failure callback sets done
  // as well, so an error ends the wait at once and is caught by the next assertion.
  ASSERT_TRUE(f.world.pumpUntil([&] {
    while (platform::RunLoop::main().pump() > 0) {
    }
    return done;
  }));
  ASSERT_FALSE(failed);
  // Stops the test on a wrong count, since the lines below index the first two entries.
  ASSERT_EQ(entries.size(), 2u) << "the row without a bike is left out";
  EXPECT_EQ(entries[0].facebookId, "o1");
  EXPECT_EQ(entries[0].name, "Ola");
  EXPECT_EQ(entries[0].time, 30.0f);
  EXPECT_EQ(entries[1].facebookId, "me");
  EXPECT_EQ(entries[1].time, 31.0f);
}
