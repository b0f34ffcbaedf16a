// The achievements' save queue on the work-queue registry: a save asked for during a race waits
// until the race is left, so the race never waits on the disk.
#include <gtest/gtest.h>

#include <filesystem>

#include "multiplayer/data/GameThreadManager.hpp"
#include "platform/foundation/Clock.hpp"
#include "platform/foundation/Operation.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "progress/AchievementsManager.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

TEST(AchievementsOnTheWorkQueues, ASaveAskedForDuringARaceLandsWhenTheRaceIsLeft) {
  test::TempDir dir;
  auto clock = std::make_shared<platform::ManualClock>();
  platform::RunLoop loop(clock);
  GameThreadManager queues;
  // Marking the save queue as suspendable is what lets the race hold it. The manager's blocks are
  // added under this same name.
  queues.setCanSuspendThread(true, AchievementsManager::kSaveQueueName);
  AchievementsManager manager(dir / "achievements.plist", loop,
                              [&](std::function<void()> block) {
                                queues.addBlock(platform::BlockOperation::make(std::move(block)),
                                                AchievementsManager::kSaveQueueName);
                              },
                              {});
  manager.initialize();
  ASSERT_TRUE(loop.runUntil([&] { return std::filesystem::exists(manager.filePathString()); }, 10));
  // initialize() has already written the file once. With that copy removed, the file can exist
  // again only through a new save, so both later checks speak of the save asked for during the
  // race.
  std::filesystem::remove(manager.filePathString());

  queues.isGoingToGame();
  for (auto& a : manager.getPendingAchievement("kAchivMultiplayerWins")) a->setNumber(1);
  // The manual clock moves only when told to, so it is stepped past the save delay and the loop
  // pumped. The save is then due, and the missing file shows the queue holding it, not the delay
  // still running.
  clock->advance(AchievementsManager::kSaveDelay + 1);
  for (int i = 0; i < 20; ++i) loop.pump();
  EXPECT_FALSE(std::filesystem::exists(manager.filePathString())) << "held while the race runs";
  queues.isGoingBackToMenu();
  EXPECT_TRUE(loop.runUntil([&] { return std::filesystem::exists(manager.filePathString()); }, 1));
}

}  // namespace
}  // namespace velkor
