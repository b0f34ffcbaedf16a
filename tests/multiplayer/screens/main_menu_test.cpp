// The multiplayer main menu over its interface files, with a real flow manager, game manager,
// guest file and shop: the rotation of the progress texts, the wait before the first
// synchronisation, the row of each game state, a row's bike, the guest's new name and the logout;
// the new-game popup; and the equipped-bike strip it hosts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../platform/ui/UITestSupport.hpp"
#include "multiplayer/data/GuestManager.hpp"
#include "multiplayer/flow/ChooseLoginTypeViewController.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/screens/MPEquippedBikeView.hpp"
#include "multiplayer/screens/MultiplayerInitialViewController.hpp"
#include "multiplayer/screens/MultiplayerScreens.hpp"
#include "multiplayer/screens/RandomFacebookOptionPopUpViewController.hpp"
#include "platform/foundation/NotificationCenter.hpp"
#include "platform/foundation/UserDefaults.hpp"
#include "platform/ui/ActivityIndicatorView.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "progress/Achievement.hpp"
#include "progress/BikeCatalogue.hpp"
#include "shop/ShopViewController.hpp"
#include "social/OrbFacebookManager.hpp"
#include "support/MultiplayerGames.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

using platform::ui::ViewController;

// Logging in and out are only counted and the handler is never called. A test therefore decides
// itself when, and with what result, a login or logout finishes.
struct Facebook final : OrbFacebookManager {
  bool loggedIn = false;
  int logouts = 0;
  int logins = 0;
  void performLoginForced(bool, ErrorHandler) override { ++logins; }
  bool checkIfUserIsCurrentlyLoggedIn() override { return loggedIn; }
  void performLogout() override { ++logouts; }
  void requestCurrentUserFriendsThatHaveTheAppWithPictures(bool, OrbFacebookManagerEventListener&, double) override {}
  void requestPicturesForUsers(const std::vector<std::string>&, OrbFacebookManagerEventListener&) override {}
};

// Hands the flow the menu and popup that the test has stored in it. The other screens come back as
// null, so the tests stay on paths that do not need them.
struct Host final : MultiplayerFlowHost {
  std::shared_ptr<MultiplayerMenu> menu;
  std::shared_ptr<MultiplayerOptionPopup> popup;
  std::shared_ptr<MultiplayerMenu> makeMenu() override { return menu; }
  std::shared_ptr<MultiplayerLoadingScreen> makeLoadingScreen() override { return nullptr; }
  std::shared_ptr<MultiplayerOptionPopup> makeOptionPopup(ViewController&, std::function<void()>) override { return popup; }
  std::shared_ptr<ViewController> makeRanking(const std::string&) override { return nullptr; }
  std::shared_ptr<MultiplayerLinkScreen> makeLinkScreen() override { return nullptr; }
  std::shared_ptr<ViewController> makeTextPopup(const std::string&, EnterTextPopUpDelegate*) override { return nullptr; }
  void setupFriendPickerRandom(ViewController&, ViewController&, std::function<void()>) override {}
  std::shared_ptr<ViewController> raceScreen() override { return nullptr; }
  bool isRaceScreen(const ViewController*) const override { return false; }
  bool isRaceScreenDisplayed() const override { return false; }
  // There is no race to pause, so the continuation runs at once.
  void pauseRace(std::function<void()> then) override { then(); }
  void loadTurn(const MultiplayerTurnLoad&) override {}
  void loadReplay(const MultiplayerReplayLoad&) override {}
  std::shared_ptr<ViewController> shop() override { return nullptr; }
  bool isShopDisplayed() const override { return false; }
  void sendEvent(const std::string&) override {}
  bool isTablet() const override { return false; }
  bool isFourInchDisplay() const override { return true; }
};

