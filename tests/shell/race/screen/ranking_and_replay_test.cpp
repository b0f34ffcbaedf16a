// The friends rankings of the race screen: which pause a race gets, the ranking beside the race
// result, a friend's replay played from either, the replay result with its wall post.
#include <gtest/gtest.h>

#include "RaceScreenPopupSupport.hpp"
#include "raceflow/session/GameLogic.hpp"
#include "progress/DadosCorrida.hpp"
#include "rankings/SPRankingReplayResultsView.hpp"
#include "rankings/SinglePlayerRanking.hpp"
#include "raceflow/screens/PauseViewController.hpp"

namespace velkor::test {
namespace {

struct FriendsRanking : SinglePlayerRanking {
  std::vector<SPRankingEntry> friends;
  float mine = 0;
  std::string currentUserName() override { return "Me"; }
  std::string currentUserFacebookId() override { return "me-id"; }
  float myBestTimeForCurrentLevelWithBike(int bike) override {
    bikesAsked.push_back(bike);
    return mine;
  }
  std::vector<int> bikesAsked;
  std::vector<SPRankingEntry> friendsRankingForCurrentLevel() override { return friends; }
};

std::shared_ptr<FriendsRanking> twoFriends() {
  auto r = std::make_shared<FriendsRanking>();
  std::vector<MotoFantasma> frames(40);
  for (std::size_t i = 0; i < frames.size(); ++i) frames[i] = {{0.1f * static_cast<float>(i), 0.3f}, 0};
  r->friends = {{"Ana", "ana-id", 21.5f, 4, std::make_shared<DadosCorrida>(frames, 21.5f, 4)},
                {"Bo", "bo-id", 19.25f, 0, nullptr}};
  r->mine = 20;
  return r;
}

// The buttons the ranking put in `area`, in order, by their titles.
std::vector<platform::ui::Button*> rankingRows(platform::ui::View& area) {
  std::vector<platform::ui::Button*> rows;
  for (const auto& list : area.subviews()) {
    for (const auto& v : list->subviews()) {
      if (auto* b = dynamic_cast<platform::ui::Button*>(v.get())) rows.push_back(b);
    }
  }
  return rows;
}

void tap(platform::ui::Button& b) { b.sendActionsForControlEvents(platform::ui::ControlEventTouchUpInside); }

TEST(RaceScreenRankingPause, TheRankingPauseOnlyForARunningSinglePlayerRaceWithTheRankingOn) {
  struct Case {
    const char* name;
    bool rankingSwitch;
    bool unlocked;
    int state;
    bool multiplayer;
    bool rankingPause;
  };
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
    PopupTest t;
    t.rankingSwitch = c.rankingSwitch;
    t.unlocked = c.unlocked;
    t.screen->setAllBikeRanking(twoFriends());
    GameLogic::race().gameState = c.state;
    GameLogic::race().isMultiplayer = c.multiplayer;
    bool completed = false;
    t.screen->pauseWithCompletion([&] { completed = true; });
    t.base.settle();
    EXPECT_TRUE(completed);
    auto* pause = dynamic_cast<PauseViewController*>(t.screen->presentedViewController());
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause != t.screen->controladorPause(), c.rankingPause);
    if (!c.rankingPause) continue;
    const auto rows = rankingRows(*pause->viewRanking);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->currentTitle(), "1. Bo  19.25s");
    EXPECT_EQ(rows[1]->currentTitle(), "2. Me  20.00s");
    EXPECT_EQ(rows[2]->currentTitle(), "3. Ana  21.50s");

    // Picking a friend closes the pause and plays the friend's race.
    GameLogic::race().level = 2;
    GameLogic::race().world = 1;
    const auto area = pause->viewRanking;  // the pause screen itself goes once dismissed
    tap(*rows[2]);
    t.base.settle();
    EXPECT_EQ(t.screen->presentedViewController(), nullptr);
    EXPECT_TRUE(area->subviews().empty());
    EXPECT_TRUE(GameLogic::race().isWatching);
    ASSERT_EQ(GameLogic::race().corridasAdversarios.size(), 1u);
    EXPECT_EQ(GameLogic::race().level, 2);
    EXPECT_TRUE(t.screen->isAnimating());
  }
}

TEST(RaceScreenRankingPause, AReplayThatCannotBeHadSaysSoAndPausesAgain) {
  PopupTest t;
  t.screen->setAllBikeRanking(twoFriends());
  GameLogic::race().gameState = kGameStatePlaying;
  t.screen->pauseWithCompletion({});
  t.base.settle();
  auto* pause = dynamic_cast<PauseViewController*>(t.screen->presentedViewController());
  ASSERT_NE(pause, nullptr);
  tap(*rankingRows(*pause->viewRanking)[0]);  // Bo: no recorded race
  t.base.settle();
  EXPECT_EQ(alertTitles(t.base), std::vector<std::string>{"Download Error"});
  EXPECT_EQ(frontAlert(t.base)->message(), "The replay couldn't be downloaded. Please try again later.");
  ASSERT_TRUE(pressAlertButton(t.base, "OK"));
  EXPECT_FALSE(GameLogic::race().isWatching);
  EXPECT_NE(dynamic_cast<PauseViewController*>(t.screen->presentedViewController()), nullptr)
      << "the pause screen is shown again";
}

