/*
 * Drives the pause screen through its public actions and compares the calls that reach the race,
 * in order, with the expected list. The fixture stacks three controllers: a level list presents a
 * race, and the race presents the pause screen. Callbacks write into one shared log, so a test
 * sees both what was called and what came first. The mode flags are read through callbacks as
 * well, and a test sets them before presenting, since the panels are chosen for the mode at that
 * time. After an action the window has to settle before the controller stack is checked.
 */
#include <gtest/gtest.h>

#include "shell/menus/MenusTestSupport.hpp"
#include "platform/ui/AlertController.hpp"
#include "raceflow/screens/PauseViewController.hpp"

using namespace velkor;

namespace {

// The pause screen presented over a stand-in race screen, which is presented by a stand-in level
// list, with every race call recorded.
struct PauseTest : test::MenusTest {
  // The callbacks below read these when they are called, not when the fixture is built, so a test
  // can still set them after construction.
  bool multiplayer = false, tournaments = false, custom = false;
  std::vector<std::string> calls;
  std::shared_ptr<platform::ui::ViewController> list = std::make_shared<platform::ui::ViewController>();
  std::shared_ptr<platform::ui::ViewController> race = std::make_shared<platform::ui::ViewController>();
  std::shared_ptr<PauseViewController> pause;

  PauseTest() {
    // The callbacks hold the fixture's address, so a PauseTest must stay where it was built and
    // must not be copied or moved.
    PauseViewController::RaceCalls c;
    c.isMultiplayer = [this] { return multiplayer; };
    c.isOnTournamentsPractice = [this] { return tournaments; };
    c.isCustomLevel = [this] { return custom; };
    c.currentLevelDescription = [] { return std::string("Arctic - Lv. 3"); };
    c.multiplayerRetry = [this] { calls.push_back("multiplayerRetry"); };
    c.sendRetryEvent = [this] { calls.push_back("retryEvent"); };
    c.sendGoMenuEvent = [this] { calls.push_back("menuEvent"); };
    c.sendSkipEvent = [this] { calls.push_back("skipEvent"); };
    c.termina = [this] { calls.push_back("termina"); };
    pause = std::make_shared<PauseViewController>(c);
    pause->setMenus(&menus);
    pause->setRetryAction([this] { calls.push_back("retry"); });
    pause->setNextAction([this] { calls.push_back("next"); });
    pause->setGoToMultiplayerAction([this] { calls.push_back("goToMultiplayer"); });
    // The level list's menu closes the race screen, and the pause screen with it.
    pause->setMenuAction([this] {
      calls.push_back("menu");
      list->dismissViewController(true);
    });
    window->setRootViewController(list);
    list->presentViewController(race, false);
    // Lets the race screen finish appearing before the pause screen is presented on top of it.
    settle(0.1);
  }
  void present() {
    race->presentViewController(pause, false);
    settle(0.1);
  }
  // Asks the race screen what it presents, so it turns false both after a resume and when the
  // whole stack is closed.
  bool paused() const { return race->presentedViewController() == pause.get(); }
  // Adds a placeholder child, so that finding the ranking panel empty later proves it was cleared.
  // The tests call it after present(), when the panel has been loaded.
  void fillRanking() { pause->viewRanking->addSubview(platform::ui::View::make()); }
};

}  // namespace

// Multiplayer has three states in a plain race: no button when the service is off, a button with a
// lock at 0 stars, and a button without the lock at 9. In a multiplayer race the button is hidden,
// although the stars would open it.
TEST(PauseScreen, PanelAndButtonsFollowTheRaceMode) {
  struct Case {
    const char* name;
    bool multiplayer, tournaments, custom, inUse;
    int stars;
    const char* panel;
    bool skipShown, multiplayerShown, lockShown;
  };
  const Case cases[] = {
      {"plain, multiplayer off", false, false, false, false, 0, "viewForAllOtherPause", true, false, false},
      {"plain, multiplayer locked", false, false, false, true, 0, "viewForAllOtherPause", true, true, true},
      {"plain, multiplayer open", false, false, false, true, 9, "viewForAllOtherPause", true, true, false},
      {"multiplayer race", true, false, false, true, 9, "viewForAllOtherPause", false, false, false},
      {"user level", false, false, true, false, 0, "viewForCustomLevel", true, false, false},
      {"tournament practice wins over user level", false, true, true, false, 0, "viewForTournamentsPause", true, false,
       false},
  };
  for (const Case& c : cases) {
    PauseTest t;
    t.multiplayer = c.multiplayer;
    t.tournaments = c.tournaments;
    t.custom = c.custom;
    t.services.multiplayerInUse = c.inUse;
    t.giveStars(1, c.stars);
    t.present();
    auto& p = *t.pause;
    const std::pair<const char*, platform::ui::View*> panels[] = {{"viewForAllOtherPause", p.viewForAllOtherPause.get()},
                                                                  {"viewForCustomLevel", p.viewForCustomLevel.get()},
                                                                  {"viewForTournamentsPause", p.viewForTournamentsPause.get()}};
    for (const auto& [name, panel] : panels) {
      ASSERT_NE(panel, nullptr) << name;
      // Going through all three panels checks that the expected one is visible and also that the
      // other two are not.
      EXPECT_EQ(panel->isHidden(), std::string(name) != c.panel) << c.name << ": " << name;
    }
    EXPECT_EQ(!p.skipButton->isHidden(), c.skipShown) << c.name;
    // Shop and menu have no column of their own because they show and hide together with the skip
    // button.
    EXPECT_EQ(!p.shopButton->isHidden(), c.skipShown) << c.name;
    EXPECT_EQ(!p.menuButton->isHidden(), c.skipShown) << c.name;
    EXPECT_EQ(!p.btnMultiplayer->isHidden(), c.multiplayerShown) << c.name;
    EXPECT_EQ(!p.btnLockMultiplayer->isHidden(), c.lockShown) << c.name;
    EXPECT_EQ(p.lblCurrentWorldAndLevel->text(), "Arctic - Lv. 3");
  }
}

