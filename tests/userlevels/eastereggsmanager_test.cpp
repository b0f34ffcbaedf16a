// The egg hunt's manager: placements from the remote settings, what is caught and kept on disk,
// when the hunt shows, and the achievement counter; and the videos toward a bonus egg.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/foundation/UserDefaults.hpp"
#include "progress/Achievement.hpp"
#include "support/TempDir.hpp"
#include "userlevels/EasterEgg.hpp"
#include "userlevels/EasterEggRewardedVideosManager.hpp"
#include "userlevels/EasterEggsManager.hpp"

namespace velkor {
namespace {

using platform::PlistValue;

// Feeds the egg manager lists shaped like the remote settings and checks which eggs a level shows,
// what the defaults keep and what the achievement counts. Lists enter through setValues(), eggs
// are fetched by level and world, and a caught one is handed back to collectedEgg(). The fixture's
// callbacks read its members, so a test changes the hunt by assigning them. The tests after the
// fixture's own cover videos that earn bonus eggs in the same manager, and a list replaced on one
// thread while another reads it.
PlistValue::Dictionary placement(int id, int world, int level, double px, double py) {
  return {{"id", id}, {"w", world}, {"l", level}, {"px", px}, {"py", py}};
}

class EasterEggsManagerTest : public ::testing::Test {
 protected:
  // Eggs 1 and 2 lie in world 2 level 3, egg 3 in world 4 level 3, so a lookup that ignored the
  // world would return one too many. placement() takes the world first, but the manager's lookups
  // take the level first: getEggsForLevel(3, 2) means level 3 of world 2.
  std::unique_ptr<EasterEggsManager> manager() {
    EasterEggsManager::Collaborators c;
    c.defaults = defaults.get();
    c.easterBikeAvailability = [this] { return availability; };
    c.pendingEggAchievements = [this] {
      std::vector<std::shared_ptr<Achievement>> pending;
      // A completed achievement drops out of the pending list, and with nothing pending the
      // manager hides the eggs.
      if (!achievement->isCompleted()) pending.push_back(achievement);
      return pending;
    };
    auto m = std::make_unique<EasterEggsManager>(c);
    m->setValues(PlistValue(PlistValue::Array{placement(1, 2, 3, 5, 1), placement(2, 2, 3, 8, 2),
                                              placement(3, 4, 3, 1, 1)}),
                 "EasterEggs");
    return m;
  }
  std::vector<int> ids(const EasterEggsManager::Eggs& eggs) {
    std::vector<int> out;
    for (const auto& e : eggs) out.push_back(e->eggId());
    return out;
  }

