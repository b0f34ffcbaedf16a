// The friends rankings of the race screen: which pause a race gets, the ranking beside the race
// result, a friend's replay played from either, the replay result with its wall post.
#include <gtest/gtest.h>

#include "../../../platform/ui/LayoutCheck.hpp"
#include "RaceScreenPopupSupport.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "progress/DadosCorrida.hpp"
#include "rankings/SPRankingReplayResultsView.hpp"
#include "rankings/SPRankingServices.hpp"
#include "rankings/SPRankingView.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "platform/ui/Screen.hpp"
#include "raceflow/screens/PauseViewController.hpp"

namespace velkor::test {
namespace {

// Ana has a ghost, Bo none; the player has a game, so the panel shows (the paid road: no popup).
struct FriendsRanking : SinglePlayerRanking {
  // Handed out unchanged by retrieveFriendRanking, so the order set here is the order the panel
  // receives.
  std::vector<SinglePlayerRankingEntry> friends;
  std::string currentUserName() override { return "Me"; }
  std::string currentUserFacebookId() override { return "me-id"; }
  std::string currentPlayerID() override { return "me-id"; }
  // Answers inside the call and never fails, so the cards can be there without waiting for a
  // download.
  void retrieveFriendRanking(RankingSuccess success, RankingFailure) override { success(friends); }
  int currentBike() override { return 0; }
  // Answers inside the call as well: one of the two callbacks has run by the time it returns.
  // Every id but Ana's takes the failure path.
  void retrieveBestRaceForCurrentLevelFrom(const std::string& playerId, int, RaceSuccess success,
                                           std::function<void()> failure) override {
    asked.push_back(playerId);
    if (playerId != "ana-id") return failure();
    std::vector<MotoFantasma> frames(40);
    // The ghost moves along: its first coordinate climbs by 0.1 a frame from 0 to 3.9, while the
    // second stays at 0.3.
    for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = {{0.1f * static_cast<float>(i), 0.3f}, 0};
    success(std::make_shared<DadosCorrida>(frames, 21.5f, 4));
  }
  // The ids in the order they were requested, including those that failed, so a test can tell that
  // this ranking was the one asked.
  std::vector<std::string> asked;
};

struct PaidPlayerWithAGame : SPRankingServices {
  bool paidEdition() override { return true; }
  bool hasActiveMultiplayerGames() override { return true; }
};

// The entries run from fastest to slowest. The tests pick a card by its place counted from 1, so 1
// is Bo and 3 is Ana; a change of order here changes whom they pick. Ana's time of 21.5 and bike 4
// match the race the ranking returns for her.
std::shared_ptr<FriendsRanking> twoFriends() {
  auto r = std::make_shared<FriendsRanking>();
  r->friends = {{"Bo", "0", 19.25f, "bo-id"}, {"Me", "0", 20.0f, "me-id"}, {"Ana", "4", 21.5f, "ana-id"}};
  return r;
}

// The all-bikes cards the ranking put in `area`.
SPRankingView* rankingPanel(platform::ui::View& area) {
  // The panel is not a direct child of the area but sits one level down, inside a holder. The
  // result is a borrowed pointer, good only while the area keeps the panel, and null when there is
  // none, so callers assert on it first.
  for (const auto& holder : area.subviews()) {
    for (const auto& v : holder->subviews()) {
      if (auto* panel = dynamic_cast<SPRankingView*>(v.get())) return panel;
    }
  }
  return nullptr;
}

// Keeps the panel's order, so comparing the names checks the sorting too.
std::vector<std::string> cardNames(SPRankingView& panel) {
  std::vector<std::string> names;
  for (const auto& e : panel.rankingTopFriends()) names.push_back(e.name);
  return names;
}

// The friend's time is fixed at 12 and the player's id at "me-id"; passing "me-id" as id therefore
// makes it the player's own replay. The dismiss callback may be empty.
SPRankingReplayResults results(const std::string& id, const std::string& name, float myTime, std::function<void()> dismiss) {
  SPRankingReplayResults r;
  r.friendFacebookId = id;
  r.fbUser = true;
  r.name = name;
  r.time = 12;
  r.myFacebookId = "me-id";
  r.myTime = myTime;
  r.dismiss = std::move(dismiss);
  return r;
}

void tap(platform::ui::Button& b) { b.sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside); }

// Installs the fake services for one scope. The object is declared before previous because its
// address is passed while previous is initialised, and the destructor puts the old services back
// before the fake is destroyed.
struct ServicesScope {
  PaidPlayerWithAGame services;
  SPRankingServices* previous = SPRankingServices::setShared(&services);
  ~ServicesScope() { SPRankingServices::setShared(previous); }
};

TEST(RaceScreenRankingPause, TheRankingPauseOnlyForARunningSinglePlayerRaceWithTheRankingOn) {
  struct Case {
    const char* name;
    bool rankingSwitch;
    bool unlocked;
    int state;
    bool multiplayer;
    bool rankingPause;
  };
  // The first row is the base case. Each row that expects no ranking pause changes one condition
  // of it, so a failure points at that condition.
  const Case cases[] = {
      {"running single-player race", true, true, kGameStatePlaying, false, true},
      {"ready single-player race", true, true, kGameStateReady, false, true},
      {"remote switch off", false, true, kGameStatePlaying, false, false},
      {"multiplayer still locked", true, false, kGameStatePlaying, false, false},
      {"end panels shown", true, true, kGameStateFinished, false, false},
      {"multiplayer race", true, true, kGameStatePlaying, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new screen for each case, so no presented pause or ranking carries over from the last one.
    PopupTest t;
    ServicesScope services;
    t.rankingSwitch = c.rankingSwitch;
    t.unlocked = c.unlocked;
    auto ranking = twoFriends();
    // One object plays both rankings, so its list of asked ids covers requests to either.
    t.screen->setAllBikeRanking(ranking);
    t.screen->setSameBikeRanking(ranking);
    GameLogic::race().gameState = c.state;
    GameLogic::race().isMultiplayer = c.multiplayer;
    bool completed = false;
    t.screen->pauseWithCompletion([&] { completed = true; });
    // Lets the presentation finish before the completion flag and the presented screen are read.
    t.base.settle();
    EXPECT_TRUE(completed);
    auto* pause = dynamic_cast<PauseViewController*>(t.screen->presentedViewController());
    ASSERT_NE(pause, nullptr);
    // Both kinds of pause pass the cast above, so they are told apart by identity: the plain one
    // is the controller the screen holds itself.
    EXPECT_EQ(pause != t.screen->controladorPause(), c.rankingPause);
    // The plain pause has nothing more to check; the rest needs the ranking panel.
    if (!c.rankingPause) continue;
    SPRankingView* panel = rankingPanel(*pause->viewRanking);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(cardNames(*panel), (std::vector<std::string>{"Bo", "Me", "Ana"}));

    // Picking a friend closes the pause and plays the friend's race.
    GameLogic::race().level = 2;
    GameLogic::race().world = 1;
    // Taken before the pick, because pause and panel must not be used after the settle that
    // follows it.
    const auto area = pause->viewRanking;  // the pause screen itself goes once dismissed
    panel->watchReplayForCellAtIndex(3, *panel->collectionTopFriends);
    t.base.settle();
    EXPECT_EQ(ranking->asked, std::vector<std::string>{"ana-id"}) << "the ghost comes from the same-bike ranking";
    EXPECT_EQ(t.screen->presentedViewController(), nullptr);
    EXPECT_TRUE(area->subviews().empty());
    EXPECT_TRUE(GameLogic::race().isWatching);
    // The friend's ghost is the only opponent in a watched race.
    ASSERT_EQ(GameLogic::race().corridasAdversarios.size(), 1u);
    // The replay runs on the level set before the pick, not on another one.
    EXPECT_EQ(GameLogic::race().level, 2);
    EXPECT_TRUE(t.screen->isAnimating());
  }
}

TEST(RaceScreenRankingPause, AReplayThatCannotBeHadSaysSoAndPausesAgain) {
  PopupTest t;
  ServicesScope services;
  auto ranking = twoFriends();
  t.screen->setAllBikeRanking(ranking);
  t.screen->setSameBikeRanking(ranking);
  GameLogic::race().gameState = kGameStatePlaying;
  t.screen->pauseWithCompletion({});
  t.base.settle();
  auto* pause = dynamic_cast<PauseViewController*>(t.screen->presentedViewController());
  ASSERT_NE(pause, nullptr);
  SPRankingView* panel = rankingPanel(*pause->viewRanking);
  ASSERT_NE(panel, nullptr);
  // The fake fails for this id, so the pause closes without a race to play.
  panel->watchReplayForCellAtIndex(1, *panel->collectionTopFriends);  // Bo: no recorded race
  t.base.settle();
  EXPECT_EQ(alertTitles(t.base), std::vector<std::string>{"Download Error"});
  EXPECT_EQ(frontAlert(t.base)->message(), "The replay couldn't be downloaded. Please try again later.");
  // The alert has to be answered before the pause is looked for, since its button leads back
  // there.
  ASSERT_TRUE(pressAlertButton(t.base, "OK"));
  EXPECT_FALSE(GameLogic::race().isWatching);
  EXPECT_NE(dynamic_cast<PauseViewController*>(t.screen->presentedViewController()), nullptr)
      << "the pause screen is shown again";
}

TEST(RaceScreenResultRanking, AFriendsReplayFromTheResultPanelEndsInItsResultAndComesBack) {
  PopupTest t;
  ServicesScope services;
  auto ranking = twoFriends();
  t.screen->setAllBikeRanking(ranking);
  t.screen->setSameBikeRanking(ranking);
  GameLogic::race().level = 3;
  GameLogic::race().world = 1;
  t.screen->fillResult(20, 2, 15, 0);
  // Saved before the ranking moves the panel, both to measure the shift and to check the way back
  // after retry.
  const platform::ui::Rect centred = t.screen->fimDaFaseRaceView->frame();
  t.screen->setupSinglePlayerRanking();
  EXPECT_LT(t.screen->fimDaFaseRaceView->frame().minX(), centred.minX()) << "the panel makes room for the ranking";
  EXPECT_GE(t.screen->rankingView->frame().minX(), t.screen->fimDaFaseRaceView->frame().maxX());
  SPRankingView* panel = rankingPanel(*t.screen->rankingView);
  ASSERT_NE(panel, nullptr);
  panel->watchReplayForCellAtIndex(3, *panel->collectionTopFriends);
  // Checked without a settle: the fake answers at once and there is no pause screen to dismiss
  // first.
  ASSERT_TRUE(GameLogic::race().isWatching);
  // Ends the replay by hand; the screen notices the state only when it draws a frame, hence the
  // refresh.
  GameLogic::race().gameState = kGameStateFinished;
  t.base.driver.refresh(1.0);  // the next frame sees the replay's end
  auto& watch = *t.screen->fimDaFaseWatchView;
  EXPECT_FALSE(watch.isHidden());
  EXPECT_TRUE(t.screen->fimDaFaseRaceView->isHidden());
  EXPECT_EQ(watch.titleLabel->text(), "Ana's replay");
  // The time comes from the ghost race and is written with two decimals, so 21.5 reads 21.50.
  EXPECT_EQ(watch.labelFriendTime->text(), "Ana best time: 21.50s");

  tap(*watch.continueButton);
  // The number tells how the result was left: 1 for continue, 2 for the multiplayer button.
  EXPECT_EQ(t.analytics->log, std::vector<std::string>{"endOfReplayDismissed 1"});
  EXPECT_TRUE(watch.isHidden()) << "no bike to offer: the race result comes back";
  EXPECT_FALSE(t.screen->fimDaFaseRaceView->isHidden());

  EXPECT_FALSE(t.screen->rankingView->isHidden());
  // Retry undoes the whole arrangement: it empties the ranking area, hides it and moves the result
  // panel back to the middle.
  t.screen->retry();
  EXPECT_TRUE(t.screen->rankingView->subviews().empty());
  EXPECT_TRUE(t.screen->rankingView->isHidden()) << "an empty ranking area takes no touches";
  EXPECT_EQ(t.screen->fimDaFaseRaceView->frame().minX(), centred.minX());

  // Runs after retry has emptied the area, so an empty area here means the setup added nothing.
  t.rankingSwitch = false;
  t.screen->setupSinglePlayerRanking();
  EXPECT_TRUE(t.screen->rankingView->subviews().empty()) << "the remote switch is off";
}

TEST(RaceScreenRankingPause, TheDarkRankingFitsBesideThePausePanelOnPhoneAndTablet) {
  // The main screen is global, so it is kept here and put back after the loop for the tests that
  // follow.
  const platform::ui::Screen previous = platform::ui::Screen::main();
  for (const auto& device : {platform::ui::Screen::fourInchPhone(), platform::ui::Screen::tablet()}) {
    SCOPED_TRACE(device.bounds().width());
    // Set before PopupTest is built, so that its views are made for this device; the window is
    // then given the same size.
    platform::ui::Screen::setMain(device);
    PopupTest t;
    t.base.ui.window->setFrame(device.bounds());
    t.base.settle();
    ServicesScope services;
    auto ranking = twoFriends();
    t.screen->setAllBikeRanking(ranking);
    t.screen->setSameBikeRanking(ranking);
    GameLogic::race().gameState = kGameStatePlaying;
    t.screen->pauseWithCompletion({});
    t.base.settle();
    auto* pause = dynamic_cast<PauseViewController*>(t.screen->presentedViewController());
    ASSERT_NE(pause, nullptr);
    SPRankingView* panel = rankingPanel(*pause->viewRanking);
    ASSERT_NE(panel, nullptr);
    const platform::ui::Rect area = pause->viewRanking->frame();
    // The pieces are placed in the panel's own coordinates, so their right edge is held against
    // its width and not its maxX.
    for (const auto& piece : panel->subviews()) {
      EXPECT_LE(piece->frame().maxX(), panel->frame().width()) << piece->className() << " runs out of the panel";
    }
    // From left to right this must hold: screen edge, pause panel, ranking area, screen width,
    // with no overlap between the two.
    EXPECT_LE(pause->panelBackground->frame().maxX(), area.minX());
    EXPECT_GE(pause->panelBackground->frame().minX(), 0);
    EXPECT_LE(area.maxX(), device.bounds().width());
    // Takes the pause down without animation, so nothing is still presented when this round's
    // screen is destroyed.
    t.screen->dismissViewController(false, {});
    t.base.settle();
  }
  platform::ui::Screen::setMain(previous);
}

TEST(RaceScreenResultRanking, TheReplayResultSitsBesideTheRankingWithEveryTextInItsPlace) {
  const platform::ui::Screen previous = platform::ui::Screen::main();
  for (const auto& device : {platform::ui::Screen::fourInchPhone(), platform::ui::Screen::tablet()}) {
    SCOPED_TRACE(device.bounds().width());
    platform::ui::Screen::setMain(device);
    PopupTest t;
    t.base.ui.window->setFrame(device.bounds());
    t.base.settle();
    ServicesScope services;
    auto ranking = twoFriends();
    t.screen->setAllBikeRanking(ranking);
    t.screen->setSameBikeRanking(ranking);
    t.screen->fillResult(20, 2, 15, 0);
    // The frame before the ranking shifts anything; the last check of the loop compares against
    // it.
    const platform::ui::Rect filed = t.screen->fimDaFaseWatchView->frame();
    t.screen->setupSinglePlayerRanking();
    SPRankingView* panel = rankingPanel(*t.screen->rankingView);
    ASSERT_NE(panel, nullptr);
    panel->watchReplayForCellAtIndex(3, *panel->collectionTopFriends);
    GameLogic::race().gameState = kGameStateFinished;
    // The frame that sees the end of the replay shows the result, and the settle finishes its
    // layout before anything is measured.
    t.base.driver.refresh(1.0);
    t.base.settle();
    auto& watch = *t.screen->fimDaFaseWatchView;
    ASSERT_FALSE(watch.isHidden());
    ASSERT_FALSE(t.screen->rankingView->isHidden());
    const platform::ui::Rect result = watch.frame();
    const platform::ui::Rect list = t.screen->rankingView->frame();
    EXPECT_LE(result.maxX(), list.minX()) << "the ranking leaves the result whole";
    EXPECT_GE(result.minX(), 0);
    EXPECT_LE(list.maxX(), device.bounds().width());
    // Compared with an empty list instead of a count, so a failure prints the faults themselves.
    EXPECT_EQ(layoutFaults(watch), std::vector<std::string>{});
    // Reported and without the wall post, the result keeps its texts in place too.
    watch.buttonReport->setTitle(SPRankingReplayResultsView::kReported);
    watch.buttonWatchComment->setHidden(true);
    EXPECT_EQ(layoutFaults(watch), std::vector<std::string>{});
    t.screen->retry();
    // Compares the whole frame, so a changed height or width would fail as well as a shifted
    // position.
    EXPECT_EQ(watch.frame(), filed) << "the result panel goes back with the race result";
  }
  platform::ui::Screen::setMain(previous);
}

TEST(RaceScreenReplayResult, OwnReplayHasNoFriendNameAndTheWallPostSaysWhatHappened) {
  PopupTest t;
  // The id equals the player's own, and that decides the title: the name "Me" is passed but not
  // shown.
  t.screen->setupSinglePlayerReplayResults(results("me-id", "Me", 11, {}));
  EXPECT_EQ(t.screen->fimDaFaseWatchView->titleLabel->text(), "Your replay");
  t.screen->setupSinglePlayerReplayResults(results("bo-id", "", 11, {}));
  EXPECT_EQ(t.screen->fimDaFaseWatchView->titleLabel->text(), "") << "no name, no title";

  bool dismissed = false;
  // The short time of 0.05 is chosen for the wall text, which leaves such a time out.
  t.screen->setupSinglePlayerReplayResults(results("ana-id", "Ana", 0.05f, [&] { dismissed = true; }));
  EXPECT_EQ(t.screen->fimDaFaseWatchView->titleLabel->text(), "Ana's replay");
  tap(*t.screen->fimDaFaseWatchView->buttonWatchComment);
  ASSERT_EQ(t.facebook.posts.size(), 1u);
  const auto& post = t.facebook.posts[0];
  EXPECT_EQ(post[0], "Velkor");
  EXPECT_EQ(post[1], "ana-id");
  EXPECT_EQ(post[4], "Available on App Store and Google Play");
  // The post must carry the same text the static function builds from the player's time and the
  // current level.
  EXPECT_EQ(post[5], GameViewController::replayWallText(0.05f, GameLogic::getCurrentLevelDescription()));
  // Posting to the wall leaves the result open; the dismiss callback has not run.
  EXPECT_FALSE(dismissed);

  // The two times lie on either side of the limit: 0.05 gives the text without a time, while 0.1
  // already counts as a result and is written as 0.10s.
  EXPECT_EQ(GameViewController::replayWallText(0.05f, "Desert - Lv. 3"), "I just watched your replay on Desert - Lv. 3! #velkor");
  EXPECT_EQ(GameViewController::replayWallText(0.1f, "Desert - Lv. 3"), "I did 0.10s on Desert - Lv. 3! #velkor");

  // One way the share dialog can end, with the alert the player must then see.
  struct Outcome {
    std::function<void()> answer;
    const char* title;
    const char* message;
  };
  const Outcome outcomes[] = {
      {[&] { t.screen->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(true); }, "Facebook Share Succeded",
       "Your share was posted successfully on Facebook."},
      {[&] { t.screen->handleDialogExhibitionFinishedWithSuccessAndCompletedAction(false); }, "Facebook Share Failed",
       "Your message was not posted on Facebook."},
      {[&] { t.screen->handleDialogExhibitionFailed(); }, "Error", "Sorry but there was an error while processing your request."},
  };
  for (const Outcome& o : outcomes) {
    SCOPED_TRACE(o.title);
    o.answer();
    t.base.settle();
    EXPECT_EQ(alertTitles(t.base), std::vector<std::string>{o.title});
    EXPECT_EQ(frontAlert(t.base)->message(), o.message);
    // Each alert is closed before the next answer, otherwise the list of titles would hold more
    // than one.
    EXPECT_TRUE(pressAlertButton(t.base, "OK"));
  }

  tap(*t.screen->fimDaFaseWatchView->multiplayerButton);
  // This is the first entry of the log, so neither the wall post nor its alerts counted as
  // dismissing the replay.
  EXPECT_EQ(t.analytics->log.front(), "endOfReplayDismissed 2");
  EXPECT_EQ(t.chooser.added, 1);
}

}  // namespace
}  // namespace velkor::test
