// Start-up order, activation timing, lifecycle sequences and start barriers of the application
// delegate, driven by a manual clock.
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/AlertController.hpp"
#include "platform/ui/Window.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/DesktopLifecycle.hpp"
#include "shell/GameCenterEntryPoints.hpp"
#include "common/LocalNotification.hpp"
#include "platform/system/LocalNotificationScheduler.hpp"
#include "shell/MainMenuViewController.hpp"
#include "shell/RecordingServices.hpp"
#include "shell/TitleScreenStart.hpp"
#include "shop/GiftCardShelf.hpp"
#include "shop/GiftCardStorage.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Replaces the network measurement with a fixed answer that is ready at once; an empty optional
// plays the part of a measurement that failed.
class FixedSource final : public NetworkTimeSource {
 public:
  explicit FixedSource(std::optional<std::int32_t> answer) : answer_(answer) {}
  std::optional<std::int32_t> measureOffsetMs() override { return answer_; }

 private:
  std::optional<std::int32_t> answer_;
};

// Keeps the folder, clock, run loop, services and trace outside the delegate, so make() can
// replace the delegate in mid-test and the new one finds what the previous run left behind.
class AppDelegateTest : public ::testing::Test {
 protected:
  void SetUp() override { make(); }

  // Acts as a restart of the application: a new delegate over the same directory, clock and
  // recording services. The trace and services.calls are not emptied here, so a test that looks at
  // the second run alone clears them itself.
  void make(std::optional<std::int32_t> offset = 1500, OrbSecureUDID::Generator vendor = {},
            OrbSecureUDID::Generator fallback = {}) {
    // The old delegate goes first because it holds a raw pointer to the defaults that the next
    // line replaces.
    app.reset();
    defaults = std::make_unique<platform::UserDefaults>(dir / "Preferences" / "velkor.plist");
    app = std::make_unique<AppDelegate>(AppDelegate::Context{
        .mainLoop = loop,
        .deviceClock = clock,
        .documents = dir / "Documents",
        .defaults = defaults.get(),
        .notifications = center,
        .services = &services,
        .timeSource = std::make_unique<FixedSource>(offset),
        .paidEdition = false,
        .accelerometer = &accelerometer,
        .vendorIdentifier = std::move(vendor),
        .fallbackIdentifier = std::move(fallback),
        .trace = [this](std::string_view s) { trace.emplace_back(s); },
    });
  }

  // The time stamp of the first trace entry naming `step`, or -1.
  double at(const std::string& step) const {
    // An entry is a time, a space and the step, so the split is at the first space; step names may
    // contain spaces of their own. For "0.01 initializeRecords" this returns 0.01.
    for (const auto& t : trace) {
      if (t.substr(t.find(' ') + 1) == step) return std::stod(t.substr(0, t.find(' ')));
    }
    return -1;
  }
  // The manual clock starts at 0, so a real time stamp is not negative and -1 can stand for a
  // missing step.
  bool traced(const std::string& step) const { return at(step) >= 0; }
  std::size_t count(const std::string& step) const {
    return std::count_if(trace.begin(), trace.end(), [&](const std::string& t) { return t.substr(t.find(' ') + 1) == step; });
  }
  // The trace entries without their times, from the first entry naming `from` on.
  std::vector<std::string> steps() const {
    std::vector<std::string> out;
    for (const auto& t : trace) out.push_back(t.substr(t.find(' ') + 1));
    return out;
  }
  // Checks for a subsequence: other steps may lie between the expected ones, but the search
  // resumes after each match, so a name listed twice needs two entries. It starts from the top of
  // the trace on every call. A failed ASSERT leaves this helper, not the calling test.
  void expectInOrder(const std::vector<std::string>& expected) const {
    const auto all = steps();
    auto it = all.begin();
    for (const auto& e : expected) {
      it = std::find(it, all.end(), e);
      ASSERT_NE(it, all.end()) << "missing or out of order: " << e;
      ++it;
    }
  }
  // Pumps the run loop while the manual clock moves `seconds` forward, timer by timer. A timer at
  // the end stops the clock there; the long timeout only bounds real waiting for background work.
  void runFor(double seconds) {
    const double end = clock->monotonic() + seconds;
    auto stop = loop.scheduleTimer(seconds, false, [](platform::Timer&) {});
    // Adding seconds to a double can land a hair beside the timer's own due time, hence the 1e-9
    // margin.
    loop.runUntil([&] { return clock->monotonic() >= end - 1e-9; }, seconds + 30);
    stop->invalidate();
  }

