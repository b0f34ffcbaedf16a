#include "Program.hpp"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <future>
#include <iostream>
#include <string>

#include "AppScriptCommands.hpp"
#include "BackKey.hpp"
#include "FriendPickerOption.hpp"
#include "GiftListOption.hpp"
#include "SdlEvents.hpp"
#include "common/ComposeSheetAlert.hpp"
#include "config/VelkorAnalytics.hpp"
#include "platform/foundation/Paths.hpp"
#include "platform/foundation/StartupTrace.hpp"
#include "platform/gl/OffscreenSurface.hpp"
#include "platform/gl/PngCodec.hpp"
#include "platform/gl/WindowSurface.hpp"
#include "platform/net/ServiceSettings.hpp"
#include "platform/system/Composers.hpp"
#include "platform/script/ScriptRunner.hpp"
#include "platform/ui/Application.hpp"
#include "platform/ui/ImageDecodeAhead.hpp"
#include "platform/ui/UIScriptCommands.hpp"
#include "raceflow/screens/AchievementsAlertViewController.hpp"
#include "progress/AchievementsManager.hpp"
#include "raceflow/screens/GameViewController.hpp"
#include "raceflow/screens/GameViewControllerLauncher.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/AppManagers.hpp"
#include "shell/DesktopLifecycle.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "shell/TitleScreenStart.hpp"

