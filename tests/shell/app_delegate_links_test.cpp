// Links that open the game, through the application delegate with its targets handed in: which
// links reach the user levels, the multiplayer flow or the social layer, the warnings, and the
// wait for the first multiplayer initialisation.
#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Window.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/RecordingServices.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Builds an application delegate whose link targets write into vectors, so a test sees where a
// link went by looking at which vector grew. The bool members are read when a target is called, so
// a test can change them between links.
class LinksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    defaults = std::make_unique<platform::UserDefaults>(dir / "Preferences" / "velkor.plist");
    // The delegate receives a raw pointer to defaults, which is why defaults is created first here
    // and declared before app below, so that app is destroyed first.
    app = std::make_unique<AppDelegate>(AppDelegate::Context{
        .mainLoop = loop,
        .deviceClock = clock,
        .documents = dir / "Documents",
        .defaults = defaults.get(),
        .notifications = center,
        .services = &services,
        .timeSource = nullptr,
        .paidEdition = false,
        .accelerometer = &accelerometer,
        .vendorIdentifier = {},
        .fallbackIdentifier = {},
        .trace = {},
    });
    // Warnings are presented on the controller that topViewController returns, and warning() reads
    // them from that same object.
    window->setRootViewController(front);
    AppDelegate::LinkTargets targets;
    targets.facebookHandleOpenURL = [this](const std::string& url) {
      facebook.push_back(url);
      return facebookAnswer;
    };
    targets.multiplayerHandleUrl = [this](const std::string& url) { multiplayer.push_back(url); };
    targets.openUserLevelsWithCode = [this](const std::string& code) { userLevels.push_back(code); };
    targets.raceOnScreen = [this] { return raceOnScreen; };
    targets.multiplayerRace = [this] { return multiplayerRace; };
    targets.topViewController = [this] { return front.get(); };
    targets.webLinkHost = "tracks.velkor.example";
    app->setLinkTargets(std::move(targets));
  }
  // The first multiplayer initialisation comes 0.02 s after activation, so running 0.05 s puts the
  // delegate past it and links are no longer held back.
  void ready() {
    app->applicationDidFinishLaunching();
    app->applicationDidBecomeActive();
    runFor(0.05);
  }
  // The empty timer gives the manual clock a point to stop at when nothing else is due. The 1e-9
  // margin absorbs rounding in the sum, and the last argument bounds the wait.
  void runFor(double seconds) {
    const double end = clock->monotonic() + seconds;
    auto stop = loop.scheduleTimer(seconds, false, [](platform::Timer&) {});
    loop.runUntil([&] { return clock->monotonic() >= end - 1e-9; }, seconds + 30);
    stop->invalidate();
  }
  // Gives "title / message", or an empty string when nothing is presented or the presented
  // controller is not an alert.
  std::string warning() const {
    auto* alert = dynamic_cast<platform::ui::AlertController*>(front->presentedViewController());
    return alert ? alert->title() + " / " + alert->message() : "";
  }

  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(700000000.0, 0.0);
  platform::RunLoop loop{clock};
  platform::NotificationCenter center;
  platform::Accelerometer accelerometer;
  test::RecordingServices services;
  std::unique_ptr<platform::UserDefaults> defaults;
  std::unique_ptr<AppDelegate> app;
  std::shared_ptr<platform::ui::Window> window =
      platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 568, 320));
  std::shared_ptr<platform::ui::ViewController> front = std::make_shared<platform::ui::ViewController>();
  std::vector<std::string> facebook, multiplayer, userLevels;
  bool facebookAnswer = true;
  bool raceOnScreen = false;
  bool multiplayerRace = false;
};

TEST_F(LinksTest, TrackCodesMustBeSixAsciiLettersOrDigits) {
  struct Case {
    const char* code;
    bool valid;
  };
  // Length alone does not decide: AB%2F1 has six characters but the percent sign is refused, not
  // decoded. The code starting with \xC3\x84 is also six bytes long, two for one accented letter
  // plus four, and fails because those bytes are not ASCII.
  for (const Case& c : {Case{"ABC123", true}, Case{"abcXYZ", true}, Case{"ABCDE", false}, Case{"ABCDEFG", false},
                        Case{"AB/123", false}, Case{"AB%2F1", false}, Case{"ABC 12", false},
                        Case{"\xC3\x84" "BCD1", false}, Case{"", false}}) {
    EXPECT_EQ(AppDelegate::isValidTrackCode(c.code), c.valid) << c.code;
  }
}