  // The loop is built from the clock and the delegate borrows almost everything else here, so app
  // is declared last and is destroyed before what it refers to.
  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(700000000.0, 0.0);
  platform::RunLoop loop{clock};
  platform::NotificationCenter center;
  platform::Accelerometer accelerometer;
  test::RecordingServices services;
  std::unique_ptr<platform::UserDefaults> defaults;
  std::vector<std::string> trace;
  std::unique_ptr<AppDelegate> app;
};

TEST_F(AppDelegateTest, LaunchRunsItsStepsInOrderAndDefersTheRest) {
  DesktopLifecycle life(*app);
  life.launch();
  // One list covers both the launch and the activation that DesktopLifecycle adds right after it.
  // The clock offset is still 0 at this stage because no measurement has come back, and the
  // deferred steps appear just as "scheduled".
  expectInOrder({
      "SimpleAudioController.init", "updateTimeInstalledApp", "CrashReporter.start",
      "backgroundNTPQueue created, clockOffsetInMs = 0", "PerformanceManager.startMeasure:OpenApp",
      "VelkorAnalytics.new", "FestConfigurations.initWithAnalytics:", "ShopViewController.setAnalytics:",
      "GameAnalytics.setFlurryID:", "GameAnalytics.recoverableUserAttributesOnReinstall:",
      "GameAnalytics.startSessionWithFirstSession:", "GameAnalytics.considerUserForRetention:",
      "ABTestManagerVelkor.setNewUserOfApp:", "setupWorldCupInitialization",
      "WorldCupAvailabilityFactory.initWithFirstSession:", "accelerometer every 0.1 s",
      "window.rootViewController=controladorMainMenu", "saved link cleared", "GameCenter.authenticate",
      "UserLocationManager.new", "startGroupSyncForGiftCards", "initializeRecords scheduled in 0.01 s",
      "DVXFacebookCache.instance", "DVXFacebookSession.openSessionWithAllowLoginUI:NO",
      "AdsController.startWitRootViewController:", "AdsController.setHasShowedInterstitialToNow",
      "observe notificationABTestDownloaded and notificationABTestDownloadFailed", "URLCache 2097152/10485760",
      "VelkorAnalytics.closeMultiplayerRace", "setAnalytics: GameLogic/GiftManager/GameLevelManager/controladorJogo",
      "registerNotificationsWithApplication:", "PlayMenuViewController.setAnalytics:",
      "SinglePlayerRankings.build", "appTriggeredFromNotification",
      // the first activation, right after launch
      "applicationDidBecomeActive", "ShopViewController.didBecomeActive", "checkForFileSaverIntialization",
      "OrbUserRetentionManager.userHasEnteredApplicationWithTimeToSendEvent:",
      "multiplayerInitialization scheduled in 0.02 s", "PerformanceManager.finishMeasure:OpenApp",
      "DVXFacebookSession.handleDidBecomeActive", "checkForPushNotificationOnAchievement", "syncTime",
      "SimpleAudioController.onBecomeActive", "downloadRemoteConfigFile scheduled in 0.03 s",
      "AdsController.setHasShowedInterstitialToNow", "GameViewController.startAnimation",
      "VelkorAnalytics.sendStatusForUserNotifications",
  });
  // The run loop has not been pumped since launch, so a step that needs a timer cannot have run
  // yet.
  EXPECT_FALSE(app->hasRecords()) << "the records wait for the deferred start";
  EXPECT_FALSE(traced("initializeRecords"));

  // The three deferred steps are due at 0.01, 0.02 and 0.03 s, so 0.05 s covers them all.
  runFor(0.05);
  EXPECT_DOUBLE_EQ(at("initializeRecords"), 0.01);
  EXPECT_DOUBLE_EQ(at("multiplayerInitialization"), 0.02);
  EXPECT_DOUBLE_EQ(at("downloadRemoteConfigFile"), 0.03);
  // The records must exist and be loaded before the menu, the achievements and the remote
  // configuration are set up from this step.
  expectInOrder({"initializeRecords", "Records.new", "setupDVXStoreKit", "records_load",
                 "MainMenuViewController.updateDailyTracks",
                 "MainMenuViewController.setMultiplayerVisibilityFromUnlocked:andShouldUse:",
                 "AchievementsManager.initialize", "AchievementsManager.setCompletedAchievementGroupDelegate:",
                 "ShopViewController.didBecomeActive",
                 "RemoteConfig.mapRemoteKeyPath: LocalNotification/PromotionList/EasterEggs",
                 "RemoteConfig.loadDefaults", "RemoteConfig.downloadRemoteFile"});
  expectInOrder({"multiplayerInitialization", "OrbFacebookManager.migrateToFBSDK3", "clearNotifications",
                 "SimpleAudioController.onMenuStart", "ShopViewController.updateAchievementsActive",
                 "Records.verifyAchievementsOfStars", "OrbFacebookManager.performLoginForced:NO",
                 "MultiplayerConfiguration.updateConfigurationFromServer",
                 "GameAnalytics.sendEvent: push notification status", "UserLocationManager.requestLocation",
                 "checkAchievementsForSpecificDevices", "handleSavedUrl", "GiftManager.deleteGifts",
                 "ABTestManagerVelkor.updateInformationFromServer"});
  EXPECT_TRUE(app->isAppReady());
  // The session start is the wall-clock time of the multiplayer initialisation, 0.02 s after
  // launch, and not the launch time itself.
  EXPECT_EQ(app->tempoDeInicioDaSessao(), 700000000.0 + 0.02);
}