class MainMenu : public testing::Test {
 protected:
  MainMenu() {
    registerMultiplayerScreens();
    // The counter belongs to the class, not to one menu, and would carry over from an earlier
    // test. The rotation test counts on starting from zero.
    MultiplayerInitialViewController::progressMessageCounter() = 0;
    ShopViewController::PurchaseCollaborators c;
    c.defaults = &defaults;
    c.saveRecords = [] {};
    c.isInGame = [] { return false; };
    shop->setPurchaseCollaborators(c);
    shop->reset();
    MultiplayerInitialViewController::Collaborators m;
    m.games = &levels;
    m.flow = &flow;
    m.facebook = &facebook;
    m.guests = &guests;
    // Captured through `this` and read at each call, so a test can flip `synced` while the menu is
    // open.
    m.synchronizedOnce = [this] { return synced; };
    m.shop = [this] { return shop.get(); };
    // Type 54 is the one tournament bike here, which is what gives it an alert of its own in the
    // test of a row's bike.
    m.festBikeTypes = [] { return std::vector<int>{54}; };
    m.worldCupAvailable = [] { return false; };
    m.specialBikes = [this] { return specialBikes; };
    menu = std::make_shared<MultiplayerInitialViewController>(m);
    host.menu = menu;
    flow.setHost(&host);
    flow.setLinkHooks({.runLater = [](double, std::function<void()>) {},
                       .topViewController = [this] { return ui.window->topViewController(); }});
    ui.window->setRootViewController(title);
    levels.setCurrentUser(std::make_shared<User>("me", "Me"));
  }
  // An alert left open is taken down first. The host is then detached, so the flow has no way to
  // reach it while the members are being destroyed.
  ~MainMenu() override {
    if (auto open = alert()) open->dismissViewController(false);
    flow.setHost(nullptr);
  }
  // Called while `levels` is being constructed, so it may use nothing of `levels` itself. It only
  // takes addresses of its neighbours, and no achievements are reported as pending.
  GameLevelManager::Environment levelsEnvironment() {
    GameLevelManager::Environment e;
    e.flow = &flow;
    e.facebook = &facebook;
    e.configuration = &configuration;
    e.pendingAchievements = [](const std::string&) { return std::vector<std::shared_ptr<Achievement>>{}; };
    return e;
  }
  // A result of 0 means the mode was started. The assertion leaves this helper, not the calling
  // test, so a failure here is followed by more failures in the test.
  void open(int loginType = MultiplayerFlowManager::kLoginGuest) {
    ASSERT_EQ(flow.tryToStartMultiplayer(loginType), 0);
    title->presentViewController(flow.navigationController(), false);
    ui.step(0.1);
  }
  platform::ui::AlertController* alert() const {
    return dynamic_cast<platform::ui::AlertController*>(ui.window->topViewController());
  }
  // The text "(none)" stands for no alert, so a table of cases can expect an alert or its absence
  // with the same comparison.
  std::string alertTitle() const { return alert() ? alert()->title() : std::string("(none)"); }
  // Does nothing when no alert is up. The steps before and after let the alert finish coming up
  // and going away, so the next title read belongs to the next action.
  void closeAlert() {
    ui.step(0.1);
    if (auto a = alert()) a->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
    ui.step(0.1);
  }
  MultiplayerInitialCell& row(int index) {
    auto cell = std::dynamic_pointer_cast<MultiplayerInitialCell>(menu->tableGames->cellForRow({0, index}));
    EXPECT_TRUE(cell) << "row " << index;
    return *cell;
  }

  test::UITest ui;
  test::TempDir dir;
  platform::UserDefaults defaults{dir / "defaults.plist"};
  std::shared_ptr<ViewController> title = std::make_shared<ViewController>();
  Host host;
  Facebook facebook;
  MultiplayerConfiguration configuration;
  GuestManager guests{{.documents = dir.path(), .deviceIdentifier = [] { return std::optional<std::string>("device-1"); },
                       .gameCenterAlias = [] { return std::optional<std::string>(); }}};
  // `levels` is declared further down and does not exist yet. Only its address is taken here,
  // which is allowed as long as the flow's constructor does not use it.
  MultiplayerFlowManager flow{{.games = &levels,
                               .facebook = &facebook,
                               .configuration = &configuration,
                               .guests = &guests,
                               .random = nullptr,
                               .guestMove = nullptr,
                               .removeCachedGifts = [] {},
                               .makeFriendPicker = {}}};
  GameLevelManager levels{levelsEnvironment()};
  std::shared_ptr<ShopViewController> shop = std::make_shared<ShopViewController>();
  bool synced = true;
  std::vector<int> specialBikes{3, 1, 14};
  std::shared_ptr<MultiplayerInitialViewController> menu;
};

