// The options screen over a real application delegate and save file: which flips are written at
// once and which wait for the next save, the best-time ghost's default, and the rows it hides.
#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/input/Accelerometer.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/HelpViewController.hpp"
#include "shell/MenuScreens.hpp"
#include "screenbase/MenuCollaborators.hpp"
#include "shell/OptionsViewController.hpp"
#include "shell/RecordingServices.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerMenuScreens();
    // A save file only restores what it holds when it holds some progress.
    services.initRecords({platform::PlistValue(3), platform::PlistValue("stars")});
    start(false);
  }

  // A new run over the same folder (the previous one stops without writing anything more).
  void start(bool paid) {
    options.reset();
    app.reset();
    defaults = std::make_unique<platform::UserDefaults>(dir / "Preferences" / "velkor.plist");
    app = std::make_unique<AppDelegate>(AppDelegate::Context{
        .mainLoop = loop,
        .deviceClock = clock,
        .documents = dir / "Documents",
        .defaults = defaults.get(),
        .notifications = center,
        .services = &services,
        .timeSource = nullptr,
        .paidEdition = paid,
        .accelerometer = &accelerometer,
        .vendorIdentifier = {},
        .fallbackIdentifier = {},
        .trace = {},
    });
    app->applicationDidFinishLaunching();
    runFor(0.05);
    options = std::make_shared<OptionsViewController>();
    options->setAppDelegate(app.get());
    options->loadViewIfNeeded();
    options->viewWillAppear(false);
  }
  void runFor(double seconds) {
    const double end = clock->monotonic() + seconds;
    auto stop = loop.scheduleTimer(seconds, false, [](platform::Timer&) {});
    loop.runUntil([&] { return clock->monotonic() >= end - 1e-9; }, seconds + 30);
    stop->invalidate();
  }

  test::TempDir dir;
  std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(700000000.0, 0.0);
  platform::RunLoop loop{clock};
  platform::NotificationCenter center;
  platform::Accelerometer accelerometer;
  test::RecordingServices services;
  std::unique_ptr<platform::UserDefaults> defaults;
  std::unique_ptr<AppDelegate> app;
  std::shared_ptr<OptionsViewController> options;
};

// Solid ground is the paid edition's (the free one always starts without it).
TEST_F(OptionsTest, SolidGroundAndMessagesAreSavedAtOnceMusicAtTheNextSave) {
  start(true);
  ASSERT_TRUE(app->playMusic());
  options->toggleMusic();
  EXPECT_FALSE(options->musicSwitch->isOn());
  start(true);
  EXPECT_TRUE(app->playMusic()) << "the music flip alone was never written";

  const bool solid = app->useChaoSolido();
  const bool messages = app->shouldShowMessageOnMultiplayer();
  options->toggleSolidGround();
  EXPECT_EQ(options->solidGroundSwitch->isOn(), !solid);
  start(true);
  EXPECT_EQ(app->useChaoSolido(), !solid);
  options->toggleShowMessage();
  start(true);
  EXPECT_EQ(app->shouldShowMessageOnMultiplayer(), !messages);

  options->toggleMusic();
  app->saveRecords();
  start(true);
  EXPECT_FALSE(app->playMusic());
  EXPECT_FALSE(options->musicSwitch->isOn()) << "the switches show the stored flags";
}

TEST_F(OptionsTest, TheFirstGhostFlipFixesThePlayersChoice) {
  ASSERT_FALSE(app->hasChangedBestTimeGhost());
  ASSERT_EQ(options->showBestTimeGhostSwitch->isOn(), AppDelegate::getDefaultValueForShowBestTimeGhost());
  options->toggleBestTimeGhost();
  EXPECT_TRUE(app->hasChangedBestTimeGhost());
  EXPECT_EQ(app->getShowBestTimeGhost(), !AppDelegate::getDefaultValueForShowBestTimeGhost());
  EXPECT_EQ(options->showBestTimeGhostSwitch->isOn(), !AppDelegate::getDefaultValueForShowBestTimeGhost());
}

TEST_F(OptionsTest, TheAccountRowNeedsMultiplayerUnlockedInUseAndSomeoneLoggedIn) {
  struct Case {
    int stars;
    bool multiplayer;
    bool guest;
    bool shown;
  };
  for (const Case& c : {Case{8, true, true, false}, Case{9, false, true, false}, Case{9, true, false, false},
                        Case{9, true, true, true}}) {
    services.stars = c.stars;
    services.multiplayerInUse = c.multiplayer;
    OptionsViewController::Account account;
    account.guestLoggedIn = [&c] { return c.guest; };
    options->setAccount(account);
    options->viewWillAppear(false);
    EXPECT_EQ(!options->viewFacebookLogin->isHidden(), c.shown) << c.stars << " stars";
    if (c.shown) {
      EXPECT_EQ(options->facebookButtonLabel->text(), "ACCOUNT");
    }
  }
}

TEST_F(OptionsTest, EditionsAndTheFixedTexts) {
  EXPECT_TRUE(options->viewWithSolidGround->isHidden()) << "the free edition has no solid-ground row";
  EXPECT_FALSE(options->viewWithOtherButtons->isHidden());
  EXPECT_EQ(options->viewWithOtherButtons->center().x, options->referenceImage->center().x);
  EXPECT_EQ(options->viewWithOtherButtons->center().y, options->referenceImage->center().y);
  EXPECT_TRUE(options->reset->isHidden());
  EXPECT_EQ(options->lblBuild->text().rfind("Build: ", 0), 0u);
  EXPECT_EQ(options->lblPrecision->text(), "4-DIGIT TIMES");
  EXPECT_EQ(options->lblHelp->text(), "HELP");

  start(true);
  EXPECT_FALSE(options->viewWithSolidGround->isHidden());
}

TEST_F(OptionsTest, VolumesAndThePrivacyPage) {
  options->musicValueChanged(0.25);
  options->soundFXValueChanged(0.5);
  EXPECT_FLOAT_EQ(services.soundMusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(services.soundFXVolume(), 0.5f);

  struct Links final : MenuLinks {
    std::string opened;
    void openURL(const std::string& url) override { opened = url; }
  } links;
  MenuCollaborators menus;
  menus.links = &links;
  options->setMenus(&menus);
  options->setPrivacyPolicyUrl("");
  options->goToPrivacyPolicy();
  EXPECT_EQ(links.opened, "") << "no address set: nothing opens";
  options->setPrivacyPolicyUrl("https://privacy.example.org/velkor");
  options->goToPrivacyPolicy();
  EXPECT_EQ(links.opened, "https://privacy.example.org/velkor");
}

}  // namespace
}  // namespace velkor