TEST_F(AppDelegateTest, AFreshInstallIsTheFirstSessionForEveryLaunchCall) {
  app->applicationDidFinishLaunching();
  for (const char* c : {"GameAnalytics.startSessionWithFirstSession: YES", "GameAnalytics.considerUserForRetention: YES",
                        "ABTestManagerVelkor.setNewUserOfApp: YES", "WorldCupAvailabilityFactory.initWithFirstSession: YES"}) {
    EXPECT_TRUE(services.called(c)) << c;
  }
  EXPECT_EQ(app->timeInstalledApp(), 700000000.0) << "the launch date is the install date";

  // After a save, the next launch is not a first session.
  runFor(0.02);
  app->saveRecords();
  // The flush comes before make() so that the next delegate finds the finished file when it
  // decides whether this is a first session.
  app->saveFile().flush();
  // Without this the YES recorded by the first launch would still be found and the last check
  // would fail.
  services.calls.clear();
  make();
  app->applicationDidFinishLaunching();
  // called() accepts part of a recorded call: this shows that the call was made, and the next line
  // that its argument was not YES.
  EXPECT_TRUE(services.called("GameAnalytics.startSessionWithFirstSession:"));
  EXPECT_FALSE(services.called("GameAnalytics.startSessionWithFirstSession: YES"));
}

TEST_F(AppDelegateTest, EachActivationSchedulesItsOwnDeferredWork) {
  DesktopLifecycle life(*app);
  life.launch();
  runFor(1);
  life.focusLost();
  runFor(4);
  // Taken just before focus returns, so it is the moment of the second activation. After 1 s and 4
  // s of running it is about 5, which puts the deferred work at 5.02 and 5.03.
  const double t = clock->monotonic();
  life.focusGained();
  runFor(0.05);
  EXPECT_EQ(count("multiplayerInitialization"), 2u);
  EXPECT_EQ(count("downloadRemoteConfigFile"), 2u);
  EXPECT_EQ(count("clearNotifications"), 2u);
  EXPECT_EQ(count("initializeRecords"), 1u) << "the deferred start runs once per run";
  // at() gives the first occurrence of a step; this collects the times of all of them so that the
  // second activation can be checked through back().
  const auto times = [&](const std::string& step) {
    std::vector<double> out;
    for (const auto& e : trace) {
      if (e.substr(e.find(' ') + 1) == step) out.push_back(std::stod(e.substr(0, e.find(' '))));
    }
    return out;
  };
  EXPECT_NEAR(times("multiplayerInitialization").back(), t + 0.02, 1e-9);
  EXPECT_NEAR(times("downloadRemoteConfigFile").back(), t + 0.03, 1e-9);
}