// With the counter at zero, 1/10 and 2/10 are the first two calls and 3/10 the third, because 0/0
// in between is not counted. So 4/10 is the fourth and shows the hint in place of its numbers, and
// 5/10 goes back to numbers.
TEST_F(MainMenu, ProgressTextsRotateEveryFourthCallAndAnEmptyTotalLeavesTheRotation) {
  open();
  const struct {
    int done, total;
    const char* text;
  } calls[] = {{1, 10, "Updated 1 of 10"},
               {2, 10, "Updated 2 of 10"},
               {0, 0, "Updating games"},
               {3, 10, "Updated 3 of 10"},
               {4, 10, "You can play while updating games"},
               {5, 10, "Updated 5 of 10"}};
  // The order of the calls is the test: each expected text depends on how many counted calls came
  // before it.
  for (const auto& call : calls) {
    menu->showUpdatingGamesByGamesUpdated(call.done, call.total);
    EXPECT_EQ(menu->lblUpdatingGames->text(), call.text) << call.done << "/" << call.total;
    EXPECT_FALSE(menu->viewUpdatingGames->isHidden());
  }
  menu->hideUpdatingGames();
  EXPECT_TRUE(menu->viewUpdatingGames->isHidden());
}

TEST_F(MainMenu, BeforeTheFirstSynchronisationThereAreNoRowsAndCreatingOrRankingWaits) {
  synced = false;
  facebook.loggedIn = true;
  // The game is in the list from the start, so the zero rows below come from the missing
  // synchronisation and not from an empty list.
  levels.addGame(test::makeGame({.state = 0}));
  open();
  EXPECT_EQ(menu->tableGames->numberOfRows(0), 0);
  menu->createGame();
  EXPECT_EQ(alertTitle(), "Updating games");
  closeAlert();
  menu->goRanking();
  EXPECT_EQ(alertTitle(), "Updating games");
  closeAlert();
  // Nothing but the flag changes, and the same list now gives its one row once the table is
  // updated.
  synced = true;
  menu->updateTable();
  EXPECT_EQ(menu->tableGames->numberOfRows(0), 1);
}

TEST_F(MainMenu, EachRowShowsWhatItsGameWaitsFor) {
  // No current user: the pending-upload question is answered below, not by the synchroniser.
  levels.setCurrentUser(nullptr);
  auto mustRace = test::makeGame({.state = 0, .otherId = "a", .biggerLevelIndex = 3});
  // Without a name for the opponent the row falls back to "Racing Buddy".
  auto fresh = test::makeGame({.state = 0, .otherId = "b", .otherName = std::nullopt});
  auto waiting = test::makeGame({.state = 1, .otherId = "c", .myWins = 2, .otherWins = 5});
  auto loading = test::makeGame({.state = 2, .otherId = "d"});
  // The opponent's points are set but empty. This row shows the spinner in place of the play
  // button.
  loading->minorTurn()->setOponnentPoints(DataPointsList{});
  levels.setGameList({mustRace, fresh, waiting, loading});
  open();
  ASSERT_EQ(menu->tableGames->numberOfRows(0), 4);

  // `bikeShown`, `playShown` and `spinning` are the visible state, hence the negated `isHidden` in
  // the checks.
  const struct {
    std::shared_ptr<MultiplayerGame> game;
    bool bikeShown, playShown, spinning;
    const char* name;
  } rows[] = {{mustRace, true, true, false, "Other"},
              {fresh, false, true, false, "Racing Buddy"},
              {waiting, false, true, false, "Other"},
              {loading, true, false, true, "Other"}};
  for (const auto& r : rows) {
    // The row is looked up by game because the list need not keep the order in which it was set. A
    // game that is missing would give an index one past the last row, and `row` would report it.
    const auto list = levels.gameList();
    const int index = static_cast<int>(std::find(list.begin(), list.end(), r.game) - list.begin());
    MultiplayerInitialCell& cell = row(index);
    SCOPED_TRACE(r.game->getOtherUser()->getUserId());
    EXPECT_EQ(cell.lblFriendName->text(), r.name);
    EXPECT_EQ(!cell.btnBike->isHidden(), r.bikeShown);
    EXPECT_EQ(!cell.btnplay->isHidden(), r.playShown);
    EXPECT_EQ(!cell.actLoading->isHidden(), r.spinning);
    if (r.bikeShown) {
      // The opponent's bike in its small picture, not the shop's large one shrunk.
      const int bike = static_cast<int>(static_cast<unsigned>(r.game->getOtherMoto()));
      std::string small = BikeCatalogue::bikeImageNameForBikeType(bike, true);
      // The catalogue's name has a four-character ending that the loaded image's name lacks, so it
      // is cut off before the two are compared.
      small.resize(small.size() - 4);
      ASSERT_TRUE(cell.imgViewBike->image());
      EXPECT_EQ(cell.imgViewBike->image()->name(), small);
    }
    const auto& background = cell.imgBackground->image();
    ASSERT_TRUE(background);
    // The name has to start with the bottom picture's name for the last row and for no other: with
    // four rows that is index 3.
    EXPECT_EQ(background->name().find("players_bg-bottom") == 0, index == static_cast<int>(list.size()) - 1)
        << background->name();
  }

  const auto list = levels.gameList();
  MultiplayerInitialCell& nudge = row(static_cast<int>(std::find(list.begin(), list.end(), waiting) - list.begin()));
  EXPECT_EQ(nudge.lblWins->text(), "2");
  EXPECT_EQ(nudge.lblLost->text(), "5");
  // Both answers are passed in directly, since with no current user nothing else answers the
  // question. Without a pending upload the row can be played; with one it shows the upload text
  // and hides its play button.
  nudge.handleHasPendingUpload(false);
  EXPECT_EQ(nudge.lblGameStatusFirstLine->text() + " / " + nudge.lblGameStatusSecondLine->text(), "Waiting / their move");
  EXPECT_FALSE(nudge.btnplay->isHidden());
  nudge.handleHasPendingUpload(true);
  EXPECT_EQ(nudge.lblGameStatusFirstLine->text() + " / " + nudge.lblGameStatusSecondLine->text(), "Pending / upload");
  EXPECT_TRUE(nudge.btnplay->isHidden());
}