  test::TempDir dir;
  std::unique_ptr<platform::UserDefaults> defaults =
      std::make_unique<platform::UserDefaults>(dir / "defaults.plist");
  int availability = 0;
  std::shared_ptr<Achievement> achievement =
      std::make_shared<Achievement>(false, "kAchivGetEasterEggs", 26, 0, nullptr, "Get %d Eggs");
};

TEST_F(EasterEggsManagerTest, RemoteValuesReplaceTheListSkippingIncompletePlacements) {
  auto m = manager();
  m->setValues(PlistValue(PlistValue::Array{placement(0, 1, 5, 11.54, 0.5), placement(1, 2, 5, 3, 3),
                                            placement(2, 1, 6, -0.43, 0.01)}),
               "EasterEggs");
  EXPECT_EQ(m->getAllEggs().size(), 3u);
  // Egg 0 is an ordinary egg; an id of zero does not mean a missing one.
  EXPECT_EQ(ids(m->getEggsForLevel(5, 1)), std::vector<int>{0});

  // One entry lacks a coordinate and one is not a dictionary. Both are skipped on their own, and
  // the complete egg between them is kept.
  PlistValue::Dictionary withoutY = placement(9, 1, 1, 3, 3);
  withoutY.erase("py");
  m->setValues(PlistValue(PlistValue::Array{withoutY, placement(10, 1, 1, 2, 2), PlistValue("not an egg")}), "EasterEggs");
  EXPECT_EQ(ids(m->getAllEggs()), std::vector<int>{10});
  // A value that is not a list leaves the present eggs alone, while an empty list below is a valid
  // delivery and clears them.
  m->setValues(PlistValue("not a list"), "EasterEggs");
  EXPECT_EQ(m->getAllEggs().size(), 1u);
  m->setValues(PlistValue(PlistValue::Array{}), "EasterEggs");
  EXPECT_TRUE(m->getAllEggs().empty());
}

TEST_F(EasterEggsManagerTest, CaughtEggsLeaveTheNotCollectedListAndSurviveARestart) {
  auto m = manager();
  // getEggsForLevel() also returns caught eggs, so front() is egg 1 here and again on the next
  // line.
  m->collectedEgg(m->getEggsForLevel(3, 2).front());
  m->collectedEgg(m->getEggsForLevel(3, 2).front());  // the same egg again counts once
  m->collectedEgg(nullptr);
  m->increaseBonusEggs();
  EXPECT_EQ(ids(m->getEggsForLevel(3, 2)), (std::vector<int>{1, 2}));
  EXPECT_EQ(ids(m->getEggsNotCollectedForLevel(3, 2)), std::vector<int>{2});
  EXPECT_EQ(ids(m->getEggsCollectedForLevel(3, 2)), std::vector<int>{1});
  // One distinct caught egg plus one bonus egg make 2.
  EXPECT_EQ(m->totalEggsCollected(), 2);
  EXPECT_EQ(achievement->getNumber(), 2);  // set to the total, never counted twice

  // The order matters: the state is written to the file, then the manager is dropped because it
  // points to the old defaults, and only then are those replaced by a fresh read.
  ASSERT_TRUE(defaults->synchronize());
  m.reset();
  defaults = std::make_unique<platform::UserDefaults>(dir / "defaults.plist");
  auto again = manager();
  EXPECT_TRUE(again->eggCollectedByEggId(1));
  EXPECT_FALSE(again->eggCollectedByEggId(2));
  EXPECT_EQ(again->bonusEggs(), 1);
}

TEST_F(EasterEggsManagerTest, HiddenBikeOrCompletedAchievementHidesEveryEgg) {
  auto m = manager();
  EXPECT_TRUE(m->shouldShowEggs());
  // Only availability 0 shows eggs; 1 and 2 both hide them.
  availability = 2;
  EXPECT_TRUE(m->getEggsForLevel(3, 2).empty());
  availability = 1;
  EXPECT_TRUE(m->getEggsNotCollectedForLevel(3, 2).empty());
  availability = 0;
  // The achievement was built with a goal of 26, so this number completes it.
  achievement->setNumber(26);
  EXPECT_FALSE(m->shouldShowEggs());
  EXPECT_TRUE(m->getEggsCollectedForLevel(3, 2).empty());
}

TEST_F(EasterEggsManagerTest, UnreadableStoredBonusCountsAsNone) {
  // Both values have the wrong type, a string for a number and a number for the collection, and
  // each must read as nothing rather than fail.
  defaults->set(EasterEggsManager::kBonusEggsKey, PlistValue("many"));
  defaults->set(EasterEggsManager::kCollectedEggsKey, PlistValue(7));
  auto m = manager();
  EXPECT_EQ(m->totalEggsCollected(), 0);
}

}  // namespace
}  // namespace velkor