TEST_F(LinksTest, AFiveLetterTrackLinkShowsTheInvalidWarningAndASixLetterOneReachesTheUserLevels) {
  ready();
  // The return value is true even for a bad code, because the link was recognised as the game's
  // own and answered with a warning.
  EXPECT_TRUE(app->applicationOpenURL("velkor://tracks.velkor.example/ABCDE"));
  EXPECT_EQ(warning(), "Something went wrong / The link you entered is invalid.");
  EXPECT_TRUE(userLevels.empty());
  EXPECT_FALSE(app->savedUrl().has_value()) << "the link is dropped";

  // Scheme and host match in any letter case here, the code is the last path part without the
  // query, and its own case is preserved: /levels/Zx81Qa?src=mail gives Zx81Qa.
  EXPECT_TRUE(app->applicationOpenURL("Velkor://TRACKS.VELKOR.EXAMPLE/levels/Zx81Qa?src=mail"));
  EXPECT_EQ(userLevels, std::vector<std::string>{"Zx81Qa"});
  EXPECT_TRUE(multiplayer.empty());
}

TEST_F(LinksTest, DuringARaceOnlyAMultiplayerRaceRefusesTheTrack) {
  ready();
  raceOnScreen = true;
  multiplayerRace = true;
  app->applicationOpenURL("velkor://tracks.velkor.example/ABC123");
  // rfind with position 0 tests for a prefix, so text after this part of the warning does not
  // matter.
  EXPECT_EQ(warning().rfind("Finish race first / Could not start custom track while on multiplayer", 0), 0u);
  EXPECT_TRUE(userLevels.empty());

  // raceOnScreen is still true, so an ordinary race does not stop the track from opening.
  multiplayerRace = false;
  app->applicationOpenURL("velkor://tracks.velkor.example/ABC123");
  EXPECT_EQ(userLevels, std::vector<std::string>{"ABC123"});
}

TEST_F(LinksTest, ANewGameLinkAtLaunchWaitsForTheFirstMultiplayerInitialisation) {
  // There is no activation yet, so the link has to be kept in savedUrl instead of reaching the
  // multiplayer target.
  app->applicationDidFinishLaunching();
  EXPECT_TRUE(app->applicationOpenURL("velkor://newgame?id=1&name=Ann"));
  EXPECT_TRUE(multiplayer.empty());
  EXPECT_TRUE(app->savedUrl().has_value());
  app->applicationOpenURL("velkor://newgame?id=2&name=Bo");
  app->applicationDidBecomeActive();
  runFor(0.01);
  EXPECT_TRUE(multiplayer.empty()) << "the multiplayer initialisation comes 0.02 s after activation";
  // The clock now stands 0.03 s after activation, past the 0.02 s mark, so the saved link is
  // delivered and cleared.
  runFor(0.02);
  EXPECT_EQ(multiplayer, std::vector<std::string>{"velkor://newgame?id=2&name=Bo"}) << "a later link replaces a waiting one";
  EXPECT_FALSE(app->savedUrl().has_value());
}

TEST_F(LinksTest, OtherSchemesGoToTheSocialLayerAndItsAnswerIsReturned) {
  ready();
  facebookAnswer = false;
  EXPECT_FALSE(app->applicationOpenURL("fb123://authorize#token=x"));
  EXPECT_FALSE(app->applicationHandleOpenURL("VELKOR://newgame?id=3")) << "the scheme compares exactly";
  EXPECT_EQ(facebook, (std::vector<std::string>{"fb123://authorize#token=x", "VELKOR://newgame?id=3"}));
  // facebookAnswer is still false, so a true result shows that the social layer did not decide
  // this one.
  EXPECT_TRUE(app->applicationHandleOpenURL("velkor://newgame?id=4"));
  EXPECT_EQ(multiplayer.back(), "velkor://newgame?id=4") << "the older entry hands it straight on when ready";
}

}  // namespace
}  // namespace velkor