// Walks every type from 0 up to the count in both sizes. A bike added to the catalogue without one
// of its pictures fails here with its type and file name.
TEST_F(MainMenu, EveryBikeTypeHasItsSmallAndItsShopPicture) {
  for (int type = 0; type < BikeCatalogue::kBikeTypeCount; ++type) {
    for (const bool small : {true, false}) {
      const std::string name = BikeCatalogue::bikeImageNameForBikeType(type, small);
      EXPECT_TRUE(platform::ui::Image::find(name)) << type << ": " << name;
    }
  }
}

// Bike 0 is owned and raises no alert. Bike 54 is in the tournament list given to the menu, and
// bike 5 is neither owned nor in that list, so each gets its own message.
TEST_F(MainMenu, ARowsBikeIsEquippedWhenOwnedElseTheMenuSaysWhereItIsHad) {
  open();
  const struct {
    int bike;
    const char* alert;
  } cases[] = {{0, "(none)"}, {54, "Missing Tournaments Bike!"}, {5, "Missing bike!"}};
  for (const auto& c : cases) {
    menu->bikeTapped(c.bike);
    EXPECT_EQ(alertTitle(), c.alert) << c.bike;
    closeAlert();
  }
  // The two refused taps came after the good one, so this also shows that they changed neither the
  // equipped bike nor the front of the recent ones.
  EXPECT_EQ(shop->equippedBike(), 0);
  EXPECT_EQ(shop->recentBikes().front(), 0);
}

TEST_F(MainMenu, AGuestNameIsStoredAtMostTwentyCharactersLong) {
  ASSERT_TRUE(guests.logIn());
  open();
  // The text has 25 letters, a to y, and is cut after the twentieth, t. The same shortened name
  // must reach both the current user and the guest's stored name.
  menu->handleText("Abcdefghijklmnopqrstuvwxy");
  EXPECT_EQ(levels.currentUser()->getName(), "Abcdefghijklmnopqrst");
  EXPECT_EQ(guests.getGuestName(), "Abcdefghijklmnopqrst");
  // Three spaces count as blank. The earlier name stays, and no alert is raised about it.
  menu->handleText("   ");
  EXPECT_EQ(levels.currentUser()->getName(), "Abcdefghijklmnopqrst") << "a blank name is ignored";
  EXPECT_EQ(alertTitle(), "(none)");
}