namespace velkor {
namespace {

volatile std::sig_atomic_t gStop = 0;
void onSignal(int) { gStop = 1; }

std::string displayName() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

int framesFor(double seconds) {
  if (seconds <= 0) return 0;
  return std::max(1, static_cast<int>(std::ceil(seconds / FrameLoop::kRefreshInterval - 1e-6)));
}

}  // namespace

Program::Program(AppOptions options) : options_(std::move(options)) {}

Program::~Program() {
  launcher_.reset();
  raceScreen_.reset();
  lifeEvents_.reset();
  actions_.reset();
  touches_.reset();
  typing_.reset();
  loop_.reset();
  events_.reset();
  surface_.reset();
  if (sdlStarted_) SDL_Quit();
}

bool Program::startDisplay() {
  if (options_.headless) return true;
  if (displayName().empty()) {
    std::fprintf(stderr,
                 "velkor: no display to open a window on (DISPLAY is not set); use --headless to run without one\n");
    return false;
  }
  // Left to itself, SDL falls back to its offscreen driver when the display cannot be opened: the
  // run would go on with no window to see, and a window frame rate would be measured off-screen.
  // SDL_VIDEODRIVER, when set, still chooses.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "velkor: cannot use the display %s: %s\n", displayName().c_str(), SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  return true;
}

std::future<std::unique_ptr<platform::GLSurface>> Program::openSurfaceAside() {
  // Opening the window loads and starts the GL driver, which takes about as long as the launch:
  // the two run side by side. The main thread makes no display or GL call until it takes the
  // surface back (the launch draws nothing), and the context is left current on no thread.
  return std::async(std::launch::async, [headless = options_.headless, unpaced = options_.unpaced] {
    std::unique_ptr<platform::GLSurface> surface;
    if (headless) {
      surface = std::make_unique<platform::OffscreenSurface>(kWindowWidth, kWindowHeight);
    } else {
      auto window = std::make_unique<platform::WindowSurface>("Velkor", kWindowWidth, kWindowHeight);
      if (unpaced) window->setVSync(false);
      surface = std::move(window);
    }
    surface->releaseCurrent();
    return surface;
  });
}

bool Program::takeSurface(std::future<std::unique_ptr<platform::GLSurface>>& opening) {
  try {
    surface_ = opening.get();
    surface_->makeCurrent();
  } catch (const platform::GLError& e) {
    std::fprintf(stderr, "velkor: %s\n", e.what());
    surface_.reset();
    return false;
  }
  if (auto* window = dynamic_cast<platform::WindowSurface*>(surface_.get())) {
    events_ = std::make_unique<SdlEvents>(window->window(), platform::DesktopInput::shared());
  }
  return true;
}

int Program::run() {
  // Installed first: a stop asked for while the program starts must not be lost.
  std::signal(SIGINT, onSignal);
  std::signal(SIGTERM, onSignal);
  if (options_.dataDir) setenv("VELKOR_HOME", options_.dataDir->c_str(), 1);
  // A mistake in the service settings leaves that service off: the player who made it hears why.
  for (const auto& problem : platform::ServiceSettings::shared().problems()) {
    std::fprintf(stderr, "velkor: %s\n", problem.describe().c_str());
  }
  platform::StartupTrace::mark("program started");
  if (!startDisplay()) return 1;
  platform::StartupTrace::mark("display started");
  auto opening = openSurfaceAside();

  std::shared_ptr<platform::ManualClock> manual;
  // Unpaced frames each move game time by one refresh, so a run shows the same race however fast
  // the frames are drawn.
  if (options_.headless || options_.unpaced) {
    manual = std::make_shared<platform::ManualClock>(platform::RealClock().now(), 0.0);
    platform::Clock::setShared(manual);
  }
  // Headless runs with an end are as fast as drawing; an open-ended one keeps real time.
  const bool finite = options_.script || options_.screenshot;
  AppDelegate& delegate = AppDelegate::sharedInstance();
  platform::StartupTrace::mark("delegate made");
  life_ = std::make_unique<DesktopLifecycle>(delegate);
  lifeEvents_ = life_->follow(platform::DesktopInput::shared());
  platform::StartupTrace::mark("launch begun");
  life_->launch();
  platform::StartupTrace::mark("application launched");
  platform::ui::Application& ui = platform::ui::Application::shared();
  AchievementsManager::sharedAchievementsManager().setBannerPresenter([&ui](const std::string& text) {
    AchievementsAlertViewController::showAchievementText(
        text, ui.keyWindow(), [] { AchievementsManager::sharedAchievementsManager().finishedShowingAchievement(); });
  });
  platform::Composers::shared().setSheet(ComposeSheetAlert::show);
  // The title screen needs no GL until it is drawn, so it is made while the surface still opens,
  // and the pictures its first frame shows are decoded meanwhile on other threads. The race
  // screen makes GL objects and waits for the surface.
  if (!options_.race) {
    TitleScreenStart::install(ui.keyWindow(), AppDelegate::sharedInstance());
    connectMenusToRace();
    platform::StartupTrace::mark("title screen installed");
    platform::ui::ImageDecodeAhead::start(ui.keyWindow());
  }
  if (!takeSurface(opening)) {
    life_->quit();
    if (manual) platform::Clock::setShared(nullptr);
    return 1;
  }
  platform::StartupTrace::mark(options_.headless ? "offscreen surface open" : "window open");
  platform::GLSurface::setShared(surface_.get());
  loop_ = std::make_unique<FrameLoop>(*surface_, manual, !options_.unpaced && (!options_.headless || !finite));
  if (options_.race && !openRaceScreen()) {
    life_->quit();
    platform::GLSurface::setShared(nullptr);
    if (manual) platform::Clock::setShared(nullptr);
    return 1;
  }
  if (options_.friendPicker) {
    if (auto* title = ui.keyWindow().rootViewController()) openFriendPicker(*title);
  }
  if (options_.giftList) {
    if (auto* title = ui.keyWindow().rootViewController()) openGiftList(*title);
  }
  // The link waits as the saved link until the first multiplayer initialisation opens it.
  if (options_.openUrl) AppDelegate::sharedInstance().applicationOpenURL(*options_.openUrl);
  touches_ = platform::DesktopInput::shared().onTouch([&ui](const platform::TouchEvent& touch) { ui.touch(touch); });
  typing_ = platform::DesktopInput::shared().onText([&ui](const platform::DesktopInput::TextInput& input) {
    using Kind = platform::DesktopInput::TextInput::Kind;
    platform::ui::Window& window = ui.keyWindow();
    if (input.kind == Kind::Insert) window.insertText(input.text);
    if (input.kind == Kind::DeleteBackward) window.deleteBackward();
    if (input.kind == Kind::Return) window.returnKey();
  });
  FrameLoop::Phases phases;
  if (events_) {
    phases.events = [this](double now) {
      if (!events_->pump(loop_->letterbox(), now)) quit_ = true;
    };
  }
  phases.animate = [&ui](double) { ui.frame(); };
  phases.draw = [&ui](const Letterbox& box) {
    const Letterbox::PixelRect r = box.glViewport();
    ui.draw(r.x, r.y, r.width, r.height);
  };
  loop_->setPhases(std::move(phases));
  actions_ = platform::DesktopInput::shared().onAction([this, &ui](platform::InputAction action, bool pressed) {
    if (action == platform::InputAction::Screenshot && pressed) {
      // The frame the key arrives in is the one saved, read back before it is shown.
      loop_->captureThisFrame();
      screenshotAsked_ = true;
    }
    if (action == platform::InputAction::Back && pressed) BackKey::press(ui.keyWindow());
  });

  int status = 0;
  const double started = platform::RealClock().monotonic();
  const std::uint64_t framesBefore = loop_->frameCount();
  if (options_.script) {
    status = runScript();
  } else if (options_.screenshot) {
    runFramesReadingLast(std::max(1, framesFor(options_.after)));
    try {
      screenshot(*options_.screenshot);
      platform::StartupTrace::mark("screenshot written");
    } catch (const platform::PngError& e) {
      std::fprintf(stderr, "velkor: %s\n", e.what());
      status = 1;
    }
  } else {
    while (!quit_) frame();
  }
  if (options_.unpaced) {
    const double seconds = platform::RealClock().monotonic() - started;
    const auto frames = loop_->frameCount() - framesBefore;
    std::printf("velkor: %llu frames in %.3f s: %.1f frames per second\n", static_cast<unsigned long long>(frames),
                seconds, seconds > 0 ? static_cast<double>(frames) / seconds : 0.0);
  }
  std::cout.flush();
  platform::StartupTrace::mark("quitting");
  life_->quit();
  lifeEvents_.reset();
  AchievementsManager::sharedAchievementsManager().setBannerPresenter({});
  AppDelegate::sharedInstance().menus().race = MenuCollaborators::none().race;
  if (raceScreen_) {
    // The race screen's GL context must go before the surface it shares textures with.
    AppDelegate::sharedInstance().setControladorJogo(nullptr);
    ui.keyWindow().setRootViewController(nullptr);
    launcher_.reset();
    raceScreen_.reset();
  }
  platform::GLSurface::setShared(nullptr);
  if (manual) platform::Clock::setShared(nullptr);
  return status;
}

void Program::makeRaceScreen() {
  if (raceScreen_) return;
  GameViewController::Collaborators c;
  c.applicationIsActive = [this] { return life_ && life_->state() == DesktopLifecycle::State::Active; };
  c.input = &platform::DesktopInput::shared();
  c.closeSinglePlayerLevel = [] {
    if (const auto& analytics = GameLogic::race().analytics) analytics->closeSinglePlayerLevel();
  };
  c.multiplayerNext = [] { GameLogic::multiplayerNext(); };
  c.checkUnlockedNextWorld = [] { GameLogic::checkIfHasToPrepareForUnlockedNextWorldAnimation(); };
  AppDelegate& app = AppDelegate::sharedInstance();
  c.records = [&app] { return app.recordsJogo(); };
  c.saveRecords = [&app] { app.saveRecords(); };
  c.paidEdition = [&app] { return app.isPaidEdition(); };
  c.offerBikes = &app.offerBikeManager();
  AppManagers& managers = app.managers();
  c.facebook = managers.facebook.get();
  c.facebookDialogs = managers.facebookDialogs.get();
  c.gifts = managers.gifts.get();
  c.chooseLogin = managers.chooseLogin.get();
  c.promotions = managers.promotions.get();
  c.menus = &app.menus();
  raceScreen_ = std::make_shared<GameViewController>(std::move(c));
  raceScreen_->setSameBikeRanking(app.appServices().singlePlayerSameBikeRanking());
  raceScreen_->setAllBikeRanking(app.appServices().singlePlayerAllBikeRanking());
  raceScreen_->awakeFromNib();
  launcher_ = std::make_unique<GameViewControllerLauncher>(*raceScreen_);
  AppDelegate::sharedInstance().setControladorJogo(raceScreen_.get());
}

void Program::connectMenusToRace() { AppDelegate::sharedInstance().menus().race = this; }

platform::ui::ViewController::Ptr Program::raceScreen() {
  makeRaceScreen();
  return raceScreen_;
}

void Program::startRace(int level, int world) {
  makeRaceScreen();
  std::string error;
  if (!launcher_->carregaFase(level, world, &error)) std::fprintf(stderr, "velkor: %s\n", error.c_str());
}

void Program::setRaceTarget(RaceScreenTarget* target) {
  if (raceScreen_) raceScreen_->setWorldScreen(target);
}

void Program::endRace() { GameLogic::termina(); }

bool Program::openRaceScreen() {
  makeRaceScreen();
  std::string error;
  if (!launcher_->carregaFase(options_.race->level, options_.race->world, &error)) {
    std::fprintf(stderr, "velkor: --race: %s\n", error.c_str());
    return false;
  }
  raceScreen_->setWorldScreen(launcher_.get());
  AppDelegate::sharedInstance().setControladorJogo(raceScreen_.get());
  platform::ui::Application::shared().keyWindow().setRootViewController(raceScreen_);
  return true;
}

void Program::frame(bool pictureUnread) {
  if (gStop) quit_ = true;
  loop_->frame(pictureUnread);
  if (loop_->frameCount() == 1) platform::StartupTrace::mark("first frame presented");
  if (screenshotAsked_) {
    screenshotAsked_ = false;
    if (std::optional<platform::Bitmap> picture = loop_->takeCapturedFrame()) saveScreenshotForPlayer(*picture);
  }
}

void Program::runFor(double seconds, const std::function<void(double)>& eachFrame) {
  runFramesReadingLast(framesFor(seconds), eachFrame);
}

void Program::runFramesReadingLast(int frames, const std::function<void(double)>& eachFrame) {
  // Headless, nobody sees a picture between the ones a run reads (screenshot, read-back, the last
  // frame of a wait): drawing the frames before it would only cost time, most of all on the idle
  // title screen of a long wait.
  for (int i = 0; i < frames && !quit_; ++i) {
    if (eachFrame) eachFrame(i * FrameLoop::kRefreshInterval);
    frame(options_.headless && i + 1 < frames);
  }
}

void Program::runFrames(int frames) {
  for (int i = 0; i < frames && !quit_; ++i) frame();
}

void Program::screenshot(const std::filesystem::path& file) {
  // A picture asked for by name goes where it was asked: a folder that is not there is a slip in
  // the name, not one to make.
  const std::filesystem::path folder = file.parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    throw platform::PngError(file.string() + ": the folder " + folder.string() + " does not exist");
  }
  platform::Bitmap picture = shownPicture();
  platform::StartupTrace::mark("screenshot read back");
  platform::PngCodec::write(file, picture, platform::PngCodec::Alpha::Opaque);
}

