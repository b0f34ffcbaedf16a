// The end-of-race panel's texts for each outcome and the notices that show at most once.
#include <gtest/gtest.h>

#include "RaceScreenTestSupport.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/InterfaceLoader.hpp"
#include "raceflow/screens/AchievementsAlertViewController.hpp"

namespace velkor::test {
namespace {

// Below three stars the second line names the time needed for one star more. With three stars it
// turns into the best time, or is hidden when there is none.
TEST(RaceScreenPanel, TextsAndStarsForEachOutcome) {
  struct Case {
    int stars;
    float best;
    const char* cleared;
    const char* next;  ///< nullptr: hidden
  };
  const Case cases[] = {
      {0, 0, "You didn't get any stars", "Time for 1 star: 30.0s"},
      {1, 0, "3", "Time for 2 stars: 20.0s"},
      {2, 0, "3", "Time for 3 stars: 10.0s"},
      {3, 9.25f, "3", "Best time: 9.2s"},
      {3, 0, "3", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    RaceScreenTest t;
    t.show();
    // The caption for a cleared level is this number as text, which is why the cases with stars
    // expect "3".
    GameLogic::race().level = 3;
    // With three stars there is no next star, so the 10 passed here must not appear in any text.
    const float nextTime = c.stars == 0 ? 30 : c.stars == 1 ? 20 : 10;
    t.screen->fillResult(12.34f, c.stars, nextTime, c.best);
    // The panel's state is read both from the query and from the hidden flag, so the two cannot
    // drift apart. The same pair is checked again after hiding.
    EXPECT_TRUE(t.screen->isEndOfLevelViewShown());
    EXPECT_FALSE(t.screen->endOfLevelView.hidden);
    EXPECT_EQ(t.screen->levelCleard->text(), c.cleared);
    EXPECT_EQ(t.screen->yourTime->text(), "Your time: 12.3s");
    EXPECT_EQ(t.screen->estrelaA->isHidden(), c.stars < 1);
    EXPECT_EQ(t.screen->estrelaB->isHidden(), c.stars < 2);
    EXPECT_EQ(t.screen->estrelaC->isHidden(), c.stars < 3);
    EXPECT_EQ(t.screen->nextStarTime->isHidden(), c.next == nullptr);
    if (c.next) {
      EXPECT_EQ(t.screen->nextStarTime->text(), c.next);
    }
    t.screen->hideFimDaFaseView();
    EXPECT_FALSE(t.screen->isEndOfLevelViewShown());
    EXPECT_TRUE(t.screen->endOfLevelView.hidden);
  }
}

// Each number has its own picture with its own width. The view keeps its height and centre and
// changes only its width, so the caption stays in place from level to level.
TEST(RaceScreenPanel, ClearedCaptionKeepsItsCentreAndHeightAndIsEmptyOutsideOneToEight) {
  RaceScreenTest t;
  t.show();
  auto& img = *t.screen->imgLevelNumberCleared;
  const platform::ui::Point centre = img.center();
  const double height = img.frame().height();
  t.screen->setLevelClearedNumber(5);
  ASSERT_TRUE(img.image());
  EXPECT_NEAR(img.frame().width(), img.image()->size().width * height / img.image()->size().height, 1e-9);
  EXPECT_EQ(img.frame().height(), height);
  EXPECT_NEAR(img.center().x, centre.x, 1e-9);
  EXPECT_NEAR(img.center().y, centre.y, 1e-9);
  // Level 5 was set above, so an image is present when these run. The values just outside the
  // range, 0 and 9, and a negative one must remove it instead of leaving the old number.
  for (int level : {0, 9, -1}) {
    t.screen->setLevelClearedNumber(level);
    EXPECT_FALSE(img.image()) << level;
  }
}

// Goes through the whole presented stack, so an alert under another one is counted too, and other
// kinds of controller are not.
int alertsShown(RaceScreenTest& t) {
  int n = 0;
  for (auto* c : t.ui.window->presentedStack()) n += dynamic_cast<platform::ui::AlertController*>(c) != nullptr;
  return n;
}

// Presses the first button of the topmost alert until something else is on top. The settle lets
// the dismissal finish, otherwise the next turn could find the same alert again.
void closeAlerts(RaceScreenTest& t) {
  while (auto* a = dynamic_cast<platform::ui::AlertController*>(t.ui.window->topViewController())) {
    a->buttons().front()->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    t.settle();
  }
}

TEST(RaceScreenPopups, UnlockNoticesShowOnceAndOnlyWhenTheyApply) {
  RaceScreenTest t;
  t.show();
  // The screen's own collaborators answer "multiplayer off" by default.
  EXPECT_FALSE(t.screen->popUpUnlockMultiplayer());
  // A refused notice must leave its flag unset, or it would be lost for good by the time
  // multiplayer is available.
  EXPECT_FALSE(t.defaults.boolean("HasOfferedMultiplayer"));

  EXPECT_TRUE(t.screen->popUpUnlockTournaments());
  EXPECT_TRUE(t.defaults.boolean("HasOfferedTournaments"));
  t.settle();
  EXPECT_EQ(alertsShown(t), 1);
  // The alert is closed first, so the refusal that follows comes from the stored flag and not from
  // an alert still on screen.
  closeAlerts(t);
  EXPECT_FALSE(t.screen->popUpUnlockTournaments()) << "once per installation";
  EXPECT_FALSE(t.screen->popUpUnlockUserCreatedLevels());
}

TEST(RaceScreenPopups, MultiplayerNoticeAndInvitationFollowTheirRules) {
  RaceScreenTest base;  // only for its window and defaults
  // Captured by reference in the collaborator below, so the test can change the answer while the
  // screen is in use.
  bool played = false;
  GameViewController::Collaborators c;
  c.driver = &base.driver;
  c.defaults = &base.defaults;
  c.shouldUseMultiplayer = [] { return true; };
  c.isMultiplayerUnlocked = [] { return true; };
  c.hasPlayedMultiplayer = [&] { return played; };
  // A null context is enough here, as these tests look at alerts and flags and not at drawn
  // frames.
  c.makeContext = [] { return std::shared_ptr<platform::EAGLContext>(); };
  auto screen = std::make_shared<GameViewController>(c);
  base.ui.window->setRootViewController(screen);
  base.settle();

  // The refusal is tried before the offer, because the offer sets the flag and would then explain
  // any later refusal by itself.
  played = true;
  EXPECT_FALSE(screen->popUpUnlockMultiplayer());
  EXPECT_FALSE(base.defaults.boolean("HasOfferedMultiplayer")) << "a player who has played is never offered";
  played = false;
  EXPECT_TRUE(screen->popUpUnlockMultiplayer());
  EXPECT_TRUE(base.defaults.boolean("HasOfferedMultiplayer"));
  base.settle();
  closeAlerts(base);
  EXPECT_FALSE(screen->popUpUnlockMultiplayer());

  for (int i = 0; i < 2; ++i) {
    screen->popUpOfferMultiplayer();
    base.settle();
    EXPECT_EQ(alertsShown(base), 1) << "the invitation has no flag: it shows each time";
    closeAlerts(base);
  }
  // The screen holds pointers to the driver and defaults of base, so it is taken off the window
  // while both still exist.
  base.ui.window->setRootViewController(nullptr);
}

// show() is deliberately not called: the screen exists but its view was never loaded. Asking for a
// notice must neither use up its flag nor load the view as a side effect.
TEST(RaceScreenPopups, NothingIsShownWhileTheScreenIsNotOnScreen) {
  RaceScreenTest t;
  EXPECT_FALSE(t.screen->popUpUnlockTournaments());
  EXPECT_FALSE(t.defaults.boolean("HasOfferedTournaments")) << "kept for when the screen can show it";
  t.settle();
  EXPECT_EQ(t.screen->presentedViewController(), nullptr);
  t.screen->fillResult(10, 2, 5, 0);  // no views yet: nothing to fill, nothing loaded
  EXPECT_FALSE(t.screen->isViewLoaded());
  EXPECT_FALSE(t.screen->isEndOfLevelViewShown());
}

}  // namespace
}  // namespace velkor::test

namespace velkor::test {
namespace {

// Loading connects the file's outlets and actions to a fresh owner and throws when that fails, so
// a renamed outlet shows up here without a race being started.
TEST(RaceScreenInterfaceFiles, PhoneAndTabletFilesBindToTheirOwners) {
  UITest ui;
  for (const char* name : {"GameViewController", "PauseViewController", "AchievementsAlertViewController"}) {
    for (const auto& screen : {platform::ui::Screen::phone(), platform::ui::Screen::tablet()}) {
      SCOPED_TRACE(name);
      const auto file = platform::ui::InterfaceLoader::locate(name, screen);
      ASSERT_TRUE(file);
      auto owner = platform::ui::InterfaceLoader::makeOwner(platform::ui::InterfaceLoader::ownerClassOf(*file));
      ASSERT_TRUE(owner);
      EXPECT_NO_THROW(platform::ui::InterfaceLoader::loadFile(*file, owner.get()));
    }
  }
  // The binding checks would also pass if the tablet were given the phone's file, so the chosen
  // file name is checked separately.
  EXPECT_EQ(platform::ui::InterfaceLoader::locate("GameViewController", platform::ui::Screen::tablet())->filename(),
            "GameViewController~ipad.json");
}

}  // namespace
}  // namespace velkor::test
