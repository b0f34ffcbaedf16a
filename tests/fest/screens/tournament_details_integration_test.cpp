// The tournament details screen against the local tournaments server's details fixtures (every
// new player races a running tournament of four tracks, one with no attempt left and one that
// has ended), inside a stand-in hub: the download and its cache, the forced refresh's spacing, the
// end of the tournament, paging, failures, late replies and the prize's collect.
#include <gtest/gtest.h>

#include "../../platform/ui/UITestSupport.hpp"
#include "../FestServerTest.hpp"
#include "../hub/StandInHub.hpp"
#include "common/NSDateNtp.hpp"
#include "common/Utils.hpp"
#include "fest/FestCache.hpp"
#include "fest/FestPlayer.hpp"
#include "fest/FestResourcesFactory.hpp"
#include "fest/TournamentDetails.hpp"
#include "fest/TournamentsManager.hpp"
#include "fest/hub/FestControllerStack.hpp"
#include "fest/hub/FestPlayerLevelUpAnimationViewController.hpp"
#include "fest/screens/ChestChoiceViewController.hpp"
#include "fest/screens/FestTournamentScreens.hpp"
#include "fest/screens/RankingTables.hpp"
#include "fest/screens/TournamentDetailsPositionView.hpp"
#include "fest/screens/TournamentDetailsViewController.hpp"
#include "platform/ui/AlertController.hpp"

namespace velkor::test {
namespace {

using namespace platform::ui;

struct Positions : TournamentDetailsViewControllerProtocol {
  std::vector<std::pair<std::string, std::int32_t>> reported;
  void onTournamentDetailsWithId(const std::string& id, std::int32_t position) override { reported.emplace_back(id, position); }
};

class TournamentDetailsScreen : public FestServerTest {
 protected:
  TournamentDetailsScreen() : FestServerTest(true, TournamentsServer::detailsFixtureFolder()) {
    registerFestScreens();
    // The last refresh time is shared by the class and outlives a screen, so it is reset here;
    // otherwise a refresh in one test could shorten the next test's first refresh to a mere wait.
    TournamentDetailsViewController::setLastRefreshTime(0);
    signIn();
    // Built after signIn(), because the manager takes the player's id and the client. The list has
    // to arrive before a test starts, since description() searches it.
    manager = std::make_unique<TournamentsManager>(playerId, client.get(), nullptr);
    bool listed = false;
    manager->downloadTournamentsWithCompletion([&](bool) { listed = true; });
    EXPECT_TRUE(loop.runUntil([&] { return listed; }, 30));
    ui.window->setRootViewController(hub);
    hub->view().addSubview(hub->canvasArea);
  }
  ~TournamentDetailsScreen() override {
    // Screens on the stack were given the addresses of the delegate and the manager, so they are
    // released here, before the members are destroyed. The delegate is declared last and would
    // otherwise go first.
    stack.clear();
    ui.window->setRootViewController(nullptr);
  }

  // Searches the active tournaments and then the unclaimed ones, skipping a list that is not
  // there. An unknown id gives null, which open() reports together with the id.
  std::shared_ptr<TournamentDescription> description(const std::string& id) const {
    for (const auto* list : {&manager->active(), &manager->unclaimed()}) {
      if (!*list) continue;
      for (const auto& t : **list) {
        if (t->uid == id) return t;
      }
    }
    return nullptr;
  }
  /// Pushes the details of `id` and waits until they are ready.
  std::shared_ptr<TournamentDetailsViewController> open(const std::string& id, bool scrollToResults = false,
                                                        TournamentsManager* rewards = nullptr) {
    TournamentDetailsValues v;
    v.client = client.get();
    v.controllerStack = &stack;
    v.resourcesFactory = factory.get();
    // A test can pass a different manager to control which rewards the screen knows about, while
    // the description still comes from the fixture's manager.
    v.tournamentsManager = rewards ? rewards : manager.get();
    v.tournamentDescription = description(id);
    v.delegate = &positions;
    v.scrollToResults = scrollToResults;
    EXPECT_TRUE(v.tournamentDescription) << id;
    auto screen = std::dynamic_pointer_cast<TournamentDetailsViewController>(screens.makeTournamentDetails(v));
    stack.pushController(screen);
    frames();
    // The details alone are not enough: the hub's loading count must also be back to zero, or the
    // test would go on while the screen is still finishing. The frames afterwards let an alert
    // raised at that point be presented.
    EXPECT_TRUE(loop.runUntil([&] { return screen->tournamentDetails() && hub->loading == 0; }, 30));
    frames();
    return screen;
  }
  /// A few frames past the stack's slide and the alerts' presentations.
  void frames() {
    // Four steps of 0.2 give the animations 0.8 seconds, and the pump then runs what they left on
    // the loop.
    for (int i = 0; i < 4; ++i) ui.step(0.2);
    loop.pump();
  }
  void seconds(double s) {
    clock->advance(s);
    frames();
  }
  // Gives null both when nothing is presented and when the presented controller is of another
  // kind, so EXPECT_FALSE(alert()) does not rule out other popups.
  AlertController* alert() const { return dynamic_cast<AlertController*>(hub->presentedViewController()); }
  void pressOK() {
    // A failed ASSERT leaves this helper but not the test that called it; the test carries on with
    // the failure recorded.
    ASSERT_TRUE(alert());
    ASSERT_EQ(alert()->buttons().size(), 1u);
    alert()->buttons()[0]->sendActionsForControlEvents(ControlEventTouchUpInside);
    frames();
  }