TEST_F(AppDelegateTest, ResignationBackgroundForegroundAndTerminationSequences) {
  DesktopLifecycle life(*app);
  platform::DesktopInput input(accelerometer);
  // The returned value is held until the end of the test, and being declared after input it is
  // released before it.
  const auto following = life.follow(input);
  using Event = platform::DesktopInput::WindowEvent;
  life.launch();
  runFor(0.05);
  // The launch already traced steps such as applicationDidBecomeActive, which must not satisfy the
  // list below.
  trace.clear();
  // Minimising straight from the active state has to produce the resignation first and then the
  // move to the background, as no separate loss of focus is sent.
  input.window(Event::Minimised);
  input.window(Event::Minimised);  // repeated events are absorbed
  input.window(Event::Restored);
  input.window(Event::FocusGained);
  // Quitting while active goes through applicationWillTerminate, which runs the resignation
  // sequence itself so that progress is saved.
  input.window(Event::Quit);
  input.window(Event::Quit);
  expectInOrder({"applicationWillResignActive", "VelkorAnalytics.finishedAskingForUserNotifications",
                 "GameLogic.sendPauseEvent", "GameViewController.stopAnimation",
                 "GameViewController.pauseWithCompletion:", "saveRecords",
                 "GiftCardStorage.scheduleNotificationsWithCurrentBikes:", "MultiplayerConfiguration.save",
                 "GiftManager.save", "SimpleAudioController.onResignActive", "GameLogic.eventoFlurryE:Saiu do Jogo",
                 "AchievementsManager.realSave", "ShopViewController.willResignActive",
                 "applicationDidEnterBackground", "MockPokeLocalNotification.tryToConfigurePokeForGameList:",
                 "MultiplayerConfiguration.save", "GameAnalytics.sessionDidEnterBackground", "sendNotification",
                 "applicationWillEnterForeground", "GameLevelManager.trySyncAllGames",
                 "GameAnalytics.sessionDidEnterForeground", "applicationDidBecomeActive",
                 "applicationWillTerminate", "GameLogic.resignMultiplayer", "GameLogic.sendTerminateEvent",
                 "applicationWillResignActive", "saveRecords", "ShopViewController.willResignActive",
                 "GameViewController.stopAnimation", "GameAnalytics.finishSession"});
  // One resignation comes from minimising and the other from inside the termination; quitting does
  // not pass through the background, so that count stays at 1.
  EXPECT_EQ(count("applicationWillResignActive"), 2u);
  EXPECT_EQ(count("applicationDidEnterBackground"), 1u);
  EXPECT_EQ(count("applicationWillTerminate"), 1u);
  EXPECT_EQ(life.state(), DesktopLifecycle::State::Terminated);
  // There is no flush() in this test, so the termination has to finish the write on its own.
  EXPECT_FALSE(app->saveFile().isFirstSession()) << "termination leaves the save on disk";
}

TEST_F(AppDelegateTest, AccelerometerFeedsTheRaceTenTimesASecond) {
  app->applicationDidFinishLaunching();
  EXPECT_EQ(accelerometer.delegate(), app.get());
  EXPECT_EQ(accelerometer.updateInterval(), 0.1);
  // The desktop input samples the lean every frame (60 a second here) for one second.
  for (int frame = 0; frame <= 60; ++frame) accelerometer.sample({frame / 60.0, 0.1, -0.3, 0.9});
  EXPECT_EQ(services.accels.size(), 11u) << "readings at 0, 0.1, ... 1.0 s";
  ASSERT_FALSE(services.accels.empty());
  // The stored reading is a float while the sample was given in doubles, so the comparison uses a
  // float literal.
  EXPECT_EQ(services.accels.back().y, -0.3f);
  EXPECT_EQ(app->accel().z, 0.9f);
}

