// The options screen over a real application delegate and save file: which flips are written at
// once and which wait for the next save, the best-time ghost's default, and the rows it hides.
#include <gtest/gtest.h>

#include <memory>

#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/RunLoop.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/input/Accelerometer.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Application.hpp"
#include "shell/AppDelegate.hpp"
#include "shell/HelpViewController.hpp"
#include "shell/MenuScreens.hpp"
#include "screenbase/MenuCollaborators.hpp"
#include "shell/OptionsViewController.hpp"
#include "shell/RecordingServices.hpp"
#include "support/TempDir.hpp"
#include "OptionsFixture.hpp"

namespace velkor {
namespace {

using test::OptionsTest;

// Solid ground is the paid edition's (the free one always starts without it).
TEST_F(OptionsTest, SolidGroundAndMessagesAreSavedAtOnceMusicAtTheNextSave) {
  // In this test each start(true) doubles as a restart: the flags checked after it come from what
  // was written, so a flip that was not saved is gone.
  start(true);
  ASSERT_TRUE(app->playMusic());
  // Music goes first, with no other flip beside it that could carry it into the file. The switch
  // moves at once even though nothing is written yet.
  options->toggleMusic();
  EXPECT_FALSE(options->musicSwitch->isOn());
  start(true);
  EXPECT_TRUE(app->playMusic()) << "the music flip alone was never written";

  // The starting values are read, not assumed, so the checks hold whichever way these two flags
  // default.
  const bool solid = app->useChaoSolido();
  const bool messages = app->shouldShowMessageOnMultiplayer();
  // No saveRecords call comes between this flip and the restart, so the new value can only survive
  // if the toggle itself writes it.
  options->toggleSolidGround();
  EXPECT_EQ(options->solidGroundSwitch->isOn(), !solid);
  start(true);
  EXPECT_EQ(app->useChaoSolido(), !solid);
  options->toggleShowMessage();
  start(true);
  EXPECT_EQ(app->shouldShowMessageOnMultiplayer(), !messages);

  // The earlier flip was lost in the restart, so music is on again here and this toggle turns it
  // off. With saveRecords before the restart, the same flip now lasts.
  options->toggleMusic();
  app->saveRecords();
  start(true);
  EXPECT_FALSE(app->playMusic());
  EXPECT_FALSE(options->musicSwitch->isOn()) << "the switches show the stored flags";
}

// Expected values are taken from the default rather than written as true or false, so a changed
// default does not break the test. What matters is that the first flip gives the opposite of the
// default and marks the choice as the player's.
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
  // Each of the first three cases fails exactly one condition: 8 stars is one short of the unlock,
  // then multiplayer is not in use, then nobody is logged in. Only the last, with 9 stars and both
  // flags true, shows the row.
  for (const Case& c : {Case{8, true, true, false}, Case{9, false, true, false}, Case{9, true, false, false},
                        Case{9, true, true, true}}) {
    services.stars = c.stars;
    services.multiplayerInUse = c.multiplayer;
    OptionsViewController::Account account;
    account.guestLoggedIn = [&c] { return c.guest; };
    options->setAccount(account);
    // The row is worked out again when the screen appears, so stars, multiplayer use and account
    // must all be set before this call.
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
  // With the solid-ground row hidden, the other buttons are centred on the reference image.
  EXPECT_EQ(options->viewWithOtherButtons->center().x, options->referenceImage->center().x);
  EXPECT_EQ(options->viewWithOtherButtons->center().y, options->referenceImage->center().y);
  EXPECT_TRUE(options->reset->isHidden());
  // Searching backwards from position 0 can match only at the very start, so this is a prefix test
  // and the build text after it may vary.
  EXPECT_EQ(options->lblBuild->text().rfind("Build: ", 0), 0u);
  EXPECT_EQ(options->lblPrecision->text(), "4-DIGIT TIMES");
  EXPECT_EQ(options->lblHelp->text(), "HELP");

  start(true);
  EXPECT_FALSE(options->viewWithSolidGround->isHidden());
}

TEST_F(OptionsTest, VolumesAndThePrivacyPage) {
  // 0.25 and 0.5 are exact in binary, so passing through float loses nothing.
  options->musicValueChanged(0.25);
  options->soundFXValueChanged(0.5);
  EXPECT_FLOAT_EQ(services.soundMusicVolume(), 0.25f);
  EXPECT_FLOAT_EQ(services.soundFXVolume(), 0.5f);

  // Records the address instead of opening it, so the test can tell which page was asked for, or
  // that none was.
  struct Links final : MenuLinks {
    std::string opened;
    void openURL(const std::string& url) override { opened = url; }
  } links;
  MenuCollaborators menus;
  menus.links = &links;
  options->setMenus(&menus);
  options->setPrivacyPolicyUrl("");
  platform::ui::Application ui(platform::ui::Screen::fourInchPhone(), clock);
  // The screen has to be a window's root before it can present the alert, and the frame below lets
  // the presentation proceed.
  ui.keyWindow().setRootViewController(options);
  options->goToPrivacyPolicy();
  ui.frame();
  EXPECT_EQ(links.opened, "") << "no address set: nothing opens";
  // The cast gives null both when nothing is presented and when something other than an alert is,
  // and the assertion stops the test before the message is read.
  auto* alert = dynamic_cast<platform::ui::AlertController*>(options->presentedViewController());
  ASSERT_NE(alert, nullptr) << "an alert says why nothing opens";
  EXPECT_NE(alert->message().find("No privacy policy page is set"), std::string::npos) << alert->message();
  // The alert's arrival and departure end at the next frames; a departure left waiting would
  // keep the options screen alive after the test.
  options->dismissViewController(false);
  ui.frame();
  ui.frame();
  EXPECT_EQ(options->presentedViewController(), nullptr);
  options->setPrivacyPolicyUrl("https://privacy.example.org/velkor");
  options->goToPrivacyPolicy();
  EXPECT_EQ(links.opened, "https://privacy.example.org/velkor");
  // Takes the screen out of the window before the local window, menus and links go out of scope.
  ui.keyWindow().setRootViewController(nullptr);
}

}  // namespace
}  // namespace velkor
