// The wins ranking screen over its interface files with a ranking whose cloud read is scripted:
// the loading view until a list comes, the rows with their trophies, the tab header, and the local
// game service's leaderboard sheet.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../platform/ui/UITestSupport.hpp"
#include "multiplayer/data/MultiplayerConfiguration.hpp"
#include "multiplayer/flow/GameLevelManager.hpp"
#include "multiplayer/flow/MultiplayerFlowManager.hpp"
#include "multiplayer/screens/GlobalWinsLeaderboard.hpp"
#include "multiplayer/screens/MultiplayerScreens.hpp"
#include "multiplayer/screens/RankingViewController.hpp"
#include "platform/gamecenter/GameCenter.hpp"
#include "platform/ui/AlertController.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/ImageView.hpp"
#include "platform/ui/Label.hpp"
#include "progress/Achievement.hpp"
#include "social/OrbFacebookManager.hpp"
#include "support/MultiplayerGames.hpp"
#include "support/TempDir.hpp"

namespace velkor {
namespace {

// Nobody is ever logged in and picture requests are dropped, so no listener is called back and the
// tests never wait for a network.
struct Facebook final : OrbFacebookManager {
  bool checkIfUserIsCurrentlyLoggedIn() override { return false; }
  void requestPicturesForUsers(const std::vector<std::string>&, OrbFacebookManagerEventListener&) override {}
};

// A null view and a view without an image both give "(none)", so a failed expectation prints a
// name instead of crashing.
std::string imageName(const std::shared_ptr<platform::ui::ImageView>& view) {
  return view && view->image() ? view->image()->name() : std::string("(none)");
}

// Member order matters: levels and ranking are built from environments that point at facebook and
// configuration, and ranking's work lands in queue, so those are declared first. Members die in
// reverse order.
class RankingScreen : public testing::Test {
 protected:
  RankingScreen() {
    registerMultiplayerScreens();
    ui.window->setRootViewController(front);
    levels.setCurrentUser(std::make_shared<User>("me", "Me"));
    // The opponents' ids a to d match the keys of the scripted totals. With the current user they
    // make the five rows expected below.
    levels.setGameList({test::makeGame({.otherId = "a", .otherName = "Ann"}),
                        test::makeGame({.otherId = "b", .otherName = "Bob"}),
                        test::makeGame({.otherId = "c", .otherName = "Cid"}),
                        test::makeGame({.otherId = "d", .otherName = "Dan"})});
    // The collaborators are plain pointers to fixture members, so the screen must not be used
    // after the fixture is gone.
    RankingViewController::Collaborators c;
    c.games = &levels;
    c.facebook = &facebook;
    c.ranking = &ranking;
    screen = std::make_shared<RankingViewController>("RankingViewController", "me", c);
  }
  // The window outlives the fixture's ranking: the screen leaves it first.
  ~RankingScreen() override {
    // Dismissing twice is avoided by the check, since a test may have closed its sheet already.
    // The step gives the window time to let the screen go.
    if (front->presentedViewController()) front->dismissViewController(false);
    ui.step(0.5);
  }
  GameLevelManager::Environment levelsEnvironment() {
    GameLevelManager::Environment e;
    e.facebook = &facebook;
    e.configuration = &configuration;
    e.pendingAchievements = [](const std::string&) { return std::vector<std::shared_ptr<Achievement>>{}; };
    return e;
  }
  RankingManager::Environment rankingEnvironment() {
    RankingManager::Environment e;
    e.facebook = &facebook;
    // The same totals come back whatever ids are asked for. They are not in order of wins, so the
    // rows come out right only if the screen's data is sorted.
    e.readTotals = [](const std::vector<std::string>&) {
      return std::optional<std::map<std::string, int>>({{"me", 4}, {"a", 9}, {"b", 2}, {"c", 6}, {"d", 1}});
    };
    e.writeTotal = [](const std::string&, int) {};
    // Reads are parked until the test runs them, which keeps the loading view observable. Results
    // are then delivered at once, inside the same call.
    e.enqueue = [this](std::function<void()> work) { queue.push_back(std::move(work)); };
    e.deliver = [](std::function<void()> work) { work(); };
    e.now = [] { return 1000.0; };
    return e;
  }