TEST_F(AppDelegateTest, ClockMeasurementPostsAndReportsToBothBarriers) {
  int updates = 0;
  center.addObserver(nullptr, NetworkClock::kNtpTimeUpdated, nullptr, [&](const platform::Notification&) { ++updates; });
  DesktopLifecycle life(*app);
  life.launch();
  runFor(0.05);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(app->clockOffsetInMs(), 1500);
  // The offset of 1500 ms moves the time by whole seconds: 1.5 s counts as 1.
  EXPECT_EQ(app->currentTime(), clock->now() + 1);
  // Each barrier opens after its last reporter, whichever that is. The clock measurement reports
  // to both, so leaving that report out would hold back the World Cup manager and the gift cards
  // alike.
  EXPECT_TRUE(app->startBarriers().hasWorldCupManager()) << "ntp, rconfig and ab all reported";
  EXPECT_TRUE(app->startBarriers().hasGiftCardStorage()) << "ntp and records_load reported";
  // std::count compares whole strings, so the calls must match exactly, arguments included.
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "WorldCupAvailabilityFactory.createAvailabilityManager"), 1);
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "GiftCardStorage.initWithAnalytics:timeInstalledApp: YES"), 1);

  // A second activation refreshes the World Cup rules instead of making a new manager.
  life.focusLost();
  life.focusGained();
  runFor(0.05);
  // The clock is measured again on the second activation, and the notification is posted again
  // with it.
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "WorldCupAvailabilityFactory.createAvailabilityManager"), 1);
  EXPECT_GE(std::count(services.calls.begin(), services.calls.end(),
                       "WorldCupAvailabilityManager.updateFinalDateWithFinalDateString:"), 4);
}

TEST_F(AppDelegateTest, AFailedMeasurementStillReportsWithNoOffsetAndNoNotification) {
  // Replaces the delegate from SetUp with one whose measurement fails.
  make(std::nullopt);
  int updates = 0;
  center.addObserver(nullptr, NetworkClock::kNtpTimeUpdated, nullptr, [&](const platform::Notification&) { ++updates; });
  DesktopLifecycle life(*app);
  life.launch();
  runFor(0.05);
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(app->clockOffsetInMs(), 0);
  // Both barriers wait for the measurement to finish, not to succeed; otherwise a player without a
  // network would get neither the World Cup manager nor the gift cards.
  EXPECT_TRUE(app->startBarriers().hasWorldCupManager());
  EXPECT_TRUE(app->startBarriers().hasGiftCardStorage());
}

TEST_F(AppDelegateTest, FileSaverStartRetriesEverySecondAtMostTenTimesPerRun) {
  int asked = 0;
  // Counts how often the identifier is asked for and gives none. The fallback below gives none
  // either, so every attempt fails and leads to a retry.
  auto never = [&]() -> std::optional<std::string> {
    ++asked;
    return std::nullopt;
  };
  make(1500, never, [] { return std::optional<std::string>(); });
  app->applicationDidFinishLaunching();
  app->applicationDidBecomeActive();
  // At one attempt a second, 15 s leaves time for more than ten, so the count of 10 shows the
  // limit and not the end of the run.
  runFor(15);
  EXPECT_EQ(app->fileSaverAttemptCount(), 10);
  EXPECT_EQ(asked, 10);
  // The count is not reset by a new activation: it makes one attempt, the eleventh, and the 5 s
  // that follow bring no retry.
  app->applicationWillResignActive();
  app->applicationDidBecomeActive();
  runFor(5);
  EXPECT_EQ(asked, 11) << "past the limit each activation makes exactly one attempt";
}

TEST_F(AppDelegateTest, TheIdentifierIsMadeOnceAndKept) {
  app->applicationDidFinishLaunching();
  app->applicationDidBecomeActive();
  // The run loop is not pumped here, so the identifier must be made during the activation itself.
  const auto id = app->secureUDID().currentIdentifier();
  ASSERT_TRUE(id);
  EXPECT_EQ(id->size(), 36u);
  EXPECT_EQ(defaults->string(OrbSecureUDID::kDefaultsKey), *id);
  // A first attempt that succeeds leaves the count at 0, so the counter tells of failures.
  EXPECT_EQ(app->fileSaverAttemptCount(), 0);
  // The new run reads the same preferences file through a new UserDefaults object, so an equal
  // identifier must have come from disk.
  make();
  app->applicationDidBecomeActive();
  EXPECT_EQ(app->secureUDID().currentIdentifier(), id) << "read back on the next run";
  EXPECT_EQ(OrbSecureUDID::bundleIdentifier(), "org.velkor.game__domainkey");
}