  UITest ui;
  std::unique_ptr<TournamentsManager> manager;
  std::shared_ptr<StandInHub> hub = std::make_shared<StandInHub>(Rect(0, 40, 568, 222));
  // Takes a plain pointer to the hub, so it must be declared after the hub, which then outlives
  // it.
  FestControllerStack stack{hub.get()};
  FestTournamentScreens screens;
  Positions positions;
};

TEST_F(TournamentDetailsScreen, OpensOnTheTracksWithAttemptsAndPlacesAndReportsThePlayersPlace) {
  auto screen = open("t-cup");
  EXPECT_EQ(screen->description(), "TOURNAMENT DETAILS");
  auto* tracks = screen->tracksView();
  ASSERT_TRUE(tracks);
  EXPECT_EQ(tracks->labelAttempt[0]->text(), "ATTEMPTS: 1/3");
  EXPECT_EQ(tracks->labelAttempt[1]->text(), "ATTEMPTS: 2/3");
  EXPECT_EQ(tracks->labelAttempt[2]->text(), "ATTEMPTS: 0/3");
  EXPECT_EQ(tracks->labelPosition[0]->text(), "2nd") << "Alma is faster on the first track";
  // This is the track that reads 0/3, and it still invites the player to race, so a zero in front
  // does not mean that the attempts are used up.
  EXPECT_FALSE(tracks->labelTouchToRace[2]->isHidden());
  EXPECT_FALSE(tracks->labelExpiresAt->text().empty());
  EXPECT_EQ(tracks->controllerRanking()->participants(), 4u);
  ASSERT_EQ(positions.reported.size(), 1u);
  EXPECT_EQ(positions.reported[0].first, "t-cup");
  // The expected place is read from the downloaded details, so the test does not depend on a fixed
  // place in the fixture.
  EXPECT_EQ(positions.reported[0].second, screen->tournamentDetails()->positionForPlayer(playerId));
  EXPECT_FALSE(hub->deltaXP) << "no XP preview while the tournament runs";
  ASSERT_TRUE(screen->timerEndOfTournament());
  // The interval was set when the details became ready and is compared a little later, hence the
  // tolerance of one second.
  EXPECT_NEAR(screen->timerEndOfTournament()->interval(), NSDateNtp::timeIntervalSinceNTPNow(*screen->tournamentDetails()->expiresAt()), 1);
  EXPECT_EQ(server->count("tournament"), 1);
}

TEST_F(TournamentDetailsScreen, ThePagesSpreadOverTwoScreensAndThePageControlTurnsThem) {
  auto screen = open("t-cup");
  // The content is two pages wide. The screen is used in landscape, so its height is the width of
  // one page.
  const double w = 2.0 * Utils::getScreenHeight();
  ASSERT_TRUE(screen->scrollView && screen->pageControl);
  EXPECT_DOUBLE_EQ(screen->scrollView->contentSize().width, w);
  const Rect a = screen->tracksView()->frame(), b = screen->positionView()->frame();
  // The width left over by both views is split into four equal margins, one on either side of each
  // view. With a content width of 1136 and two views of 500, m is 34, the first view starts at 34
  // and the second at 3 * 34 + 500 = 602.
  const double m = (w - a.width() - b.width()) / 4;
  EXPECT_DOUBLE_EQ(a.minX(), m);
  EXPECT_DOUBLE_EQ(b.minX(), 3 * m + a.width());
  EXPECT_FALSE(screen->isScrollToRight());
  screen->pageControl->setCurrentPage(1);
  // Setting the page in code is followed by the event that a tap on the control would send, and
  // the screen scrolls in answer to that event.
  screen->pageControl->sendActionsForControlEvents(ControlEventValueChanged);
  EXPECT_TRUE(screen->isScrollToRight());
  // This is the furthest the content can scroll: its full width less the visible part.
  EXPECT_DOUBLE_EQ(screen->scrollView->contentOffset().x, w - screen->scrollView->bounds().width());
  screen->pageControl->setCurrentPage(0);
  screen->pageControl->sendActionsForControlEvents(ControlEventValueChanged);
  EXPECT_EQ(screen->scrollView->contentOffset().x, 0);
  // Dragging past half the tracks page shows the second dot.
  screen->scrollView->setContentOffset({a.width() / 2 + 1, 0});
  // The callback is run by hand. One point beyond half the width of the tracks view is enough to
  // switch the dot, long before the second page is fully shown.
  screen->scrollViewDidScroll(*screen->scrollView);
  EXPECT_EQ(screen->pageControl->currentPage(), 1);
}

TEST_F(TournamentDetailsScreen, TheFirstRefreshAsksTheServerAndAnotherWithinTenSecondsOnlyWaitsTwo) {
  auto screen = open("t-cup");
  Label& label = *screen->tracksView()->labelTitle;
  screen->pressedRefresh(label);
  EXPECT_TRUE(screen->refreshing());
  // The ranking is hidden while a refresh runs and has to come back afterwards, whether or not the
  // server was asked.
  EXPECT_TRUE(screen->tracksView()->viewRanking->isHidden());
  ASSERT_TRUE(loop.runUntil([&] { return !screen->refreshing(); }, 30));
  EXPECT_EQ(server->count("tournament"), 2) << "the first refresh of the run asks, past the client's cache";
  EXPECT_FALSE(screen->tracksView()->viewRanking->isHidden());
  EXPECT_EQ(positions.reported.size(), 2u);

  // Five seconds after the first refresh is still inside the ten-second spacing, so this press
  // shows the same activity but sends nothing.
  seconds(5);
  screen->pressedRefresh(label);
  screen->pressedRefresh(label);  // while one runs, a press does nothing
  EXPECT_TRUE(screen->refreshing());
  EXPECT_FALSE(screen->tracksView()->activityRanking->isHidden());
  // The wait lasts two seconds: after 1.5 it is still running, and after another 0.6, at 2.1, it
  // is over.
  seconds(1.5);
  EXPECT_TRUE(screen->refreshing());
  seconds(0.6);
  EXPECT_FALSE(screen->refreshing());
  EXPECT_TRUE(screen->tracksView()->activityRanking->isHidden());
  EXPECT_FALSE(screen->tracksView()->viewRanking->isHidden());
  EXPECT_EQ(server->count("tournament"), 2);

  // A clock set back by more than ten seconds counts as spacing too.
  clock->setNow(clock->now() - 20);
  // The clock now stands before the last refresh, so the elapsed time is negative. If that counted
  // as too soon, presses would go unanswered by the server until the clock had caught up.
  screen->pressedRefresh(label);
  ASSERT_TRUE(loop.runUntil([&] { return !screen->refreshing(); }, 30));
  EXPECT_EQ(server->count("tournament"), 3);
}

TEST_F(TournamentDetailsScreen, DetailsYoungerThanTheirMaximumAgeOpenWithoutARequest) {
  auto screen = open("t-cup");
  // The details have just arrived, so this call finds them young enough and neither sends a
  // request nor leaves the hub loading.
  screen->downloadTournament();
  loop.pump();
  EXPECT_EQ(server->count("tournament"), 1);
  EXPECT_EQ(hub->loading, 0);
  // One second beyond the maximum age is enough for the same call to ask again.
  seconds(TournamentDetails::kMaxAge + 1);
  screen->downloadTournament();
  ASSERT_TRUE(loop.runUntil([&] { return server->count("tournament") == 2 && hub->loading == 0; }, 30));
}

TEST_F(TournamentDetailsScreen, AnEndedTournamentEndsAtOnceWithTheXPPreviewAndOneAlert) {
  // A manager that has not downloaded the rewards holds no prize for the tournament.
  TournamentsManager fresh(playerId, client.get(), nullptr);
  // The description comes from the fixture's manager but the rewards come from the fresh one. With
  // no reward held, the screen goes through its end steps as soon as the details are ready.
  auto screen = open("t-final", false, &fresh);
  EXPECT_EQ(hub->deltaXP, std::optional<std::int32_t>(150));
  // The end has already passed, so there is nothing left to wait for and no timer is made.
  EXPECT_FALSE(screen->timerEndOfTournament());
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->title(), "End of tournament");
  EXPECT_EQ(alert()->message(), "Check out the results");
  pressOK();
  frames();
  EXPECT_EQ(hub->closedPopups, 1);
  // Closing the alert is what leads to the results here, since the screen was opened without
  // scrollToResults.
  EXPECT_TRUE(screen->isScrollToRight());
  // A later ready step runs the end steps again, without a second alert.
  screen->tournamentDetails()->setDirty();
  // The details were marked dirty, so they are downloaded again although they are still young, and
  // the ready step runs a second time.
  screen->downloadTournament();
  ASSERT_TRUE(loop.runUntil([&] { return server->count("tournament") == 2 && hub->loading == 0; }, 30));
  frames();
  EXPECT_FALSE(alert());
  EXPECT_TRUE(screen->endOfTourneyPopupDisplayed());
}

TEST_F(TournamentDetailsScreen, OpenedForItsResultsItShowsTheSecondPageAndNoAlert) {
  TournamentsManager fresh(playerId, client.get(), nullptr);
  auto screen = open("t-final", true, &fresh);
  EXPECT_TRUE(screen->isScrollToRight());
  EXPECT_FALSE(alert());
  // The flag records an alert that was really shown, so it stays false when the screen opens
  // directly on the results.
  EXPECT_FALSE(screen->endOfTourneyPopupDisplayed());
  // The held reward keeps the end steps from running: no alert either.
  auto held = open("t-final");
  // Here scrollToResults is false, so the missing alert is due to the reward known to the
  // fixture's manager and not to the way the screen was opened.
  EXPECT_FALSE(alert());
  EXPECT_FALSE(held->endOfTourneyPopupDisplayed());
}

TEST_F(TournamentDetailsScreen, AFailedDownloadWarnsAndLeavesAndOffScreenItStillFreesTheHub) {
  server->answerNext("tournament", {{TournamentsServer::Answer::Status, 500, ""}});
  TournamentDetailsValues v;
  v.client = client.get();
  v.controllerStack = &stack;
  v.resourcesFactory = factory.get();
  v.tournamentsManager = manager.get();
  v.tournamentDescription = description("t-cup");
  // Built without open(), which would wait for details that a failed download does not deliver.
  auto screen = screens.makeTournamentDetails(v);
  stack.pushController(screen);
  ASSERT_TRUE(loop.runUntil([&] { return alert() != nullptr; }, 30));
  frames();
  EXPECT_EQ(alert()->title(), "Connection error");
  EXPECT_EQ(alert()->message(), "We couldn't process your request right now");
  // After the warning the hub is told to switch canvas exactly once, to canvas 0.
  EXPECT_EQ(hub->canvases, std::vector<int>{0});
  EXPECT_EQ(hub->loading, 0);
  pressOK();
  frames();

  // Off the window the warning and the switch are skipped, but the loading goes.
  stack.clear();
  server->answerNext("tournament", {{TournamentsServer::Answer::Status, 500, ""}});
  auto hidden = screens.makeTournamentDetails(v);
  stack.pushController(hidden);  // it appears and asks; the answer finds it off the window
  // The order matters: the screen has to be in the window when it is pushed so that it asks, and
  // out of it before the failure arrives.
  hub->canvasArea->removeFromSuperview();
  ASSERT_TRUE(loop.runUntil([&] { return server->count("tournament") == 2; }, 30));
  // The count rises when the request reaches the server, so a second wait is needed for the answer
  // to be handled.
  ASSERT_TRUE(loop.runUntil([&] { return hub->loading == 0; }, 30));
  frames();
  EXPECT_FALSE(alert());
  // Still the one switch from the first failure; the screen off the window added none.
  EXPECT_EQ(hub->canvases.size(), 1u);
}

TEST_F(TournamentDetailsScreen, ARefreshFailureWarnsAndKeepsTheScreen) {
  auto screen = open("t-cup");
  // The failing answer is queued after open(), so that it meets the refresh and not the first
  // download.
  server->answerNext("tournament", {{TournamentsServer::Answer::Status, 500, ""}});
  screen->pressedRefresh(*screen->tracksView()->labelTitle);
  ASSERT_TRUE(loop.runUntil([&] { return !screen->refreshing(); }, 30));
  frames();
  ASSERT_TRUE(alert());
  EXPECT_EQ(alert()->message(), "Could not refresh right now. Please try again later.");
  // Unlike a failed first download, a failed refresh does not leave the screen, because the
  // earlier details can still be shown.
  EXPECT_TRUE(hub->canvases.empty());
  EXPECT_FALSE(screen->tracksView()->viewRanking->isHidden());
  EXPECT_TRUE(screen->tournamentDetails());
}

TEST_F(TournamentDetailsScreen, RepliesAfterTheScreenLeftTheStackUpdateTheDetailsButTellNobody) {
  auto screen = open("t-cup");
  screen->tournamentDetails()->setDirty();
  // Marking the details dirty gets past their age check, and emptying the cache group makes sure
  // that the reply comes from the server.
  client->invalidateCacheGroup(kFestCacheTournament);
  screen->downloadTournament();  // the reply waits on the run loop
  // The screen leaves while its request is still open, which is the case under test.
  stack.popController();
  EXPECT_TRUE(screen->removedFromStack());
  ASSERT_TRUE(loop.runUntil([&] { return server->count("tournament") == 2; }, 30));
  // The request has been counted, but its reply may still be on the way. Pumping the loop lets it
  // arrive, so the checks below do not pass merely because they ran too early.
  for (int i = 0; i < 20; ++i) loop.pump();
  frames();
  // The single report dates from opening the screen; the late reply adds none.
  EXPECT_EQ(positions.reported.size(), 1u);
  EXPECT_FALSE(alert());
  EXPECT_FALSE(screen->tracksView()->isCountingDown()) << "leaving the stack stops the countdown";
  // Nothing further is asked once it left.
  screen->downloadTournament();
  EXPECT_EQ(server->count("tournament"), 2);
}

// Collects the prize of the ended tournament with the fixture's own manager, which holds its
// reward. The screen opens on the results page, where the collect button is, so no end alert
// stands in the way of the popups being tested.
class TournamentDetailsCollect : public TournamentDetailsScreen {
 protected:
  std::shared_ptr<TournamentDetailsViewController> openFinal() {
    auto screen = open("t-final", true);
    EXPECT_TRUE(manager->hasRewardForTournamentId("t-final"));
    return screen;
  }
  /// Plays the level-up through to its tap and fade.
  void tapThroughLevelUp() {
    // Forty steps of 0.25 give the animation ten seconds before the tap in the middle of the
    // screen, and eight more steps give the fade two seconds. A tap sent earlier could fall into
    // the animation.
    for (int i = 0; i < 40; ++i) ui.step(0.25);
    ui.tap(284, 160);
    for (int i = 0; i < 8; ++i) ui.step(0.25);
    loop.pump();
    frames();
  }
};

TEST_F(TournamentDetailsCollect, TheFirstPlaceClaimsShowsTheLevelUpThenTheChestChoiceAndLeavesAfterIt) {
  auto screen = openFinal();
  auto* page = screen->positionView();
  EXPECT_EQ(page->numberOfChests(), 10);
  EXPECT_EQ(page->lblCurrentPosition->text(), "1st PLACE");
  ASSERT_TRUE(page->btnCollectPrize->isEnabled());
  // Read before the claim, because the claim's reply changes the player's level.
  const int levelBefore = factory->player()->level;
  page->openChest();
  ASSERT_TRUE(loop.runUntil([&] { return server->count("claim_reward") == 1 && hub->loading == 0; }, 30));
  frames();
  auto* levelUp = dynamic_cast<FestPlayerLevelUpAnimationViewController*>(hub->presentedViewController());
  ASSERT_TRUE(levelUp) << "the claim raised the level: the level-up comes first";
  EXPECT_EQ(levelUp->level(), static_cast<std::uint64_t>(levelBefore + 1));
  EXPECT_EQ(factory->player()->level, levelBefore + 1);
  EXPECT_GT(hub->hudUpdates, 0);
  // The button is off once the claim has succeeded, so the same reward cannot be claimed again
  // from this page.
  EXPECT_FALSE(page->btnCollectPrize->isEnabled());
  tapThroughLevelUp();
  auto* choice = dynamic_cast<ChestChoiceViewController*>(hub->presentedViewController());
  ASSERT_TRUE(choice) << "the chest choice after the level-up";
  // The presented popup must be the very one the page keeps, since the page is what dismisses it
  // later.
  EXPECT_EQ(choice, page->chestChoice().get());
  EXPECT_EQ(choice->labelChestsCount->text(), "10 of 10\nCHESTS HAVE A PRIZE.");
  EXPECT_TRUE(choice->presentItem() && choice->presentItem() == page->presentItem()) << "the claimed prize";
  EXPECT_EQ(choice->newRewardPrice(), 10);
  ASSERT_TRUE(choice->dreamPrize());
  EXPECT_EQ(choice->dreamPrize()->bikeType(), "3_A_S") << "the tournament's first reward is the model";
  // Showing the prize uses the first claim's reply; neither the level-up nor the chest choice
  // sends another.
  EXPECT_EQ(server->count("claim_reward"), 1);
  choice->overallPressed();
  frames();
  EXPECT_FALSE(hub->presentedViewController()) << "the page dismisses the chest choice";
  EXPECT_TRUE(stack.callStack().empty()) << "and leaves the details";
}

TEST_F(TournamentDetailsCollect, WithoutALevelRiseThePrizeComesAtOnce) {
  auto screen = openFinal();
  // The manager maps the tournament's id to its reward's id, and the prepared reply has to name
  // that same reward.
  const std::string rewardId = manager->rewards().at("t-final");
  // The player's updates carry fame points from 0 to 20 but no level, so there is no level-up to
  // show. The won item and the retry price are supplied in the same reply.
  const nlohmann::json reply{
      {"member_rewards", nlohmann::json::array({{{"id", rewardId},
                                                 {"reward_item", {{"type", "bike"}, {"bike_id", "3_A_S"}, {"item_id", "won"}}},
                                                 {"merged_bike", nullptr},
                                                 {"consumed_items", nlohmann::json::array()}}})},
      {"updated_gems_count", 250},
      {"updated_reward_retry_price", 10},
      {"updated_ad_for_extra_reward", true},
      {"player_updates", {{"fame_points", {0, 20}}}}};
  server->answerNext("claim_reward", {{TournamentsServer::Answer::Body, 200, reply.dump()}});
  screen->positionView()->openChest();
  // Waits for whatever popup comes first; the cast below then proves that it is the chest choice
  // and that no level-up came before it.
  ASSERT_TRUE(loop.runUntil([&] { return hub->presentedViewController() != nullptr; }, 30));
  auto* choice = dynamic_cast<ChestChoiceViewController*>(hub->presentedViewController());
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->presentItem()->bikeType(), "3_A_S");
  EXPECT_TRUE(choice->adForExtraReward());
  // The reply's update reaches the player even though the level stays the same.
  EXPECT_EQ(factory->player()->xp, 20);
}

TEST_F(TournamentDetailsCollect, AFailedClaimWarnsShowsNothingWonAndLetsThePlayerTryAgain) {
  auto screen = openFinal();
  // Queued before the chest is opened, because opening it sends the claim straight away.
  server->answerNext("claim_reward", {{TournamentsServer::Answer::Status, 500, ""}});
  auto* page = screen->positionView();
  page->openChest();
  ASSERT_TRUE(loop.runUntil([&] { return alert() != nullptr; }, 30));
  EXPECT_EQ(alert()->title(), "Connection problem");
  EXPECT_EQ(alert()->message(), "There was a problem processing your request.");
  EXPECT_EQ(hub->loading, 0);
  // In contrast to a successful claim, the button is usable again, which is what allows another
  // try.
  EXPECT_TRUE(page->btnCollectPrize->isEnabled());
  EXPECT_FALSE(page->presentItem());
  EXPECT_TRUE(factory->player()->isDirty()) << "the player is downloaded again at its next use";
}

}  // namespace
}  // namespace velkor::test
