// A window, a manual clock that also drives the timers, and an achievements manager of its own
// (the fresh catalogue in a temp folder) for the new-bike screens; plus a delegate that records
// what the screen told it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/foundation/RunLoop.hpp"
#include "platform/ui/UITestSupport.hpp"
#include "progress/Achievement.hpp"
#include "progress/AchievementGroup.hpp"
#include "progress/AchievementsManager.hpp"
#include "shop/NewBikeUnlockAnimationDelegate.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

class RecordingBikeDelegate : public NewBikeUnlockAnimationDelegate {
 public:
  std::vector<std::string> log;
  void hasPressedUseIt(const std::string& groupId) override { log.push_back("useIt " + groupId); }
  void pressedShowShop(const std::string& groupId) override { log.push_back("shop " + groupId); }
  void hasFinishedAnimation() override { log.push_back("finished"); }
};

struct NewBikeTest {
  UITest ui;
  TempDir dir;
  AchievementsManager achievements{dir.path() / "achievements.plist", platform::RunLoop::main(),
                                    [](std::function<void()> block) { block(); }, {}};

  NewBikeTest() {
    platform::Clock::setShared(ui.clock);
    achievements.initialize();
  }
  ~NewBikeTest() { platform::Clock::setShared(nullptr); }

  /// Moves time on in steps, running animations, timers and the main queue after each.
  void run(double seconds, double step = 0.05) {
    for (double t = 0; t < seconds - 1e-9; t += step) {
      ui.step(step);
      platform::RunLoop::main().pump();
    }
  }

  /// Adds a group with `count` achievements, those listed in `completed` done.
  void addGroup(const std::string& id, int count, const std::vector<int>& completed) {
    auto group = std::make_shared<AchievementGroup>(id);
    for (int i = 0; i < count; ++i) {
      const bool done = std::find(completed.begin(), completed.end(), i) != completed.end();
      group->addAchievement(std::make_shared<Achievement>(done, "kTest" + std::to_string(i), 1, done ? 1 : 0,
                                                          &achievements, "Task " + std::to_string(i + 1)));
    }
    achievements.allAchievementGroups().push_back(group);
  }
};

}  // namespace velkor::test