TEST_F(AppDelegateTest, SettingsRoundTripThroughTheSaveFileAcrossRestarts) {
  app->applicationDidFinishLaunching();
  // The deferred start at 0.01 s loads the settings, so values read or set before this point would
  // not be the loaded ones.
  runFor(0.02);
  EXPECT_TRUE(app->playMusic()) << "a fresh start turns music on";
  EXPECT_TRUE(app->getShowBestTimeGhost());
  // Music and the best-time ghost have just been seen to start as true, so finding them false
  // after the restart shows that the save was read.
  app->setPlayMusic(false);
  app->setUseChaoSolido(true);
  app->setExtraPrecision(true);
  app->setShowBestTimeGhost(false);
  app->setHasChangedBestTimeGhost(true);
  services.setSoundFXVolumeController(0.4f);
  services.initRecords({platform::PlistValue(11), platform::PlistValue("stars")});
  // Termination writes the settings, so no separate saveRecords or flush is needed before the
  // restart.
  app->applicationWillTerminate();

  services.calls.clear();
  make();
  app->applicationDidFinishLaunching();
  runFor(0.02);
  EXPECT_FALSE(app->playMusic());
  EXPECT_TRUE(app->useChaoSolido());
  EXPECT_TRUE(app->extraPrecision());
  EXPECT_FALSE(app->getShowBestTimeGhost());
  EXPECT_EQ(services.soundFXVolume(), 0.4f);
  EXPECT_EQ(services.serializeRecords(), (platform::PlistValue::Array{platform::PlistValue(11), platform::PlistValue("stars")}));
}

TEST_F(AppDelegateTest, ASaveBeforeTheDeferredStartWritesNothing) {
  app->applicationDidFinishLaunching();
  // The records are not loaded until the deferred start. Writing now would replace a player's
  // progress with an empty state, so the save must do nothing and the session still counts as the
  // first.
  app->saveRecords();
  app->saveFile().flush();
  EXPECT_TRUE(app->saveFile().isFirstSession());
}

TEST_F(AppDelegateTest, ProgressThatCannotBeSavedIsAlertedOncePerRunOnTheTitleScreen) {
  auto title = std::make_shared<MainMenuViewController>();
  platform::ui::Window window(platform::ui::Rect(0, 0, 568, 320));
  window.setRootViewController(title);
  // The title screen is handed over before the launch, since it is the screen on which the
  // delegate presents the alert.
  app->setControladorMainMenu(title);
  app->applicationDidFinishLaunching();
  runFor(0.02);
  // A directory with something in it takes the place of the save file, so the file cannot be
  // written there and each save fails. The backup has its own path and is not affected.
  std::filesystem::create_directories(app->saveFile().filePath() / "inside");
  // One complete failing save: the flush finishes the write, and pumping the loop then lets the
  // main thread receive the failure and show the alert. Standard error is captured so that
  // messages about the expected failure stay out of the test output.
  auto saveAndPump = [&] {
    ::testing::internal::CaptureStderr();
    app->saveRecords();
    app->saveFile().flush();
    runFor(0.01);
    ::testing::internal::GetCapturedStderr();
  };
  saveAndPump();
  auto* alert = dynamic_cast<platform::ui::AlertController*>(title->presentedViewController());
  ASSERT_NE(alert, nullptr) << "the player is told";
  // The message names the documents folder, so the player knows which place cannot be written.
  EXPECT_NE(alert->message().find((dir / "Documents").string()), std::string::npos) << alert->message();
  saveAndPump();
  saveAndPump();
  // After three failed saves the alert is still the same object, with nothing stacked on top of
  // it.
  EXPECT_EQ(title->presentedViewController(), alert);
  EXPECT_EQ(alert->presentedViewController(), nullptr) << "once per run: no second alert over the first";
  EXPECT_EQ(count("progressCannotBeSaved"), 1u);
  EXPECT_TRUE(std::filesystem::exists(app->saveFile().filePathBackup())) << "the backup is still written";
}

TEST_F(AppDelegateTest, TheDeferredStartSetsTheTitleScreensMultiplayerButton) {
  struct Case {
    int stars;
    bool inUse, buttonShown, lockShown;
  };
  // With multiplayer in use, 9 stars show the button without the lock and 8 show it locked. With
  // multiplayer not in use both are hidden, even at 20 stars.
  for (const Case c : {Case{9, true, true, false}, Case{8, true, true, true}, Case{20, false, false, false}}) {
    make();
    // The services are shared by the three delegates, so these answers are set again for each
    // case, before the deferred start reads them.
    services.stars = c.stars;
    services.multiplayerInUse = c.inUse;
    auto title = std::make_shared<MainMenuViewController>();
    title->view();
    app->setControladorMainMenu(title);
    app->applicationDidFinishLaunching();
    runFor(0.02);
    EXPECT_EQ(!title->botaoMultiplayer->isHidden(), c.buttonShown) << c.stars;
    EXPECT_EQ(!title->multiplayerLock->isHidden(), c.lockShown) << c.stars;
    EXPECT_TRUE(title->btnDailyWorld->isHidden());
  }
}

