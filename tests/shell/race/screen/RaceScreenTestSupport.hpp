// A race screen for tests on a test window: its own refresh driver, an application-active switch,
// user defaults in a temp folder, no GL context unless the test makes one (a test that draws
// passes a context maker), and counters for what retry, menu and next reached.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/foundation/UserDefaults.hpp"
#include "platform/gl/DisplayLink.hpp"
#include "platform/ui/UITestSupport.hpp"
#include "raceflow/session/GameFlowProtocol.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/session/RaceState.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppRaceSession.hpp"
#include "support/TempDir.hpp"

namespace velkor::test {

struct Calls {
  std::vector<std::string> log;
};

class RecordingTarget : public RaceScreenTarget {
 public:
  RecordingTarget(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}
  void retry() override { calls_.log.push_back(name_ + ".retry"); }
  void menu() override { calls_.log.push_back(name_ + ".menu"); }
  void next() override { calls_.log.push_back(name_ + ".next"); }

 private:
  Calls& calls_;
  std::string name_;
};

class RecordingFlow : public GameFlowProtocol {
 public:
  explicit RecordingFlow(Calls& calls) : calls_(calls) {}
  int getLevelNumber() override { return 1; }
  int getStarsByFinishedWithTime(float) override { return 0; }
  float getTimeForOneStar() override { return 0; }
  float getTimeForTwoStars() override { return 0; }
  float getTimeForThreeStars() override { return 0; }
  void retry() override { calls_.log.push_back("flow.retry"); }
  void menu() override { calls_.log.push_back("flow.menu"); }
  void next() override { calls_.log.push_back("flow.next"); }

 private:
  Calls& calls_;
};

struct RaceScreenTest {
  /// The race runs in the session a test installed, else in one of the screen's own.
  std::optional<ScopedAppRaceSession> ownSession;
  UITest ui;
  TempDir dir;
  platform::UserDefaults defaults{dir.path() / "defaults.plist"};
  platform::DisplayLinkDriver driver;
  bool active = true;
  Calls calls;
  RecordingTarget world{calls, "world"};
  RecordingTarget custom{calls, "customLevels"};
  std::shared_ptr<GameViewController> screen;

  explicit RaceScreenTest(std::function<std::shared_ptr<platform::EAGLContext>()> makeContext = [] {
    return std::shared_ptr<platform::EAGLContext>();
  }, platform::DesktopInput* input = nullptr) {
    if (!GameLogic::hasSession()) ownSession.emplace(AppDelegate::sharedInstance());
    GameLogic::session().startAfresh();
    GameViewController::Collaborators c;
    c.input = input;
    c.applicationIsActive = [this] { return active; };
    c.driver = &driver;
    c.makeContext = std::move(makeContext);
    c.defaults = &defaults;
    c.closeSinglePlayerLevel = [this] { calls.log.push_back("closeSinglePlayerLevel"); };
    c.multiplayerNext = [this] { calls.log.push_back("multiplayerNext"); };
    c.checkUnlockedNextWorld = [this] { calls.log.push_back("checkUnlockedNextWorld"); };
    screen = std::make_shared<GameViewController>(std::move(c));
    screen->awakeFromNib();
    screen->setWorldScreen(&world);
    screen->setCustomLevelsScreen(&custom);
  }
  ~RaceScreenTest() {
    ui.window->setRootViewController(nullptr);
    screen.reset();
    GameLogic::session().startAfresh();
  }
  /// Puts the screen on the window and lets its appearance finish.
  void show() {
    ui.window->setRootViewController(screen);
    ui.step(0.02);
  }
  /// Runs animation steps until presentations and dismissals have settled.
  void settle() {
    for (int i = 0; i < 40; ++i) ui.step(0.05);
  }
};

}  // namespace velkor::test
