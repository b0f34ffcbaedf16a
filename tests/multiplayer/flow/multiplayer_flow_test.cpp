// The multiplayer flow manager over a host of plain screens: opening the mode and its protocol
// gate, the counted loading overlay, turns and their level gate, the samples handed to the race
// and back, popups during a race, the friend picker's logout, and new-game links.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "progress/Achievement.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/NavigationController.hpp"
#include "platform/ui/Window.hpp"
#include "social/OrbFacebookManager.hpp"
#include "support/MultiplayerGames.hpp"

namespace velkor {
namespace {

using platform::ui::ViewController;

// Reports a logged-in user and only counts the rest. A logout is not confirmed from here, so a
// test can look at the flow between the request and its confirmation.
struct Facebook final : OrbFacebookManager {
  bool checkIfUserIsCurrentlyLoggedIn() override { return true; }
  void requestCurrentUserFriendsThatHaveTheAppWithPictures(bool, OrbFacebookManagerEventListener&, double) override {
    ++friendRequests;
  }
  void performLogout() override { ++logouts; }
  int friendRequests = 0;
  int logouts = 0;
};

// Stands in for the app's screens. Menu, loading screen and race are made once and handed out on
// each request, so a test can compare them by pointer; the screens these tests do not open are
// null.
struct Host final : MultiplayerFlowHost {
  struct Menu final : MultiplayerMenu {
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    int loginType = -1;
    int tableUpdates = 0;
    std::shared_ptr<ViewController> controller() override { return screen; }
    void setLoginType(int type) override { loginType = type; }
    void update() override {}
    void updateTable() override { ++tableUpdates; }
    void showUpdatingGamesByGamesUpdated(int, int) override {}
    void hideUpdatingGames() override {}
  };
  struct Loading final : MultiplayerLoadingScreen {
    std::shared_ptr<platform::ui::View> overlay = platform::ui::View::make<platform::ui::View>(platform::ui::Rect(0, 0, 100, 40));
    std::string label;
    std::shared_ptr<platform::ui::View> overlayView() override { return overlay; }
    void setText(const std::string& text) override { label = text; }
    std::string text() const override { return label; }
  };

  std::shared_ptr<Menu> menu = std::make_shared<Menu>();
  std::shared_ptr<Loading> loading = std::make_shared<Loading>();
  std::shared_ptr<ViewController> race = std::make_shared<ViewController>();
  bool raceDisplayed = false;
  int pauses = 0;
  std::vector<MultiplayerTurnLoad> turns;
  std::vector<std::vector<MotoFantasma>> ghosts;
  std::vector<std::string> events;

  std::shared_ptr<MultiplayerMenu> makeMenu() override { return menu; }
  std::shared_ptr<MultiplayerLoadingScreen> makeLoadingScreen() override { return loading; }
  std::shared_ptr<MultiplayerOptionPopup> makeOptionPopup(ViewController&, std::function<void()>) override { return nullptr; }
  std::shared_ptr<ViewController> makeRanking(const std::string&) override { return nullptr; }
  std::shared_ptr<MultiplayerLinkScreen> makeLinkScreen() override { return nullptr; }
  std::shared_ptr<ViewController> makeTextPopup(const std::string&, EnterTextPopUpDelegate*) override { return nullptr; }
  void setupFriendPickerRandom(ViewController&, ViewController&, std::function<void()>) override {}
  std::shared_ptr<ViewController> raceScreen() override { return race; }
  bool isRaceScreen(const ViewController* c) const override { return c == race.get(); }
  bool isRaceScreenDisplayed() const override { return raceDisplayed; }
  // Runs the continuation at once, so whatever the flow shows after pausing is already there when
  // its call returns.
  void pauseRace(std::function<void()> then) override {
    ++pauses;
    then();
  }
  void loadTurn(const MultiplayerTurnLoad& turn) override {
    turns.push_back(turn);
    // Reads the ghost as the race does: 1200 samples from the pointer whenever there is a ghost,
    // however short the opponent's race was. The samples are copied because the turn holds only a
    // pointer to them.
    ghosts.emplace_back(turn.opponentRace, turn.opponentRace + (turn.ghost ? 1200 : 0));
  }
  void loadReplay(const MultiplayerReplayLoad&) override {}
  std::shared_ptr<ViewController> shop() override { return nullptr; }
  bool isShopDisplayed() const override { return false; }
  void sendEvent(const std::string& name) override { events.push_back(name); }
  bool isTablet() const override { return false; }
  bool isFourInchDisplay() const override { return true; }
};

bool has(const std::vector<std::string>& calls, const std::string& call) {
  return std::find(calls.begin(), calls.end(), call) != calls.end();
}

class MultiplayerFlow : public testing::Test {
 protected:
  // Runs after all members exist, which matters because the flow and the game manager refer to
  // each other. The title screen becomes the window's root so that the mode has something to be
  // presented over.
  MultiplayerFlow() {
    window->setRootViewController(title);
    flow.setHost(&host);
    // Delayed blocks are stored with their delay instead of being timed, so a test can check the
    // delay and choose when to run them.
    flow.setLinkHooks({.runLater = [this](double s, std::function<void()> b) { later.emplace_back(s, std::move(b)); },
                       .topViewController = [this] { return window->topViewController(); }});
    levels.setCurrentUser(std::make_shared<User>("me", "Me"));
  }
  // Has no synchroniser, queues or guests, so these tests keep to paths of the game manager that
  // do without them, for example by clearing the player or the current game first.
  GameLevelManager::Environment levelsEnvironment() {
    GameLevelManager::Environment e;
    e.flow = &flow;
    e.facebook = &facebook;
    e.configuration = &configuration;
    e.pendingAchievements = [](const std::string&) { return std::vector<std::shared_ptr<Achievement>>{}; };
    return e;
  }
  // The flow only builds the navigation container; presenting it is left to the caller, as here.
  // Without that step the top of the window would still be the title.
  void open() {
    ASSERT_EQ(flow.tryToStartMultiplayer(MultiplayerFlowManager::kLoginGuest), 0);
    title->presentViewController(flow.navigationController(), false);
  }
  // Null when the screen on top is not an alert, which is how the tests check that nothing was
  // shown.
  platform::ui::AlertController* alert() const {
    return dynamic_cast<platform::ui::AlertController*>(window->topViewController());
  }
  // Takes the list away before running it, so a block that schedules another adds to a fresh list
  // and not to the one being walked.
  void runLater() {
    auto pending = std::move(later);
    later.clear();
    for (auto& [seconds, block] : pending) block();
  }