TEST_F(MainMenu, LoggingOutLeavesTheModeOnlyWhenTheLogoutReports) {
  open(MultiplayerFlowManager::kLoginFacebook);
  menu->logout();
  EXPECT_EQ(flow.loadingText(), "Logging out");
  EXPECT_EQ(facebook.logouts, 1);
  EXPECT_TRUE(flow.isInMultiplayerMode());
  // The report is what ends the mode. The loading count must return to 0, or the loading text
  // would be left up.
  menu->handleFinishedLogoutProcedureWithSuccess(true);
  EXPECT_FALSE(flow.isInMultiplayerMode());
  EXPECT_EQ(flow.loadingCount(), 0);
}

// `loginSucceeds` is empty where no login is started and so no answer is due. A failed login falls
// back to a guest, and a guest who was already logged in is logged out when Facebook takes over.
TEST_F(MainMenu, TheChooserOpensTheModeWithFacebookWhenLoggedInElseAsAGuest) {
  const struct {
    bool facebookOpen, guestBefore;
    std::optional<bool> loginSucceeds;
    int loginType;
    bool guestAfter, guestLoggedOutFirst;
  } cases[] = {{false, false, std::nullopt, MultiplayerFlowManager::kLoginGuest, true, false},
               {true, false, true, MultiplayerFlowManager::kLoginFacebook, false, false},
               {true, false, false, MultiplayerFlowManager::kLoginGuest, true, false},
               {true, true, true, MultiplayerFlowManager::kLoginFacebook, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.facebookOpen) + std::to_string(c.guestBefore));
    if (c.guestBefore) {
      ASSERT_TRUE(guests.logIn());
    }
    facebook.loggedIn = c.facebookOpen;
    // The recorded calls are cleared for each case, so a guest logout found below was made by this
    // chooser and not by the case before.
    flow.clearCalls();
    ChooseLoginTypeViewController chooser({.facebook = &facebook, .guests = &guests, .flow = &flow,
                                           .presentUpdateAppPopup = {}});
    chooser.addChooseLoginToCurrentView(*title, title.get());
    // A login is tried only when a Facebook session is already open; otherwise the chooser goes
    // straight on as a guest.
    EXPECT_EQ(facebook.logins > 0, c.facebookOpen);
    if (c.loginSucceeds) chooser.handleFinishedLoginProcedureWithSuccess(*c.loginSucceeds);
    ui.step(0.5);
    EXPECT_EQ(menu->loggedType(), c.loginType);
    EXPECT_EQ(title->presentedViewController(), flow.navigationController().get()) << "the mode is over the base";
    EXPECT_EQ(guests.isCurrentlyLoggedIn(), c.guestAfter);
    const auto calls = flow.calls();
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "logout as guest") != calls.end(), c.guestLoggedOutFirst);
    // All cases share one fixture, so the mode, the guest and the login count are put back by hand
    // before the next one.
    title->dismissViewController(false);
    ui.step(0.5);
    guests.logOut();
    facebook.logins = 0;
  }
}

TEST_F(MainMenu, TheNewGamePopupGoesBackOrOnToTheLinkScreen) {
  auto popup = std::make_shared<RandomFacebookOptionPopUpViewController>(&flow);
  // The popup has to be in the host before a game is created, since that is when the flow asks for
  // it.
  host.popup = popup;
  open();
  menu->createGame();
  ASSERT_EQ(popup->view().superview(), &menu->view()) << "over the menu";
  flow.clearCalls();
  // Pressing the background only asks the flow to go back to the main controller; the calls were
  // cleared just before, so this is the whole list.
  popup->pressedBackground();
  EXPECT_EQ(flow.calls(), (std::vector<std::string>{"call main controller"}));
  popup->goToSeeLink();
  EXPECT_EQ(popup->view().superview(), nullptr);
  EXPECT_EQ(flow.calls().back(), "link screen");
  // The same popup object is used again, so it must be able to go back over the menu after having
  // been removed once.
  menu->createGame();
  popup->pressedCancel();
  EXPECT_EQ(popup->view().superview(), nullptr);
}