platform::Bitmap Program::shownPicture() {
  // Before any frame nothing is drawn yet (a race would be black): the first picture is the first
  // frame's. A window's back buffer is gone after the swap: there the next frame is read back
  // before it is shown.
  if (loop_->frameCount() == 0 || !surface_->keepsPresentedPicture()) {
    loop_->captureThisFrame();
    frame();
    if (std::optional<platform::Bitmap> picture = loop_->takeCapturedFrame()) return std::move(*picture);
  }
  return loop_->capture();
}

void Program::saveScreenshotForPlayer(const platform::Bitmap& picture) {
  const std::time_t t = static_cast<std::time_t>(platform::Clock::shared().now() + platform::kReferenceDateUnixOffset);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char name[64];
  std::strftime(name, sizeof name, "velkor-%Y%m%d-%H%M%S.png", &utc);
  const auto file = platform::Paths::shared().root() / "Screenshots" / name;
  try {
    platform::PngCodec::write(file, picture, platform::PngCodec::Alpha::Opaque);  // makes Screenshots/ on the first F12
    std::printf("velkor: screenshot saved to %s\n", file.c_str());
  } catch (const platform::PngError& e) {
    std::fprintf(stderr, "velkor: %s\n", e.what());
  }
}

int Program::runScript() {
  AppScriptCommands commands(platform::DesktopInput::shared());
  platform::ui::UIScriptCommands uiCommands(
      platform::ui::Application::shared().keyWindow(), [] { return platform::Clock::shared().monotonic(); },
      std::cout);
  platform::ScriptRunner runner(*this);
  runner.addHandler(commands);
  runner.addHandler(uiCommands);
  const platform::ScriptRunner::Result result = runner.runFile(*options_.script);
  if (!result.ok) {
    if (result.line > 0) {
      std::fprintf(stderr, "velkor: %s:%d: %s\n", options_.script->c_str(), result.line, result.reason.c_str());
    } else {
      std::fprintf(stderr, "velkor: %s\n", result.reason.c_str());
    }
    return 1;
  }
  return 0;
}

}  // namespace velkor