namespace velkor {
namespace {

// Runs a main-queue block at once, for tests that report on the main thread.
const EasterEggRewardedVideosManager::MainQueue inline_ = [](std::function<void()> block) { block(); };

TEST(EasterEggRewardedVideos, SevenVideosOfFiveMakeOneBonusEggAndStartOver) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "defaults.plist");
  EasterEggsManager::Collaborators c;
  c.defaults = &defaults;
  EasterEggsManager eggs(c);
  {
    // This object ends with its block after four videos, below the goal of 5. The next one finds
    // the 4 in the same defaults.
    EasterEggRewardedVideosManager videos(defaults, eggs, [] { return 5; }, inline_);
    for (int i = 0; i < 4; ++i) videos.watchedFullVideo();
    EXPECT_FALSE(videos.canCollectEgg());
  }
  EasterEggRewardedVideosManager videos(defaults, eggs, [] { return 5; }, inline_);  // the count is kept
  EXPECT_EQ(videos.videosWatched(), 4);
  for (int i = 0; i < 3; ++i) videos.watchedFullVideo();
  EXPECT_TRUE(videos.canCollectEgg());
  // The count goes from 7 to 0 for one egg; the two videos beyond the goal are not carried over.
  videos.collect();
  EXPECT_EQ(videos.videosWatched(), 0);
  EXPECT_EQ(eggs.bonusEggs(), 1);
  EXPECT_EQ(defaults.integer(EasterEggRewardedVideosManager::kVideosWatchedKey), 0);
}

TEST(EasterEggRewardedVideos, AVideoReportedOnTheAdsThreadIsCountedOnTheMainQueue) {
  test::TempDir dir;
  platform::UserDefaults defaults(dir / "defaults.plist");
  EasterEggsManager::Collaborators c;
  c.defaults = &defaults;
  EasterEggsManager eggs(c);
  std::mutex m;
  std::vector<std::function<void()>> queued;
  // The block arrives on the reporting thread, so the list is filled under the lock. Running the
  // blocks later needs no lock, because the join comes first.
  EasterEggRewardedVideosManager videos(defaults, eggs, [] { return 5; }, [&](std::function<void()> block) {
    std::lock_guard lock(m);
    queued.push_back(std::move(block));
  });
  std::thread ads([&] { videos.watchedFullVideo(); });
  ads.join();
  EXPECT_EQ(videos.videosWatched(), 0) << "nothing is counted off the main queue";
  for (auto& block : queued) block();
  EXPECT_EQ(videos.videosWatched(), 1);
  EXPECT_EQ(defaults.integer(EasterEggRewardedVideosManager::kVideosWatchedKey), 1);
}

TEST(EasterEggsList, ARaceReadingTheListWhileADeliveryReplacesItSeesOneWholeList) {
  EasterEggsManager::Collaborators c;
  c.easterBikeAvailability = [] { return 0; };
  // One achievement must be pending, or the manager would hide the eggs and the reader would see
  // 0.
  c.pendingEggAchievements = [] { return std::vector<std::shared_ptr<Achievement>>{std::make_shared<Achievement>()}; };
  EasterEggsManager eggs(c);
  auto list = [](int n) {
    PlistValue::Array a;
    // Each egg goes to world 1 level 1, so the number found there equals the length of the whole
    // list.
    for (int i = 0; i < n; ++i) a.push_back(PlistValue(PlistValue::Dictionary{{"id", i}, {"w", 1}, {"l", 1}, {"px", 1.0}, {"py", 2.0}}));
    return PlistValue(a);
  };
  // The first list is in place before the other thread starts, so the reader never meets an empty
  // one.
  eggs.setValues(list(3), "EasterEggs");
  std::atomic<bool> done{false};
  std::thread delivery([&] {
    // Odd rounds deliver 3 eggs and even rounds 5. A reader that caught a half-replaced list could
    // see another count, such as 4.
    for (int i = 0; i < 2000; ++i) eggs.setValues(list(i % 2 ? 3 : 5), "EasterEggs");
    done = true;
  });
  while (!done) {
    const auto seen = eggs.getEggsForLevel(1, 1).size();
    ASSERT_TRUE(seen == 3 || seen == 5) << seen;
  }
  delivery.join();
}

}  // namespace
}  // namespace velkor