TEST_F(MainMenu, TheBikeStripIsRebuiltWhenTheGameComesBackToTheForeground) {
  open();
  // Fetches the collection anew each time, so a rebuild between two checks is seen.
  const auto strip = [this] { return menu->viewEquippedBikes->bikeCollection(); };
  const auto shows = [&strip](int bike) {
    const auto bikes = strip();
    return std::find(bikes.begin(), bikes.end(), bike) != bikes.end();
  };
  ASSERT_TRUE(shows(14));
  // The new list is in place before the notification is sent, because the rebuild reads it while
  // handling the notification. Bike 14 must go as well as 7 appear, so the old special bikes are
  // replaced and not added to.
  specialBikes = {7};
  platform::NotificationCenter::defaultCenter().post(MultiplayerInitialViewController::kWillEnterForeground);
  EXPECT_TRUE(shows(7));
  EXPECT_FALSE(shows(14));
  // Once the menu has left the screen it no longer listens.
  title->dismissViewController(false);
  ui.step(0.5);
  // If the menu were still listening, this list would bring bike 8 into the strip, just as 7 came
  // in above.
  specialBikes = {8};
  platform::NotificationCenter::defaultCenter().post(MultiplayerInitialViewController::kWillEnterForeground);
  EXPECT_FALSE(shows(8));
}

// The strip on its own, without menu or flow. It gets a fixed size and one layout pass, since its
// shadows depend on how much of the width the bikes fill.
struct Strip : testing::Test {
  Strip() {
    registerMultiplayerScreens();
    strip->setFrame(platform::ui::Rect(0, 0, 160, 76));
    strip->layoutSubviews();
  }
  test::UITest ui;
  std::shared_ptr<MPEquippedBikeView> strip = platform::ui::View::make<MPEquippedBikeView>();
};

TEST_F(Strip, AnEquippedBikeOutsideTheRecentOnesSelectsTheFirstAndASpecialBikeAppearsOnce) {
  // Bike 9 is not among 4, 3 and 0, so nothing is selected until the special bikes are appended;
  // only then does the selection fall to index 0. Bike 3 is both recent and special and keeps its
  // recent place, which leaves 4, 3, 0, 14.
  strip->setupWithRecentBikes({4, 3, 0}, 9);
  EXPECT_EQ(strip->currentBikeIndex(), MPEquippedBikeView::kNotFound);
  strip->appendSpecialBikes({3, 14}, {}, {});
  EXPECT_EQ(strip->bikeCollection(), (std::vector<int>{4, 3, 0, 14}));
  EXPECT_EQ(strip->currentBikeIndex(), 0u);
  // Now the equipped bike 0 is found at index 2, and appending another special bike must not move
  // the selection.
  strip->setupWithRecentBikes({4, 3, 0}, 0);
  strip->appendSpecialBikes({14}, {}, {});
  EXPECT_EQ(strip->currentBikeIndex(), 2u) << "the equipped bike keeps its place";
}

TEST_F(Strip, OnlyTheLeftShadowHidesWhenTheBikesDoNotFillTheStrip) {
  // A single bike leaves most of the 160 points of width empty.
  strip->setupWithRecentBikes({0}, 0);
  strip->appendSpecialBikes({}, {}, {});
  EXPECT_TRUE(strip->imgShadowLeft()->isHidden());
  EXPECT_FALSE(strip->imgShadowRight()->isHidden());
}

TEST_F(Strip, ALockedBikeRunsTheBuyActionAndAnOwnedOneIsSelected) {
  std::vector<int> asked;
  strip->setupWithRecentBikes({0, 4}, 0);
  strip->appendSpecialBikes({14}, [&asked](int type) { asked.push_back(type); }, {});
  // The collection is laid out by hand, as this test has no frame loop running to do it before
  // cells are asked for.
  strip->viewCollection()->layoutSubviews();
  // Item 2 is the locked bike 14 and item 1 the owned bike 4. The locked one is tapped first: it
  // runs the buy action, and the final selection of 1 then comes from the owned one.
  for (int item : {2, 1}) {
    auto cell = std::dynamic_pointer_cast<MPEquippedBikeCollectionViewCell>(
        strip->cellForItem(*strip->viewCollection(), platform::ui::IndexPath::forItem(item, 0)));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->btnLock->isHidden(), item != 2);
    cell->chooseBike();
  }
  EXPECT_EQ(asked, (std::vector<int>{14}));
  EXPECT_EQ(strip->currentBikeIndex(), 1u);
}

}  // namespace
}  // namespace velkor