  std::shared_ptr<platform::ui::Window> window =
      platform::ui::View::make<platform::ui::Window>(platform::ui::Rect(0, 0, 568, 320));
  std::shared_ptr<ViewController> title = std::make_shared<ViewController>();
  Host host;
  Facebook facebook;
  MultiplayerConfiguration configuration;
  std::vector<std::pair<double, std::function<void()>>> later;
  // Takes the address of `levels` before that member is constructed. This works as long as the
  // flow only stores the pointer while it is being built.
  MultiplayerFlowManager flow{{.games = &levels,
                               .facebook = &facebook,
                               .configuration = &configuration,
                               .removeCachedGifts = {},
                               .makeFriendPicker = {}}};
  GameLevelManager levels{levelsEnvironment()};
};

TEST_F(MultiplayerFlow, TheModeOpensOnlyForAGameProtocolThisVersionSpeaks) {
  // Version 9 is refused with result 2 before anything is built, so there is neither a container
  // nor a mode to leave. Version 8 then opens the same flow, which shows that the refusal leaves
  // nothing behind.
  configuration.dataReceived(R"({"version": 9})");
  EXPECT_EQ(flow.tryToStartMultiplayer(MultiplayerFlowManager::kLoginGuest), 2);
  EXPECT_EQ(flow.navigationController(), nullptr);
  EXPECT_FALSE(flow.isInMultiplayerMode());

  configuration.dataReceived(R"({"version": 8})");
  open();
  ASSERT_NE(flow.navigationController(), nullptr);
  EXPECT_EQ(flow.frontController(), host.menu->screen.get());
  EXPECT_EQ(host.menu->loginType, 1);
  EXPECT_EQ(levels.loginType(), 1);
  EXPECT_EQ(host.events, std::vector<std::string>{"Login Guest"});
  ASSERT_EQ(later.size(), 1u);
  EXPECT_DOUBLE_EQ(later[0].first, MultiplayerFlowManager::kRequestUserDelay);
  EXPECT_TRUE(flow.isInMultiplayerMode());
  // A guest has no Facebook friends to fetch. The Facebook login further down does ask for them,
  // even though the mode is already open.
  EXPECT_EQ(facebook.friendRequests, 0);
  const auto container = flow.navigationController();
  EXPECT_EQ(flow.tryToStartMultiplayer(MultiplayerFlowManager::kLoginFacebook), 0);
  EXPECT_EQ(flow.navigationController(), container) << "made once, reused";
  EXPECT_EQ(facebook.friendRequests, 1);
}

TEST_F(MultiplayerFlow, TheLoadingOverlayStaysUntilItsLastRequestEnds) {
  open();
  // Requests are counted: two are open, so the first dismissal leaves one and the overlay stays
  // with the latest text. The second removes it, and a third must not bring the count to -1, or
  // the next request would not show.
  flow.showLoading("Creating new game with Ana");
  flow.showLoading("Logging out");
  flow.dismissLoading();
  EXPECT_TRUE(flow.isLoadingShown());
  EXPECT_EQ(host.loading->overlay->superview(), &host.menu->screen->view());
  EXPECT_EQ(flow.loadingText(), "Logging out");
  const auto centre = host.menu->screen->view().center();
  EXPECT_DOUBLE_EQ(host.loading->overlay->center().x, centre.x + 80) << "moved right on a four-inch phone";
  flow.dismissLoading();
  EXPECT_FALSE(flow.isLoadingShown());
  EXPECT_EQ(host.loading->overlay->superview(), nullptr);
  flow.dismissLoading();
  EXPECT_EQ(flow.loadingCount(), 0) << "never below zero";

  // During a race the text waits for the menu.
  levels.setCurrentGame(test::makeGame({.state = 0}));
  flow.callGameController();
  ASSERT_EQ(flow.frontController(), host.race.get());
  // The race is in front, so the text is only remembered. The overlay belongs to the menu and must
  // not cover the race.
  flow.showLoading("Updating games");
  EXPECT_FALSE(flow.isLoadingShown());
  // Going back to the menu clears the current game and shows the remembered text. The pending mark
  // is cleared too, so the overlay is not brought up again at the next return.
  flow.callMainController();
  EXPECT_EQ(flow.frontController(), host.menu->screen.get());
  EXPECT_EQ(levels.getCurrentGame(), nullptr);
  EXPECT_TRUE(flow.isLoadingShown());
  EXPECT_EQ(host.loading->label, "Updating games");
  EXPECT_FALSE(flow.pendingCallOfLoading());
}

TEST_F(MultiplayerFlow, ATurnOfALevelThisVersionDoesNotKnowIsRefused) {
  open();
  struct Case {
    int index;
    bool plays;
  };
  // Level indexes count from 0, eight levels to a world. 151 is 18 * 8 + 7, hence world 19, level
  // 8, and the last one known; 152 would begin a twentieth world.
  for (const Case c : {Case{152, false}, Case{151, true}}) {
    SCOPED_TRACE(c.index);
    host.turns.clear();
    levels.setCurrentGame(test::makeGame({.state = 0, .minorLevelIndex = c.index}));
    flow.callNextControllerForCurrentGame();
    if (c.plays) {
      ASSERT_EQ(host.turns.size(), 1u);
      EXPECT_EQ(host.turns[0].world, 19);
      EXPECT_EQ(host.turns[0].level, 8);
      EXPECT_EQ(flow.frontController(), host.race.get());
    } else {
      EXPECT_TRUE(host.turns.empty());
      ASSERT_NE(alert(), nullptr);
      EXPECT_EQ(alert()->title(), "Update Velkor");
      EXPECT_EQ(flow.frontController(), host.menu->screen.get());
      // The alert would otherwise still lie over the menu when the next case starts.
      alert()->dismissViewController(false);
    }
  }
}

TEST_F(MultiplayerFlow, AShortOpponentRaceStillFillsTheWholeGhostBufferTheRaceReads) {
  open();
  auto game = test::makeGame({.state = 0});
  DataPointsList opponent;
  // The x position equals the sample's index, so a position tells which sample was copied.
  for (int i = 0; i < 83; ++i) opponent.emplace_back(float(i), 1.f, 0.5f);
  game->minorTurn()->setOponnentPoints(opponent);
  levels.setCurrentGame(game);
  flow.callGameController();
  // The race reads a fixed number of samples whatever the opponent sent, so the buffer must have
  // its full length. Samples 0 to 82 are the opponent's, and everything from 83 on is zero, not
  // memory past the end.
  ASSERT_EQ(flow.corridaDoAdversario().size(), std::size_t(kMaxGhostFrames));
  EXPECT_FLOAT_EQ(flow.corridaDoAdversario()[82].position.x, 82.f);
  EXPECT_FLOAT_EQ(flow.corridaDoAdversario()[83].position.x, 0.f);
  EXPECT_FLOAT_EQ(flow.corridaDoAdversario().back().angle, 0.f);
}

TEST_F(MultiplayerFlow, TheOpponentsRaceBecomesAGhostOfAtMost1200SamplesAndARaceEndReadsNoMore) {
  open();
  auto game = test::makeGame({.state = 0});
  DataPointsList opponent;
  // More than the buffer holds: the first 1200 are kept, so the last ghost sample has x 1199, and
  // the other 300 are dropped.
  for (int i = 0; i < 1500; ++i) opponent.emplace_back(float(i), 1.f, 0.5f);
  game->minorTurn()->setOponnentPoints(opponent);
  levels.setCurrentGame(game);
  flow.callGameController();
  ASSERT_EQ(host.turns.size(), 1u);
  EXPECT_TRUE(host.turns[0].ghost);
  EXPECT_EQ(flow.corridaDoAdversario().size(), 1200u);
  EXPECT_FLOAT_EQ(host.ghosts[0].back().position.x, 1199.f);
  EXPECT_EQ(host.turns[0].opponentName, "Other");
  EXPECT_EQ(host.turns[0].myName, "Me");

  // Without a current game the manager sends nothing: only what the flow read is looked at.
  levels.setCurrentGame(nullptr);
  std::vector<MotoFantasma> race(kMaxGhostFrames);
  struct Case {
    int count;
    std::size_t read;
  };
  // The sign of the count is ignored and its size capped: -300 reads 300 samples, 5000 reads 1200.
  // `race` holds only `kMaxGhostFrames`, so trusting a count of 5000 would read past its end.
  for (const Case c : {Case{-300, 300}, Case{300, 300}, Case{5000, 1200}}) {
    flow.finishedRaceWithBestTime(12.5f, race.data(), c.count, 2, "gg", false);
    EXPECT_EQ(flow.turnsFinished().back().frames.size(), c.read) << c.count;
  }
}

TEST_F(MultiplayerFlow, PopupsDuringARaceAreDroppedUnlessTheyPauseIt) {
  open();
  levels.setCurrentGame(test::makeGame({.state = 0}));
  flow.callGameController();
  // Leaves out the last argument, which asks for a pause. During a race such a popup is lost, not
  // kept for the menu.
  flow.showPopUpWithTitle("Max number of games", "…", true);
  EXPECT_EQ(alert(), nullptr);
  EXPECT_EQ(host.pauses, 0);
  // With the pause requested, the race stops first and the popup is shown from the continuation.
  flow.showPopUpWithTitle("New game", "A new game is available for you on multiplayer.", true, true);
  EXPECT_EQ(host.pauses, 1);
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->title(), "New game");
}

TEST_F(MultiplayerFlow, ThePickersLogoutLeavesTheModeOnlyWhenTheLogoutReportsBack) {
  open();
  // Without a player the game manager's logout sends nothing to the synchroniser.
  levels.setCurrentUser(nullptr);
  // The result code alone asks for the logout; there is no selected user. The flow shows its
  // overlay and stays in the mode, because the player must not see the title before Facebook has
  // answered.
  flow.handleOrbFacebookUsersListViewControllerIsReadyToBeDismissedWithSelectedUser(
      std::nullopt, OrbFacebookUsersListViewControllerParent::kResultLogout);
  EXPECT_EQ(facebook.logouts, 1);
  EXPECT_TRUE(flow.isLoadingShown());
  EXPECT_EQ(flow.loadingText(), "Logging out");
  EXPECT_TRUE(flow.isInMultiplayerMode());
  // Plays Facebook's confirmation. Only now is the overlay's request closed and the mode left.
  flow.handleFinishedLogoutProcedureWithSuccess(true);
  EXPECT_FALSE(flow.isLoadingShown());
  EXPECT_FALSE(flow.isInMultiplayerMode());
}

TEST_F(MultiplayerFlow, ANewGameLinkOpensHalfASecondLaterWhenItNamesAPlayer) {
  struct Case {
    std::optional<std::string> url;
    bool asksForAGame;
  };
  // Both the id and the name are required. The scheme and the word after it may be in capitals,
  // the parameters may come in either order, and a trailing "#end" is not taken as part of the id.
  const Case cases[] = {
      {"velkor://newgame?id=me&name=Me", true},
      {"VELKOR://NEWGAME?name=Me&id=me#end", true},
      {"velkor://newgame?id=me", false},
      {"velkor://newgame?name=Me", false},
      {"velkor://newgame", false},
      {"velkor://othergame?id=me&name=Me", false},
      {std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.value_or("(none)"));
    flow.clearCalls();
    flow.handleUrl(c.url);
    // A missing address is not put off: no block is stored, and the warning must already be among
    // the calls when `handleUrl` returns.
    if (c.url) {
      ASSERT_EQ(later.size(), 1u);
      EXPECT_DOUBLE_EQ(later[0].first, MultiplayerFlowManager::kNewGameLinkDelay);
      EXPECT_EQ(flow.calls().size(), 1u) << "nothing before the delay";
      runLater();
    }
    // The player's own id reaches the game manager, which refuses it in its own words.
    EXPECT_EQ(has(flow.calls(), "popup Racing against yourself?"), c.asksForAGame);
    EXPECT_EQ(has(flow.calls(), "popup Invalid new game"), !c.asksForAGame);
  }
}

}  // namespace
}  // namespace velkor
