// The desktop program: the drawing surface (window, or offscreen with --headless), the frame loop
// and what runs in it, screenshots, and scripted runs.
#pragma once

#include <csignal>
#include <future>
#include <memory>

#include "AppOptions.hpp"
#include "FrameLoop.hpp"
#include "platform/gl/GLSurface.hpp"
#include "platform/input/DesktopInput.hpp"
#include "platform/script/ScriptCommandHandler.hpp"
#include "screenbase/MenuRaceStarter.hpp"

namespace velkor {

class SdlEvents;
class DesktopLifecycle;
class GameViewController;
class GameViewControllerLauncher;

class Program final : public platform::ScriptHost, private MenuRaceStarter {
 public:
  static constexpr int kWindowWidth = 1136;
  static constexpr int kWindowHeight = 640;

  explicit Program(AppOptions options);
  ~Program() override;
  /// Runs until the player quits, the screenshot is written or the script ends; the exit status.
  int run();

  // ScriptHost
  void runFor(double seconds, const std::function<void(double)>& eachFrame = {}) override;
  void runFrames(int frames) override;
  double frameInterval() const override { return FrameLoop::kRefreshInterval; }
  void screenshot(const std::filesystem::path& file) override;

 private:
  /// Connects to the display (nothing to do headless); false with the reason printed.
  bool startDisplay();
  /// The window or offscreen surface, made on a thread of its own while the launch runs.
  std::future<std::unique_ptr<platform::GLSurface>> openSurfaceAside();
  /// The surface opened aside, made current here, with the window's events; false with the reason printed.
  bool takeSurface(std::future<std::unique_ptr<platform::GLSurface>>& opening);
  /// Opens the race screen on the level of --race; false (with the reason printed) when it is not built in.
  bool openRaceScreen();
  /// The race screen made once, without a level; the menus present it and start levels on it.
  void makeRaceScreen();
  /// Hands the menus this program as their race starter.
  void connectMenusToRace();
  // MenuRaceStarter: the race screen, the race start and the race end the menus call.
  platform::ui::ViewController::Ptr raceScreen() override;
  void startRace(int level, int world) override;
  void setRaceTarget(RaceScreenTarget* target) override;
  void endRace() override;
  void frame(bool pictureUnread = false);
  /// `frames` frames of which only the last is surely drawn: the picture is read after them.
  void runFramesReadingLast(int frames, const std::function<void(double)>& eachFrame = {});
  int runScript();
  void saveScreenshotForPlayer(const platform::Bitmap& picture);
  /// The picture a screenshot writes: the frame already drawn where the surface keeps it.
  platform::Bitmap shownPicture();

  AppOptions options_;
  std::unique_ptr<platform::GLSurface> surface_;
  std::unique_ptr<SdlEvents> events_;
  std::unique_ptr<FrameLoop> loop_;
  bool sdlStarted_ = false;
  bool quit_ = false;
  bool screenshotAsked_ = false;
  platform::DesktopInput::Subscription actions_;
  platform::DesktopInput::Subscription touches_;
  platform::DesktopInput::Subscription typing_;
  std::unique_ptr<DesktopLifecycle> life_;
  platform::DesktopInput::Subscription lifeEvents_;
  std::shared_ptr<GameViewController> raceScreen_;
  std::unique_ptr<GameViewControllerLauncher> launcher_;
};

}  // namespace velkor