TEST(RaceScreenResultRanking, AFriendsReplayFromTheResultPanelEndsInItsResultAndComesBack) {
  PopupTest t;
  t.screen->setAllBikeRanking(twoFriends());
  GameLogic::race().level = 3;
  GameLogic::race().world = 1;
  t.screen->fillResult(20, 2, 15, 0);
  const platform::ui::Rect centred = t.screen->fimDaFaseRaceView->frame();
  t.screen->setupSinglePlayerRanking();
  EXPECT_LT(t.screen->fimDaFaseRaceView->frame().minX(), centred.minX()) << "the panel makes room for the ranking";
  EXPECT_GE(t.screen->rankingView->frame().minX(), t.screen->fimDaFaseRaceView->frame().maxX());
  const auto rows = rankingRows(*t.screen->rankingView);
  ASSERT_EQ(rows.size(), 3u);

  tap(*rows[2]);
  ASSERT_TRUE(GameLogic::race().isWatching);
  GameLogic::race().gameState = kGameStateFinished;
  t.base.driver.refresh(1.0);  // the next frame sees the replay's end
  auto& watch = *t.screen->fimDaFaseWatchView;
  EXPECT_FALSE(watch.isHidden());
  EXPECT_TRUE(t.screen->fimDaFaseRaceView->isHidden());
  EXPECT_EQ(watch.titleLabel->text(), "Ana's replay");
  EXPECT_EQ(watch.friendTimeLabel->text(), "Replay time: 21.50s");
  EXPECT_EQ(watch.myTimeLabel->text(), "Your time: 20.00s");

  tap(*watch.continueButton);
  EXPECT_EQ(t.analytics->log, std::vector<std::string>{"endOfReplayDismissed 1"});
  EXPECT_TRUE(watch.isHidden()) << "no bike to offer: the race result comes back";
  EXPECT_FALSE(t.screen->fimDaFaseRaceView->isHidden());

  EXPECT_FALSE(t.screen->rankingView->isHidden());
  t.screen->retry();
  EXPECT_TRUE(t.screen->rankingView->subviews().empty());
  EXPECT_TRUE(t.screen->rankingView->isHidden()) << "an empty ranking area takes no touches";
  EXPECT_EQ(t.screen->fimDaFaseRaceView->frame().minX(), centred.minX());

  t.rankingSwitch = false;
  t.screen->setupSinglePlayerRanking();
  EXPECT_TRUE(t.screen->rankingView->subviews().empty()) << "the remote switch is off";
}

TEST(RaceScreenResultRanking, ThePlayersOwnRowIsTheBestWithTheBikeInUse) {
  PopupTest t;
  ShopViewController& shop = AppDelegate::sharedInstance().controladorLoja();
  shop.setInUse(1, true);
  auto ranking = twoFriends();
  t.screen->setAllBikeRanking(ranking);
  GameLogic::race().level = 3;
  GameLogic::race().world = 1;
  t.screen->fillResult(20, 2, 15, 0);
  t.screen->setupSinglePlayerRanking();
  shop.setInUse(1, false);
  EXPECT_EQ(ranking->bikesAsked, std::vector<int>{1});
}

TEST(RaceScreenReplayResult, OwnReplayHasNoFriendNameAndTheWallPostSaysWhatHappened) {
  PopupTest t;
  t.screen->setupSinglePlayerReplayResults("me-id", "Me", 12, 0, "me-id", 11, {});
  EXPECT_EQ(t.screen->fimDaFaseWatchView->titleLabel->text(), "Your replay");
  t.screen->setupSinglePlayerReplayResults("bo-id", "", 12, 0, "me-id", 11, {});
  EXPECT_EQ(t.screen->fimDaFaseWatchView->titleLabel->text(), "") << "no name, no title";

  bool dismissed = false;
  t.screen->setupSinglePlayerReplayResults("ana-id", "Ana", 12, 0, "me-id", 0.05f, [&] { dismissed = true; });
  EXPECT_EQ(t.screen->fimDaFaseWatchView->titleLabel->text(), "Ana's replay");
  tap(*t.screen->fimDaFaseWatchView->commentButton);
  ASSERT_EQ(t.facebook.posts.size(), 1u);
  const auto& post = t.facebook.posts[0];
  EXPECT_EQ(post[0], "Velkor");
  EXPECT_EQ(post[1], "ana-id");
  EXPECT_EQ(post[4], "Available on App Store and Google Play");
  EXPECT_EQ(post[5], GameViewController::replayWallText(0.05f, GameLogic::getCurrentLevelDescription()));
  EXPECT_FALSE(dismissed);

  EXPECT_EQ(GameViewController::replayWallText(0.05f, "Desert - Lv. 3"), "I just watched your replay on Desert - Lv. 3! #velkor");
  EXPECT_EQ(GameViewController::replayWallText(0.1f, "Desert - Lv. 3"), "I did 0.10s on Desert - Lv. 3! #velkor");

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
    EXPECT_TRUE(pressAlertButton(t.base, "OK"));
  }

  tap(*t.screen->fimDaFaseWatchView->multiplayerButton);
  EXPECT_EQ(t.analytics->log.front(), "endOfReplayDismissed 2");
  EXPECT_EQ(t.chooser.added, 1);
}

}  // namespace
}  // namespace velkor::test