TEST_F(AppDelegateTest, GiftCardsExistOnceTheirStartBarrierCompletesAndFollowTheirTest) {
  EXPECT_EQ(app->giftCardStorage(), nullptr);
  // The group is set before the launch so that the store works from its first use.
  services.group = 2;
  DesktopLifecycle life(*app);
  life.launch();
  runFor(0.05);
  GiftCardStorage* cards = app->giftCardStorage();
  ASSERT_NE(cards, nullptr);
  // Asking again returns the same object, so callers may keep the pointer while this delegate
  // lives.
  EXPECT_EQ(app->giftCardStorage(), cards) << "one store for the run";
  EXPECT_NE(cards->produceGiftCardAtLevel(8, 2, {}), nullptr);
  // A card was produced just above, yet the list is empty once the group changes. The group is
  // therefore looked up on use and not fixed when the store is made.
  services.group = 1;
  EXPECT_TRUE(cards->giftCards().empty());
}

// The menus' set answers neutrally (and the race earns no gift card through it) until the title
// screen's start connects the application's answers; the title is handed that same set.
TEST_F(AppDelegateTest, TheMenusAnswerNeutrallyUntilTheTitleScreenConnectsTheApplication) {
  services.group = 2;
  DesktopLifecycle life(*app);
  life.launch();
  runFor(0.05);
  ASSERT_NE(app->giftCardStorage(), nullptr);
  // Held by reference across the install below: the same set is filled in place, so a screen that
  // took it earlier sees the new answers as well.
  const MenuCollaborators& menus = app->menus();
  // The application already has its gift cards at this point; the menus still answer null because
  // nothing has connected the two.
  EXPECT_EQ(giftCardsOf(*menus.shop), nullptr);
  EXPECT_EQ(menus.shop->shopScreen(), nullptr);
  EXPECT_FALSE(menus.progress->worldPackBought(4));

  platform::ui::Window window({0, 0, 568, 320});
  // Connects the menus to the application's answers and returns the title screen, which the test
  // keeps for the comparison below.
  auto title = TitleScreenStart::install(window, *app);
  EXPECT_EQ(&title->menus(), &menus);
  EXPECT_EQ(giftCardsOf(*menus.shop), app->giftCardStorage());
  EXPECT_EQ(menus.shop->shopScreen(), app->shopScreen());
  EXPECT_EQ(menus.progress->records(), app->recordsJogo());
  EXPECT_EQ(menus.progress->achievements(), &app->achievements()) << "the locked-world popup's rows come from it";
  EXPECT_TRUE(menus.progress->worldsLocked()) << "the A/B world lock is not wired: locks stay on";
  EXPECT_EQ(menus.race->raceScreen(), nullptr) << "the race starter is the program's to connect";
}

// A notification the player opens while the game is away arrives while the game is not active;
// one that arrives while the player is in the game did not bring the player in.
TEST_F(AppDelegateTest, TheWindowEventsSetTheStateANotificationArrivesIn) {
  using State = AppDelegate::ApplicationState;
  DesktopLifecycle life(*app);
  std::vector<std::string> reported;
  GameCenterEntryPoints::Collaborators c;
  // The state is asked for when a notification arrives, so the entry points follow the delegate as
  // the window events change it.
  c.applicationState = [this] { return app->applicationState(); };
  c.appTriggeredFromLocalNotification = [&reported](const std::optional<std::string>& text) {
    reported.push_back(text.value_or("(none)"));
  };
  GameCenterEntryPoints entry(std::move(c));

  struct Case {
    const char* event;
    std::function<void()> happen;
    State state;
  };
  // The cases run in order on one lifecycle, each starting in the state that the previous one
  // left. "minimised while active", for example, relies on the focus gained before it, so rows
  // cannot be reordered or dropped on their own.
  const Case cases[] = {
      {"launch", [&] { life.launch(); }, State::Active},
      {"focus lost", [&] { life.focusLost(); }, State::Inactive},
      {"minimised", [&] { life.minimised(); }, State::Background},
      {"restored", [&] { life.restored(); }, State::Inactive},
      {"focus gained", [&] { life.focusGained(); }, State::Active},
      {"minimised while active", [&] { life.minimised(); }, State::Background},
      {"focus gained from the background", [&] { life.focusGained(); }, State::Active},
  };
  for (const Case& k : cases) {
    k.happen();
    runFor(0.05);
    EXPECT_EQ(app->applicationState(), k.state) << k.event;
    // Drops what the event itself may have reported, so that the count below belongs to the one
    // notification sent next.
    reported.clear();
    entry.didReceiveLocalNotification(std::string("Let's race!"));
    // A notification is reported in the inactive and background states, when it brought the player
    // in, and ignored while the game is active.
    EXPECT_EQ(reported.size(), k.state == State::Active ? 0u : 1u) << k.event;
  }
}