  test::UITest ui;
  test::TempDir dir;
  std::shared_ptr<platform::ui::ViewController> front = std::make_shared<platform::ui::ViewController>();
  Facebook facebook;
  MultiplayerConfiguration configuration;
  GameLevelManager levels{levelsEnvironment()};
  std::vector<std::function<void()>> queue;
  RankingManager ranking{rankingEnvironment()};
  std::shared_ptr<RankingViewController> screen;
};

TEST_F(RankingScreen, TheGamesTabListsEveryoneByWinsWithTheFirstThreeCups) {
  front->presentViewController(screen, false);
  ui.step(0.1);
  EXPECT_FALSE(screen->viewLoading->isHidden());
  EXPECT_TRUE(queue.empty()) << "the friends tab waits for Facebook";
  screen->showGameFriendsRanking();
  EXPECT_NE(imageName(screen->imgTabHeader).find("VKMulti_player-topoB"), std::string::npos);
  ASSERT_EQ(queue.size(), 1u);
  // The work must not enqueue more while this loop runs, because growing the vector would
  // invalidate its iterators.
  for (auto& work : queue) work();
  ASSERT_TRUE(screen->isLoaded());
  EXPECT_TRUE(screen->viewLoading->isHidden());
  ui.step(0.1);
  ASSERT_EQ(screen->tableRanking->numberOfRows(0), 5);
  // Wins 9, 6, 4, 2, 1 take the cups in that order; from the fourth place on the trophy is the
  // empty one.
  const struct {
    const char* name;
    const char* wins;
    const char* trophy;
  } rows[] = {{"Ann", "9", "trophy_gold"}, {"Cid", "6", "trophy_silver"}, {"Me", "4", "trophy_bronze"},
              {"Bob", "2", "trophy_empty"}, {"Dan", "1", "trophy_empty"}};
  for (int i = 0; i < 5; ++i) {
    auto cell = std::dynamic_pointer_cast<RankingViewCell>(screen->cellForRow(*screen->tableRanking, {0, i}));
    ASSERT_TRUE(cell) << i;
    EXPECT_EQ(cell->lblName->text(), rows[i].name);
    EXPECT_EQ(cell->lblWins->text(), rows[i].wins);
    EXPECT_EQ(cell->lblTotalWins->text(), "TOTAL WINS");
    // Position 0 means the image name starts with the trophy's name, so a suffix or extension does
    // not matter.
    EXPECT_EQ(imageName(cell->imgPositionOnRanking).find(rows[i].trophy), 0u) << imageName(cell->imgPositionOnRanking);
  }
}

TEST_F(RankingScreen, TheLeaderboardSheetShowsThePlayersBestTotal) {
  platform::GameCenter service(dir / "gamecenter.plist");
  service.authenticate({});
  service.reportScore(12, GlobalWinsLeaderboard::kLeaderboard);
  // The lower score comes second on purpose: the sheet must still say 12, not the latest 7.
  service.reportScore(7, GlobalWinsLeaderboard::kLeaderboard);
  auto sheet = GlobalWinsLeaderboard::showOnViewController(*front, service);
  ui.step(0.5);
  EXPECT_EQ(sheet->message(), service.localPlayer().alias + ": 12 wins");
  ASSERT_EQ(sheet->buttonOrder().size(), 1u);
  EXPECT_EQ(sheet->buttonOrder()[0].title, "Done");
  // The tap goes through the button's own control event, so the dismissal is tested as a player
  // would cause it.
  sheet->buttons()[0]->sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside);
  ui.step(0.5);
  EXPECT_EQ(front->presentedViewController(), nullptr);
}

}  // namespace
}  // namespace velkor