TEST(PauseScreen, MultiplayerRestartResumesFirstThenRetriesTheDuel) {
  PauseTest t;
  t.multiplayer = true;
  t.present();
  t.fillRanking();
  t.pause->restart();
  t.settle(0.1);
  EXPECT_FALSE(t.paused());
  // The list must hold this one call: a duel is restarted through its own callback, and neither
  // the retry event nor the ordinary retry action may run as well.
  EXPECT_EQ(t.calls, (std::vector<std::string>{"multiplayerRetry"}));
  EXPECT_TRUE(t.pause->viewRanking->subviews().empty());
}

TEST(PauseScreen, GameOverPanelLeavesWithRestartMenuAndSkipButNotResume) {
  using Action = void (PauseViewController::*)();
  struct Case {
    const char* name;
    Action action;
    // Resuming closes the pause screen but leaves the game-over panel attached. The other three
    // actions take it off before they leave.
    bool removesGameOver;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"resume", &PauseViewController::resumeGame, false, {}},
      {"restart", &PauseViewController::restart, true, {"retryEvent", "retry"}},
      {"menu", &PauseViewController::goMenu, true, {"menuEvent", "menu"}},
      {"skip", &PauseViewController::skip, true, {"skipEvent", "next"}},
  };
  for (const Case& c : cases) {
    PauseTest t;
    t.present();
    ASSERT_FALSE(t.pause->isShowingGameOver()) << "the panel joins only when asked";
    t.pause->gameOver();
    EXPECT_TRUE(t.pause->isShowingGameOver());
    t.fillRanking();
    (t.pause.get()->*c.action)();
    // A longer wait than after present(), because the menu case closes the stack with an
    // animation.
    t.settle(0.6);
    EXPECT_EQ(t.pause->isShowingGameOver(), !c.removesGameOver) << c.name;
    EXPECT_TRUE(t.pause->viewRanking->subviews().empty()) << c.name;
    EXPECT_EQ(t.calls, c.calls) << c.name;
    EXPECT_FALSE(t.paused()) << c.name;
    // The menu action dismisses from the level list, which takes the race and the pause screen
    // away together. The other actions close the pause screen alone.
    const bool raceStays = std::string(c.name) != "menu";
    EXPECT_EQ(t.list->presentedViewController() == t.race.get(), raceStays) << c.name;
  }
}

TEST(PauseScreen, TournamentMenuEndsTheRaceAndClosesBothScreens) {
  PauseTest t;
  t.tournaments = true;
  t.present();
  t.pause->goMenuTournaments();
  t.settle(0.6);
  // The log has no "menu" entry, so the tournament button ends the race and closes both screens
  // without the ordinary menu action.
  EXPECT_EQ(t.calls, (std::vector<std::string>{"termina"}));
  EXPECT_EQ(t.list->presentedViewController(), nullptr);
}

TEST(PauseScreen, LockedMultiplayerWarnsAndStays) {
  PauseTest t;
  t.services.multiplayerInUse = true;
  t.present();
  t.pause->goMultiplayer();
  t.settle(0.3);
  // The alert is presented by the pause screen itself, so the player is still paused once it is
  // closed.
  auto* alert = dynamic_cast<platform::ui::AlertController*>(t.pause->presentedViewController());
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->message(), "Complete a few races on single player to unlock multiplayer!");
  EXPECT_TRUE(t.calls.empty());

  // The second half differs only in its nine stars, which open multiplayer. The same call now runs
  // the action instead of warning.
  PauseTest open;
  open.services.multiplayerInUse = true;
  open.giveStars(1, 9);
  open.present();
  open.fillRanking();
  open.pause->goMultiplayer();
  EXPECT_EQ(open.calls, (std::vector<std::string>{"goToMultiplayer"}));
  EXPECT_TRUE(open.pause->viewRanking->subviews().empty()) << "leaving empties the ranking panel";
}

// The two ways of having no banners differ in one point. The paid edition leaves the unit id
// empty, while the bought option keeps the id and just hides the banner.
TEST(PauseScreen, BannersTakeTheUnitIdAndHideInThePaidEditionOrAfterNoAds) {
  struct Case {
    bool paid, noAds, hidden;
  };
  for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true}}) {
    PauseTest t;
    t.menus.paidEdition = c.paid;
    t.services.noAds = c.noAds;
    t.services.adUnit = "unit-pause";
    t.present();
    BannersManager* m = t.pause->bannersManager();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->gadBanners().size(), 1u);
    EXPECT_EQ(m->gadBanners()[0]->isHidden(), c.hidden);
    EXPECT_EQ(m->gadBanners()[0]->adUnitID(), c.paid ? "" : "unit-pause");
    EXPECT_EQ(m->gadBanners()[0]->superview(), &t.pause->view());
    t.pause->resumeGame();
    t.settle(0.1);
    // The manager is checked after settling, since it goes when the screen disappears and not at
    // the moment resume is called.
    EXPECT_EQ(t.pause->bannersManager(), nullptr) << "gone once the screen has disappeared";
  }
}