TEST_F(AppDelegateTest, TheWorldCupManagerMadeAtStartLeavesItsLastDayReminder) {
  constexpr double kDay = 86400;
  // These answers are in place before the launch because the manager is made from them during
  // start-up.
  services.worldCupFinalDate = clock->now() + 3 * kDay;
  services.multiplayerUnlocked = true;
  EXPECT_EQ(app->worldCupManager(), nullptr);
  DesktopLifecycle life(*app);
  life.launch();
  runFor(0.05);
  ASSERT_NE(app->worldCupManager(), nullptr);
  EXPECT_TRUE(app->worldCupManager()->isAvailable());

  platform::LocalNotificationScheduler scheduler(platform::LocalNotificationScheduler::defaultFile(dir.path()));
  LocalNotification notifications(scheduler, *clock);
  // The shared pointer refers to a local object, so it is set back to null right after
  // sendNotification; left in place, it would outlive what it points to.
  LocalNotification::setShared(&notifications);
  app->sendNotification();
  LocalNotification::setShared(nullptr);
  std::vector<double> lastDay;
  for (const auto& e : scheduler.scheduledLocalNotifications()) {
    // Other reminders may be scheduled by the same call, so this one is picked out by its text.
    if (e.alertBody == "Last day to get World Tour Bikes. Don't miss it.") lastDay.push_back(e.fireDate);
  }
  ASSERT_EQ(lastDay.size(), 1u);
  // A day before the final date, as the network-corrected clock counts it.
  EXPECT_NEAR(lastDay.front(), clock->now() + 2 * kDay, 2.0);
}

TEST_F(AppDelegateTest, ANotificationTheGameWasStartedFromIsReportedAtTheEndOfTheLaunch) {
  DesktopLifecycle plain(*app);
  plain.launch();
  EXPECT_FALSE(services.called("appTriggeredFromLocal") || services.called("appTriggeredFromRemote"))
      << "an ordinary start";

  // The lifecycle above is bound to the delegate that this call destroys, so it is not used again
  // and a new one is created below.
  make();
  // Clears the calls of the ordinary start, since the searches below take the first match and
  // would find its entries instead.
  services.calls.clear();
  AppDelegate::LaunchOptions options;
  options.localNotification = "Let's race!";
  options.remoteNotification = platform::PlistValue(platform::PlistValue::Dictionary{{"alert", platform::PlistValue("Your turn!")}});
  // The options must be set before the launch, which reports them as its last step.
  app->setLaunchOptions(std::move(options));
  DesktopLifecycle life(*app);
  life.launch();
  const auto& calls = services.calls;
  // Gives the position of a call in the recorded list, or calls.size() when it is missing, and
  // hides the fixture's at(), which looks up times in the trace. The assertion that follows rules
  // out a missing local report before its position is compared.
  const auto at = [&calls](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
  ASSERT_LT(at("appTriggeredFromLocalNotification: Let's race!"), static_cast<std::ptrdiff_t>(calls.size()));
  EXPECT_LT(at("appTriggeredFromNotification"), at("appTriggeredFromLocalNotification: Let's race!"));
  EXPECT_LT(at("appTriggeredFromLocalNotification: Let's race!"), at("appTriggeredFromRemoteNotification: Your turn!"));
  // Both reports belong to the launch, so they come before the first step of the activation that
  // follows it.
  EXPECT_LT(at("appTriggeredFromRemoteNotification: Your turn!"), at("ShopViewController.didBecomeActive"));
}

}  // namespace
}  // namespace velkor
